#include "shell/title.h"

#include "base/utf8.h"
#include "document/document.h"

namespace {

constexpr const char* PRODUCT = "MOSARIX";
constexpr const char* PARTING = " \u2014 "; // an em dash between blanks
constexpr const char* MODIFIEDMARK = "*";

} // namespace

std::string windowtitle() {
    std::string title = document.modified ? MODIFIEDMARK : "";
    // A name that is not UTF-8 still gives the window system a valid title.
    if (document.filename[0] != '\0') title += validutf8(document.filename) + PARTING;
    return title + PRODUCT;
}
