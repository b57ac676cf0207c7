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
