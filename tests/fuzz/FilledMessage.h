#pragma once

#include <string_view>

#include "CJsonSerialize/stCmdBase.h"

namespace fuzz {

/// Gives each list two elements, each text a GBK character that ends in a backslash, and each number a 1.
inline void fill(const Field& field) {
    using enum CJsonType;
    constexpr std::string_view kText = "a\x81\\";
    switch (field.type->code) {
    case JsonCharArray: kText.copy(field.chars().data(), field.chars().size()); break;
    case JsonString: field.as<std::string>() = kText; break;
    case JsonObject:
        for (const Field& member : field.as<CJsonSerialize>().fields()) fill(member);
        break;
    case JsonVector:
    case JsonList:
        field.append();
        field.append();
        [[fallthrough]];
    case JsonFixedArray:
    case JsonObjectArray:
        for (size_t i = 0; i < field.elementCount(); ++i) fill(field.element(i));
        break;
    default: field.setBits(1);
    }
}

inline std::unique_ptr<stCmdBase> filledMessage(MessageFactory create) {
    std::unique_ptr<stCmdBase> message = create();
    for (const Field& member : message->fields()) fill(member);
    return message;
}

}  // namespace fuzz
