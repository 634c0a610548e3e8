/*
 * Writes the current map to an open stream as XML text: the map's head, one tileset, then one
 * layer whose cells are gathered in a buffer and written in one go. The sizes and cells come from
 * the shared document and geometry, which must already describe the map; the sheet's picture is
 * only named, not written. Single writes are not tested, because a stream's error indicator stays
 * set once a write has failed, so one look at the end covers them.
 */
#include "formats/tmx.h"

#include "base/geometry.h"
#include "document/document.h"
#include "document/numbertext.h"
#include "formats/text.h"

int writetmx(std::FILE* stream, const tmxtileset& sheet) {
    std::fprintf(stream,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" "
                 "width=\"%d\" height=\"%d\" tilewidth=\"%d\" tileheight=\"%d\" infinite=\"0\" "
                 "nextlayerid=\"2\" nextobjectid=\"1\">\n",
                 document.mapcols, document.maprows, geometry.tilewidth, geometry.tileheight);
    // With firstgid 1 the 256 tiles take ids 1 to 256, which leaves 0 for an empty cell. The image
    // name is escaped because it stands in an attribute.
    std::fprintf(stream,
                 " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"%d\" tileheight=\"%d\" "
                 "tilecount=\"256\" columns=\"%d\">\n"
                 "  <image source=\"%s\" width=\"%d\" height=\"%d\"/>\n"
                 " </tileset>\n",
                 geometry.tilewidth, geometry.tileheight, sheet.columns,
                 xmlescaped(sheet.image).c_str(), sheet.width, sheet.height);
    std::fprintf(stream,
                 " <layer id=\"1\" name=\"map\" width=\"%d\" height=\"%d\">\n"
                 "  <data encoding=\"csv\">\n",
                 document.mapcols, document.maprows);
    // The cells as one text, each gid looked up rather than formatted.
    textbuffer cells(static_cast<std::size_t>(document.mapcols) * document.maprows * 4 +
                     document.maprows + 16);
    // Four bytes a cell are enough: the highest id, 256, takes three digits and a comma. Rows of
    // 1, 2 and 3, 4 give "1,2," and "3,4,", each with a line feed.
    for (int r = 0; r < document.maprows; ++r) {
        appendplainrunplusone(cells, document.mapblock + r * document.mapcols,
                              static_cast<std::size_t>(document.mapcols));
        cells.append('\n');
    }
    // No comma after the last cell.
    cells.dropback(2);
    // The last line feed went with the comma, so it is put back before the closing tag.
    cells.append('\n');
    std::fwrite(cells.data(), 1, cells.size(), stream);
    std::fputs("</data>\n </layer>\n</map>\n", stream);
    return !std::ferror(stream);
}
