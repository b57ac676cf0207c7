#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Builds protocol bytes by hand, without the code under test.
namespace wire {

inline std::string integer(int64_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

inline std::string i32(int64_t value) {
    return integer(value, 4);
}

inline std::string i64(int64_t value) {
    return integer(value, 8);
}

inline std::string text(std::string bytes, size_t width) {
    bytes.resize(width);
    return bytes;
}

inline std::string command(int value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

inline std::string head(int32_t hashKey = -1, int32_t serverId = 0) {
    return text("", 100) + i32(hashKey) + i32(serverId);
}

inline std::string packet(int commandValue, const std::string& fields = "", const std::string& packetHead = head()) {
    return command(commandValue) + packetHead + fields;
}

inline std::string bundle(const std::vector<std::string>& packets, const std::string& bundleHead = head()) {
    std::string bytes = packet(0x1401, i32(1), bundleHead);
    for (const std::string& each : packets) bytes += i32(std::ssize(each)) + each;
    return bytes;
}

/// The bytes before the fields of a command with a head.
inline constexpr size_t kFrameSize = 110;

/// 誠 in GBK: its second byte is a backslash.
inline const std::string kCheng = "\xD5\x5C";

}  // namespace wire
