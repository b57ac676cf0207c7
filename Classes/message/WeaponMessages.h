#pragma once

#include "CJsonSerialize/stCmdBase.h"
#include "message/ArenaMessages.h"

// The weapon workshop, and plundering the weapons of others. `nItemID` is the weapon throughout.

/// Opens the workshop's log.
struct stLoadWeaponUILog : Message<0x17, 0x01> {};

/// One entry of the workshop's log.
struct WeaponsLog : CJsonSerialize {
    uint8_t btType = 0;
    uint8_t btFightResult = 0;
    int32_t nTime = 0;
    int32_t nItemID = 0;
    int32_t nCount = 0;
    int32_t nOtherID = 0;
    int32_t nOtherLvl = 0;
    int32_t nOtherFaceID = 0;
    char szOtherName[kNameWidth] = {};
    int32_t nFightNum = 0;

    void SetPropertys() override {
        field("btType", btType);
        field("btFightResult", btFightResult);
        field("nTime", nTime);
        field("nItemID", nItemID);
        field("nCount", nCount);
        field("nOtherID", nOtherID);
        field("nOtherLvl", nOtherLvl);
        field("nOtherFaceID", nOtherFaceID);
        field("szOtherName", szOtherName);
        field("nFightNum", nFightNum);
    }
};

/// The workshop's log.
struct stLoadWeaponUILogRet : Message<0x17, 0x02> {
    int32_t nErrorCode = 0;
    RecordList<WeaponsLog> weaponsLog;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("weaponsLog", weaponsLog);
    }
};

/// Starts a production.
struct reqProduceWeapon : Message<0x17, 0x03> {
    int32_t nItemID = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nCount", nCount);
    }
};

/// The result of starting a production.
struct produceWeaponRet : Message<0x17, 0x04> {
    int32_t nItemID = 0;
    int32_t nCount = 0;
    int32_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nCount", nCount);
        field("nErrorCode_tip", nErrorCode_tip);
    }
};

/// Cancels a production.
struct reqCancelProduceWeapon : Message<0x17, 0x05> {
    int32_t nItemID = 0;

    void SetPropertys() override { field("nItemID", nItemID); }
};

/// The result of cancelling a production.
struct cancelProduceWeaponRet : Message<0x17, 0x06> {
    int32_t nItemID = 0;
    int32_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nErrorCode_tip", nErrorCode_tip);
    }
};

/// Speeds up a production.
struct reqProduceWeaponExpedite : Message<0x17, 0x07> {
    int32_t nItemID = 0;

    void SetPropertys() override { field("nItemID", nItemID); }
};

/// The result of speeding up a production.
struct produceWeaponExpediteRet : Message<0x17, 0x08> {
    int32_t nItemID = 0;
    int32_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nErrorCode_tip", nErrorCode_tip);
    }
};

/// Opens one more slot of the production queue.
struct reqOpenProducQueue : Message<0x17, 0x09> {};

/// The result of opening a slot.
struct openProducQueueRet : Message<0x17, 0x0a> {
    int32_t nErrorCode_tip = 0;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }
};

/// Opens the plunder panel of a weapon.
struct loadWeaponPillageUI : Message<0x17, 0x0b> {
    int32_t nItemID = 0;

    void SetPropertys() override { field("nItemID", nItemID); }
};

/// One opponent on the plunder panel.
struct stWeaonsPlayerInfo : CJsonSerialize {
    uint8_t btIsNpc = 0;
    int32_t nOnlyID = 0;
    char szName[kNameWidth] = {};
    int32_t nFaceID = 0;
    int32_t nItemCount = 0;
    int32_t nLevel = 0;
    int32_t nFightPower = 0;
    stShowFightDataObjVO fightObj[5];

    void SetPropertys() override {
        field("btIsNpc", btIsNpc);
        field("nOnlyID", nOnlyID);
        field("szName", szName);
        field("nFaceID", nFaceID);
        field("nItemCount", nItemCount);
        field("nLevel", nLevel);
        field("nFightPower", nFightPower);
        field("fightObj", fightObj);
    }
};

/// The opponents who hold a weapon.
struct loadWeaponPillageUIRet : Message<0x17, 0x0c> {
    int32_t nErrorCode_tip = 0;
    int32_t nItemID = 0;
    RecordList<stWeaonsPlayerInfo> pillagePlayerInfo;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("nItemID", nItemID);
        field("pillagePlayerInfo", pillagePlayerInfo);
    }
};

