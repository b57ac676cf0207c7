/*
 * Turns records into JSON along two routes: `DoSerialize` builds a value tree, and `Serialize`
 * writes text straight into a `JsonLine`. Both take their members from `jsonMembers` and their
 * single values from `ConvertValue`, so a change made there reaches both. Containers and nested
 * records are walked separately on each route, and the two walks must agree.
 */
#include <algorithm>
#include <cstring>

#include <json/value.h>

#include "CJsonSerialize/CJsonSerialize.h"
#include "CJsonSerialize/JsonText.h"
#include "NetUtils/TextConvert.h"
#include "engine/base/Log.h"

namespace {

using enum CJsonType;

/// The fields that a record shows in JSON, in the byte order of their keys.
std::vector<Field> jsonMembers(CJsonSerialize& record) {
    std::vector<Field> members = record.fields();
    std::erase_if(members, [](const Field& member) { return !member.key; });
    // jsoncpp keeps an object's members in this order too, so both routes give the same sequence.
    std::ranges::sort(members, [](const Field& a, const Field& b) { return std::strcmp(a.key, b.key) < 0; });
    for (const Field& member : members) {
        if (member.type->code == JsonInt64 || member.type->code == JsonUInt64) LOG_INFO("ConvertValue_convertChar");
    }
    return members;
}

Json::Value ConvertValue(const Field& member);

Json::Value DoArraySerialize(const Field& container) {
    // Without elements this stays null, which is what the scripts test for.
    Json::Value array;
    for (size_t i = 0, count = container.elementCount(); i < count; ++i)
        array.append(ConvertValue(container.element(i)));
    return array;
}

// `bits` are zero-extended, so the casts restore the sign: an int16_t of -2 comes as 65534 and
// leaves as -2, while a uint8_t of 200 stays 200.
Json::Value ConvertValue(const Field& member) {
    switch (member.type->code) {
    case JsonBool: return member.bits() != 0;
    case JsonInt: return static_cast<int32_t>(member.bits());
    case JsonWord:
    case JsonShort: return static_cast<int16_t>(member.bits());
    case JsonByte:
    case JsonUInt:
    case JsonULong:
    case JsonPointer: return static_cast<uint32_t>(member.bits());
    case JsonFloat: return member.as<float>();
    case JsonDouble: return member.as<double>();
    case JsonInt64:
    case JsonUInt64: return std::to_string(static_cast<int64_t>(member.bits()));
    case JsonCharArray: {
        // A text that fills all N bytes has no zero byte, so its end is passed along explicitly.
        const std::string_view text = untilZero({member.chars().data(), member.chars().size()});
        return {text.data(), text.data() + text.size()};
    }
    case JsonString: return member.as<std::string>();
    case JsonObject: return member.as<CJsonSerialize>().DoSerialize();
    case JsonVector:
    case JsonList:
    case JsonFixedArray:
    case JsonObjectArray: return DoArraySerialize(member);
    }
    return {};
}

void addField(JsonLine& line, const Field& member);

void addRecord(JsonLine& line, CJsonSerialize& record) {
    const std::vector<Field> members = jsonMembers(record);
    // Null, as `DoSerialize` gives for a record with no members.
    if (members.empty()) return line.addValue({});
    for (const Field& member : members) {
        line.addSyntax(&member == members.data() ? "{\"" : ",\"");
        line.addSyntax(member.key);
        line.addSyntax("\":");
        addField(line, member);
    }
    line.addSyntax("}");
}

void addField(JsonLine& line, const Field& member) {
    if (member.type->code == JsonObject) return addRecord(line, member.as<CJsonSerialize>());
    // Single values have no element type and count as 0, so they share the next line with empty
    // lists, which come out as null.
    const size_t count = member.type->element ? member.elementCount() : 0;
    if (count == 0) return line.addValue(ConvertValue(member));

    const size_t start = line.size();
    line.addSyntax("[");
    addField(line, member.element(0));
    // Room for the rest, estimated from the first element, with the bracket standing in for each
    // comma: 21 bytes so far and 100 elements ask for 21 * 99 = 2079 more.
    line.expect((line.size() - start) * (count - 1));
    for (size_t i = 1; i < count; ++i) {
        line.addSyntax(",");
        addField(line, member.element(i));
    }
    line.addSyntax("]");
}

}  // namespace

// The same text as that of DoSerialize's value, but written value by value: jsoncpp keeps arrays in search trees, and
// building those for a long reply takes several times as long, and more than linear time.
std::string CJsonSerialize::Serialize() {
    JsonLine line;
    addRecord(line, *this);
    return line.finishGbk();
}

Json::Value CJsonSerialize::DoSerialize() {
    Json::Value object;
    for (const Field& member : jsonMembers(*this)) object[member.key] = ConvertValue(member);
    return object;
}

std::string CJsonSerialize::JsonValueToString(const Json::Value& value) {
    return writeJson(value);
}
