#pragma once

#include <cstddef>

/// Copies at most `size` - 1 characters and terminates; does nothing without a source, a destination or room.
void sup_strcpy_s(char* destination, size_t size, const char* source);

/// A bounded formatted print. Answers the length that the whole text would have.
[[gnu::format(printf, 3, 4)]] int sup_sprintf_s(char* buffer, size_t size, const char* format, ...);

/// Copies front to back, so the runs may overlap.
void sup_memcpy(void* destination, const void* source, size_t size);
