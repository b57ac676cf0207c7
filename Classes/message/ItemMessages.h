/*
 * Defines the messages of command group 0x03: the contents of the player's bags, some general
 * commands, and what is done to a single general or to the formations. RAllItemsInfo describes a
 * whole bag, while RUpdateAddsItems and RDeleteItems describe changes to one; all three name the
 * bag in btPosition. Commands on generals pass 64-bit item ids instead of whole items. A command
 * and its result are either two types, such as SUpLevel and RUpLevel, or one type that goes both
 * ways and has an error code in it. SetPropertys fixes the order in which members are read.
 */
#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The player's bags, and three commands of general use.

/// Where an item lies.
struct stItemLocation : CJsonSerialize {
    // The only member of a nested record, so in an item the value sits one level down, at
    // Location.btLocation.
    uint8_t btLocation = 0;

    void SetPropertys() override { field("btLocation", btLocation); }
};

/// What an item holds when it is a general.
struct stGeneral : CJsonSerialize {
    int32_t nLevel = 0;
    // The prefix of a name does not give its width: this and the skill members are single bytes
    // despite their n, and dwNowExp is a signed 32-bit value. Go by the declared type when
    // changing or copying a member.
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
    // Registered for every item and not only for generals, so it is part of the layout of any
    // stItem. For other items its values should not be relied on.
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
    // Pairs the item's own id with a count, since one stItem can stand for several pieces through
    // its dwCount.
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
    // Rewards are named by base ids only. There is no 64-bit item id here, so an entry can be
    // shown but cannot be passed to a command that needs such an id.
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
    // Plain ids and not records, as an item to be removed needs nothing more than its i64ItemID.
    std::vector<int64_t> i64ID;

    void SetPropertys() override {
        field("btPosition", btPosition);
        field("i64ID", i64ID);
    }
};

/// The items added to a bag or changed in it.
struct RUpdateAddsItems : Message<0x03, 0x02> {
    uint8_t btPosition = 0;
    // Whole items, new and changed alike, with no mark to tell them apart. Look each i64ItemID up
    // in the bag: if it is there, the entry replaces it, otherwise it is new.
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
        // The list starts with its count, and peekInt looks at it without moving the reader.
        // Taking it here instead would leave the base call to read the first item's bytes as the
        // count.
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
    // Registered as generalsList, though the entries are ShowItmeVO records with a type and base
    // id of their own; a lookup by name has to use this one.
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

    // Prints only a heading, so the device id and the other values stay out of the log.
    void toString() const override { LOG_INFO("0x03FD 客服端发送玩家设备信息 (C->S)(S->C)"); }
};

/// An error that belongs to no particular reply.
struct RCommonErrorMessages : Message<0x03, 0xfe> {
    // Starts at -1, where the other error codes in these messages start at 0, so an object that
    // has not been read yet cannot be mistaken for one that brought code 0.
    int32_t nErrorCode_tip = -1;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }

    void initStruct(ByteReader& in) override {
        Message::initStruct(in);
        // Runs after the base call has filled the code; earlier it would print -1 each time.
        LOG_INFO(" nErrorCode_tip = %d", nErrorCode_tip);
    }
};

/// The client is ready.
struct SWebAppReady : Message<0x03, 0xff> {};

// What a player does to one general, and the formations. Generals and materials are named by their item ids.

/// Strengthens a general with material.
struct SGeneralStrengthen : Message<0x03, 0x0d> {
    int64_t i64Dest = 0;
    int64_t i64Material = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("i64Dest", i64Dest);
        field("i64Material", i64Material);
        field("nCount", nCount);
    }

    void toString() const override {
        LOG_INFO("=========SGeneralStrengthen============");
        // PRId64 supplies the right length for int64_t, which is long on some platforms and long
        // long on others. It is a string literal that the compiler joins to the text before it.
        LOG_INFO("i64Dest = %" PRId64, i64Dest);
        LOG_INFO("i64Material = %" PRId64, i64Material);
        LOG_INFO("nCount = %d", nCount);
        LOG_INFO("==0x030D SGeneralStrengthen(C->S) END====");
    }
};

/// The result of strengthening a general.
struct RGeneralStrengthen : Message<0x03, 0x0e> {
    int32_t nErrorCode_tip = 0;
    // Repeats the id from the request, so the result can be matched to its general. The material
    // and the count are not repeated.
    int64_t i64Dest = 0;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("i64Dest", i64Dest);
    }
};

/// Raises a general's level.
struct SUpLevel : Message<0x03, 0x0f> {
    int64_t i64Dest = 0;

    void SetPropertys() override { field("i64Dest", i64Dest); }

    void toString() const override {
        LOG_INFO("=========SUpLevel============");
        LOG_INFO("i64Dest = %" PRId64, i64Dest);
        LOG_INFO("==0x030FSUpLevel  (C->S) END====");
    }
};

/// The result of raising a general's level.
struct RUpLevel : Message<0x03, 0x10> {
    int32_t nErrorCode_tip = 0;
    int64_t i64Dest = 0;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("i64Dest", i64Dest);
    }
};

/// One formation of five generals.
struct stFormation : CJsonSerialize {
    uint8_t nID = 0;
    // Always five slots, each an Int64VO record and not a bare number, so the position in the
    // array tells the slot.
    Int64VO i64ItemID[5];

    void SetPropertys() override {
        field("nID", nID);
        field("i64ItemID", i64ItemID);
    }
};

/// The player's five formations.
struct RSFormationInfo : Message<0x03, 0x12> {
    int32_t nID = 0;
    // Five formations with five slots each, so one message always carries 25 ids. Each formation
    // also has a one-byte nID of its own, apart from the 32-bit nID of the message.
    stFormation Formation[5];

