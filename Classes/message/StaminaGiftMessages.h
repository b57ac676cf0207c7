#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The stamina that friends give one another.

/// One gift.
struct GiveSpOneVO : CJsonSerialize {
    uint32_t nOnlyID = 0;  ///< The giver.
    uint32_t nTime = 0;

    void SetPropertys() override {
        field("nOnlyID", nOnlyID);
        field("nTime", nTime);
    }

    void toString() const {
        LOG_INFO("=====好友id（向玩家赠送体力的好友 对象）结构======");
        LOG_INFO("   nOnlyID             = %u", nOnlyID);
        LOG_INFO("   nTime             = %u", nTime);
        LOG_INFO("==========社交==========");
    }
};

/// All gifts waiting for the player.
struct RAllFriendGiveIDListVO : Message<0x0a, 0x21> {
    RecordList<GiveSpOneVO> info;

    void SetPropertys() override { field("info", info); }

    void toString() const override {
        LOG_INFO("=====获取和返回当前所有赠送体力的信息 RAllFriendGiveIDListVO======");
        info.toString();
        LOG_INFO("==========社交==========");
    }
};

/// One giver.
struct UserNameVO : CJsonSerialize {
    uint32_t nOnlyID = 0;
    char szName[kNameWidth] = {};
    int32_t nFaceID = 0;
    int32_t nLevel = 0;

    void SetPropertys() override {
        field("nOnlyID", nOnlyID);
        field("szName", szName);
        field("nFaceID", nFaceID);
        field("nLevel", nLevel);
    }
};

/// The names of the givers.
struct RAllFriendGiveNameListVO : Message<0x0a, 0x22> {
    RecordList<UserNameVO> namelist;

    void SetPropertys() override { field("namelist", namelist); }
};

/// One change to the gifts.
struct GiveSpChangeOneVO : CJsonSerialize {
    uint8_t btChangeType = 0;
    uint32_t dwOnlyID = 0;
    uint32_t nTime = 0;

    void SetPropertys() override {
        field("btChangeType", btChangeType);
        field("dwOnlyID", dwOnlyID);
        field("nTime", nTime);
    }
};

/// The changes to the gifts.
struct RGiveSpChangeListVO : Message<0x0a, 0x23> {
    RecordList<GiveSpChangeOneVO> info;

    void SetPropertys() override { field("info", info); }
};

/// Gives stamina to a player.
struct SGiveSPVO : Message<0x0a, 0x24> {
    int32_t nErrorCode = 0;
    int32_t nOnlyID = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nOnlyID", nOnlyID);
    }

    void toString() const override {
        LOG_INFO("===== 0x0A24 赠送给一个玩家体力======");
        LOG_INFO("nErrorCode     = %d ", nErrorCode);
        LOG_INFO("nOnlyID     = %d ", nOnlyID);
        LOG_INFO("==========社交==========");
    }
};

/// Collects the stamina that a player gave.
struct RSGetOneSPVO : Message<0x0a, 0x25> {
    int32_t nErrorCode = 0;
    int32_t nOnlyID = 0;
    int32_t nTime = 0;
    bool boSend = false;
    int32_t nGiveCount = 0;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("nOnlyID", nOnlyID);
        field("nTime", nTime);
        field("boSend", boSend);
        field("nGiveCount", nGiveCount);
    }

    void toString() const override {
        LOG_INFO("===== 0x0A25 收取玩家体力======");
        LOG_INFO("nErrorCode     = %d ", nErrorCode);
        LOG_INFO("nOnlyID     = %d ", nOnlyID);
        LOG_INFO("nTime     = %d ", nTime);
        LOG_INFO("boSend     = %d ", boSend);
        LOG_INFO("nGiveCount     = %d ", nGiveCount);
        LOG_INFO("==========社交==========");
    }
};

/// How many gifts were added and removed.
struct RChangeSPVO : Message<0x0a, 0x26> {
    int32_t nAddCount = 0;
    int32_t nDelCount = 0;

    void SetPropertys() override {
        field("nAddCount", nAddCount);
        field("nDelCount", nDelCount);
    }
};

/// One entry of the list of players who have given.
struct IntVO : CJsonSerialize {
    int32_t nValue = 0;

    void SetPropertys() override { field("nValue", nValue); }
};

/// The players who have already given.
struct RAllFriendHaveGivenVO : Message<0x0a, 0x27> {
    RecordList<IntVO> info;

    void SetPropertys() override { field("info", info); }
};
