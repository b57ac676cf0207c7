/*
 * Gives the JSON and wire code untyped access to a member through its address and its `FieldType`.
 * Numbers are copied as raw bytes; elements are reached by byte offset, except in record lists,
 * where each record has its own place on the heap.
 */
#include "CJsonSerialize/Field.h"

#include <bit>
#include <cstring>

#include "CJsonSerialize/CJsonSerialize.h"

namespace {

static_assert(std::endian::native == std::endian::little, "A number's low bytes are taken to come first in memory");

/// The memory of an array or of a vector of values.
std::span<std::byte> elementBytes(const Field& field) {
    // Growing by 0 changes nothing and only yields the current bytes.
    if (field.type->grow) return field.type->grow(field.address, 0);
    return {static_cast<std::byte*>(field.address), field.type->size};
}

}  // namespace

uint64_t Field::bits() const {
    // Starting from zero is what zero-extends narrower members.
    uint64_t bits = 0;
    std::memcpy(&bits, address, type->size);
    return bits;
}

void Field::setBits(uint64_t bits) const {
    std::memcpy(address, &bits, type->size);
}

size_t Field::elementCount() const {
    return type->isRecordList() ? as<AnyRecordList>().size() : elementBytes(*this).size() / type->element->size;
}

Field Field::element(size_t index) const {
    if (type->isRecordList()) return {nullptr, type->element, &as<AnyRecordList>().at(index)};
    return {nullptr, type->element, &elementBytes(*this)[index * type->element->size]};
}

Field Field::append() const {
    if (type->isRecordList()) {
        as<AnyRecordList>().append(type->element->create());
    } else {
        type->grow(address, 1);
    }
    // For a vector of values the view holds only until the next growth, which may move the
    // storage.
    return element(elementCount() - 1);
}
