/*
 * Turns an XML text into a tree of xmlelement by recursive descent, in one pass from left to
 * right. The reading methods share the position at: each starts there and leaves it behind what it
 * took, and it does not go beyond the end of the text. element() reads a start tag and hands over
 * to content(), which calls element() again for each child. A fault goes through fail(), whose 0
 * is passed up from call to call until document() puts the line number before the stored reason.
 */
#include "formats/xml.h"

#include "base/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Deeper nesting than any map has: a bound on the reader's recursion.
constexpr int deepest = 64;
// Elements and attributes together: five layers of the largest map in the
// oldest form (an element and an attribute a cell). Each takes about a
// hundred bytes, whatever the few bytes of text that made it.
constexpr std::size_t mostnodes = std::size_t{1} << 19;

// One parser serves one document: at and nodes start at 0 and are not reset.
class xmlparser {
  public:
    explicit xmlparser(const std::string& document) : text(document) {}

    int document(xmlelement& root, std::string& error) {
        skipmisc();
        if (!element(root, 0)) {
            // at still stands where reading gave up; for an element left open that is the end of
            // the text.
            error = "line " + std::to_string(lineat(at)) + ": " + problem;
            return 0;
        }
        skipmisc();
        if (at < text.size()) {
            error = "line " + std::to_string(lineat(at)) + ": text after the root element";
            return 0;
        }
        return 1;
    }

  private:
    // Counts the line feeds before position, so the first line is 1; the min keeps the range
    // inside the text.
    int lineat(std::size_t position) const {
        return 1 + static_cast<int>(std::count(
                       text.begin(),
                       text.begin() + static_cast<std::ptrdiff_t>(std::min(position, text.size())),
                       '\n'));
    }

    // The reason is copied into problem, so a caller may pass the c_str() of a temporary string.
    // The 0 lets it store the reason and return in one statement.
    int fail(const char* why) {
        problem = why;
        return 0;
    }

    // Near the end of the text compare() sees fewer letters than the prefix has and reports a
    // difference, so no length check is needed. It throws if at is beyond the size.
    int starts(const char* prefix) const {
        return text.compare(at, std::strlen(prefix), prefix) == 0;
    }

    void skipspace() {
        while (at < text.size() && std::strchr(" \t\r\n", text[at]) != nullptr)
            ++at;
    }

    // Moves past the next end, or to the end of the text. 1 when it was found.
    int skippast(const char* end) {
        const std::size_t found = text.find(end, at);
        at = found == std::string::npos ? text.size() : found + std::strlen(end);
        return found != std::string::npos;
    }

    // Blanks, comments, processing instructions and the document type.
    void skipmisc() {
        for (;;) {
            skipspace();
            if (starts("<?"))
                skippast("?>");
            else if (starts("<!--"))
                skippast("-->");
            else if (starts("<!DOCTYPE"))
                skippast(">");
            else
                return;
        }
    }

