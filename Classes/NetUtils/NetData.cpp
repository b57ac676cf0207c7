/*
 * Turns the body of a reply into JSON texts. The first two bytes choose the path: the bundle
 * command leads to a loop over packets that each follow a length, and any other command is read as
 * one packet. Both paths meet in the same step, which finds the reply class by command, lets it
 * read its own fields and serializes it. One reader is passed along by reference, so each step
 * starts where the one before stopped.
 */
#include "NetUtils/NetData.h"

#include "CJsonSerialize/stCmdBase.h"
#include "NetUtils/Utils.h"
#include "engine/base/Log.h"
#include "message/ReplyTable.h"

namespace {

constexpr Command kBundle{0x14, 0x01};

Command takeCommand(ByteReader& in) {
    const uint8_t category = Utils::get_BYTE_ByBuffer(in);
    return {category, Utils::get_BYTE_ByBuffer(in)};
}

}  // namespace

NetData* NetData::getInstance() {
    static auto* instance = new NetData;
    return instance;
}

bool NetData::initData(std::string_view body, std::vector<DecodedPacket>& packets) const {
    ByteReader whole(body);
    // Peeking at the command moves only this second reader. A single packet is then read from its
    // first byte, command included, while a bundle goes on behind its command.
    ByteReader afterCommand(body);
    const Command command = takeCommand(afterCommand);
    LOG_INFO("NetData::initData =====>>> GetData headCMD = %02x%02x", command.category, command.id);
    return command == kBundle ? decodeBundle(afterCommand, packets) : appendPacket(whole, packets);
}

bool NetData::decodeBundle(ByteReader& in, std::vector<DecodedPacket>& packets) const {
    stHead head;
    head.initStruct(in);
    const int32_t bundleLength = Utils::getIntByBuffer(in);
    if (in.failed()) {
        LOG_ERROR("NetData::initData -- the bundle is cut short");
        return false;
    }
    if (bundleLength == 0) {
        LOG_ERROR("联合包长度等于0");
        return false;
    }

    // Only the sign of a packet's length counts: the packet ends where its class stops reading.
    bool allDecoded = true;
    while (Utils::getIntByBuffer(in) > 0) {
        // The call runs even after an earlier packet failed; `&=` only remembers the failure.
        allDecoded &= appendPacket(in, packets);
        // A body may end right behind its last packet. Leaving here keeps the next length read
        // from failing the reader.
        if (in.rest().empty()) break;
    }

    // The bundle's head wins over the heads of its packets.
    head.storeLoginValues();
    LOG_INFO("NetData::initData bundle serverID = %d", head.serverID);
    return allDecoded && !in.failed();
}

bool NetData::appendPacket(ByteReader& in, std::vector<DecodedPacket>& packets) const {
    DecodedPacket packet;
    if (!initStruct(in, packet)) {
        LOG_ERROR("NetData::initData -- %d -- initStruct failed", packet.command);
        return false;
    }
    packets.push_back(std::move(packet));
    return true;
}

bool NetData::initStruct(ByteReader& in, DecodedPacket& packet) const {
    LOG_INFO("bufferSize: %zu", in.rest().size());
    const Command command = takeCommand(in);
    LOG_INFO("NetData::initStruct----> parse single packet = %02x%02x, %d, %d, cmd_value:%d", command.category,
             command.id, command.category, command.id, command.value());
    // Set before the lookup, because the caller logs it when decoding fails. The bytes 02 15 give
    // 2 * 256 + 21 = 533.
    packet.command = command.value();

    const ReplyRow* row = findReply(command);
    if (!row) return false;
    const std::unique_ptr<stCmdBase> reply = row->create();
    reply->initStruct(in);
    // Fields past the end were read as zeros, so this check must come before the reply is
    // serialized.
    if (in.failed()) return false;
    packet.json = reply->Serialize();
    return true;
}
