#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The player's bags, and three commands of general use.

/// Where an item lies.
struct stItemLocation : CJsonSerialize {
    uint8_t btLocation = 0;

    void SetPropertys() override { field("btLocation", btLocation); }
};

/// What an item holds when it is a general.
struct stGeneral : CJsonSerialize {
    int32_t nLevel = 0;
    uint8_t nLocationIndex = 0;
    uint8_t nSkillLevel = 0;
    uint8_t nSpecialSkill1 = 0;
    uint8_t nSpecialSkill2 = 0;
    uint8_t nSpecialSkill3 = 0;
    int32_t dwNowExp = 0;

    void SetPropertys() override {
        field("nLevel", nLevel);
        field("nLocationIndex", nLocationIndex);
        field("nSkillLevel", nSkillLevel);
        field("nSpecialSkill1", nSpecialSkill1);
        field("nSpecialSkill2", nSpecialSkill2);
        field("nSpecialSkill3", nSpecialSkill3);
        field("dwNowExp", dwNowExp);
    }
};

/// One item.
struct stItem : CJsonSerialize {
    int64_t i64ItemID = 0;
    uint32_t dwBaseID = 0;
    stItemLocation Location;
    uint32_t dwCount = 0;
    uint8_t nQuality = 0;
    stGeneral General;

    void SetPropertys() override {
        field("i64ItemID", i64ItemID);
        field("dwBaseID", dwBaseID);
        field("Location", Location);
        field("dwCount", dwCount);
        field("nQuality", nQuality);
        field("General", General);
    }
};

/// One item to sell.
struct stSellItem : CJsonSerialize {
    int64_t i64ID = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("i64ID", i64ID);
        field("nCount", nCount);
    }
};

/// One reward to show.
struct ShowItmeVO : CJsonSerialize {
    int32_t nType = 0;
    int32_t nBaseID = 0;
    int32_t nCount = 0;
    int32_t nGeneralBaseID = 0;

    void SetPropertys() override {
        field("nType", nType);
        field("nBaseID", nBaseID);
        field("nCount", nCount);
        field("nGeneralBaseID", nGeneralBaseID);
    }
};

/// The items taken out of a bag.
struct RDeleteItems : Message<0x03, 0x01> {
    uint8_t btPosition = 0;
    std::vector<int64_t> i64ID;

    void SetPropertys() override {
        field("btPosition", btPosition);
        field("i64ID", i64ID);
    }
};

/// The items added to a bag or changed in it.
struct RUpdateAddsItems : Message<0x03, 0x02> {
    uint8_t btPosition = 0;
    RecordList<stItem> item;

    void SetPropertys() override {
        field("btPosition", btPosition);
        field("item", item);
    }
};

/// All items of a bag.
struct RAllItemsInfo : Message<0x03, 0x03> {
    uint8_t btPosition = 0;
    int32_t nOpenCellCount = 0;
    uint32_t dwSortCD = 0;
    RecordList<stItem> item;

    void SetPropertys() override {
        field("btPosition", btPosition);
        field("nOpenCellCount", nOpenCellCount);
        field("dwSortCD", dwSortCD);
        field("item", item);
    }

    void readField(const Field& member, ByteReader& in) override {
        if (member.is(item)) LOG_INFO("items count = %d", in.peekInt());
        Message::readField(member, in);
    }
};

/// Sells items.
struct RSSellItems : Message<0x03, 0x06> {
    int32_t nErrorCode_tip = 0;
    RecordList<stSellItem> itemlist;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("itemlist", itemlist);
    }
};

/// The rewards to show to the player.
struct RRewardListInfo : Message<0x03, 0x1a> {
    RecordList<ShowItmeVO> generalsList;

    void SetPropertys() override { field("generalsList", generalsList); }
};

/// Reports the player's device.
struct SRDeviceInfo : Message<0x03, 0xfd> {
    char vGameAppkey[32] = {};
    int32_t PlatID = 0;
    char ClientVersion[20] = {};
    char ChannelID[20] = {};
    char DeviceId[64] = {};
    char TelecomOper[32] = {};
    char SystemHardware[32] = {};
    char Network[32] = {};
    char SystemSoftware[32] = {};
    int32_t ScreenWidth = 0;
    int32_t ScreenHight = 0;

    void SetPropertys() override {
        field("vGameAppkey", vGameAppkey);
        field("PlatID", PlatID);
        field("ClientVersion", ClientVersion);
        field("ChannelID", ChannelID);
        field("DeviceId", DeviceId);
        field("TelecomOper", TelecomOper);
        field("SystemHardware", SystemHardware);
        field("Network", Network);
        field("SystemSoftware", SystemSoftware);
        field("ScreenWidth", ScreenWidth);
        field("ScreenHight", ScreenHight);
    }

    void toString() const override { LOG_INFO("0x03FD 客服端发送玩家设备信息 (C->S)(S->C)"); }
};

/// An error that belongs to no particular reply.
struct RCommonErrorMessages : Message<0x03, 0xfe> {
    int32_t nErrorCode_tip = -1;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }

    void initStruct(ByteReader& in) override {
        Message::initStruct(in);
        LOG_INFO(" nErrorCode_tip = %d", nErrorCode_tip);
    }
};

/// The client is ready.
struct SWebAppReady : Message<0x03, 0xff> {};
