#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "NetUtils/ByteReader.h"

/// One packet of a reply.
struct DecodedPacket {
    /// Category * 256 + id.
    int command = 0;
    /// In GBK.
    std::string json;
};

/// The receive dispatch: splits a reply's body into packets and turns each into JSON text.
///
/// What a packet stores elsewhere (the login values of its head, the battle input) stays stored when a later part of
/// the body fails.
class NetData {
public:
    static NetData* getInstance();

    /// Appends the packets of a body, which is one packet or a bundle. True when every packet was decoded.
    bool initData(std::string_view body, std::vector<DecodedPacket>& packets) const;

    /// Takes one packet. False when its command has no reply class or the bytes end early; the command is set anyway.
    bool initStruct(ByteReader& in, DecodedPacket& packet) const;

private:
    NetData() = default;

    bool decodeBundle(ByteReader& in, std::vector<DecodedPacket>& packets) const;
    bool appendPacket(ByteReader& in, std::vector<DecodedPacket>& packets) const;
};
