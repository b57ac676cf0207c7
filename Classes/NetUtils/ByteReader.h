#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/ByteOrder.h"

/// A cursor over received bytes, which it borrows. A read past the end gives nothing and fails the reader for good,
/// so a caller reads on and asks `failed` once, before it keeps anything.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view rest() const { return rest_; }
    bool failed() const { return failed_; }

    void fail() {
        failed_ = true;
        rest_ = {};
    }

    std::string_view take(size_t count) {
        if (count > rest_.size()) fail();
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    uint64_t takeInteger(size_t width) { return engine::fromLittleEndian(take(width)); }

    /// The signed 32-bit count before a list or a text. One below zero means none; one above the bytes left fails.
    size_t takeCount() {
        const auto count = static_cast<int32_t>(takeInteger(sizeof(int32_t)));
        if (count > 0 && static_cast<size_t>(count) > rest_.size()) fail();
        return count > 0 && !failed_ ? static_cast<size_t>(count) : 0;
    }

    /// The next signed 32-bit value, left in place.
    int32_t peekInt() const { return static_cast<int32_t>(ByteReader(*this).takeInteger(sizeof(int32_t))); }

private:
    std::string_view rest_;
    bool failed_ = false;
};
