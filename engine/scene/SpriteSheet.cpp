/*
 * Reads a property-list sheet into a texture name and a list of named layouts. parse builds the
 * XML tree, wraps its nested dictionaries in Dictionary objects and lets readLayout pick the set
 * of keys for each frame. Missing elements read as empty text, zero or false all the way down, so
 * only a missing "frames" entry makes parse fail. The string views point into the tree, which must
 * therefore outlive every Dictionary.
 */
#include "engine/scene/SpriteSheet.h"

#include <array>
#include <charconv>
#include <string_view>

#include "engine/files/Xml.h"

namespace engine {
namespace {

std::string_view textOf(const TiXmlElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

/// A property list's <dict>: <key> elements, each followed by its value. Whatever is absent reads as empty.
class Dictionary {
public:
    // Values are paired by position: each key takes the element right after it, or null when it is
    // the last. Entries keep the file's order, and find gives the first of equal keys.
    explicit Dictionary(const TiXmlElement* dict) {
        for (auto* key = dict ? dict->FirstChildElement("key") : nullptr; key; key = key->NextSiblingElement("key")) {
            entries_.emplace_back(textOf(key), key->NextSiblingElement());
        }
    }

    const auto& entries() const { return entries_; }
    const TiXmlElement* find(std::string_view key) const {
        for (const auto& [name, value] : entries_) {
            if (name == key) return value;
        }
        return nullptr;
    }
    // A property list writes a boolean as an element name, <true/> or <false/>, so the test is on
    // the name and not on the text.
    bool flag(std::string_view key) const { return find(key) && find(key)->ValueStr() == "true"; }

    /// The entries of an <array>.
    std::vector<std::string_view> texts(std::string_view key) const {
        std::vector<std::string_view> result;
        const TiXmlElement* array = find(key);
        for (auto* entry = array ? array->FirstChildElement() : nullptr; entry; entry = entry->NextSiblingElement()) {
            result.push_back(textOf(entry));
        }
        return result;
    }

    /// The first numbers of a text such as "{{2,4},{30,40}}".
    std::array<float, 4> numbers(std::string_view key) const {
        std::array<float, 4> result{};
        std::string_view text = textOf(find(key));
        for (float& number : result) {
            // For "{{2,4},{30,40}}" the rounds skip "{{", "," and "},{" to read 2, 4 and 30, then
            // "," to read 40. At the end of the text the search gives npos, which min turns into
            // the remaining length. Text that is no number stops from_chars where it stands, so
            // that number and the later ones stay 0.
            text.remove_prefix(std::min(text.size(), text.find_first_not_of("{}, ")));
            const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
            text.remove_prefix(static_cast<size_t>(end - text.data()));
            // from_chars also accepts "inf" and "nan", which must not get into the geometry.
            if (!std::isfinite(number)) number = 0;
        }
        return result;
    }
    float number(std::string_view key) const { return numbers(key)[0]; }
    template <class Pair>
    Pair pair(std::string_view key) const {
        const auto n = numbers(key);
        return {n[0], n[1]};
    }
    Rect rect(std::string_view key) const {
        const auto n = numbers(key);
        return {n[0], n[1], n[2], n[3]};
    }

private:
    std::vector<std::pair<std::string_view, const TiXmlElement*>> entries_;
};

/// The formats differ only in their keys.
FrameLayout readLayout(const Dictionary& frame) {
    // The format is told by the keys that are present, not by a version number in the file.
    if (frame.find("frame")) {
        return {frame.rect("frame"), frame.flag("rotated"), frame.pair<Point>("offset"),
                frame.pair<Size>("sourceSize")};
    }
    if (frame.find("textureRect")) {
        return {frame.rect("textureRect"), frame.flag("textureRotated"), frame.pair<Point>("spriteOffset"),
                frame.pair<Size>("spriteSourceSize")};
    }
    // The oldest layout has a separate entry for each number and no rotation. The original size
    // may carry a minus sign, which abs removes.
    return {{frame.number("x"), frame.number("y"), frame.number("width"), frame.number("height")},
            false,
            {frame.number("offsetX"), frame.number("offsetY")},
            {std::abs(frame.number("originalWidth")), std::abs(frame.number("originalHeight"))}};
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::string text) {
    // Declared first so that it is destroyed last: the dictionaries below hold pointers into it.
    const ParsedXml xml = parseXml(std::move(text));
    const Dictionary top(xml.root() ? xml.root()->FirstChildElement("dict") : nullptr);
    // Text without a root element ends here too, since a Dictionary made from null has no entries.
    if (!top.find("frames")) return std::nullopt;

    SpriteSheet sheet;
    sheet.textureFile = textOf(Dictionary(top.find("metadata")).find("textureFileName"));
    const Dictionary frames(top.find("frames"));
    for (const auto& [name, element] : frames.entries()) {
        const Dictionary frame(element);
        FrameLayout layout = readLayout(frame);
        // Without a stored original size the picture counts as untrimmed: a rect of {2,4,30,40}
        // gives 30 by 40.
        if (layout.originalSize == Size{}) layout.originalSize = layout.rect.size();
        sheet.frames.emplace_back(name, layout);
        // Format 3 may list equal pictures under one entry.
        for (const std::string_view alias : frame.texts("aliases")) sheet.frames.emplace_back(alias, layout);
    }
    return sheet;
}

}  // namespace engine
