/*
 * Lays out messages whose commands start with 0x02. The two template numbers make up a class's
 * command, and SetPropertys passes its members to field together with their names as text, so one
 * list describes the contents to the serializer. Several classes stand in both the request table
 * and the reply table; such a class carries the request's values and the error code side by side,
 * whichever way it travels. VipRechargeInfoVO has no command of its own and travels inside
 * RCheckVip. The toString methods are const and just write to the log.
 */
#pragma once

#include "CJsonSerialize/stCmdBase.h"

// Chat, the character's name and portrait, and purchases.

/// One chat message, sent or received.
struct ChatMessage : Message<0x02, 0x39> {
    // Starts at 1 where the other numbers start at 0, so a message whose type nobody sets is of
    // type 1.
    uint8_t btChatType = 1;
    uint8_t btCountryInfoId = 0;
    char szSrcName[kNameWidth] = {};
    int32_t dwSrcOnlyId = 0;
    char szTargetName[kNameWidth] = {};
    int32_t dwDestOnlyId = 0;
    // The size counts bytes. With the terminating zero, 511 bytes of text fit, and fewer
    // characters than that if some take several bytes.
    char szChatMsg[512] = {};
    int64_t i64SendTime = 0;
    uint32_t dwMonsterId = 0;

    // A new member needs its own field call here, or the serializer never hears of it. The quoted
    // names are plain strings that the compiler does not compare with the members, so renaming one
    // side leaves the other as it was.
    void SetPropertys() override {
        field("btChatType", btChatType);
        field("btCountryInfoId", btCountryInfoId);
        field("szSrcName", szSrcName);
        field("dwSrcOnlyId", dwSrcOnlyId);
        field("szTargetName", szTargetName);
        field("dwDestOnlyId", dwDestOnlyId);
        field("szChatMsg", szChatMsg);
        field("i64SendTime", i64SendTime);
        field("dwMonsterId", dwMonsterId);
    }
};

/// Changes the character's name.
struct rsChangeName : Message<0x02, 0x64> {
    // Has its own size instead of kNameWidth: 16 bytes of text and the terminating zero.
    char szName[17] = {};
    int32_t nErrorCode = 0;

    void SetPropertys() override {
        field("szName", szName);
        field("nErrorCode", nErrorCode);
    }

    void toString() const override {
        toComString();
        head.toString();
        // logText returns a temporary string, and c_str() points into it. The pointer is good
        // until the end of this statement, so it must not be kept for later use.
        LOG_INFO("============szName=%s,nErrorCode=%d", logText(szName).c_str(), nErrorCode);
    }
};

/// Whether the character needs a new name.
struct RCheckNeedReName : Message<0x02, 0x65> {
    int32_t nType = 0;

    void SetPropertys() override { field("nType", nType); }
};

/// One recharge offer.
struct VipRechargeInfoVO : CJsonSerialize {
    int32_t nRechargeID = 0;
    int32_t nType = 0;
    int32_t nPictureID = 0;
    int32_t nUseMoney = 0;
    int32_t nPriority = 0;
    char szDescription[128] = {};

    void SetPropertys() override {
        field("nRechargeID", nRechargeID);
        field("nType", nType);
        field("nPictureID", nPictureID);
        field("nUseMoney", nUseMoney);
        field("nPriority", nPriority);
        field("szDescription", szDescription);
    }

    // Logs the numbers of one offer. The description is not part of the dump.
    void toString() const {
        LOG_INFO("=============VipRechargeInfoVO=============");
        LOG_INFO("订单编号 nRechargeID      = %d", nRechargeID);
        LOG_INFO("类型 nType      = %d", nType);
        LOG_INFO("图片id nPictureID      = %d", nPictureID);
        LOG_INFO("玩家的充值金额 nUseMoney      = %d", nUseMoney);
        LOG_INFO("优先级 nPriority      = %d", nPriority);
    }
};

/// The VIP state and the recharge offers on sale.
struct RCheckVip : Message<0x02, 0x66> {
    int32_t nVipLevel = 0;
    int32_t nNowPoint = 0;
    int32_t nMothCardEndTime = 0;  ///< When the month card ends.
    RecordList<VipRechargeInfoVO> ItemList;

    void SetPropertys() override {
        field("nVipLevel", nVipLevel);
        field("nNowPoint", nNowPoint);
        field("nMothCardEndTime", nMothCardEndTime);
        // The list goes to field as a whole; what one entry holds is described by
        // VipRechargeInfoVO::SetPropertys. A new value for an offer is therefore added there, not
        // here.
        field("ItemList", ItemList);
    }

    void toString() const override {
        LOG_INFO("=============RCheckVip=============");
        toComString();
        LOG_INFO("nVipLevel:%d nNowPoint:%d", nVipLevel, nNowPoint);
        LOG_INFO("nMothCardEndTime:%d", nMothCardEndTime);
        // The count is logged before the entries, so an empty list still leaves a line with count
        // = 0. size() returns a size_t, which needs %zu.
        LOG_INFO("可以购买的商品个数 count = %zu", ItemList.size());
        ItemList.toString();
        LOG_INFO("========== 0x0266 玩家的vip信息(C->S)(S->C)==========");
    }
};

/// Reports a purchase order to the game server.
struct RSBuyGoldNum : Message<0x02, 0x67> {
    int32_t nbyType = 0;
    char szOrderID[kNameWidth] = {};
    int32_t nErrorCode = 0;

    void SetPropertys() override {
        field("nbyType", nbyType);
        field("szOrderID", szOrderID);
        field("nErrorCode", nErrorCode);
    }

    void toString() const override {
        LOG_INFO("=============RSBuyGoldNum=============");
        toComString();
        head.toString();
        LOG_INFO("购买订单号szOrderID :%s", logText(szOrderID).c_str());
        LOG_INFO("购买编号nbyType :%d", nbyType);
        LOG_INFO("错误码nErrorCode :%d", nErrorCode);
        LOG_INFO("========== 0x0267 发送玩家购买订单号(C->S)(S->C)==========");
    }
};

/// Changes the portrait.
struct rsChangeHead : Message<0x02, 0xa2> {
    int32_t FaceID = 0;
    int64_t i64ItemID = 0;
    int32_t nErrorCode = 0;

    void SetPropertys() override {
        field("FaceID", FaceID);
        field("i64ItemID", i64ItemID);
        field("nErrorCode", nErrorCode);
    }

    void toString() const override {
        toComString();
        head.toString();
        // PRId64 expands to the right length and conversion for int64_t on the platform. A plain
        // %d would read the wrong number of bytes and could garble the nErrorCode that follows.
        LOG_INFO("============FaceID=%d,i64ItemID=%" PRId64 ",nErrorCode=%d", FaceID, i64ItemID, nErrorCode);
    }
};

/// The current portrait.
struct rPlayHead : Message<0x02, 0xa3> {
    int32_t FaceID = 0;
    // One byte wide whatever its name suggests, so it holds 0 to 255, while FaceID beside it is an
    // int32_t.
    uint8_t dwFirstFaceId = 0;

    void SetPropertys() override {
        field("FaceID", FaceID);
        field("dwFirstFaceId", dwFirstFaceId);
    }
};

/// The price of a name change, and how many there have been.
struct rsChangeNameNeedMoney : Message<0x02, 0xa4> {
    int32_t nNeedZhuGold = 0;
    int32_t nTimesChange = 0;

    void SetPropertys() override {
        field("nNeedZhuGold", nNeedZhuGold);
        field("nTimesChange", nTimesChange);
    }
};
