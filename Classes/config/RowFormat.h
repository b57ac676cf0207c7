#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/ConfigValues.h"
#include "config/Shapes.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace config {

/// Which of several rows with one key a map keeps.
enum class Keep { First, Last };

/// Puts one attribute into a row: into a member, read as its type says, or through a function with rules of its own.
template <class Row>
class AttributeReader {
public:
    template <class Value>
    AttributeReader(Value Row::*member) : read_([member](Row& row, const char* text) { store(row.*member, text); }) {}
    template <std::invocable<Row&, const char*> Function>
    AttributeReader(Function function) : read_(function) {}

    void operator()(Row& row, const char* text) const { read_(row, text); }

private:
    static void store(int32_t& field, const char* text) { field = toInt(text); }
    static void store(bool& field, const char* text) { field = toInt(text) != 0; }
    static void store(float& field, const char* text) { field = toFloat(text, field); }
    static void store(std::string& field, const char* text) { field = text; }

    std::function<void(Row&, const char*)> read_;
};

/// How the attributes of an element become a row record.
template <class Row>
struct RowFormat {
    using Integer = int32_t Row::*;

    /// The member that takes the digits of the element's name, if any.
    Integer keyFromName = nullptr;
    /// The words before an unknown attribute's name in the log; without them it is skipped silently.
    const char* unknownLabel = nullptr;
    std::unordered_map<std::string_view, AttributeReader<Row>> attributes;

    Row read(const TiXmlElement& element, Row row = {}) const {
        if (keyFromName) row.*keyFromName = getIntFromString(element.Value());
        for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
            if (const auto known = attributes.find(attribute->NameTStr()); known != attributes.end()) {
                known->second(row, attribute->Value());
            } else if (unknownLabel) {
                LOG_INFO("%s%s", unknownLabel, attribute->Name());
            }
        }
        return row;
    }

    std::vector<Row> readList(const Elements& elements) const {
        std::vector<Row> rows;
        rows.reserve(elements.size());
        for (const TiXmlElement* element : elements) rows.push_back(read(*element));
        return rows;
    }

    std::map<int, Row> readMap(const Elements& elements, Integer key, Keep keep) const {
        std::map<int, Row> rows;
        for (const TiXmlElement* element : elements) {
            Row row = read(*element);
            const int id = row.*key;
            if (keep == Keep::Last || !rows.contains(id)) rows.insert_or_assign(id, std::move(row));
        }
        return rows;
    }
};

/// A reader for a text of limited size, which it cuts on a whole character.
template <auto Member, size_t MaxBytes>
inline constexpr auto cutText = [](auto& row, const char* text) { row.*Member = engine::utf8Prefix(text, MaxBytes); };

/// A reader for a float that, unlike a plain member, becomes 0 when the text holds no number.
template <auto Member>
inline constexpr auto narrowedDouble = [](auto& row, const char* text) { row.*Member = toNarrowedDouble(text); };

}  // namespace config
