/*
 * Bounded text helpers that work on buffers owned by the caller.
 */
#include "fight/base/SupText.h"

#include <cstdarg>
#include <cstdio>

void sup_strcpy_s(char* destination, size_t size, const char* source) {
    if (!destination || !source || size == 0) return;
    // Counting stops one short of `size` to leave room for the terminator: "abcdef" with a size of
    // 4 becomes "abc".
    size_t length = 0;
    while (length + 1 < size && source[length] != '\0') ++length;
    sup_memcpy(destination, source, length);
    destination[length] = '\0';
}

int sup_sprintf_s(char* buffer, size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // An answer of `size` or more means the text was cut; a negative one means formatting failed.
    const int length = std::vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

void sup_memcpy(void* destination, const void* source, size_t size) {
    auto* to = static_cast<unsigned char*>(destination);
    const auto* from = static_cast<const unsigned char*>(source);
    for (size_t i = 0; i < size; ++i) to[i] = from[i];
}
