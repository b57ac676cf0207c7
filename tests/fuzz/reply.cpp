// The body of a reply from the game server, up to the JSON that a script gets.

#include "CJsonSerialize/JsonText.h"
#include "FilledMessage.h"
#include "Fuzz.h"
#include "NetUtils/NetData.h"
#include "NetUtils/TextConvert.h"
#include "message/ReplyTable.h"

namespace {

// Lays out the command bytes 0x14 0x01, a default head, the int 1, and then each packet behind its
// own size.
std::string bundleOf(const std::vector<std::string>& packets) {
    ByteBuffer bundle("\x14\x01");
    stHead().toBuffer(bundle);
    bundle.putInt(1);
    for (const std::string& packet : packets) {
        bundle.putInt(static_cast<int32_t>(packet.size()));
        bundle.putChars(packet);
    }
    return std::string(bundle.bytes());
}

}  // namespace

void fuzz::run(std::string_view input) {
    std::vector<DecodedPacket> packets;
    // Whether the body was accepted makes no difference here: whatever stands in packets
    // afterwards is checked.
    NetData::getInstance()->initData(input, packets);
    for (const DecodedPacket& packet : packets) {
        const std::string json = a2u(packet.json);
        // The empty text passes unparsed because a2u gives it for bytes that it cannot convert.
        require(json.empty() || parseJson(json), "a script gets JSON or the empty text");
    }
}

std::vector<std::string> fuzz::seeds() {
    std::vector<std::string> bodies;
    for (const ReplyRow& row : replyTable()) bodies.emplace_back(filledMessage(row.create)->toBuffer().bytes());
    // The argument is built from copies before push_back runs, so back() is still the last single
    // packet.
    bodies.push_back(bundleOf({bodies.front(), bodies.back()}));
    return bodies;
}

void fuzz::mutate(std::string& input, Random& random) {
    mutateBytes(input, random);
}
