/*
 * Fills a request's head from the current login and carries a reply's hash key and server id back
 * into it. LuaCppGlobal links the two directions: what initStruct stores there, the next toBuffer
 * sends.
 */
#include "CJsonSerialize/stHead.h"

#include <algorithm>

#include "LuaCustom/LuaCppGlobal.h"
#include "NetUtils/TextConvert.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

/// The server needs a zero byte after each of the head's names.
constexpr size_t kLongestName = kNameWidth - 1;

// Clearing the whole array first leaves no tail of a longer earlier name, and since at most 47
// bytes are copied, the last stays zero.
void setName(char (&name)[kNameWidth], std::string_view text) {
    std::ranges::fill(name, '\0');
    untilZero(text).copy(name, kLongestName);
}

}  // namespace

void stHead::SetPropertys() {
    field("szAccount", szAccount);
    field("szPlayerName", szPlayerName);
    field("dwOnlyID", dwOnlyID);
    field("dwHashKey", dwHashKey);
    field("serverID", serverID);
}

void stHead::toBuffer(ByteBuffer& out) {
    const LuaCppGlobal& login = *LuaCppGlobal::getInstance();
    // Unlike the player name, the account goes out in the script's own bytes: UTF-8, cut as the player name is.
    setName(szAccount, engine::utf8Prefix(untilZero(login.getAccount()), kLongestName));
    setName(szPlayerName, gbkPrefix(UTF_TO_GB2312(login.getPlayerName()), kLongestName));
    dwOnlyID = login.getOnlyId();
    // The login keeps the key signed, so its unset -1 goes out as 0xFFFFFFFF.
    dwHashKey = static_cast<uint32_t>(login.getHashKey());
    serverID = login.getServerId();
    LOG_INFO("stHead::toBuffer serverID = %d", serverID);
    CJsonSerialize::toBuffer(out);
}

void stHead::initStruct(ByteReader& in) {
    CJsonSerialize::initStruct(in);
    // A head that was cut short must not replace the login's values.
    if (in.failed()) return;
    storeLoginValues();
    LOG_INFO("stHead::initStruct serverID = %d", serverID);
}

void stHead::storeLoginValues() const {
    LuaCppGlobal::getInstance()->setHashKey(static_cast<int32_t>(dwHashKey));
    LuaCppGlobal::getInstance()->setServerId(serverID);
}

void stHead::toString() const {
    // A received account may fill all 48 bytes without a zero, so the width bounds the print.
    LOG_INFO("stHead::--> szAccount = %.*s", static_cast<int>(kNameWidth), szAccount);
    LOG_INFO("stHead::--> szPlayerName = %s", logText(szPlayerName).c_str());
    LOG_INFO("stHead::--> dwOnlyID = %u", dwOnlyID);
    LOG_INFO("stHead::--> serverID = %d", serverID);
}
