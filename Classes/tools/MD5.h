#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

/// The message digest of RFC 1321. Data may be added after a digest; the next one covers all of it.
class MD5 {
public:
    static constexpr size_t kDigestSize = 16;

    MD5() = default;
    MD5(const void* data, size_t size) { update(data, size); }
    explicit MD5(const std::string& text) { update(text); }
    explicit MD5(std::ifstream& stream) { update(stream); }

    void update(const void* data, size_t size);
    void update(const std::string& text) { update(text.data(), text.size()); }
    /// Adds the rest of the stream and closes it. A stream that has failed is left alone.
    void update(std::ifstream& stream);

    /// `kDigestSize` bytes, which belong to this object.
    const uint8_t* digest();
    /// The digest in lower-case hexadecimal.
    std::string toString();
    void reset() { *this = MD5(); }

private:
    static constexpr size_t kBlockSize = 64;

    void compressBlock();

    std::array<uint32_t, 4> words_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    uint64_t byteCount_ = 0;
    std::array<char, kBlockSize> block_{};
    std::array<uint8_t, kDigestSize> digest_{};
    bool finished_ = false;
};
