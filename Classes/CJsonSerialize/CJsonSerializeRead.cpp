/*
 * Fills a record's members from parsed JSON. `DoDeSerialize` walks the field list, `GetData` picks
 * a reader by the field's code, and lists, arrays and nested records lead back into these two. A
 * false from one reader stops the walk and passes up through the levels, leaving in place what was
 * already stored.
 */
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include <json/value.h>

#include "CJsonSerialize/CJsonSerialize.h"
#include "CJsonSerialize/JsonText.h"
#include "NetUtils/TextConvert.h"

// Each reader below says whether the field accepts the value. A missing member comes as null.
namespace {

bool isNumberLike(const Json::Value& value) {
    return value.isNull() || value.isBool() || value.isNumeric();
}

// Never refuses. Numbers are true unless zero, texts and containers unless empty, so the text "0"
// is true.
bool readTruth(const Field& member, const Json::Value& value) {
    if (isNumberLike(value)) {
        member.setBits(value.asDouble() != 0);
    } else {
        member.setBits(value.isString() ? !value.asString().empty() : !value.empty());
    }
    return true;
}

/// Accepts the range of `Integer` and keeps as many low bits as the member has.
template <class Integer>
bool readInteger(const Field& member, const Json::Value& value) {
    if (!isNumberLike(value)) return false;
    const double number = value.asDouble();
    using Limits = std::numeric_limits<Integer>;
    // Checked before the cast, which is undefined for a double out of range; the negated form
    // refuses NaN too. A byte field given 300 passes the int32_t range and keeps the low byte, 44;
    // 2.7 becomes 2.
    if (!(number >= Limits::min() && number <= Limits::max())) return false;
    member.setBits(static_cast<uint64_t>(static_cast<Integer>(number)));
    return true;
}

template <class Real>
bool readReal(const Field& member, const Json::Value& value) {
    if (!isNumberLike(value)) return false;
    member.as<Real>() = static_cast<Real>(value.asDouble());
    return true;
}

void storeText(std::span<char> target, std::string_view text) {
    const std::string_view kept = gbkPrefix(text, target.size());
    std::ranges::copy(kept, target.begin());
    // Applies when the kept prefix is shorter than both the text and the field. If 3 bytes of a
    // longer text are kept in a char[4], index 3 gets the zero that ends them.
    if (kept.size() < std::min(text.size(), target.size())) target.back() = '\0';
}

/// A number is refused even for a 64-bit field: it would have lost its low digits in the script.
bool readText(const Field& member, const Json::Value& value) {
    if (!value.isNull() && !value.isBool() && !value.isString()) return false;
    std::string text = value.asString();
    constexpr int kDecimal = 10;
    switch (member.type->code) {
    case CJsonType::JsonCharArray: storeText(member.chars(), text); break;
    case CJsonType::JsonString: member.as<std::string>() = std::move(text); break;
    // Signed parsing reverses the writer: "-1" sets all 64 bits, which a uint64_t holds as its
    // maximum. Null gives 0, and digits beyond the signed range stop at its limit.
    default: member.setBits(static_cast<uint64_t>(std::strtoll(text.c_str(), nullptr, kDecimal)));
    }
    return true;
}

}  // namespace

bool CJsonSerialize::DeSerialize(std::string_view text) {
    const std::optional<Json::Value> root = parseGbkJson(text);
    return root && DoDeSerialize(*root);
}

bool CJsonSerialize::DoDeSerialize(const Json::Value& value) {
    if (!value.isObject() && !value.isNull()) return false;
    return std::ranges::all_of(fields(), [&](const Field& member) {
        if (!member.key) return true;
        const Json::Value& given = value[member.key];
        // A missing record is skipped here because `DoDeSerialize` accepts null and would set its
        // numbers to zero.
        return (member.type->code == JsonObject && given.isNull()) || GetData(member, given);
    });
}

bool CJsonSerialize::GetData(const Field& member, const Json::Value& value) {
    switch (member.type->code) {
    case JsonBool: return readTruth(member, value);
    case JsonInt:
    case JsonByte:
    case JsonShort: return readInteger<int32_t>(member, value);
    case JsonUInt:
    case JsonULong:
    case JsonWord:
    case JsonPointer: return readInteger<uint32_t>(member, value);
    case JsonFloat: return readReal<float>(member, value);
    case JsonDouble: return readReal<double>(member, value);
    case JsonCharArray:
    case JsonInt64:
    case JsonUInt64:
    case JsonString: return readText(member, value);
    case JsonObject: return member.as<CJsonSerialize>().DoDeSerialize(value);
    // Anything but an array is passed over: a script's empty table is encoded as {}.
    case JsonVector:
    case JsonList: return !value.isArray() || DoArrayDeSerialize(member, value);
    case JsonFixedArray:
    case JsonObjectArray: return !value.isArray() || DoBaseArrayDeSerialize(member, value);
    }
    return false;
}

bool CJsonSerialize::DoArrayDeSerialize(const Field& list, const Json::Value& array) {
    if (list.type->isRecordList()) return DoObjArrayDeSerialize(list, array);
    // The element is added before it is read, so a refused one stays at the end of the list and
    // none follows it.
    return std::all_of(array.begin(), array.end(),
                       [&](const Json::Value& element) { return GetData(list.append(), element); });
}

bool CJsonSerialize::DoObjArrayDeSerialize(const Field& list, const Json::Value& array) {
    return std::all_of(array.begin(), array.end(), [&](const Json::Value& element) {
        std::unique_ptr<CJsonSerialize> record = GenerateJsonObjForDeSerialize(list.key);
        return record && list.as<AnyRecordList>().append(std::move(record)).DoDeSerialize(element);
    });
}

bool CJsonSerialize::DoBaseArrayDeSerialize(const Field& fixedArray, const Json::Value& array) {
    // The shorter side sets the end: for an int32_t[4], [7,8] leaves the last two elements as they
    // were, and of six values the last two are ignored.
    for (Json::ArrayIndex i = 0; i < array.size() && i < fixedArray.elementCount(); ++i) {
        if (!GetData(fixedArray.element(i), array[i])) return false;
    }
    return true;
}
