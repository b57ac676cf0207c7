/*
 * Takes a binary reply through acceptance, decoding and the call into the script. `finishFront`
 * runs only after the whole body was decoded; a refused or undecodable reply leaves before it. Its
 * result supplies the script function that is called.
 */
#include "NetUtils/NormalRequest.h"

#include "NetUtils/NetData.h"
#include "NetUtils/TextConvert.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

constexpr int kNoPacket = -1;

// Each packet gets a table of its own, so the list keeps their order and two packets with one
// command stay apart. Command 533 becomes the key "0215".
engine::ScriptList toScriptList(const std::vector<DecodedPacket>& packets) {
    engine::ScriptList list;
    for (const DecodedPacket& packet : packets) {
        engine::ScriptTable entry;
        // Scripts expect the empty text for a packet that is not valid GBK.
        entry.emplace_back(engine::format("%04x", packet.command), a2u(packet.json));
        list.emplace_back(std::move(entry));
    }
    return list;
}

}  // namespace

NormalRequest* NormalRequest::getInstance() {
    static auto* instance = new NormalRequest;
    return instance;
}

void NormalRequest::responseNetData(const engine::HttpResponse& response) {
    const std::string& body = response.body;
    LOG_INFO("@@HTTP@@ Net Error :  HTTP Status Code: %d, tag = %s", response.status, response.tag.c_str());
    if (body.empty()) LOG_INFO("@@HTTP@@ Net Error : Get Net Data Size <=0 or Get Data  == NULL");
    if (!acceptResponse(response)) return;

    // The second byte of a body of one is the string's terminator.
    LOG_INFO("@@HTTP@@ receive headCMD: %02x %02x =>>>>>>>>>>>>>>>>>>>>> length:%zu", static_cast<uint8_t>(body[0]),
             static_cast<uint8_t>(body[1]), body.size());
    std::vector<DecodedPacket> packets;
    // Packets decoded before the failure are dropped with the local list, so the script never
    // receives part of a reply.
    if (!NetData::getInstance()->initData(body, packets)) return fail(response);

    const Packet request = finishFront();
    if (packets.empty()) return callScript(request.failure, kNoPacket);
    callScript(request.success, toScriptList(packets));
}
