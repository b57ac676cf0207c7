#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace builder {

using Bytes = std::vector<uint8_t>;

/// Appends little-endian fields, each as wide as its type.
class ByteWriter {
public:
    /// Numbers, enumerations and arrays of them, in order.
    template <class... Fields>
    void put(const Fields&... fields) {
        (putField(fields), ...);
    }

    void zeros(size_t count) { bytes.resize(bytes.size() + count); }

    /// A text, cut or padded to a width.
    void text(std::string_view content, size_t width) {
        for (size_t i = 0; i < width; ++i) put(i < content.size() ? content[i] : '\0');
    }

    /// A count, then whatever `putEntry` writes for each entry.
    template <class List, class PutEntry>
    void list(const List& entries, PutEntry putEntry) {
        put(static_cast<int32_t>(entries.size()));
        for (const auto& entry : entries) putEntry(entry);
    }

    template <class Number>
    void list(const std::vector<Number>& numbers) {
        put(static_cast<int32_t>(numbers.size()), numbers);
    }

    Bytes bytes;

private:
    template <class Field>
    void putField(const Field& field) {
        if constexpr (std::is_same_v<Field, double>) {
            putField(std::bit_cast<uint64_t>(field));
        } else if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>) {
            for (size_t i = 0; i < sizeof field; ++i)
                bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(field) >> (8 * i)));
        } else {
            for (const auto& element : field) putField(element);
        }
    }
};

}  // namespace builder
