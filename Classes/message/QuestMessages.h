/*
 * Lays out messages whose commands start with 0x09. Some exchanges use a pair of classes, such as
 * SConversionCode for the request and RConversionCode for the result, while others, such as the
 * sign-in classes, use one class both ways. Lists of records are RecordLists whose element type
 * describes itself through its own SetPropertys; lists of bare numbers are plain vectors. Two
 * classes hook into the conversion to add a log line and leave the real work to Message.
 */
#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The beginners' guide, quests and their awards, the daily sign-in, notices and gift codes.

/// The progress of the beginners' guide.
struct RSGuideQuest : Message<0x09, 0x1b> {
    int32_t nStep = 0;
    // Nothing in this class sorts the steps or drops duplicates; they stay as they were filled in.
    std::vector<int32_t> info;  ///< The steps done.

    void SetPropertys() override {
        field("nStep", nStep);
        field("info", info);
    }

    // Message::toBuffer does the writing, so without that call nothing would reach out. The logged
    // length counts entries, not bytes: with steps 1, 2 and 3 it is 3, although the numbers
    // themselves take 12 bytes.
    void toBuffer(ByteBuffer& out) override {
        Message::toBuffer(out);
        LOG_INFO("send length %zu", info.size());
    }

    // The nStage label in the log shows nStep. With no steps done, no "have done" line appears.
    void toString() const override {
        LOG_INFO("newbie guide");
        LOG_INFO("nStage:%d", nStep);
        for (const int32_t step : info) LOG_INFO("info: have done:%d", step);
    }
};

/// One activity.
struct ActivityDataVO : CJsonSerialize {
    int32_t nActivityID = 0;

    void SetPropertys() override { field("nActivityID", nActivityID); }
};

/// The activities.
struct RActivitiesListInfo : Message<0x09, 0x1c> {
    RecordList<ActivityDataVO> activityList;

    void SetPropertys() override { field("activityList", activityList); }
};

/// Asks for the quest list.
struct SAwardRequestVO : Message<0x09, 0x1d> {};

/// One quest.
struct QuestesVO : CJsonSerialize {
    // SGetAwardVO carries btType and nQuestId with the same types, so widen them in both places or
    // values copied from a quest into a claim get cut.
    uint8_t btType = 0;
    int32_t nQuestId = 0;
    int32_t nComplete = 0;
    uint8_t btResult = 0;

    void SetPropertys() override {
        field("btType", btType);
        field("nQuestId", nQuestId);
        field("nComplete", nComplete);
        field("btResult", btResult);
    }
};

/// The quest list.
struct RAwardQuestVO : Message<0x09, 0x1e> {
    RecordList<QuestesVO> stQuestData;

    void SetPropertys() override { field("stQuestData", stQuestData); }
};

/// Claims a quest's award.
struct SGetAwardVO : Message<0x09, 0x1f> {
    uint8_t btType = 0;
    int32_t nQuestId = 0;
    // The class serves as request and as reply, so this member is present in the claim too, where
    // it stays 0 unless somebody sets it.
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("btType", btType);
        field("nQuestId", nQuestId);
        field("nErrorCode_tip", nErrorCode_tip);
    }

    void toString() const override {
        LOG_INFO("  0x091F 发送领取活动奖励物品请求(C->S)");
        toComString();
        // The uint8_t values are promoted to int when passed here, so %d prints them as numbers
        // and not as characters.
        LOG_INFO(" \tbtType:%d, nQuestId:%d, nErrorCode_tip:%d", btType, nQuestId, nErrorCode_tip);
        LOG_INFO("  0x091F 领取奖励物品(C->S)(S->C)  END");
    }
};

/// A notice as raw bytes, which scripts get as numbers.
struct RNoticeVO : Message<0x09, 0x20> {
    // The length comes from the vector and not from a terminating zero, so zero bytes inside the
    // notice do not cut it short.
    std::vector<uint8_t> noticeInfo;

    void SetPropertys() override { field("noticeInfo", noticeInfo); }

    // The base call has to come first, because it fills noticeInfo from in. Logged before it, the
    // size of a newly created notice would be 0.
    void initStruct(ByteReader& in) override {
        Message::initStruct(in);
        LOG_INFO("-------%zu", noticeInfo.size());
    }
};

/// The state of the daily sign-in.
struct SGetSignInEnter : Message<0x09, 0x21> {
    int32_t nSignInState = 0;
    int32_t nSignInCount = 0;

    void SetPropertys() override {
        field("nSignInState", nSignInState);
        field("nSignInCount", nSignInCount);
    }

    void toString() const override {
        LOG_INFO("  0x0921 签到入口返回(C->S)(S->C)");
        toComString();
        LOG_INFO(" \tnSignInState:%d, nSignInCount:%d", nSignInState, nSignInCount);
        LOG_INFO("  0x0921 签到入口返回(C->S)(S->C)  END");
    }
};

/// Signs in for the day.
struct SGetSignInEveryday : Message<0x09, 0x22> {
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }

    void toString() const override {
        LOG_INFO("  0x0922 每日签到(C->S)(S->C)");
        toComString();
        LOG_INFO(" \tnErrorCode_tip:%d", nErrorCode_tip);
        LOG_INFO("  0x0922 每日签到(C->S)(S->C)  END");
    }
};

/// Redeems a gift code.
struct SConversionCode : Message<0x09, 0x23> {
    // Leaves room for 99 bytes of code and the terminating zero. There is no error code here; it
    // comes back in RConversionCode.
    char szCDKey[100] = {};

    void SetPropertys() override { field("szCDKey", szCDKey); }
};

/// One reward of a gift code.
struct stRewardRes : CJsonSerialize {
    // Count and id are both int32_t, so swapping them by mistake compiles without a warning. Fill
    // them by name, not by position.
    int32_t nCount = 0;
    int32_t nID = 0;

    void SetPropertys() override {
        field("nCount", nCount);
        field("nID", nID);
    }
};

/// What a gift code gave.
struct RConversionCode : Message<0x09, 0x24> {
    int32_t nGold = 0;
    int32_t nZhuGold = 0;
    int32_t nSp = 0;
    int32_t nReinforcement = 0;
    int32_t nSkillPoint = 0;
    int32_t nPrestige = 0;
    int32_t nArmPoint = 0;
    int32_t nExperience = 0;
    int32_t nVipPoint = 0;
    int32_t nErrorCode = 0;
    // Rewards that are given by id and count, next to the fixed amounts above. It may be empty
    // while those amounts are not.
    RecordList<stRewardRes> msg;

    void SetPropertys() override {
        field("nGold", nGold);
        field("nZhuGold", nZhuGold);
        field("nSp", nSp);
        field("nReinforcement", nReinforcement);
        field("nSkillPoint", nSkillPoint);
        field("nPrestige", nPrestige);
        field("nArmPoint", nArmPoint);
        field("nExperience", nExperience);
        field("nVipPoint", nVipPoint);
        field("nErrorCode", nErrorCode);
        field("msg", msg);
    }
};
