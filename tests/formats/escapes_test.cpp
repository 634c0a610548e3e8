// Letters written as escapes in JSON strings and as references in XML come
// out as UTF-8; one that stands for no letter comes out as U+FFFD.
#include "formats/json.h"
#include "formats/xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct escapecase {
    const char* json;  // a JSON string's body
    const char* xml;   // an XML attribute's value, or null
    const char* bytes; // what both read as
};

const escapecase cases[] = {
    {"A", "&#65;", "A"},
    {"\\u00e9", "&#xE9;", "\xC3\xA9"},
    {"\\u65E5", "&#26085;", "\xE6\x97\xA5"},
    {"\\ud83d\\ude00", "&#x1F600;", "\xF0\x9F\x98\x80"},
    {"\\udbff\\udfff", "&#x10FFFF;", "\xF4\x8F\xBF\xBF"}, // the last letter
    {"\\ud800", "&#xD800;", "\xEF\xBF\xBD"},              // a lone surrogate
    {"\\udfff.", "&#xDFFF;.", "\xEF\xBF\xBD."},           // a lone low surrogate
    {"\\ud800\\u0041", nullptr,
     "\xEF\xBF\xBD"
     "A"},                                                   // a high surrogate, then a letter
    {"\\udbff\\ufffe", nullptr, "\xEF\xBF\xBD\xEF\xBF\xBE"}, // a high surrogate, then U+FFFE
};

TEST(Escapes, LettersReadAsUtf8AndNonLettersAsTheReplacement) {
    for (const escapecase& c : cases) {
        jsonvalue root;
        std::string error;
        std::string json = "{\"k\": \"";
        json += c.json;
        json += "\"}";
        ASSERT_TRUE(parsejson(json, root, error)) << c.json << ": " << error;
        ASSERT_NE(root.member("k"), nullptr);
        EXPECT_EQ(root.member("k")->text, c.bytes) << c.json;

        if (c.xml == nullptr) continue;
        xmlelement element;
        std::string xml = "<e k=\"";
        xml += c.xml;
        xml += "\"/>";
        ASSERT_TRUE(parsexml(xml, element, error)) << c.xml << ": " << error;
        ASSERT_NE(element.attribute("k"), nullptr);
        EXPECT_EQ(*element.attribute("k"), c.bytes) << c.xml;
    }
}

} // namespace
