#include "NetUtils/ByteBuffer.h"

#include <algorithm>

#include "NetUtils/TextConvert.h"
#include "engine/base/ByteOrder.h"

namespace {

size_t toSize(int count) {
    return static_cast<size_t>(std::max(count, 0));
}

}  // namespace

ByteBuffer::ByteBuffer(int capacity) : capacity_(toSize(capacity)) {}

ByteBuffer::ByteBuffer(std::string_view bytes) : storage_(bytes), capacity_(bytes.size()), length_(bytes.size()) {}

ByteBuffer::ByteBuffer(std::string_view bytes, int count) : ByteBuffer(bytes.substr(0, toSize(count))) {}

void ByteBuffer::putInteger(uint64_t value, size_t width) {
    putChars(engine::toLittleEndian(value, width));
}

void ByteBuffer::putChars(std::string_view bytes) {
    store(length_, bytes);
    length_ += bytes.size();
}

void ByteBuffer::putChars(std::string_view bytes, int count) {
    putChars(bytes.substr(0, toSize(count)));
}

void ByteBuffer::putInt(int32_t value, int position) {
    if (position < 0 || position >= getLength()) return;
    store(static_cast<size_t>(position), engine::toLittleEndian(static_cast<uint32_t>(value), sizeof value));
}

std::string ByteBuffer::getString(int count) {
    return std::string(untilZero(take(toSize(count))));
}

void ByteBuffer::clear() {
    std::string().swap(storage_);
    capacity_ = index_ = length_ = 0;
}

void ByteBuffer::store(size_t position, std::string_view bytes) {
    storage_.replace(position, bytes.size(), bytes);
    capacity_ = std::max(capacity_, storage_.size());
}

std::string_view ByteBuffer::take(size_t count) {
    const std::string_view written = std::string_view(storage_).substr(std::min(index_, storage_.size()), count);
    index_ = std::min(index_ + count, capacity_);
    return written;
}

uint64_t ByteBuffer::getInteger(size_t width) {
    return engine::fromLittleEndian(take(width));
}
