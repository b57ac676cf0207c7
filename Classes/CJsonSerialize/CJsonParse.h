#pragma once

#include <string>

/// The index of the account login, the one request that scripts know by name.
inline constexpr int EstUserLogin = 0;

/// The scripts' door to the game server. `success` and `failure` are references of script functions, which the call
/// takes over: they are released when the request leaves its queue, or at once when nothing is queued.
class CJsonParse {
public:
    CJsonParse() = delete;

    /// Builds the request with this index from UTF-8 JSON and queues it on the binary channel. Leaves `json` in GBK,
    /// as the script gets it back. When the request cannot be built, neither function is called. Both texts end at
    /// their first zero byte.
    static void sendGameData(int index, std::string& json, std::string& url, int success, int failure);
    /// Queues the text as it is, up to its first zero byte, on the JSON channel.
    static void sendJsonData(std::string& json, std::string& url, int success, int failure);

    /// A JSON file of the resources as one compact line; the empty text when it cannot be read or parsed.
    static std::string readJsonFile(const std::string& name);

    /// These two act on the binary channel.
    static void repeatNet();
    static void clearPacketList();
};
