#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "CJsonSerialize/RecordList.h"

/// How a field appears in JSON. Each code notes the member type that stands for it; the few without one are asked
/// for by name, as in `field<JsonShort>(...)`.
enum class CJsonType {
    JsonBool = 1,     ///< bool
    JsonInt,          ///< int32_t
    JsonUInt,         ///< Like JsonULong.
    JsonULong,        ///< uint32_t
    JsonWord,         ///< int16_t: written signed, but read unsigned.
    JsonByte,         ///< uint8_t: written unsigned, but read signed.
    JsonShort,        ///< 16 bits, signed both ways.
    JsonCharArray,    ///< char[N]: GBK text that ends at a zero byte or at N.
    JsonFloat,        ///< float
    JsonDouble,       ///< double
    JsonInt64,        ///< int64_t: a decimal text, since a script's numbers have only 53 bits.
    JsonUInt64,       ///< uint64_t: the decimal text of its bits taken as signed.
    JsonString,       ///< std::string
    JsonObject,       ///< A record.
    JsonVector,       ///< std::vector of values, or RecordList; null when it is empty.
    JsonList,         ///< Like JsonVector.
    JsonFixedArray,   ///< Value[N]
    JsonObjectArray,  ///< Record[N]
    JsonPointer,      ///< Like JsonULong.
};

/// All that the readers and writers know of a member's type. There is one constant per type.
struct FieldType {
    CJsonType code{};
    /// In memory; for a number or a char[N] also on the wire.
    size_t size = 0;
    /// Arrays and lists.
    const FieldType* element = nullptr;
    /// Records.
    std::unique_ptr<CJsonSerialize> (*create)() = nullptr;
    /// Vectors of values: their bytes, after adding this many elements.
    std::span<std::byte> (*grow)(void* vector, size_t added) = nullptr;

    bool isRecordList() const {
        return (code == CJsonType::JsonVector || code == CJsonType::JsonList) && element->code == CJsonType::JsonObject;
    }
};

/// A typed view of one member of a record, or of one element of such a member.
struct Field {
    /// Null for an element, and for a member that is only on the wire.
    const char* key = nullptr;
    const FieldType* type = nullptr;
    /// A record, alone or as the first of an array, is addressed as a CJsonSerialize; a list of them as AnyRecordList.
    void* address = nullptr;

    bool is(const auto& member) const { return address == &member; }

    template <class Member>
    Member& as() const {
        return *static_cast<Member*>(address);
    }

    /// Numbers: the member's bits, zero-extended. Setting keeps the low ones.
    uint64_t bits() const;
    void setBits(uint64_t bits) const;
    /// char[N]
    std::span<char> chars() const { return {static_cast<char*>(address), type->size}; }

    /// Arrays and lists.
    size_t elementCount() const;
    Field element(size_t index) const;
    /// Lists: adds a zero or a new record.
    Field append() const;
};

/// The FieldType of a member type, as `FieldTypeOf<Member>::value`.
template <class Member>
struct FieldTypeOf;

template <class Member, CJsonType kCode>
struct PlainFieldType {
    static constexpr FieldType value{.code = kCode, .size = sizeof(Member)};
};

// clang-format off
template <> struct FieldTypeOf<bool> : PlainFieldType<bool, CJsonType::JsonBool> {};
template <> struct FieldTypeOf<uint8_t> : PlainFieldType<uint8_t, CJsonType::JsonByte> {};
template <> struct FieldTypeOf<int16_t> : PlainFieldType<int16_t, CJsonType::JsonWord> {};
template <> struct FieldTypeOf<int32_t> : PlainFieldType<int32_t, CJsonType::JsonInt> {};
template <> struct FieldTypeOf<uint32_t> : PlainFieldType<uint32_t, CJsonType::JsonULong> {};
template <> struct FieldTypeOf<int64_t> : PlainFieldType<int64_t, CJsonType::JsonInt64> {};
template <> struct FieldTypeOf<uint64_t> : PlainFieldType<uint64_t, CJsonType::JsonUInt64> {};
template <> struct FieldTypeOf<float> : PlainFieldType<float, CJsonType::JsonFloat> {};
template <> struct FieldTypeOf<double> : PlainFieldType<double, CJsonType::JsonDouble> {};
template <> struct FieldTypeOf<std::string> : PlainFieldType<std::string, CJsonType::JsonString> {};
template <size_t kWidth> struct FieldTypeOf<char[kWidth]> : PlainFieldType<char[kWidth], CJsonType::JsonCharArray> {};
// clang-format on

template <std::derived_from<CJsonSerialize> Record>
struct FieldTypeOf<Record> {
    static std::unique_ptr<CJsonSerialize> create() { return std::unique_ptr<CJsonSerialize>(new Record); }
    static constexpr FieldType value{.code = CJsonType::JsonObject, .size = sizeof(Record), .create = create};
};

template <class Element, size_t kCount>
struct FieldTypeOf<Element[kCount]> {
    static constexpr FieldType value{
        .code = std::derived_from<Element, CJsonSerialize> ? CJsonType::JsonObjectArray : CJsonType::JsonFixedArray,
        .size = sizeof(Element[kCount]),
        .element = &FieldTypeOf<Element>::value};
};

template <class Record>
struct FieldTypeOf<RecordList<Record>> {
    static constexpr FieldType value{.code = CJsonType::JsonVector, .element = &FieldTypeOf<Record>::value};
};

template <class Value>
struct FieldTypeOf<std::vector<Value>> {
    static_assert(!std::derived_from<Value, CJsonSerialize>, "Records go into a RecordList");

    static std::span<std::byte> grow(void* vector, size_t added) {
        auto& values = *static_cast<std::vector<Value>*>(vector);
        values.resize(values.size() + added);
        return std::as_writable_bytes(std::span(values));
    }
    static constexpr FieldType value{
        .code = CJsonType::JsonVector, .element = &FieldTypeOf<Value>::value, .grow = grow};
};
