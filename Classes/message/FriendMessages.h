/*
 * Defines the messages of command group 0x0a: the friend list and its changes, the search for
 * players, and the gifts of stamina between friends. Lists travel as a RecordList of small
 * records, while a message about one friend carries that player's id directly. Some types serve as
 * both request and reply, so a request also has the error code and result members, which keep
 * their defaults unless they are set. The order of the field calls in SetPropertys is the order in
 * which members are read, so it cannot be changed on one side alone. The toString methods only
 * write to the log.
 */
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
    // One byte here, while FriendRecommendOneVO holds its level in a 32-bit nLevel. The declared
    // type decides how a member is read, so the two records cannot share a layout.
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
    // Loop over this list and not up to nFriendCount: with a count of 50 and 20 records read, only
    // 20 can be indexed.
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
        // The log calls this value dwDeleteId, while the member and its registered name are
        // dwOnlyId; search the log for the former.
        LOG_INFO("dwDeleteId     = %d ", dwOnlyId);
        LOG_INFO("==========社交==========");
    }
};

/// The server's notice that a friend was deleted.
struct RDelFriendVO : Message<0x0a, 0x0b> {
    // This and dwOnlyId repeat the members of SDelFriendVO in the same types and order; the three
    // one-byte values after them exist only in the notice.
    uint8_t btType = 0;
    uint32_t dwOnlyId = 0;
    uint8_t btOperate = 0;
    uint8_t btResult = 0;
    // A single byte, unlike the 32-bit nErrorCode of the search and gift messages. Widening it to
    // match them would change the layout of the message.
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
    // One byte, so the number runs from 0 to 255, while nFriendCount in the list reply has 32
    // bits.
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
    // A byte and not a bool like boOnline, so it can hold more values than 0 and 1; test for the
    // exact value that is meant.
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

    // Prints one player as part of a longer log entry: the search and recommendation messages get
    // here through info.toString().
    void toString() const {
        LOG_INFO("=====好友搜索，推荐结构信息结构======");
        // The string made by logText is a temporary that lives until the end of the full
        // expression, so its c_str may be passed to the log directly but must not be kept.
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
    // The text to search for. The same type goes both ways: a request fills in this member and
    // leaves nErrorCode at 0 and info empty, and a reply brings the players in info.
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
        // Prints the players between the heading and the closing line, so one search can be read
        // as one block in the log.
        info.toString();
        LOG_INFO("==========社交==========");
    }
};

/// The players that the server recommends.
struct RRecommendFriendListVO : Message<0x0a, 0x2d> {
    int32_t nErrorCode = 0;
    // Holds the same record as the search reply, so code that shows a found player can show a
    // recommended one as well.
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
        // Prints through the toString of the records, which GiveSpOneVO has. UserNameVO and
        // GiveSpChangeOneVO define none, and their messages print no list.
        info.toString();
        LOG_INFO("==========社交==========");
    }
};

/// One giver.
struct UserNameVO : CJsonSerialize {
    // The key that joins this record to a GiveSpOneVO, which has the giver's id but no name, face
    // or level.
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
    // Says what kind of change this is. The id and time after it are the same pair that
    // GiveSpOneVO holds for a waiting gift.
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
    // Signed here but unsigned in FrendVO and GiveSpOneVO. Both have 32 bits, so an id keeps its
    // bits when converted, but 4294967295 there is -1 here; convert to one type before comparing
    // or printing.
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
    // nOnlyID and nTime are the pair that GiveSpOneVO holds, again signed here and unsigned there.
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
    // This message has two totals and no ids; which gifts came or went can only be told from
    // records such as those of RGiveSpChangeListVO.
    int32_t nAddCount = 0;
    int32_t nDelCount = 0;

    void SetPropertys() override {
        field("nAddCount", nAddCount);
        field("nDelCount", nDelCount);
    }
};

/// One entry of the list of players who have given.
struct IntVO : CJsonSerialize {
    // FarWarsMessages.h has an intVO of the same shape, and only the case of the first letter
    // keeps the two apart. Giving both the same name would define one type twice in a source file
    // that includes both headers.
    int32_t nValue = 0;

    void SetPropertys() override { field("nValue", nValue); }
};

/// The players who have already given.
struct RAllFriendHaveGivenVO : Message<0x0a, 0x27> {
    RecordList<IntVO> info;

    void SetPropertys() override { field("info", info); }
};
