#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The far wars: a run of fights in which generals keep their wounds.

/// Asks for the state of the far wars.
struct stGetFarWarsInfo : Message<0x18, 0x01> {};

/// The value of one chest.
struct intVO : CJsonSerialize {
    int32_t nValue = 0;

    void SetPropertys() override { field("nValue", nValue); }
};

/// The state of the far wars.
struct stFarWarsRT : Message<0x18, 0x02> {
    int32_t nCount = 0;
    int32_t nFightCount = 0;
    int32_t nErrorCode = 0;
    int32_t nType = 0;
    RecordList<intVO> BoxList;

    void SetPropertys() override {
        field("nCount", nCount);
        field("nFightCount", nFightCount);
        field("nErrorCode", nErrorCode);
        field("nType", nType);
        field("BoxList", BoxList);
    }
};

/// Asks for the opponent of one fight.
struct stFarUserInfo : Message<0x18, 0x03> {
    int32_t nFightCount = 0;

    void SetPropertys() override { field("nFightCount", nFightCount); }
};

/// One general of an opponent.
struct stFarWarsFightDataObj : CJsonSerialize {
    int32_t nGeneralBaseID = 0;
    int32_t nLevel = 0;
    uint8_t btQuality = 0;
    int32_t nRemainingBlood = 0;
    int32_t nPower = 0;

    void SetPropertys() override {
        field("nGeneralBaseID", nGeneralBaseID);
        field("nLevel", nLevel);
        field("btQuality", btQuality);
        field("nRemainingBlood", nRemainingBlood);
        field("nPower", nPower);
    }
};

/// The opponent of one fight.
struct stEnemyInfoVO : CJsonSerialize {
    char szName[kNameWidth] = {};
    int32_t nMonsterId = 0;
    int32_t nLevel = 0;
    int32_t nFightPower = 0;
    stFarWarsFightDataObj fightObj[5];

    void SetPropertys() override {
        field("szName", szName);
        field("nMonsterId", nMonsterId);
        field("nLevel", nLevel);
        field("nFightPower", nFightPower);
        field("fightObj", fightObj);
    }
};

/// The opponent asked for; scripts expect an array of one.
struct stFarUserInfoRT : Message<0x18, 0x04> {
    stEnemyInfoVO showData[1];

    void SetPropertys() override { field("showData", showData); }
};

/// Asks for the player's generals.
struct stFarFightcfg : Message<0x18, 0x05> {};

/// What one of the player's generals has left.
struct stGeneralInfoVO : CJsonSerialize {
    int64_t i64FightGeneralID = 0;
    int32_t nRemainingBlood = 0;
    int32_t nPower = 0;

    void SetPropertys() override {
        field("i64FightGeneralID", i64FightGeneralID);
        field("nRemainingBlood", nRemainingBlood);
        field("nPower", nPower);
    }
};

/// The player's generals.
struct stFarFightcfgRT : Message<0x18, 0x06> {
    RecordList<stGeneralInfoVO> GeneralList;

    void SetPropertys() override { field("GeneralList", GeneralList); }
};

/// Starts a fight with five generals.
struct stFarStartFight : Message<0x18, 0x07> {
    int32_t nFightCount = 0;
    Int64VO i64FightGenerals[5];

    void SetPropertys() override {
        field("nFightCount", nFightCount);
        field("i64FightGenerals", i64FightGenerals);
    }
};

/// The result of a fight.
struct stFarFightRT : Message<0x18, 0x08> {
    int32_t nErrorCode = 0;
    int32_t nFarResult = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nFarResult", nFarResult);
    }
};

/// Claims a chest.
struct stFarGetRewards : Message<0x18, 0x09> {
    int32_t nBoxIndex = 0;

    void SetPropertys() override { field("nBoxIndex", nBoxIndex); }
};

/// What a chest held.
struct stFarGetRewardsRT : Message<0x18, 0x0a> {
    int32_t nErrorCode = 0;
    int32_t dwExploit = 0;
    int32_t dwGold = 0;
    int32_t nBassId = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("dwExploit", dwExploit);
        field("dwGold", dwGold);
        field("nBassId", nBassId);
        field("nCount", nCount);
    }
};

/// Starts the far wars anew. It has no reply class of its own.
struct stFarReset : Message<0x18, 0x0b> {};
