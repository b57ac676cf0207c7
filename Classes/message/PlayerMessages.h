#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The player's own state. "Sp" is action power, the stamina that actions cost.

/// Asks for the server's time.
struct SGetSeverTime : Message<0x02, 0x14> {
    void toString() const override {
        LOG_INFO("=====SGetSeverTime=====");
        toComString();
        head.toString();
        LOG_INFO("==========end==========");
    }
};

/// The server's time.
struct RGetSeverTime : Message<0x02, 0x15> {
    int64_t i64Time = 0;

    void SetPropertys() override { field("i64Time", i64Time); }
};

/// Lights a red reminder dot.
struct CretGetRedDotRemindRet : Message<0x02, 0x17> {
    int32_t nChallengeNum = 0;
    int32_t nCoolTime = 0;
    int32_t nRedPointType = 0;

    void SetPropertys() override {
        field("nChallengeNum", nChallengeNum);
        field("nCoolTime", nCoolTime);
        field("nRedPointType", nRedPointType);
    }
};

/// Experience, level and action power after a gain.
struct RExperienceUpdate : Message<0x02, 0x38> {
    uint32_t dwOnlyId = 0;
    int64_t i64AddExp = 0;
    int64_t i64NowExp = 0;
    int64_t i64MaxExp = 0;
    uint32_t dwLevel = 0;
    int32_t nPreSp = 0;
    int32_t nSp = 0;

    void SetPropertys() override {
        field("dwOnlyId", dwOnlyId);
        field("i64AddExp", i64AddExp);
        field("i64NowExp", i64NowExp);
        field("i64MaxExp", i64MaxExp);
        field("dwLevel", dwLevel);
        field("nPreSp", nPreSp);
        field("nSp", nSp);
    }
};

/// The player's two currencies, pushed whenever either changes.
struct RGetCurrency : Message<0x02, 0x49> {
    int32_t gold = 0;
    int32_t zhuGold = 0;

    void SetPropertys() override {
        field("gold", gold);
        field("zhuGold", zhuGold);
    }
};

/// The player's reinforcement points.
struct RReinforcementPointsVO : Message<0x02, 0x4a> {
    uint32_t dwReinforcement = 0;

    void SetPropertys() override { field("dwReinforcement", dwReinforcement); }
};

/// Asks for the action power values.
struct SApplicationMobilityValues : Message<0x02, 0x53> {
    void toString() const override { toComString(); }
};

/// The action power, its maximum and its next refill.
struct RVigorUpdate : Message<0x02, 0x55> {
    int32_t nSp = 0;
    int32_t nMaxSp = 0;
    int32_t nAdd = 0;
    int64_t i64NextTime = 0;

    void SetPropertys() override {
        field("nSp", nSp);
        field("nMaxSp", nMaxSp);
        field("nAdd", nAdd);
        field("i64NextTime", i64NextTime);
    }
};

/// The server's version.
struct RserverVersion : Message<0x02, 0x56> {
    char szVer[kNameWidth] = {};

    void SetPropertys() override { field("szVer", szVer); }
};

/// The terms for buying action power.
struct SActionPower : Message<0x02, 0x57> {
    int32_t nMaxReplenishSpCount = 0;
    int32_t nTodayReplenishSpCount = 0;
    int32_t nSpeedZhuGold = 0;  ///< The price of this refill.
    int32_t nChangeValue = 0;
    int64_t i64NextTime = 0;  ///< In milliseconds.

    void SetPropertys() override {
        field("nMaxReplenishSpCount", nMaxReplenishSpCount);
        field("nTodayReplenishSpCount", nTodayReplenishSpCount);
        field("nSpeedZhuGold", nSpeedZhuGold);
        field("nChangeValue", nChangeValue);
        field("i64NextTime", i64NextTime);
    }

    void toString() const override {
        LOG_INFO("=============SActionPower=============");
        toComString();
        head.toString();
        LOG_INFO("玩家当前属于本日内最大购买次数nMaxReplenishSpCount :%d", nMaxReplenishSpCount);
        LOG_INFO("玩家当前属于本日内第几次购M nTodayReplenishSpCount :%d", nTodayReplenishSpCount);
        LOG_INFO("本次补充行动力花费金币 nSpeedZhuGold :%d", nSpeedZhuGold);
        LOG_INFO("i64NextTime :%" PRId64, i64NextTime);
        LOG_INFO("==========0x0257 行动力购买信息==========");
    }
};

/// Confirms a purchase of action power.
struct RSgetActionPower : Message<0x02, 0x58> {
    int32_t nErrorCode_tip = 0;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }

    void toString() const override {
        LOG_INFO("=============RSgetActionPower=============");
        toComString();
        head.toString();
        LOG_INFO("nErrorCode_tip :%d", nErrorCode_tip);
        LOG_INFO("========== 0x0258 确认行动力购买==========");
    }
};

/// The server has a problem. Without a head, it leaves the login values as they are.
struct stGetSvrProblemRet : Message<0x02, 0x5a, Head::None> {
    uint8_t btRet = 0;

    void SetPropertys() override { field("btRet", btRet); }
};

/// The player's prestige.
struct prestigePointRet : Message<0x02, 0xa5> {
    int32_t nPrestige = 0;

    void SetPropertys() override { field("nPrestige", nPrestige); }
};

/// The player's military merit.
struct fightPVPPointRet : Message<0x02, 0xa6> {
    int32_t nArmPoint = 0;

    void SetPropertys() override { field("nArmPoint", nArmPoint); }

    void toString() const override {
        LOG_INFO("=============fightPVPPointRet=============");
        toComString();
        head.toString();
        LOG_INFO("军功 nArmPoint :%d", nArmPoint);
        LOG_INFO("==========0x02a6 发送玩家军功信息包(C->S)(S->C)==========");
    }
};

/// When the server opened.
struct getOpenTime : Message<0x02, 0xa8> {
    uint32_t dwOpenSvrTime = 0;

    void SetPropertys() override { field("dwOpenSvrTime", dwOpenSvrTime); }
};

// Chat, the character's name and portrait, and purchases.

/// One chat message, sent or received.
struct ChatMessage : Message<0x02, 0x39> {
    uint8_t btChatType = 1;
    uint8_t btCountryInfoId = 0;
    char szSrcName[kNameWidth] = {};
    int32_t dwSrcOnlyId = 0;
    char szTargetName[kNameWidth] = {};
    int32_t dwDestOnlyId = 0;
    char szChatMsg[512] = {};
    int64_t i64SendTime = 0;
    uint32_t dwMonsterId = 0;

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
    char szName[17] = {};
    int32_t nErrorCode = 0;

    void SetPropertys() override {
        field("szName", szName);
        field("nErrorCode", nErrorCode);
    }

    void toString() const override {
        toComString();
        head.toString();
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
        field("ItemList", ItemList);
    }

    void toString() const override {
        LOG_INFO("=============RCheckVip=============");
        toComString();
        LOG_INFO("nVipLevel:%d nNowPoint:%d", nVipLevel, nNowPoint);
        LOG_INFO("nMothCardEndTime:%d", nMothCardEndTime);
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
        LOG_INFO("============FaceID=%d,i64ItemID=%" PRId64 ",nErrorCode=%d", FaceID, i64ItemID, nErrorCode);
    }
};

/// The current portrait.
struct rPlayHead : Message<0x02, 0xa3> {
    int32_t FaceID = 0;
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
