/*
 * Declares the messages of group 0x07 and the records nested in them. Each type names its members
 * to the serializer in SetPropertys, in the order of their declaration; records sit in a
 * RecordList where their number varies and in plain arrays where it is fixed. A battle runs from
 * the chapter and stage lists through SAdvance and its answer to the battle input, then to the
 * report and the outcome. RCombatReadinessData alone reads its own payload, into a buffer that
 * outlives the message. The remaining messages cover chests, mop-ups, timed battlefields,
 * formations and elite resets.
 */
#pragma once

#include "CJsonSerialize/stCmdBase.h"
#include "message/FightInput.h"

// The campaign's road to battle and back.

/// Asks for the chapters of one fight type.
struct SOpenFightingChapterList : Message<0x07, 0x01> {
    uint8_t btFightType = 0;

    void SetPropertys() override { field("btFightType", btFightType); }
};

/// One chapter.
struct ChapterInfoVO : CJsonSerialize {
    // Four bytes wide despite the prefix, like nChapterID in the other records; narrowing it to a
    // byte would cut off ids above 255.
    int32_t btChapterID = 0;
    uint8_t btFactor = 0;

    void SetPropertys() override {
        field("btChapterID", btChapterID);
        field("btFactor", btFactor);
    }
};

/// The chapters of one fight type.
struct RFightingChapterList : Message<0x07, 0x02> {
    // Starts at 1, whereas the field of the same name in the request starts at 0, so the two
    // defaults do not stand for the same fight type.
    uint8_t btFightType = 1;
    RecordList<ChapterInfoVO> chaptersInfo;

    void SetPropertys() override {
        field("btFightType", btFightType);
        field("chaptersInfo", chaptersInfo);
    }
};

/// The state of one stage.
struct FightSceneInfoVO : CJsonSerialize {
    int32_t nChapterID = 0;
    int32_t nFightId = 0;
    uint8_t btAttackCount = 0;
    bool boIsPass = false;
    uint8_t btStarLvl = 0;

    void SetPropertys() override {
        field("nChapterID", nChapterID);
        field("nFightId", nFightId);
        field("btAttackCount", btAttackCount);
        field("boIsPass", boIsPass);
        field("btStarLvl", btStarLvl);
    }

    void toString() const {
        LOG_INFO(" FightSceneInfoVO:: nChapterID      = %d", nChapterID);
        LOG_INFO(" FightSceneInfoVO:: nFightId      = %d", nFightId);
        // A uint8_t is promoted to int when passed as a variadic argument, which is why %d suits
        // the byte fields as well.
        LOG_INFO(" FightSceneInfoVO:: btAttackCount = %d", btAttackCount);
        LOG_INFO(" FightSceneInfoVO:: boIsPass      = %s", boIsPass ? "Pass" : "NO Pass");
        LOG_INFO(" FightSceneInfoVO:: btStarLvl = %d", btStarLvl);
    }
};

/// The states of the stages.
struct RSLevelInfo : Message<0x07, 0x03> {
    RecordList<FightSceneInfoVO> fightSceneInfo;

    void SetPropertys() override { field("fightSceneInfo", fightSceneInfo); }

    void toString() const override {
        LOG_INFO("==============RSLevelInfo================");
        toComString();
        head.toString();
        LOG_INFO("章节个数 count = %zu", fightSceneInfo.size());
        fightSceneInfo.toString();
        // The number in the text is written by hand from the template arguments, 0x07 and 0x03
        // giving 0x0703. Nothing ties the two together, so a changed message number has to be
        // changed here too.
        LOG_INFO("==0x0703 战斗关卡信息请求与返回(C->S)(S->C)==");
    }
};

/// The id of an attacking general.
struct int64VO : Int64VO {};

/// Attacks a stage with six generals.
struct SAdvance : Message<0x07, 0x04> {
    int32_t nFightSceneId = 0;
    // Six slots, however many are filled. FightFormationVO has only five, so a loop over this
    // array's size must not be used to read a formation.
    int64VO i64FightGeneralID[6];

    void SetPropertys() override {
        field("nFightSceneId", nFightSceneId);
        field("i64FightGeneralID", i64FightGeneralID);
    }
};

/// Whether the attack may go ahead.
struct RBattleDetailedInfo : Message<0x07, 0x05, Head::WireOnly> {
    // One byte here, while the fields of the same name in SRBattleGetStarBags and RMopUpData take
    // four; the type cannot be carried over from one to the other.
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }
};

/// Reports a finished battle.
struct SBattleEndVO : Message<0x07, 0x08, Head::WireOnly> {
    uint8_t btFinishType = 0;
    std::string dataList;  ///< The battle's data as the script gives it, of any length.

    void SetPropertys() override {
        field("btFinishType", btFinishType);
        field("dataList", dataList);
    }
};

/// One item won in a battle.
struct stGetGeneralItem : CJsonSerialize {
    int32_t nBaseID = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("nBaseID", nBaseID);
        field("nCount", nCount);
    }
};

