#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The friend list.

/// Asks for the friend list.
struct SGetFriendListVO : Message<0x0a, 0x01> {
    uint8_t btType = 0;

    void SetPropertys() override { field("btType", btType); }
};

/// One friend.
struct FrendVO : CJsonSerialize {
    char szName[kNameWidth] = {};
    uint32_t dwOnlyID = 0;
    uint8_t btLevel = 0;
    uint32_t dwCommanderId = 0;
    uint8_t btCommanderLevel = 0;
    int32_t nSoldierNumber = 0;
    int32_t nAttack = 0;
    int32_t nDefense = 0;
    int32_t nSoldierType = 0;
    uint32_t dwLastOnlionTime = 0;
    bool boOnline = false;
    uint32_t nFaceID = 0;

    void SetPropertys() override {
        field("szName", szName);
        field("dwOnlyID", dwOnlyID);
        field("btLevel", btLevel);
        field("dwCommanderId", dwCommanderId);
        field("btCommanderLevel", btCommanderLevel);
        field("nSoldierNumber", nSoldierNumber);
        field("nAttack", nAttack);
        field("nDefense", nDefense);
        field("nSoldierType", nSoldierType);
        field("dwLastOnlionTime", dwLastOnlionTime);
        field("boOnline", boOnline);
        field("nFaceID", nFaceID);
    }
};

/// The friend list.
struct RGetFriendListVO : Message<0x0a, 0x02> {
    uint8_t btType = 0;
    int32_t nFriendCount = 0;  ///< Need not be the length of the list.
    RecordList<FrendVO> friedsInfo;

    void SetPropertys() override {
        field("btType", btType);
        field("nFriendCount", nFriendCount);
        field("friedsInfo", friedsInfo);
    }
};

/// Adds a friend.
struct SAddFriendVO : Message<0x0a, 0x04> {
    uint8_t btType = 0;
    uint32_t dwAddId = 0;

    void SetPropertys() override {
        field("btType", btType);
        field("dwAddId", dwAddId);
    }

    void toString() const override {
        LOG_INFO("=====添加好友信息(C->S) SAddFriendVO======");
        LOG_INFO("btType     = %d ", btType);
        LOG_INFO("dwAddId     = %d ", dwAddId);
        LOG_INFO("==========社交==========");
    }
};

/// Deletes a friend.
struct SDelFriendVO : Message<0x0a, 0x05> {
    uint8_t btType = 0;
    uint32_t dwOnlyId = 0;

    void SetPropertys() override {
        field("btType", btType);
        field("dwOnlyId", dwOnlyId);
    }

    void toString() const override {
        LOG_INFO("=====删除好友信息(C->S) SDelFriendVO======");
        LOG_INFO("btType     = %d ", btType);
        LOG_INFO("dwDeleteId     = %d ", dwOnlyId);
        LOG_INFO("==========社交==========");
    }
};

/// The server's notice that a friend was deleted.
struct RDelFriendVO : Message<0x0a, 0x0b> {
    uint8_t btType = 0;
    uint32_t dwOnlyId = 0;
    uint8_t btOperate = 0;
    uint8_t btResult = 0;
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("btType", btType);
        field("dwOnlyId", dwOnlyId);
        field("btOperate", btOperate);
        field("btResult", btResult);
        field("nErrorCode_tip", nErrorCode_tip);
    }
};

/// The number of friends.
struct RFriendNumVO : Message<0x0a, 0x0d> {
    uint8_t btCount = 0;
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("btCount", btCount);
        field("nErrorCode_tip", nErrorCode_tip);
    }
};

/// One player found or recommended.
struct FriendRecommendOneVO : CJsonSerialize {
    uint32_t dwOnlyID = 0;
    uint32_t nFaceID = 0;
    char szName[kNameWidth] = {};
    bool boOnline = false;
    uint8_t boFriend = 0;
    uint32_t nLevel = 0;

    void SetPropertys() override {
        field("dwOnlyID", dwOnlyID);
        field("nFaceID", nFaceID);
        field("szName", szName);
        field("boOnline", boOnline);
        field("boFriend", boFriend);
        field("nLevel", nLevel);
    }

    void toString() const {
        LOG_INFO("=====好友搜索，推荐结构信息结构======");
        LOG_INFO("   szName             = %s", logText(szName).c_str());
        LOG_INFO("   nOnlyI           = %d", dwOnlyID);
        LOG_INFO("   nFaceID            = %d", nFaceID);
        LOG_INFO("   boOnline   = %d", boOnline);
        LOG_INFO("   boFriend   = %d", boFriend);
        LOG_INFO("   nLevel      = %d", nLevel);
        LOG_INFO("==========社交==========");
    }
};

/// Searches for players by name.
struct RSearchFriendListVO : Message<0x0a, 0x2c> {
    char szFindName[kNameWidth] = {};
    int32_t nErrorCode = 0;
    RecordList<FriendRecommendOneVO> info;

    void SetPropertys() override {
        field("szFindName", szFindName);
        field("nErrorCode", nErrorCode);
        field("info", info);
    }

    void toString() const override {
        LOG_INFO("=====搜索好友((C->S)(S->C) RSearchFriendListVO======");
        LOG_INFO("szFindName     = %s", logText(szFindName).c_str());
        LOG_INFO("nErrorCode     = %d ", nErrorCode);
        info.toString();
        LOG_INFO("==========社交==========");
    }
};

/// The players that the server recommends.
struct RRecommendFriendListVO : Message<0x0a, 0x2d> {
    int32_t nErrorCode = 0;
    RecordList<FriendRecommendOneVO> info;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("info", info);
    }

    void toString() const override {
        LOG_INFO("=====推荐好友(C->S)(S->C) RRecommendFriendListVO======");
        LOG_INFO("nErrorCode     = %d ", nErrorCode);
        info.toString();
        LOG_INFO("==========社交==========");
    }
};
