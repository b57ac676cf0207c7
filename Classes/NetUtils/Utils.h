#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "NetUtils/ByteBuffer.h"
#include "NetUtils/ByteReader.h"

/// The typed readers of received bytes, and dumps for debugging. A read past the end gives zeros and fails the reader.
class Utils {
public:
    Utils() = delete;

    static uint8_t getCharByBuffer(ByteReader& in) { return take<uint8_t>(in); }
    static uint8_t getUCharByBuffer(ByteReader& in) { return take<uint8_t>(in); }
    static uint8_t get_BYTE_ByBuffer(ByteReader& in) { return take<uint8_t>(in); }
    static bool getBoolByBuffer(ByteReader& in) { return take<uint8_t>(in) != 0; }
    static int16_t getShortByBuffer(ByteReader& in) { return take<int16_t>(in); }
    static int32_t getIntByBuffer(ByteReader& in) { return take<int32_t>(in); }
    static uint32_t get_DWORD_ByBuffer(ByteReader& in) { return take<uint32_t>(in); }
    static int64_t get_int64_ByBuffer(ByteReader& in) { return take<int64_t>(in); }
    /// Both fill the whole target and add no terminator.
    static void getStringByBuffer(ByteReader& in, std::span<char> target);
    static void getStringByBufferByte(ByteReader& in, std::span<unsigned char> target);

    /// Appends as many bytes as the text has, but only its first 255; zero bytes stand for the rest.
    static void addChars(ByteBuffer& out, std::string_view text);

    /// These write the bytes to the log in hexadecimal. Mind that a head holds the hash key.
    static void printBuffer(const ByteReader& in) { printChar(in.rest()); }
    static void printBuffer(const char* caption, const ByteReader& in);
    static void printChar(std::string_view bytes);

    static std::string IntToChar(int value) { return std::to_string(value); }

private:
    template <class Integer>
    static Integer take(ByteReader& in) {
        return static_cast<Integer>(in.takeInteger(sizeof(Integer)));
    }
};