    void SetPropertys() override {
        field("nID", nID);
        field("Formation", Formation);
    }
};

/// The commands that name one id and come back with a result.
template <uint8_t kId>
struct ActionOnId : Message<0x03, kId> {
    // Shared by the three commands below, which differ only in the template number and in their
    // log text. A change to these members or their order changes 0x0314, 0x0315 and 0x0316
    // together.
    int64_t i64ID = 0;
    int32_t nErrorCode = 0;

    void SetPropertys() override {
        // The base class depends on kId, so the compiler does not search it for a plain field;
        // this-> puts the lookup off until kId is known. The types derived from ActionOnId are no
        // templates and can use i64ID directly.
        this->field("i64ID", i64ID);
        this->field("nErrorCode", nErrorCode);
    }
};

/// Synthesises an item.
struct SRGoodSynthetic : ActionOnId<0x14> {
    void toString() const override {
        LOG_INFO("=========SRGoodSynthetic============");
        LOG_INFO("\t\ti64ID = %" PRId64, i64ID);
        LOG_INFO("\t\tnErrorCode = %d", nErrorCode);
        LOG_INFO("====0x0314(C->S)(S->C) END========");
    }
};

/// Advances a general to the next grade.
struct SRJinJie : ActionOnId<0x15> {
    void toString() const override {
        LOG_INFO("=========SRJinJie============");
        // The log labels differ from the members in this type: nBasicID shows i64ID, and nItemCD
        // in the next line shows nErrorCode.
        LOG_INFO("\t\tnBasicID = %" PRId64, i64ID);
        LOG_INFO("\t\tnItemCD = %d", nErrorCode);
        LOG_INFO("====0x0315(C->S)(S->C) END========");
    }
};

/// Summons a general.
struct SRSummon : ActionOnId<0x16> {
    void toString() const override {
        LOG_INFO("=========SRSummon============");
        LOG_INFO("\t\ti64ID = %" PRId64, i64ID);
        LOG_INFO("\t\tnErrorCode = %d", nErrorCode);
        LOG_INFO("====0x0316(C->S)(S->C) END========");
    }
};

/// Raises a general's skills.
struct SRUpSkill : Message<0x03, 0x17> {
    // Comes before i64ID, the reverse of ActionOnId, so this command cannot be built on that
    // template even without its list.
    int32_t nErrorCode = 0;
    int64_t i64ID = 0;
    std::vector<int32_t> info;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("i64ID", i64ID);
        field("info", info);
    }

    void initStruct(ByteReader& in) override {
        Message::initStruct(in);
        // The list is filled by the base call, so the loop has to come after it; an empty list
        // logs nothing.
        for (const int32_t skill : info) LOG_INFO("add value:%d", skill);
    }

    void toString() const override {
        LOG_INFO("=========SRUpSkill============");
        LOG_INFO("\t\ti64ID = %" PRId64, i64ID);
        // Counts from 1 in the log while the index starts at 0: a list of 3 and 5 prints 3 as the
        // first and 5 as the second.
        for (size_t i = 0; i < info.size(); ++i) LOG_INFO("   the %zu\taddSkill = %d", i + 1, info[i]);
        LOG_INFO("\t\tnErrorCode = %d", nErrorCode);
        LOG_INFO("====0x0317(C->S)(S->C) END========");
    }
};

/// The player's skill points and the terms for buying more.
struct SRSkillPointChange : Message<0x03, 0x18> {
    int32_t nSkillPoint = 0;
    int32_t nMaxSkillPoint = 0;
    int32_t nBuyCount = 0;
    int32_t nNeedZhuGold = 0;
    int32_t nBuyAddPoint = 0;
    int32_t nMaxBuyCount = 0;
    // The only 64-bit member here, hence the different format in toString; the six before it have
    // 32 bits.
    int64_t i64NextTime = 0;

    void SetPropertys() override {
        field("nSkillPoint", nSkillPoint);
        field("nMaxSkillPoint", nMaxSkillPoint);
        field("nBuyCount", nBuyCount);
        field("nNeedZhuGold", nNeedZhuGold);
        field("nBuyAddPoint", nBuyAddPoint);
        field("nMaxBuyCount", nMaxBuyCount);
        field("i64NextTime", i64NextTime);
    }

    void toString() const override {
        LOG_INFO("=========SRSkillPointChange============");
        LOG_INFO("\t\tnSkillPoint = %d", nSkillPoint);
        LOG_INFO("\t\tnMaxSkillPoint = %d", nMaxSkillPoint);
        LOG_INFO("\t\tnBuyCount = %d", nBuyCount);
        LOG_INFO("\t\tnNeedZhuGold = %d", nNeedZhuGold);
        LOG_INFO("\t\tnBuyAddPoint = %d", nBuyAddPoint);
        LOG_INFO("\t\tnMaxBuyCount = %d", nMaxBuyCount);
        LOG_INFO("\t\ti64NextTime = %" PRId64, i64NextTime);
        LOG_INFO("====0x0318(C->S)(S->C) END========");
    }
};

/// Buys skill points.
struct SRBuySkillPoint : Message<0x03, 0x19> {
    // The whole content of the message. The points and the number of purchases have their place in
    // SRSkillPointChange, so this code alone does not give the new totals.
    int32_t nErrorCode = 0;

    void SetPropertys() override { field("nErrorCode", nErrorCode); }

    void toString() const override {
        LOG_INFO("=========SRBuySkillPoint============");
        LOG_INFO("\t\tnErrorCode = %d", nErrorCode);
        LOG_INFO("====0x0319(C->S)(S->C) END========");
    }
};
