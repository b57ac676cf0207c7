#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

/// Takes little-endian fields off the front of a byte run. A field is read whole or not at all, and reading stops at
/// the first one that does not fit. A count never reserves room, so a list is no longer than the bytes behind it.
class FightReader {
public:
    explicit FightReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    /// Reads integers, enumerations and arrays of them, in order.
    template <class... Fields>
    [[nodiscard]] bool read(Fields&... fields) {
        return (readField(fields) && ...);
    }

    [[nodiscard]] bool skip(size_t size) {
        if (rest_.size() < size) return false;
        rest_ = rest_.subspan(size);
        return true;
    }

    /// Passes over `count` entries of one size; a count of 0 or below means none.
    [[nodiscard]] bool skipEntries(int32_t count, size_t entrySize) {
        if (count <= 0) return true;
        const auto entries = static_cast<size_t>(count);
        return entries <= rest_.size() / entrySize && skip(entries * entrySize);
    }

    /// Passes over a count and that many entries of one size.
    [[nodiscard]] bool skipList(size_t entrySize) {
        int32_t count = 0;
        return read(count) && skipEntries(count, entrySize);
    }

    /// Reads a count, then calls `readEntry` that many times or until it fails.
    template <class ReadEntry>
    [[nodiscard]] bool forEachEntry(ReadEntry readEntry) {
        int32_t count = 0;
        if (!read(count)) return false;
        for (; count > 0; --count) {
            if (!readEntry()) return false;
        }
        return true;
    }

    /// Reads a count and appends that many entries, each once `readEntry` has filled it completely.
    template <class Entry, class ReadEntry>
    [[nodiscard]] bool readList(std::vector<Entry>& list, ReadEntry readEntry) {
        return forEachEntry([&] {
            Entry entry{};
            if (!readEntry(*this, entry)) return false;
            list.push_back(std::move(entry));
            return true;
        });
    }

    [[nodiscard]] bool readList(std::vector<int32_t>& list) {
        return readList(list, [](FightReader& reader, int32_t& value) { return reader.read(value); });
    }

private:
    template <class Field>
    bool readField(Field& field) {
        if (rest_.size() < sizeof field) return false;
        take(field);
        return true;
    }

    template <class Field>
    void take(Field& field) {
        static_assert(std::is_integral_v<Field> || std::is_enum_v<Field>);
        static_assert(sizeof field <= sizeof(uint32_t));
        uint32_t value = 0;
        for (size_t i = 0; i < sizeof field; ++i) value |= uint32_t{rest_[i]} << (8 * i);
        field = static_cast<Field>(value);
        rest_ = rest_.subspan(sizeof field);
    }

    template <class Element, size_t Size>
    void take(std::array<Element, Size>& elements) {
        for (Element& element : elements) take(element);
    }

    std::span<const uint8_t> rest_;
};