    // The casts matter where char is signed: isalnum() is undefined for negative values. Bytes
    // from 0x80 up count as name letters, which keeps UTF-8 names whole.
    static int namechar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
               c == ':' || static_cast<unsigned char>(c) >= 0x80;
    }

    std::string name() {
        const std::size_t start = at;
        while (at < text.size() && namechar(text[at]))
            ++at;
        return text.substr(start, at - start);
    }

    // The entity or character reference at at ("&..."), appended to out.
    int reference(std::string& out) {
        // The limit on the distance keeps a stray "&" from swallowing text up to some far
        // semicolon.
        const std::size_t semicolon = text.find(';', at);
        if (semicolon == std::string::npos || semicolon - at > 12)
            return fail("an \"&\" that starts no reference");
        const std::string body = text.substr(at + 1, semicolon - at - 1);
        at = semicolon + 1;
        static const std::pair<const char*, char> named[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [key, value] : named) {
            if (body == key) {
                out += value;
                return 1;
            }
        }
        // For "&#x41;" body is "#x41", digits is "41" and the code 65, an A; "&#65;" gives the
        // same in base 10.
        if (body.size() >= 2 && body[0] == '#') {
            const bool hex = body[1] == 'x';
            const std::string digits = body.substr(hex ? 2 : 1);
            // Checked before stoul(), which would accept a sign, stop quietly at a wrong letter,
            // and throw when there are no digits.
            if (!digits.empty() &&
                digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") ==
                    std::string::npos) {
                const unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
                if (code > 0 && code <= 0x10FFFF) {
                    appendletter(out, static_cast<char32_t>(code));
                    return 1;
                }
            }
        }
        // Unknown names, malformed digits, code 0 and codes above 0x10FFFF all end here.
        return fail("an unknown entity");
    }

    // 1 while the document holds no more elements and attributes than the bound.
    int counted() {
        // The 524288th element or attribute is still taken; the next one is refused.
        if (++nodes <= mostnodes) return 1;
        return fail(
            ("more than " + std::to_string(mostnodes) + " elements and attributes").c_str());
    }

    // Success leaves at on the ">" or "/" that ends the list, which element() examines next.
    // Repeated names are all stored, in their order.
    int attributes(xmlelement& element) {
        for (;;) {
            skipspace();
            if (at >= text.size()) return fail("the document ends inside a tag");
            if (text[at] == '>' || text[at] == '/') return 1;
            if (!counted()) return 0;
            std::string key = name();
            if (key.empty()) return fail("a tag with a character that starts no attribute");
            skipspace();
            if (at >= text.size() || text[at] != '=') return fail("an attribute without \"=\"");
            ++at;
            skipspace();
            if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
                return fail("an attribute value without quotes");
            const char quote = text[at++];
            std::string value;
            while (at < text.size() && text[at] != quote) {
                // Only a bare "<" gets here; one written as "&lt;" is appended by reference().
                if (text[at] == '<') return fail("a \"<\" inside an attribute value");
                if (text[at] == '&') {
                    if (!reference(value)) return 0;
                } else {
                    value += text[at++];
                }
            }
            if (at >= text.size()) return fail("the document ends inside an attribute value");
            ++at;
            element.attributes.emplace_back(std::move(key), std::move(value));
        }
    }

    // What stands between the start and the end tag.
    int content(xmlelement& element, int depth) {
        for (;;) {
            if (at >= text.size())
                return fail(("the element \"" + element.name + "\" is not closed").c_str());
            // The longer openings must be tested before the single "<" below, which would take
            // them for child elements.
            if (starts("</")) {
                at += 2;
                if (name() != element.name)
                    return fail("an end tag that does not match its start tag");
                skipspace();
                if (at >= text.size() || text[at] != '>') return fail("an end tag without \">\"");
                ++at;
                return 1;
            }
            if (starts("<!--")) {
                if (!skippast("-->")) return fail("a comment that is not closed");
            } else if (starts("<![CDATA[")) {
                at += 9;
                const std::size_t end = text.find("]]>", at);
                if (end == std::string::npos) return fail("a CDATA section that is not closed");
                // Copied as it stands: "&" and "<" have no meaning inside CDATA.
                element.text.append(text, at, end - at);
                at = end + 3;
            } else if (starts("<?")) {
                // Without its end mark an instruction moves at to the end of the text, and the
                // next turn reports the element as not closed.
                skippast("?>");
            } else if (text[at] == '<') {
                element.children.emplace_back();
                // The reference to the new child holds during the call, because the recursion adds
                // to the child's own list and not to this one. The parameter hides the method's
                // name, hence this->.
                if (!this->element(element.children.back(), depth + 1)) return 0;
            } else if (text[at] == '&') {
                if (!reference(element.text)) return 0;
            } else {
                const std::size_t end = text.find_first_of("<&", at);
                const std::size_t stop = end == std::string::npos ? text.size() : end;
                // Blanks and line ends are kept, and text around a child is joined: "a<b/>c"
                // leaves "ac".
                element.text.append(text, at, stop - at);
                at = stop;
            }
        }
    }

    int element(xmlelement& element, int depth) {
        // The root has depth 0, so 65 levels are read and the 66th fails.
        if (depth > deepest) return fail("elements nested too deeply");
        if (!counted()) return 0;
        if (at >= text.size() || text[at] != '<') return fail("no element where one should start");
        ++at;
        element.name = name();
        if (element.name.empty()) return fail("a \"<\" that starts no element");
        if (!attributes(element)) return 0;
        // attributes() succeeds only with at inside the text, so this index is valid.
        if (text[at] == '/') {
            if (at + 1 >= text.size() || text[at + 1] != '>') return fail("a \"/\" inside a tag");
            at += 2;
            return 1;
        }
        ++at;
        return content(element, depth);
    }

    // Not a copy: the document must outlive the parser.
    const std::string& text;
    std::size_t at = 0;
    std::size_t nodes = 0;
    std::string problem;
};

} // namespace

// Compares in document order, so the first of several equal names wins. The pointer leads into
// this element and lasts only as long as its list is unchanged.
const std::string* xmlelement::attribute(const char* key) const {
    for (const auto& [attributename, value] : attributes)
        if (attributename == key) return &value;
    return nullptr;
}

const xmlelement* xmlelement::child(const char* key) const {
    for (const xmlelement& element : children)
        if (element.name == key) return &element;
    return nullptr;
}

int parsexml(const std::string& document, xmlelement& root, std::string& error) {
    // Needed because the parser appends to the lists and text it finds. After a failure root may
    // hold the part read so far.
    root = xmlelement{};
    return xmlparser(document).document(root, error);
}
