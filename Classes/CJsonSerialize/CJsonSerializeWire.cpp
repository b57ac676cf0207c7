/*
 * Writes a record to bytes and reads it back by walking the same field list in the same order,
 * which keeps the two directions in step. The walk calls `writeField` and `readField` virtually,
 * so a class can step in for one field; nested records go through their own `toBuffer` and
 * `initStruct`.
 */
#include "CJsonSerialize/CJsonSerialize.h"
#include "NetUtils/Utils.h"

void CJsonSerialize::toBuffer(ByteBuffer& out) {
    for (const Field& member : fields()) writeField(member, out);
}

void CJsonSerialize::initStruct(ByteReader& in) {
    for (const Field& member : fields()) readField(member, in);
}

void CJsonSerialize::writeField(const Field& member, ByteBuffer& out) {
    switch (member.type->code) {
    case JsonCharArray: return out.putChars({member.chars().data(), member.chars().size()});
    case JsonString:
        out.putInt(static_cast<int32_t>(member.as<std::string>().size()));
        return out.putString(member.as<std::string>());
    case JsonObject: return member.as<CJsonSerialize>().toBuffer(out);
    case JsonVector:
    // Of the containers, only lists carry a count: three int16_t values take 4 + 6 = 10 bytes as a
    // vector and 6 as an int16_t[3].
    case JsonList: out.putInt(static_cast<int32_t>(member.elementCount())); [[fallthrough]];
    case JsonFixedArray:
    case JsonObjectArray:
        // The qualified call bypasses overrides, so a class that overrides `writeField` sees a
        // container as a whole and not its elements.
        for (size_t i = 0; i < member.elementCount(); ++i) CJsonSerialize::writeField(member.element(i), out);
        return;
    default: return out.putInteger(member.bits(), member.type->size);
    }
}

void CJsonSerialize::readField(const Field& member, ByteReader& in) {
    switch (member.type->code) {
    case JsonBool: return member.setBits(Utils::getBoolByBuffer(in));
    case JsonCharArray: return Utils::getStringByBuffer(in, member.chars());
    case JsonString: member.as<std::string>() = in.take(in.takeCount()); return;
    case JsonObject: return member.as<CJsonSerialize>().initStruct(in);
    case JsonVector:
    case JsonList:
        // Elements are made one by one, so a count that lies costs no more memory than the bytes that came with it.
        for (size_t left = in.takeCount(); left > 0 && !in.failed(); --left) {
            // `append` yields a fresh view each time, because growing a vector may move its
            // elements.
            CJsonSerialize::readField(member.append(), in);
        }
        return;
    case JsonFixedArray:
    case JsonObjectArray:
        for (size_t i = 0; i < member.elementCount(); ++i) CJsonSerialize::readField(member.element(i), in);
        return;
    default: return member.setBits(in.takeInteger(member.type->size));
    }
}
