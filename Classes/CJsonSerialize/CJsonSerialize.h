#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <json/forwards.h>

#include "CJsonSerialize/Field.h"
#include "NetUtils/ByteBuffer.h"
#include "NetUtils/ByteReader.h"

/// Base of every message and record. A class names its fields once, in wire order, in `SetPropertys`; its JSON and its
/// wire form both follow from that list and from the members' types.
///
/// On the wire, integers are little-endian, a char[N] is its N bytes, an array its elements, and a list or a string
/// has a signed 32-bit count before it. Texts are GBK, in JSON too.
class CJsonSerialize {
public:
    using enum CJsonType;

    virtual ~CJsonSerialize() = default;

    /// The fields of this very object. The list is made anew for each use, so a copy never refers to its original.
    std::vector<Field> fields();

    /// One line of JSON, members in the byte order of their keys, with a line break at its end.
    std::string Serialize();
    /// An object, or null when there are no fields.
    Json::Value DoSerialize();
    static std::string JsonValueToString(const Json::Value& value);

    /// False when the text does not parse, which changes nothing, or when `DoDeSerialize` refuses it.
    bool DeSerialize(std::string_view text);
    /// A missing number or string becomes zero or empty, any other missing field stays as it is, and a list is appended
    /// to. False, with the fields half filled, for a value that its field refuses or a record that is no object.
    bool DoDeSerialize(const Json::Value& value);

    /// A new element for the list of records with this key; null when there is no such list.
    virtual std::unique_ptr<CJsonSerialize> GenerateJsonObjForDeSerialize(std::string_view key);
    /// Deletes the records, front to back.
    static void release(AnyRecordList& list);

    /// Appends the fields.
    virtual void toBuffer(ByteBuffer& out);
    /// Takes the fields. When the bytes end early it is the reader that tells.
    virtual void initStruct(ByteReader& in);

protected:
    CJsonSerialize() = default;
    CJsonSerialize(const CJsonSerialize&) = default;
    CJsonSerialize& operator=(const CJsonSerialize&) = default;

    /// Calls `field` once per field.
    virtual void SetPropertys() = 0;
    /// The same for the fields that a base class puts before those.
    virtual void SetBasePropertys() {}

    /// The key is a literal that needs no escapes in JSON.
    template <class Member>
    void field(const char* key, Member& member) {
        SetProperty(key, FieldTypeOf<Member>::value, locate(&member));
    }

    /// For the codes that no member type stands for.
    template <CJsonType kCode, class Member>
    void field(const char* key, Member& member) {
        constexpr const FieldType& kUsual = FieldTypeOf<Member>::value;
        static constexpr FieldType kType{kCode, kUsual.size, kUsual.element, kUsual.create, kUsual.grow};
        SetProperty(key, kType, locate(&member));
    }

    /// One field to or from the wire. A class with an irregular field overrides these for that field.
    virtual void writeField(const Field& member, ByteBuffer& out);
    virtual void readField(const Field& member, ByteReader& in);

private:
    void SetProperty(const char* key, const FieldType& type, void* address);

    static void* locate(void* value) { return value; }
    static void* locate(CJsonSerialize* record) { return record; }
    static void* locate(AnyRecordList* list) { return list; }
    template <class Element, size_t kCount>
    static void* locate(Element (*array)[kCount]) {
        return locate(*array + 0);
    }

    bool GetData(const Field& member, const Json::Value& value);
    bool DoArrayDeSerialize(const Field& list, const Json::Value& array);
    bool DoObjArrayDeSerialize(const Field& list, const Json::Value& array);
    bool DoBaseArrayDeSerialize(const Field& fixedArray, const Json::Value& array);

    /// Where `field` puts its entries while `fields` runs.
    std::vector<Field>* registry_ = nullptr;
};

/// A char[N] as UTF-8 for the log, up to its first zero byte.
std::string logText(std::span<const char> gbk);
