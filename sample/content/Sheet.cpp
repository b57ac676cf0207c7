/*
 * Paints named frames into one grid picture and writes a property list that says where each of
 * them lies. `writeSheet` gives every frame a cell of the same size, row by row, and builds its
 * layout entry in the same pass. The list names the picture without its folder, so the two files
 * must stay side by side.
 */
#include "content/Sheet.h"

#include <tinyxml.h>

#include "content/Output.h"

namespace sample {
namespace {

TiXmlElement element(const char* name, const std::string& text) {
    TiXmlElement result(name);
    result.InsertEndChild(TiXmlText(text));
    return result;
}

// A property list's dictionary is a flat run of keys, each followed by its value, so the two go in
// together. TinyXML inserts copies: fill a value before putting it in.
void put(TiXmlElement& dictionary, const std::string& key, const TiXmlElement& value) {
    dictionary.InsertEndChild(element("key", key));
    dictionary.InsertEndChild(value);
}

std::string braced(glm::ivec2 pair) {
    return '{' + std::to_string(pair.x) + ',' + std::to_string(pair.y) + '}';
}

void writePropertyList(const std::filesystem::path& stem, const TiXmlElement& frames) {
    TiXmlElement metadata("dict");
    put(metadata, "format", element("integer", "2"));
    put(metadata, "textureFileName", element("string", stem.filename().string() + ".png"));
    TiXmlElement top("dict");
    put(top, "frames", frames);
    put(top, "metadata", metadata);
    TiXmlElement list("plist");
    list.SetAttribute("version", "1.0");
    list.InsertEndChild(top);
    writeXml(stem.string() + ".plist", list);
}

}  // namespace

void writeSheet(const std::filesystem::path& stem, Vec size, double drop, const std::vector<SheetFrame>& frames) {
    const int count = static_cast<int>(frames.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const glm::ivec2 cell(size);
    // The row count is rounded up: 110 frames give 11 columns and 120 / 11 = 10 rows.
    Canvas sheet(columns * cell.x, (count + columns - 1) / columns * cell.y);
    TiXmlElement layouts("dict");
    for (int i = 0; i < count; ++i) {
        // A canvas of its own keeps a frame from spilling into its neighbours.
        Canvas frame(cell.x, cell.y);
        frame.at(size / 2.0 + Vec(0, drop), {1, 1}, [&] { frames[i].draw(frame); });
        const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns);
        sheet.at(corner, {1, 1}, [&] { sheet.paste(frame); });

        TiXmlElement layout("dict");
        put(layout, "frame", element("string", '{' + braced(corner) + ',' + braced(cell) + '}'));
        put(layout, "offset", element("string", braced(Vec(0, drop))));
        // Growing the source by twice the drop puts its middle on the origin: a frame 88 high with
        // a drop of 22 has its origin at row 66, half of 132.
        put(layout, "sourceSize", element("string", braced(size + Vec(0, 2 * drop))));
        put(layouts, frames[i].name, layout);
    }
    sheet.save(stem.string() + ".png");
    writePropertyList(stem, layouts);
}

}  // namespace sample
