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
    int32_t btChapterID = 0;
    uint8_t btFactor = 0;

    void SetPropertys() override {
        field("btChapterID", btChapterID);
        field("btFactor", btFactor);
    }
};

/// The chapters of one fight type.
struct RFightingChapterList : Message<0x07, 0x02> {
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
        LOG_INFO("==0x0703 战斗关卡信息请求与返回(C->S)(S->C)==");
    }
};

/// The id of an attacking general.
struct int64VO : Int64VO {};

/// Attacks a stage with six generals.
struct SAdvance : Message<0x07, 0x04> {
    int32_t nFightSceneId = 0;
    int64VO i64FightGeneralID[6];

    void SetPropertys() override {
        field("nFightSceneId", nFightSceneId);
        field("i64FightGeneralID", i64FightGeneralID);
    }
};

/// Whether the attack may go ahead.
struct RBattleDetailedInfo : Message<0x07, 0x05, Head::WireOnly> {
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
    uint32_t dwReinforcmentOnlyID = 0;
    uint8_t btIsUpgrade = 0;
    int32_t nNeedExp = 0;
    int32_t nCommander = 0;
    int32_t nAction = 0;
    int32_t nFriendNum = 0;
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
        Message::initStruct(in);
        if (in.peekInt() < 0) in.fail();
        const std::string_view input = in.take(in.takeCount());
        if (!in.failed()) static_fightDataByte.assign(input.begin(), input.end());
    }
};

/// Claims one star chest of a chapter.
struct SRBattleGetStarBags : Message<0x07, 0x11, Head::WireOnly> {
    int32_t nErrorCode_tip = 0;
    int32_t btChapterid = 0;
    uint8_t nBox = 0;  ///< 1, 2 or 3.

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("btChapterid", btChapterid);
        field("nBox", nBox);
    }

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
    uint8_t btValue = 0;

    void SetPropertys() override { field("btValue", btValue); }
};

/// The three star chests of one chapter.
struct TreasureBoxVO : CJsonSerialize {
    int32_t nChapterID = 0;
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