/// The outcome of a battle and its gains.
struct SRBattleEndInfoVO : Message<0x07, 0x09, Head::WireOnly> {
    int32_t nFightID = 0;
    uint8_t btResult = 0;
    int32_t nGetGold = 0;
    int32_t nGetRmbGold = 0;
    int32_t nGetExp = 0;
    int32_t nGetPoints = 0;
    int32_t nGeneralExp = 0;
    int32_t nStartLevel = 0;
    // Unsigned, unlike the other ids in this header: values above 2147483647 do not fit an
    // int32_t, so keep the type when passing it on.
    uint32_t dwReinforcmentOnlyID = 0;
    uint8_t btIsUpgrade = 0;
    int32_t nNeedExp = 0;
    int32_t nCommander = 0;
    int32_t nAction = 0;
    int32_t nFriendNum = 0;
    // The length varies with the battle, so take the number of items from the list itself; a
    // mop-up pass uses a fixed array instead.
    RecordList<stGetGeneralItem> itemList;

    void SetPropertys() override {
        field("nFightID", nFightID);
        field("btResult", btResult);
        field("nGetGold", nGetGold);
        field("nGetRmbGold", nGetRmbGold);
        field("nGetExp", nGetExp);
        field("nGetPoints", nGetPoints);
        field("nGeneralExp", nGeneralExp);
        field("nStartLevel", nStartLevel);
        field("dwReinforcmentOnlyID", dwReinforcmentOnlyID);
        field("btIsUpgrade", btIsUpgrade);
        field("nNeedExp", nNeedExp);
        field("nCommander", nCommander);
        field("nAction", nAction);
        field("nFriendNum", nFriendNum);
        field("itemList", itemList);
    }
};

/// The input of the coming battle. It goes to `static_fightDataByte`; scripts see only the head.
struct RCombatReadinessData : Message<0x07, 0x0b> {
    void initStruct(ByteReader& in) override {
        // The base part has to be read first, because the battle input follows it in the same
        // reader and each read continues where the last one stopped.
        Message::initStruct(in);
        // The count is looked at before it is taken, so that a negative one marks the reader as
        // failed instead of being used as a length.
        if (in.peekInt() < 0) in.fail();
        const std::string_view input = in.take(in.takeCount());
        // Tested only after both reads, so a failure in any of them leaves the previous input in
        // the buffer untouched. The view does not own its bytes; assign copies them out, so the
        // battle can use them after the reader is gone. There is one buffer, and each successful
        // message replaces what the one before it left there.
        if (!in.failed()) static_fightDataByte.assign(input.begin(), input.end());
    }
};

/// Claims one star chest of a chapter.
struct SRBattleGetStarBags : Message<0x07, 0x11, Head::WireOnly> {
    int32_t nErrorCode_tip = 0;
    // A four-byte id despite its prefix, matching nChapterID in TreasureBoxVO.
    int32_t btChapterid = 0;
    uint8_t nBox = 0;  ///< 1, 2 or 3.

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("btChapterid", btChapterid);
        field("nBox", nBox);
    }

    // Prints no head, unlike the other message logs in this header; this message is declared with
    // Head::WireOnly.
    void toString() const override {
        LOG_INFO("============SRBattleGetStarBags=============");
        toComString();
        LOG_INFO(" 错误信息 nErrorCode_tip      = %d", nErrorCode_tip);
        LOG_INFO(" 所属章节ID btChapterid      = %d", btChapterid);
        LOG_INFO(" 箱子编号，1,2,3顺序排列 nBox      = %d", nBox);
        LOG_INFO("=====0x0711 领取星星箱子(C->S)(S->C) =======");
    }
};

/// The state of one star chest.
struct ByteVO : CJsonSerialize {
    // Wrapping the byte in a record gives each chest an entry with a named value inside the state
    // array.
    uint8_t btValue = 0;

    void SetPropertys() override { field("btValue", btValue); }
};

/// The three star chests of one chapter.
struct TreasureBoxVO : CJsonSerialize {
    int32_t nChapterID = 0;
    // Indexes run from 0 to 2, while nBox in SRBattleGetStarBags runs from 1 to 3: nBox 3 used
    // directly as an index would pass the end.
    ByteVO state[3];

    void SetPropertys() override {
        field("nChapterID", nChapterID);
        field("state", state);
    }
};

/// The star chests of all chapters.
struct SRChapterGetAllStarBags : Message<0x07, 0x12> {
    RecordList<TreasureBoxVO> treasureBox;

    void SetPropertys() override { field("treasureBox", treasureBox); }
};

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

    // Has no lines of its own for the stage and the type, unlike the log of
    // RSFightResetEliteCount, which prints its fields one by one.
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
    // Starts as true, so a slot that was never filled also reads true; the flag alone does not
    // show that a slot holds an item.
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
    // Comes after nFriendNum here but before it in SRBattleEndInfoVO, and nActionMax exists only
    // here. The two field lists look alike but are not interchangeable.
    int32_t nAction = 0;
    // Every pass carries ten slots and no count beside them, so the array does not tell how many
    // are filled.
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
    // One record per pass, each with its own gains: three passes give three records and thirty
    // item slots, and totals have to be added up by the reader.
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
    // The ids are bare 64-bit values in fixed positions, one fewer than the six that SAdvance
    // sends.
    int64Info i64ItemID[5];

    void SetPropertys() override {
        field("nID", nID);
        field("nPVPType", nPVPType);
        field("i64ItemID", i64ItemID);
    }

    void toString() const {
        LOG_INFO(" nID = %d", nID);
        LOG_INFO(" nPVPType = %d", nPVPType);
        // PRId64 supplies the length modifier that the platform needs for a 64-bit integer; a
        // fixed %ld would be right only where long has 64 bits.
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
    // The log text below marks this message as going both ways, so a request carries the error
    // code too, at 0 unless it is set.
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
    // Counts the resets already made today, as the log text says, not those still left.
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
