#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The arena: a ranking in which the player challenges other players and non-player opponents.

/// One general of a shown team.
struct stShowFightDataObjVO : CJsonSerialize {
    int32_t nGeneralBaseID = 0;
    int32_t nLevel = 0;
    uint8_t btQuality = 0;

    void SetPropertys() override {
        field("nGeneralBaseID", nGeneralBaseID);
        field("nLevel", nLevel);
        field("btQuality", btQuality);
    }
};

/// One arena award.
struct stAreanAwardDataVO : CJsonSerialize {
    uint8_t btType = 0;
    int32_t nBaseID = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("btType", btType);
        field("nBaseID", nBaseID);
        field("nCount", nCount);
    }
};

/// One opponent, or one player of the ranking.
struct AreanPlayerInfoVO : CJsonSerialize {
    uint8_t btIntervalType = 0;
    uint8_t btIsNpc = 0;
    int32_t nOnlyID = 0;
    int32_t nRankNum = 0;
    char szName[kNameWidth] = {};
    int32_t nMonsterId = 0;
    int32_t nLevel = 0;
    int32_t nFightPower = 0;
    int32_t nWinCount = 0;
    stShowFightDataObjVO fightObj[5];

    void SetPropertys() override {
        field("btIntervalType", btIntervalType);
        field("btIsNpc", btIsNpc);
        field("nOnlyID", nOnlyID);
        field("nRankNum", nRankNum);
        field("szName", szName);
        field("nMonsterId", nMonsterId);
        field("nLevel", nLevel);
        field("nFightPower", nFightPower);
        field("nWinCount", nWinCount);
        field("fightObj", fightObj);
    }
};

/// Opens the arena panel.
struct stLoadAreanPanel : Message<0x16, 0x01> {
    void toString() const override {
        toComString();
        head.toString();
    }
};

/// The arena panel: the player's standing, prices, awards and opponents.
struct stLoadAreanPanelRet : Message<0x16, 0x02> {
    int32_t nErrorCode = 0;
    int32_t nChallengeNum = 0;  ///< Challenges left.
    int32_t nCoolTime = 0;
    int32_t nNewRanking = 0;
    uint8_t btBuyNum = 0;
    uint8_t btCleanNum = 0;
    int32_t nCleanCDCost = 0;
    int32_t nBuyTimeCost = 0;
    uint8_t btFirstOpen = 0;
    int32_t nHighestRank = 0;
    int32_t nAccumulateAward = 0;
    stAreanAwardDataVO areanAward[3];
    RecordList<AreanPlayerInfoVO> challengeList;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nChallengeNum", nChallengeNum);
        field("nCoolTime", nCoolTime);
        field("nNewRanking", nNewRanking);
        field("btBuyNum", btBuyNum);
        field("btCleanNum", btCleanNum);
        field("nCleanCDCost", nCleanCDCost);
        field("nBuyTimeCost", nBuyTimeCost);
        field("btFirstOpen", btFirstOpen);
        field("nHighestRank", nHighestRank);
        field("nAccumulateAward", nAccumulateAward);
        field("areanAward", areanAward);
        field("challengeList", challengeList);
    }
};

/// Opens the challenge records.
struct stLoadAreanChallengeInfoPanel : Message<0x16, 0x03> {
    void toString() const override {
        toComString();
        head.toString();
    }
};

/// One challenge record.
struct SendAreanChallengeMessageVO : CJsonSerialize {
    uint8_t btMessageType = 0;
    uint8_t btType = 0;
    uint8_t btResult = 0;
    int32_t nAttackID = 0;
    int32_t nChangeRank = 0;
    int32_t nTime = 0;
    int32_t nFightNum = 0;  ///< The number of the recorded fight.
    int32_t nOtherLvl = 0;
    int32_t nOtherFaceID = 0;
    char szChallenger[kNameWidth] = {};

    void SetPropertys() override {
        field("btMessageType", btMessageType);
        field("btType", btType);
        field("btResult", btResult);
        field("nAttackID", nAttackID);
        field("nChangeRank", nChangeRank);
        field("nTime", nTime);
        field("nFightNum", nFightNum);
        field("nOtherLvl", nOtherLvl);
        field("nOtherFaceID", nOtherFaceID);
        field("szChallenger", szChallenger);
    }
};

/// The challenge records.
struct stAreanChallengeInfoPanelRet : Message<0x16, 0x04> {
    RecordList<SendAreanChallengeMessageVO> challengeListRecord;

    void SetPropertys() override { field("challengeListRecord", challengeListRecord); }
};

/// Buys extra challenges.
struct stAreanAddChallengeNum : Message<0x16, 0x05> {
    uint32_t nAddNum = 0;

    void SetPropertys() override { field("nAddNum", nAddNum); }
};

/// The challenges left after a purchase.
struct stAreanAddChallengeNumRetVO : Message<0x16, 0x06> {
    int32_t nErrorCode = 0;
    int32_t nChallengeNum = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nChallengeNum", nChallengeNum);
    }
};