/// Plunders an opponent with six generals.
struct weaponBeganPillage : Message<0x17, 0x0d> {
    int32_t nItemID = 0;
    int32_t nOnlyID = 0;
    int32_t nIsNPC = 0;
    Int64VO i64FightGeneralID[6];

    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nOnlyID", nOnlyID);
        field("nIsNPC", nIsNPC);
        field("i64FightGeneralID", i64FightGeneralID);
    }
};

/// The outcome of a plunder.
struct weaponBeganPillageRet : Message<0x17, 0x0e> {
    int32_t nItemID = 0;
    int32_t nItemCount = 0;
    int32_t nChallengeResult = 0;
    int32_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nItemCount", nItemCount);
        field("nChallengeResult", nChallengeResult);
        field("nErrorCode_tip", nErrorCode_tip);
    }
};

/// Asks for a recorded plunder fight.
struct weaponVideoReplay : Message<0x17, 0x0f> {
    int32_t nOnlyID = 0;
    int32_t nFightDataNum = 0;

    void SetPropertys() override {
        field("nOnlyID", nOnlyID);
        field("nFightDataNum", nFightDataNum);
    }
};

/// The result of asking for a recorded plunder fight.
struct weaponVideoReplayRet : Message<0x17, 0x10> {
    int32_t nErrorCode = 0;

    void SetPropertys() override { field("nErrorCode", nErrorCode); }
};

/// Asks for the weapons in production.
struct loadMakingWeapon : Message<0x17, 0x11> {};

/// One weapon in production.
struct WeaponsItem : CJsonSerialize {
    int32_t nItemID = 0;
    int32_t nCount = 0;
    int32_t nLeaveSecond = 0;  ///< Seconds left.

    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nCount", nCount);
        field("nLeaveSecond", nLeaveSecond);
    }
};

/// The workshop's counters and the weapons in production.
struct loadMakingWeaponRet : Message<0x17, 0x12> {
    int32_t nErrorCode_tip = 0;
    int32_t nPlunderCount = 0;
    int32_t nMaxPlunderCount = 0;
    int32_t nPlunderLeaveTime = 0;
    int32_t nWorkerCount = 0;
    int32_t nMaxWorkerCount = 0;
    int32_t nProtectTime = 0;
    int32_t nNeedZhuGold = 0;
    RecordList<WeaponsItem> weaponsItem;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("nPlunderCount", nPlunderCount);
        field("nMaxPlunderCount", nMaxPlunderCount);
        field("nPlunderLeaveTime", nPlunderLeaveTime);
        field("nWorkerCount", nWorkerCount);
        field("nMaxWorkerCount", nMaxWorkerCount);
        field("nProtectTime", nProtectTime);
        field("nNeedZhuGold", nNeedZhuGold);
        field("weaponsItem", weaponsItem);
    }
};

/// Strikes back at a plunderer.
struct weaponFightBack : Message<0x17, 0x13> {
    int32_t nOnlyID = 0;
    int32_t nItemID = 0;

    void SetPropertys() override {
        field("nOnlyID", nOnlyID);
        field("nItemID", nItemID);
    }
};

/// The plunderer's team.
struct weaponFightBackRet : Message<0x17, 0x14> {
    int32_t nErrorCode_tip = 0;
    int32_t nOnlyID = 0;
    int32_t nItemID = 0;
    int32_t nFightPower = 0;
    stShowFightDataObjVO fightObj[5];

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("nOnlyID", nOnlyID);
        field("nItemID", nItemID);
        field("nFightPower", nFightPower);
        field("fightObj", fightObj);
    }
};

/// Asks how often each weapon has been exchanged.
struct queryWeaponChangeTimes : Message<0x17, 0x15> {};

/// How often one weapon has been exchanged.
struct WeaponsChaneNextInfo : CJsonSerialize {
    int32_t nItemID = 0;
    int32_t nChangeCount = 0;

    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nChangeCount", nChangeCount);
    }
};

/// The exchange counts.
struct queryWeaponChangeTimesRet : Message<0x17, 0x16> {
    RecordList<WeaponsChaneNextInfo> changeList;

    void SetPropertys() override { field("changeList", changeList); }
};

/// Exchanges a weapon.
struct weaponChangeList : Message<0x17, 0x17> {
    int32_t nItemID = 0;

    void SetPropertys() override { field("nItemID", nItemID); }
};

/// The result of an exchange.
struct weaponChangeListRet : Message<0x17, 0x18> {
    int32_t nErrorCode = 0;
    int32_t nItemID = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nItemID", nItemID);
    }
};
