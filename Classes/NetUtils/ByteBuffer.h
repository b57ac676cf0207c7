#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes a run of bytes and reads it back, integers little-endian. Requests are built in one, and so are the
/// scripts' own byte runs. It grows as it must; bytes that were never written read as zero.
class ByteBuffer {
public:
    static constexpr int kDefaultCapacity = 1024;

    explicit ByteBuffer(int capacity = kDefaultCapacity);
    /// Starts full, with a copy of the bytes.
    explicit ByteBuffer(std::string_view bytes);
    /// The same with the first `count` bytes, or as many as there are.
    ByteBuffer(std::string_view bytes, int count);

    /// The bytes up to the write end.
    std::string_view bytes() const { return std::string_view(storage_).substr(0, length_); }
    /// The storage. A zero byte follows the last byte that was written.
    const char* getBuffer() const { return storage_.c_str(); }
    /// The capacity.
    int getSize() const { return static_cast<int>(capacity_); }
    /// The read position, which stops at the capacity.
    int getIndex() const { return static_cast<int>(index_); }
    /// The write end.
    int getLength() const { return static_cast<int>(length_); }

    void putChar(char value) { putInteger(static_cast<uint8_t>(value), 1); }
    void putByte(uint8_t value) { putInteger(value, 1); }
    void putBool(bool value) { putInteger(value ? 1 : 0, 1); }
    void putShort(int16_t value) { putInteger(static_cast<uint16_t>(value), sizeof value); }
    void putInt(int32_t value) { putDWORD(static_cast<uint32_t>(value)); }
    void putDWORD(uint32_t value) { putInteger(value, sizeof value); }
    void putLongLongInt(int64_t value) { put_int64(value); }
    void put_int64(int64_t value) { putInteger(static_cast<uint64_t>(value), sizeof value); }
    /// The low `width` bytes of the value.
    void putInteger(uint64_t value, size_t width);
    /// As they are: no length, no terminator.
    void putChars(std::string_view bytes);
    /// The first `count` bytes, or as many as there are.
    void putChars(std::string_view bytes, int count);
    void putString(std::string_view bytes) { putChars(bytes); }
    /// The protocol has no reals: this writes nothing.
    void putFloat(float /*value*/) {}
    /// Overwrites four bytes from a position below the write end, which does not move. Ignores any other position.
    void putInt(int32_t value, int position);

    bool getBool() { return getInteger(1) != 0; }
    int16_t getShort() { return static_cast<int16_t>(getInteger(sizeof(int16_t))); }
    int32_t getInt() { return static_cast<int32_t>(getInteger(sizeof(int32_t))); }
    /// Takes `count` bytes and gives those before the first zero byte.
    std::string getString(int count);

    /// Leaves an empty buffer of capacity 0.
    void clear();

    /// Scripts may call these two; they do nothing.
    void toChar() const {}
    void toString() const {}

private:
    void store(size_t position, std::string_view bytes);
    std::string_view take(size_t count);
    uint64_t getInteger(size_t width);

    /// Only as long as what was written, so that no capacity that a script names is ever allocated.
    std::string storage_;
    size_t capacity_ = 0;
    size_t index_ = 0;
    size_t length_ = 0;
};
