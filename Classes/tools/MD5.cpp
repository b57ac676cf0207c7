/*
 * Computes MD5 over data that arrives in pieces of any size. `update` gathers bytes in `block_`
 * and has `compressBlock` fold each full 64-byte block into `words_`. `byteCount_` is both the
 * total length and, modulo 64, the fill level of the block. `digest` pads and finishes a copy, so
 * the running state stays open for more data, and `finished_` marks that `digest_` is current
 * until the next `update`.
 */
#include "tools/MD5.h"

#include <algorithm>
#include <bit>
#include <fstream>

#include "engine/base/ByteOrder.h"

namespace {

constexpr int kStepsPerRound = 16;
constexpr size_t kWordSize = sizeof(uint32_t);
constexpr size_t kStreamPiece = 1024;

/// The integer part of 2^32 |sin(step + 1)|.
constexpr std::array<uint32_t, 64> kSines{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// One row per round, and the columns repeat every four steps: step 21 is in round 1, column 1, and
// rotates by 9.
constexpr int kRotations[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// A step's mix of three chaining words, and the word of the block that it adds.
struct Mix {
    uint32_t bits;
    int blockWord;
};

// Each round reads all 16 words of the block once, in its own order, because the factors 5, 3 and
// 7 are odd. Step 18 is in round 1 and takes word (5 * 18 + 1) % 16 = 11.
Mix mixOf(int step, uint32_t b, uint32_t c, uint32_t d) {
    switch (step / kStepsPerRound) {
    case 0: return {(b & c) | (~b & d), step};
    case 1: return {(b & d) | (c & ~d), (5 * step + 1) % kStepsPerRound};
    case 2: return {b ^ c ^ d, (3 * step + 5) % kStepsPerRound};
    default: return {c ^ (b | ~d), (7 * step) % kStepsPerRound};
    }
}

}  // namespace

// With an empty block, 100 bytes compress one block and leave 36 pending; 40 more then give 28 to
// fill that block and 12 to start the next.
void MD5::update(const void* data, size_t size) {
    finished_ = false;
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const size_t pending = byteCount_ % kBlockSize;
        const size_t taken = std::min(size, kBlockSize - pending);
        std::copy_n(bytes, taken, block_.begin() + pending);
        byteCount_ += taken;
        bytes += taken;
        size -= taken;
        if (pending + taken == kBlockSize) compressBlock();
    }
}

void MD5::update(std::ifstream& stream) {
    // Returning here keeps a failed stream from being closed below.
    if (!stream) return;
    std::array<char, kStreamPiece> piece{};
    while (stream) {
        stream.read(piece.data(), piece.size());
        // The last read usually falls short and sets the failure state, but its bytes still count,
        // so `gcount` decides how many are added.
        update(piece.data(), static_cast<size_t>(stream.gcount()));
    }
    stream.close();
}

const uint8_t* MD5::digest() {
    if (finished_) return digest_.data();
    finished_ = true;

    // Taken before padding, because the padding raises the byte count of the copy. The bit count
    // wraps at 2^64, as MD5 defines it.
    const std::string bitCount = engine::toLittleEndian(byteCount_ * CHAR_BIT, sizeof byteCount_);
    constexpr std::array<uint8_t, kBlockSize> kPadding{0x80};

    MD5 closing = *this;
    // Pads by 1 to 64 bytes, so the 0x80 mark is always included and the 8 length bytes end a
    // block. A 3-byte text gets 53 (3 + 53 + 8 = 64), a 56-byte text gets 64 (56 + 64 + 8 = 128).
    closing.update(kPadding.data(), kBlockSize - (byteCount_ + bitCount.size()) % kBlockSize);
    closing.update(bitCount);
    auto out = digest_.begin();
    for (const uint32_t word : closing.words_) {
        out = std::ranges::copy(engine::toLittleEndian(word, kWordSize), out).out;
    }
    return digest_.data();
}

std::string MD5::toString() {
    constexpr const char* kDigits = "0123456789abcdef";
    // Brings `digest_` up to date; the loop reads that array and not the returned pointer.
    digest();
    std::string text;
    for (const uint8_t byte : digest_) text += {kDigits[byte >> 4U], kDigits[byte & 0xFU]};
    return text;
}

void MD5::compressBlock() {
    auto [a, b, c, d] = words_;
#pragma GCC unroll 64
    for (int step = 0; step < static_cast<int>(kSines.size()); ++step) {
        const Mix mix = mixOf(step, b, c, d);
        const uint64_t word = engine::fromLittleEndian({&block_[mix.blockWord * kWordSize], kWordSize});
        // The additions must wrap at 2^32, which unsigned arithmetic guarantees.
        const uint32_t sum = a + mix.bits + kSines[step] + static_cast<uint32_t>(word);
        // The words change places only after `mix` and `sum` have used their old values; `b` is
        // copied to `c` before it grows.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[step / kStepsPerRound][step % 4]);
    }
    words_ = {words_[0] + a, words_[1] + b, words_[2] + c, words_[3] + d};
}
