/*
 * Carries the choice of a reinforcement in three commands starting with 0x15. An empty request
 * asks for the list, the reply brings an error code and the records, and RSChooseReinforcement,
 * which is in both the request and the reply table, carries the choice and its result.
 */
#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The reinforcements that a player can take into a battle.

/// One reinforcement on offer.
struct ReinforcementsVO : CJsonSerialize {
    char szName[kNameWidth] = {};
    // RSChooseReinforcement has a dwOnlyID of the same type; keep the two types alike so that an
    // id passes from the list to the choice unchanged.
    uint32_t dwOnlyID = 0;
    uint8_t btLevel = 0;
    int32_t nCommanderId = 0;
    uint8_t btCommanderLevel = 0;
    int32_t nActiveSkillLvl = 0;
    int32_t nSoldierNumber = 0;
    int32_t nAttack = 0;
    int32_t nDefense = 0;
    uint8_t btType = 0;
    int32_t nArmType = 0;
    int32_t nQuality = 0;

    void SetPropertys() override {
        field("szName", szName);
        field("dwOnlyID", dwOnlyID);
        field("btLevel", btLevel);
        field("nCommanderId", nCommanderId);
        field("btCommanderLevel", btCommanderLevel);
        field("nActiveSkillLvl", nActiveSkillLvl);
        field("nSoldierNumber", nSoldierNumber);
        field("nAttack", nAttack);
        field("nDefense", nDefense);
        field("btType", btType);
        field("nArmType", nArmType);
        field("nQuality", nQuality);
    }
};

/// Asks for the reinforcements on offer.
struct SReinforcementsListInfo : Message<0x15, 0x01> {};

/// The reinforcements on offer.
struct RReinforcementsListInfo : Message<0x15, 0x02> {
    uint8_t nErrorCode_tip = 0;
    RecordList<ReinforcementsVO> stReinforcementsInfo;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("stReinforcementsInfo", stReinforcementsInfo);
    }
};

/// Chooses a reinforcement.
struct RSChooseReinforcement : Message<0x15, 0x03, Head::WireOnly> {
    bool boNpc = false;
    uint32_t dwOnlyID = 0;
    // Starts at -1, so an untouched message differs from one whose code was set to 0. This needs a
    // signed type: in a uint8_t, as in RReinforcementsListInfo, -1 would turn into 255.
    int32_t nErrorCode_tip = -1;

    void SetPropertys() override {
        field("boNpc", boNpc);
        field("dwOnlyID", dwOnlyID);
        field("nErrorCode_tip", nErrorCode_tip);
    }
};
