#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The military office, where generals are recruited.
// `BType` is the kind of draw: 1 good general, 2 divine general, 3 treasure.

/// Draws recruits of one kind.
struct SMilitaryOfficeInfo : Message<0x13, 0x01> {
    uint8_t BType = 0;
    int32_t BCountType = 0;

    void SetPropertys() override {
        field("BType", BType);
        field("BCountType", BCountType);
    }

    /// Only the low byte of the count type travels.
    void writeField(const Field& member, ByteBuffer& out) override {
        if (member.is(BCountType)) return out.putByte(static_cast<uint8_t>(BCountType));
        Message::writeField(member, out);
    }

    void toString() const override {
        LOG_INFO("=====SMilitaryOfficeInfo=====");
        LOG_INFO("BType  = %d", BType);
        LOG_INFO("nCount = %d", BCountType);
        LOG_INFO("======SMilitaryOfficeInfo END ===========");
    }
};

/// One general drawn.
struct GeneralItemVO : CJsonSerialize {
    int32_t nBaseID = 0;
    int32_t nCount = 0;
    int32_t nGeneralBaseID = 0;

    void SetPropertys() override {
        field("nBaseID", nBaseID);
        field("nCount", nCount);
        field("nGeneralBaseID", nGeneralBaseID);
    }
};

/// The generals drawn.
struct RMilitaryOfficeInfo : Message<0x13, 0x02> {
    int32_t nErrorCode_tip = 0;
    uint8_t BType = 0;
    RecordList<GeneralItemVO> generalsList;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("BType", BType);
        field("generalsList", generalsList);
    }
};

/// The free draws of one kind.
struct stgeneralsinfolist : CJsonSerialize {
    uint8_t BType = 0;
    int32_t remainCount = 0;
    int64_t remaintime = 0;  ///< The time of the next free draw.

    void SetPropertys() override {
        field("BType", BType);
        field("remainCount", remainCount);
        field("remaintime", remaintime);
    }

    void toString() const {
        LOG_INFO("------1良将2神将3宝物:%d", BType);
        LOG_INFO("------免费抽将的剩余次数:%d", remainCount);
        LOG_INFO("------免费抽将下次时间:%" PRId64, remaintime);
    }
};

/// The kinds of draw with their free draws.
struct RsMilitaryOfficeRecruit : Message<0x13, 0x03> {
    RecordList<stgeneralsinfolist> generalsinfoListVO;

    void SetPropertys() override { field("generalsinfoListVO", generalsinfoListVO); }

    void toBuffer(ByteBuffer& out) override {
        Message::toBuffer(out);
        LOG_INFO(" count:%zu", generalsinfoListVO.size());
    }

    void toString() const override {
        LOG_INFO(" %02x%02x", kCommand.category, kCommand.id);
        generalsinfoListVO.toString();
    }
};

/// The featured generals of the week and of the day.
struct SMilitaryGetHeroRecord : Message<0x13, 0x04> {
    int32_t nErrorCode_tip = 0;
    int32_t nWeekHotID = 0;
    int32_t nNeedZhuGold = 0;
    std::vector<int32_t> DayHot;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("nWeekHotID", nWeekHotID);
        field("nNeedZhuGold", nNeedZhuGold);
        field("DayHot", DayHot);
    }
};

/// The generals of the hero record.
struct RMilitaryRecordHeroBack : Message<0x13, 0x05> {
    int32_t nErrorCode_tip = 0;
    RecordList<GeneralItemVO> generalsList;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("generalsList", generalsList);
    }

    /// A request always asks with an empty list.
    void writeField(const Field& member, ByteBuffer& out) override {
        if (member.is(generalsList)) return out.putInt(0);
        Message::writeField(member, out);
    }
};
