/*
 * Defines the messages of command group 0x19: a text notice, and the requests and replies for
 * timed events. A type with members registers them through field in SetPropertys, and the base
 * classes read and write them one by one in that order. Where one member needs special treatment,
 * the type overrides readField or writeField, picks that member out with is, and still sends it or
 * the others through the base. The two numbers given to Message form the command, so 0x19 and 0x18
 * make 0x1918.
 */
#pragma once

#include "CJsonSerialize/stCmdBase.h"
#include "NetUtils/TextConvert.h"

// The notice, and the timed events: big events, each with its sub-events.

/// The notice. On the wire its text has a count before it, and a request always asks with an empty one.
struct RCnoticeinfo : Message<0x19, 0x06> {
    // Sets both the size of the array and the cut in readField, so the two must stay the same
    // value. The whole array may be text, so a reader has to stop at its size as well as at a
    // zero.
    static constexpr size_t kLongestNotice = 3999;

    int32_t nState = 0;
    char state[kLongestNotice] = {};

    void SetPropertys() override {
        field("nState", nState);
        field("state", state);
    }

    void writeField(const Field& member, ByteBuffer& out) override {
        // Puts a zero count and no text in place of the array, so whatever state holds stays out
        // of the request. nState still goes through the base.
        if (member.is(state)) return out.putInt(0);
        Message::writeField(member, out);
    }

    void readField(const Field& member, ByteReader& in) override {
        if (!member.is(state)) return Message::readField(member, in);
        // The count is read first, then that many bytes are taken, and only then is the text cut:
        // a notice of 5000 bytes keeps at most 3999. copy adds no closing zero, so a shorter text
        // ends at the zeros that a fresh object starts with.
        gbkPrefix(in.take(in.takeCount()), kLongestNotice).copy(state, kLongestNotice);
        LOG_INFO("state 啊啊: %s", logText(state).c_str());
    }
};

/// Asks for the events.
struct SGetWonderfulActivity : Message<0x19, 0x14> {};

/// When an event starts or ends.
struct ActiveTimeVO : CJsonSerialize {
    int32_t tTime = 0;
    int32_t nHour = 0;
    int32_t nMin = 0;

    void SetPropertys() override {
        field("tTime", tTime);
        field("nHour", nHour);
        field("nMin", nMin);
    }
};

/// One reward of an event.
struct ActiveRewardVO : CJsonSerialize {
    int32_t nType = 0;
    int32_t nID = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("nType", nType);
        field("nID", nID);
        field("nCount", nCount);
    }

    void initStruct(ByteReader& in) override {
        CJsonSerialize::initStruct(in);
        // Has to follow the base call, which fills the three values; before it they would still
        // hold their defaults.
        LOG_INFO("nType:%d;nID:%d;nCount:%d", nType, nID, nCount);
    }
};

/// One big event.
struct BigActiveUserVO : CJsonSerialize {
    int32_t nActiveBigID = 0;
    int32_t nPriority = 0;
    char szName[kNameWidth] = {};
    int32_t nType = 0;
    int32_t nOpenTimeType = 0;
    ActiveTimeVO StartTime;
    ActiveTimeVO EndTime;
    int32_t nFinalCost = 0;
    ActiveRewardVO ActiveReward;
    int32_t nComplete = 0;

    void SetPropertys() override {
        field("nActiveBigID", nActiveBigID);
        field("nPriority", nPriority);
        field("szName", szName);
        field("nType", nType);
        field("nOpenTimeType", nOpenTimeType);
        field("StartTime", StartTime);
        field("EndTime", EndTime);
        field("nFinalCost", nFinalCost);
        field("ActiveReward", ActiveReward);
        field("nComplete", nComplete);
    }
};

/// One sub-event.
struct SubActiveUserVO : CJsonSerialize {
    int32_t nActiveBigID = 0;
    int32_t nSubID = 0;
    int32_t nType1 = 0;
    int32_t nSubCount = 0;
    ActiveRewardVO ActiveReward[6];  ///< Always six, whatever nSubCount says.
    int32_t nState = 0;

    void SetPropertys() override {
        field("nActiveBigID", nActiveBigID);
        field("nSubID", nSubID);
        field("nType1", nType1);
        field("nSubCount", nSubCount);
        field("ActiveReward", ActiveReward);
        field("nState", nState);
    }

    void readField(const Field& member, ByteReader& in) override {
        // Names the owner of the reward lines that follow in the log. This works because
        // nActiveBigID is registered, and so read, before ActiveReward.
        if (member.is(ActiveReward)) LOG_INFO("nActiveBigID:%d", nActiveBigID);
        CJsonSerialize::readField(member, in);
    }
};

/// The big events.
struct RBigWonderfulActivity : Message<0x19, 0x15> {
    RecordList<BigActiveUserVO> BigActiveList;

    void SetPropertys() override { field("BigActiveList", BigActiveList); }
};

/// The sub-events.
struct RSubWonderfulActivity : Message<0x19, 0x16> {
    RecordList<SubActiveUserVO> SubActiveList;

    void SetPropertys() override { field("SubActiveList", SubActiveList); }

    void readField(const Field& member, ByteReader& in) override {
        if (member.is(SubActiveList)) LOG_INFO("length:count");
        Message::readField(member, in);
    }
};

/// Big events and sub-events together.
struct ROneWholeWonderfulActivity : Message<0x19, 0x17> {
    // Registered as BigActive here but as BigActiveList in RBigWonderfulActivity, so code that
    // looks the list up by name must tell the two replies apart.
    RecordList<BigActiveUserVO> BigActive;
    RecordList<SubActiveUserVO> SubActiveList;

    void SetPropertys() override {
        field("BigActive", BigActive);
        field("SubActiveList", SubActiveList);
    }
};

/// Reports a finished sub-event.
struct SRDoneWonderfulActivity : Message<0x19, 0x18> {
    int32_t nErrorCode_tip = 0;
    int32_t nActiveBigID = 0;
    int32_t nSubID = 0;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("nActiveBigID", nActiveBigID);
        field("nSubID", nSubID);
    }

    void toString() const override {
        LOG_INFO("=================RDoneWonderfulActivity===================");
        LOG_INFO("nErrorCode_tip = %d", nErrorCode_tip);
        LOG_INFO("nActiveBigID = %d", nActiveBigID);
        LOG_INFO("nSubID = %d", nSubID);
        LOG_INFO("===============0x1918 RDoneWonderfulActivity (S->C)(C->S) END=========");
    }
};
