#include <json/value.h>

#include "CJsonSerialize/CJsonSerialize.h"
#include "CJsonSerialize/JsonText.h"
#include "NetUtils/TextConvert.h"
#include "engine/base/Log.h"

std::string CJsonSerialize::Serialize() {
    return writeGbkJson(DoSerialize());
}

std::string CJsonSerialize::JsonValueToString(const Json::Value& value) {
    return writeJson(value);
}

Json::Value CJsonSerialize::DoSerialize() {
    Json::Value object;
    for (const Field& member : fields()) {
        if (!member.key) continue;
        if (member.type->code == JsonInt64 || member.type->code == JsonUInt64) LOG_INFO("ConvertValue_convertChar");
        object[Json::StaticString(member.key)] = toJson(member);
    }
    return object;
}

Json::Value CJsonSerialize::DoArraySerialize(const Field& container) {
    // Without elements this stays null, which is what the scripts test for.
    Json::Value array;
    for (size_t i = 0, count = container.elementCount(); i < count; ++i) array.append(toJson(container.element(i)));
    return array;
}

Json::Value CJsonSerialize::toJson(const Field& member) {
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