/// Looks at one opponent.
struct StAreanLookChallengePlayerInfo : Message<0x16, 0x07> {
    int32_t nOnlyID = 0;
    int32_t nIsNpc = 0;

    void SetPropertys() override {
        field("nOnlyID", nOnlyID);
        field("nIsNpc", nIsNpc);
    }
};

/// An opponent seen close up.
struct StPlayerShowDataVO : CJsonSerialize {
    char szName[kNameWidth] = {};
    int32_t nMonsterId = 0;
    int32_t nLevel = 0;
    int32_t nFightPower = 0;
    int32_t nNowRank = 0;
    int32_t nWinCount = 0;
    stShowFightDataObjVO fightObj[5];

    void SetPropertys() override {
        field("szName", szName);
        field("nMonsterId", nMonsterId);
        field("nLevel", nLevel);
        field("nFightPower", nFightPower);
        field("nNowRank", nNowRank);
        field("nWinCount", nWinCount);
        field("fightObj", fightObj);
    }
};

/// The opponent looked at.
struct RStAreanLookChallengePlayerInfoRet : Message<0x16, 0x08> {
    StPlayerShowDataVO showData;

    void SetPropertys() override { field("showData", showData); }
};

/// Challenges an opponent with six generals.
struct stAreanStartChallengeInfo : Message<0x16, 0x09> {
    int32_t nRankNum = 0;
    int32_t nOnlyID = 0;
    int32_t nIsNPC = 0;
    char szToName[kNameWidth] = {};
    Int64VO i64FightGeneralID[6];

    void SetPropertys() override {
        field("nRankNum", nRankNum);
        field("nOnlyID", nOnlyID);
        field("nIsNPC", nIsNPC);
        field("szToName", szToName);
        field("i64FightGeneralID", i64FightGeneralID);
    }

    void toString() const override {
        toComString();
        head.toString();
    }
};

/// The outcome of a challenge and the change of rank.
struct stAreanStartChallengeInfoRet : Message<0x16, 0x0a> {
    int32_t nErrorCode = 0;
    int32_t nChallengeResult = 0;
    int32_t nNowRank = 0;
    int32_t nOldRank = 0;
    int32_t nAwardGold = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nChallengeResult", nChallengeResult);
        field("nNowRank", nNowRank);
        field("nOldRank", nOldRank);
        field("nAwardGold", nAwardGold);
    }
};

/// Claims the award for the player's rank.
struct stAreanGetRankAward : Message<0x16, 0x0b> {};

/// The result of claiming the rank award.
struct stAreanGetRankAwardRet : Message<0x16, 0x0c> {
    int32_t nErrorCode = 0;

    void SetPropertys() override { field("nErrorCode", nErrorCode); }
};

/// Asks for the ranking.
struct stAreanGetRankInfo : Message<0x16, 0x0f> {
    void toString() const override {
        toComString();
        head.toString();
    }
};

/// The ranking.
struct stAreanGetRankInfoRet : Message<0x16, 0x10> {
    RecordList<AreanPlayerInfoVO> RankList;

    void SetPropertys() override { field("RankList", RankList); }
};

/// Clears the cooldown between challenges.
struct stAreanCleanRankCD : Message<0x16, 0x11> {};

/// The result of clearing the cooldown.
struct stAreanCleanRankCDRet : Message<0x16, 0x12> {
    int32_t nErrorCode = 0;

    void SetPropertys() override { field("nErrorCode", nErrorCode); }
};

/// Sets a team of six generals.
struct stSetAreanFightTeamInfo : Message<0x16, 0x16> {
    int32_t nType = 0;
    Int64VO i64FightGeneralID[6];

    void SetPropertys() override {
        field("nType", nType);
        field("i64FightGeneralID", i64FightGeneralID);
    }

    void toString() const override {
        toComString();
        head.toString();
    }
};

/// The result of setting a team.
struct stSetAreanFightTeamInfoRet : Message<0x16, 0x17> {
    int32_t nErrorCode = 0;

    void SetPropertys() override { field("nErrorCode", nErrorCode); }
};

/// Asks for a recorded fight; 0x161d answers it.
struct stGetFightPlayerBackInfoFromClientVO : Message<0x16, 0x19> {
    int32_t nOnlyID = 0;
    int32_t nFightDataNum = 0;

    void SetPropertys() override {
        field("nOnlyID", nOnlyID);
        field("nFightDataNum", nFightDataNum);
    }
};

/// Asks for new opponents.
struct stUpdataAreanChallengeInfo : Message<0x16, 0x1a> {
    void toString() const override {
        toComString();
        head.toString();
    }
};

/// The new opponents.
struct stUpdataAreanChallengeInfoRet : Message<0x16, 0x1b> {
    RecordList<AreanPlayerInfoVO> challengeList;

    void SetPropertys() override { field("challengeList", challengeList); }
};

/// The result of asking for a recorded fight.
struct stGetFightPlayerBackInfoFromSvrRetVO : Message<0x16, 0x1d> {
    int32_t nErrorCode = 0;

    void SetPropertys() override { field("nErrorCode", nErrorCode); }
};
