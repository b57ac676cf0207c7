#pragma once

#include "CJsonSerialize/stCmdBase.h"

// Beside the campaign's battles: mopping up a won stage, timed battlefields, formations and elite resets.

/// The count of mop-ups.
struct RMopUpTimesData : Message<0x07, 0x0d> {
    int32_t nCount = 0;

    void SetPropertys() override { field("nCount", nCount); }
};

/// Mops up a stage.
struct SMopUpData : Message<0x07, 0x0e> {
    int32_t nFightSceneId = 0;
    int32_t nType = 0;

    void SetPropertys() override {
        field("nFightSceneId", nFightSceneId);
        field("nType", nType);
    }

    void toString() const override {
        toComString();
        head.toString();
        LOG_INFO("==0x070E 请求扫荡(C->S)==");
    }
};

/// One item slot of a mop-up pass.
struct GetGeneralItemSweepVO : CJsonSerialize {
    int32_t nBaseID = 0;
    int32_t nCount = 0;
    bool boSweep = true;

    void SetPropertys() override {
        field("nBaseID", nBaseID);
        field("nCount", nCount);
        field("boSweep", boSweep);
    }
};

/// The gains of one mop-up pass.
struct FightSweepOneVO : CJsonSerialize {
    int32_t nGetGold = 0;
    int32_t nGetRmbGold = 0;
    int32_t nGetExp = 0;
    int32_t nGetPoints = 0;
    uint8_t btIsUpgrade = 0;
    int32_t nCommander = 0;
    int32_t nActionMax = 0;
    int32_t nFriendNum = 0;
    int32_t nAction = 0;
    GetGeneralItemSweepVO itemList[10];

    void SetPropertys() override {
        field("nGetGold", nGetGold);
        field("nGetRmbGold", nGetRmbGold);
        field("nGetExp", nGetExp);
        field("nGetPoints", nGetPoints);
        field("btIsUpgrade", btIsUpgrade);
        field("nCommander", nCommander);
        field("nActionMax", nActionMax);
        field("nFriendNum", nFriendNum);
        field("nAction", nAction);
        field("itemList", itemList);
    }
};

/// The result of a mop-up, pass by pass.
struct RMopUpData : Message<0x07, 0x0f> {
    int32_t nFightSceneId = 0;
    int32_t nType = 0;
    int32_t nErrorCode_tip = 0;
    RecordList<FightSweepOneVO> info;

    void SetPropertys() override {
        field("nFightSceneId", nFightSceneId);
        field("nType", nType);
        field("nErrorCode_tip", nErrorCode_tip);
        field("info", info);
    }
};

/// One timed battlefield.
struct TimeActFightOneVO : CJsonSerialize {
    int32_t nOnlySign = 0;
    int32_t nFightCount = 0;
    int32_t nSecond = 0;  ///< The cooldown.

    void SetPropertys() override {
        field("nOnlySign", nOnlySign);
        field("nFightCount", nFightCount);
        field("nSecond", nSecond);
    }

    void toString() const {
        LOG_INFO(" nOnlySign = %d", nOnlySign);
        LOG_INFO(" nFightCount = %d", nFightCount);
        LOG_INFO(" nSecond = %d", nSecond);
    }
};

/// The timed battlefields.
struct RSActionFgihtIDTime : Message<0x07, 0x10> {
    RecordList<TimeActFightOneVO> info;

    void SetPropertys() override { field("info", info); }

    void toString() const override {
        LOG_INFO("==============RSActionFgihtIDTime================");
        toComString();
        head.toString();
        LOG_INFO("活动的个数 count = %zu", info.size());
        info.toString();
        LOG_INFO("==0x0710 时间条件战场的次数和冷却时间数据(C->S)(S->C)==");
    }
};

/// The id of a general in a battle formation.
struct int64Info : Int64VO {};

/// One battle formation.
struct FightFormationVO : CJsonSerialize {
    uint8_t nID = 0;
    uint8_t nPVPType = 0;
    int64Info i64ItemID[5];

    void SetPropertys() override {
        field("nID", nID);
        field("nPVPType", nPVPType);
        field("i64ItemID", i64ItemID);
    }

    void toString() const {
        LOG_INFO(" nID = %d", nID);
        LOG_INFO(" nPVPType = %d", nPVPType);
        for (const int64Info& general : i64ItemID) LOG_INFO(" i64ItemID = %" PRId64, general.i64Value);
    }
};

/// The battle formations.
struct RSFightFormation : Message<0x07, 0x13> {
    RecordList<FightFormationVO> info;

    void SetPropertys() override { field("info", info); }

    void toString() const override {
        LOG_INFO("==============RSFightFormation================");
        toComString();
        head.toString();
        LOG_INFO("编队个数 count = %zu", info.size());
        info.toString();
        LOG_INFO("===0x0713 战场编队信息(C->S)(S->C)====");
    }
};

/// Resets an elite stage.
struct RSFightResetEliteCount : Message<0x07, 0x14> {
    int32_t nErrorCode = 0;
    int32_t nFightSceneId = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nFightSceneId", nFightSceneId);
    }

    void toString() const override {
        LOG_INFO("==============RSFightResetEliteCount================");
        toComString();
        head.toString();
        LOG_INFO("错误信息 nErrorCode = %d", nErrorCode);
        LOG_INFO("关卡ID nFightSceneId = %d", nFightSceneId);
        LOG_INFO("===0x0714 重置精英关卡(C->S)(S->C)====");
    }
};

/// Today's elite resets and the price of the next.
struct RSTodayFightResetTG : Message<0x07, 0x15> {
    int32_t nErrorCode = 0;
    int32_t nNeedZhuGold = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nNeedZhuGold", nNeedZhuGold);
        field("nCount", nCount);
    }

    void toString() const override {
        LOG_INFO("==============RSTodayFightResetTG================");
        toComString();
        head.toString();
        LOG_INFO("错误信息 nErrorCode = %d", nErrorCode);
        LOG_INFO("所需金币 nNeedZhuGold = %d", nNeedZhuGold);
        LOG_INFO("今天重置精英关卡的次数 nCount = %d", nCount);
        LOG_INFO("===0x0715 今日重置精英关卡次数和所需金币(C->S)(S->C)====");
    }
};
