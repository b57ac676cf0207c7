#pragma once

#include <cstring>

#include "CJsonSerialize/stCmdBase.h"

// The steps before the player is in the game. No login values exist yet, so these commands have no head.

/// The look of a character.
struct stSimpleFeature : CJsonSerialize {
    uint8_t sex = 0;
    uint8_t job = 0;
    uint8_t hair = 0;
    int32_t dwFaceId = 0;
    int32_t weapon = 0;
    int32_t dress = 0;

    void SetPropertys() override {
        field("sex", sex);
        field("job", job);
        field("hair", hair);
        field("dwFaceId", dwFaceId);
        field("weapon", weapon);
        field("dress", dress);
    }

    void toString() const {
        LOG_INFO(" 角色外观信息: --> sex      = %d", sex);
        LOG_INFO(" 角色外观信息: --> job      = %d", job);
        LOG_INFO(" 角色外观信息: --> hair     = %d", hair);
        LOG_INFO(" 角色外观信息: --> dwFaceId = %d", dwFaceId);
        LOG_INFO(" 角色外观信息: --> weapon   = %d", weapon);
        LOG_INFO(" 角色外观信息: --> dress    = %d", dress);
    }
};

/// The summary of one character.
struct stSelectPlayerInfo : CJsonSerialize {
    char szName[kNameWidth] = {};
    int32_t nlevel = 0;
    uint32_t mapid = 0;
    uint8_t countryId = 0;
    uint8_t ngmlvl = 0;  ///< Game-master level.
    stSimpleFeature Feature;
    uint32_t dwUserOnlyId = 0;
    uint8_t btisdel = 0;
    uint32_t posdeltime = 0;
    uint32_t lastlogintime = 0;
    uint32_t remaindeltime = 0;
    uint8_t lastloginip[4] = {};

    void SetPropertys() override {
        field("szName", szName);
        field("nlevel", nlevel);
        field("mapid", mapid);
        field("countryId", countryId);
        field("ngmlvl", ngmlvl);
        field("Feature", Feature);
        field("dwUserOnlyId", dwUserOnlyId);
        field("btisdel", btisdel);
        field("posdeltime", posdeltime);
        field("lastlogintime", lastlogintime);
        field("remaindeltime", remaindeltime);
        field("lastloginip", lastloginip);
    }

    void toString() const {
        LOG_INFO("stSelectPlayerInfo::--> szName   --> %s", logText(szName).c_str());
        LOG_INFO("stSelectPlayerInfo::--> nlevel   --> %d", nlevel);
        LOG_INFO("stSelectPlayerInfo::--> mapid    --> %d", mapid);
        LOG_INFO("stSelectPlayerInfo::--> countryId --> %d", countryId);
        LOG_INFO("stSelectPlayerInfo::--> ngmlvl    --> %d", ngmlvl);
        Feature.toString();
        LOG_INFO("stSelectPlayerInfo::--> dwUserOnlyId  --> %d", dwUserOnlyId);
        LOG_INFO("stSelectPlayerInfo::--> btisdel       --> %d", btisdel);
        LOG_INFO("stSelectPlayerInfo::--> lastlogintime --> %d", lastlogintime);
        LOG_INFO("stSelectPlayerInfo::--> remaindeltime --> %d", remaindeltime);
    }
};

/// Logs an account in. It has no dump: the password's digest must stay out of the log.
struct stUserLogin : Message<0x01, 0x03, Head::None> {
    uint8_t queryhistory = 0;
    uint8_t tokenlogin = 0;
    uint8_t force_login = 0;
    uint8_t reserva3 = 0;
    uint8_t ip_type = 0;
    int32_t fclientver = 0;
    char szAccount[kNameWidth] = {};
    uint32_t dwTradeID = 0;
    uint32_t tokencheck = 0;
    char checkParam1[kNameWidth] = {};
    char szPassMd5Str[kNameWidth] = {};
    char checkParam2[kNameWidth] = {};

    void SetPropertys() override {
        field("queryhistory", queryhistory);
        field("tokenlogin", tokenlogin);
        field("force_login", force_login);
        field("reserva3", reserva3);
        field("ip_type", ip_type);
        field("fclientver", fclientver);
        field("szAccount", szAccount);
        field("dwTradeID", dwTradeID);
        field("tokencheck", tokencheck);
        field("checkParam1", checkParam1);
        field("szPassMd5Str", szPassMd5Str);
        field("checkParam2", checkParam2);
    }
};

/// The result of the account check, with the server's data and the account's characters.
struct UserAuthDecoder : Message<0x01, 0x04, Head::None> {
    int32_t nErrorCode = 0;
    uint32_t loginsvr_id_type = 0;
    int32_t fsvrver = 0;
    int16_t nSvrZoneid = 0;
    int16_t nSvrIndex = 0;
    int16_t nFaction = 0;
    int16_t nCountry = 0;
    int32_t nCurrSelPlayer = 0;
    RecordList<stSelectPlayerInfo> stPlayerInfo;

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("loginsvr_id_type", loginsvr_id_type);
        field("fsvrver", fsvrver);
        field("nSvrZoneid", nSvrZoneid);
        field("nSvrIndex", nSvrIndex);
        field("nFaction", nFaction);
        field("nCountry", nCountry);
        field("nCurrSelPlayer", nCurrSelPlayer);
        field("stPlayerInfo", stPlayerInfo);
    }

    void readField(const Field& member, ByteReader& in) override {
        if (member.is(stPlayerInfo)) LOG_INFO(" iCount = %d", in.peekInt());
        Message::readField(member, in);
    }
};

/// Logs in to the game server. It has no dump: the token must stay out of the log.
struct SLoginNewly : Message<0x01, 0x05, Head::None> {
    uint32_t svridtype = 0;
    uint8_t tokencheck[4] = {};
    uint8_t idtype = UINT8_MAX;
    int32_t clinetver = 0;
    uint8_t logintoken[24] = {};
    uint32_t gamesvridtype = 0;
    uint8_t loginnewlytype = 0;
    char account[kNameWidth] = {};
    char playername[kNameWidth] = {};
    uint32_t dwOnlyID = 0;
    uint8_t subline = 0;

    void SetPropertys() override {
        field("svridtype", svridtype);
        field("tokencheck", tokencheck);
        field("idtype", idtype);
        field("clinetver", clinetver);
        field("logintoken", logintoken);
        field("gamesvridtype", gamesvridtype);
        field("loginnewlytype", loginnewlytype);
        field("account", account);
        field("playername", playername);
        field("dwOnlyID", dwOnlyID);
        field("subline", subline);
    }
};

/// The result of the game-server login.
struct RLoginNewly : Message<0x01, 0x06, Head::None> {
    int32_t nErrorCode = 0;
    int32_t svrver = 0;
    int16_t svrzoneid = 0;
    int16_t svrindex = 0;
    int16_t nfaction = 0;
    int16_t ncountry = 0;
    int32_t encodetype = 0;
    uint8_t mkey[16] = {};  ///< The login key that the server issues.

    void SetPropertys() override {
        field("nErrorCode", nErrorCode);
        field("svrver", svrver);
        field("svrzoneid", svrzoneid);
        field("svrindex", svrindex);
        field("nfaction", nfaction);
        field("ncountry", ncountry);
        field("encodetype", encodetype);
        field("mkey", mkey);
    }
};

/// Creates a character.
struct SCreateCharacterVO : Message<0x01, 0x2c, Head::None> {
    char szCountry[kNameWidth] = {};
    char szAccount[kNameWidth] = {};
    char szOnlyKeyID[kNameWidth] = {};
    stSelectPlayerInfo playerinfo;

    void SetPropertys() override {
        field("szCountry", szCountry);
        field("szAccount", szAccount);
        field("szOnlyKeyID", szOnlyKeyID);
        field("playerinfo", playerinfo);
    }

    void toString() const override {
        toComString();
        LOG_INFO("SCreateCharacterVO::--> com = %d", kCommand.category);
        LOG_INFO("SCreateCharacterVO::--> subcmd = %d", kCommand.id);
        LOG_INFO("SCreateCharacterVO::--> szCountry    ->%s", logText(szCountry).c_str());
        LOG_INFO("SCreateCharacterVO::--> szAccount    ->%s, len:%zu", logText(szAccount).c_str(),
                 strnlen(szAccount, kNameWidth));
        LOG_INFO("SCreateCharacterVO::--> szOnlyKeyID  ->%s", logText(szOnlyKeyID).c_str());
        playerinfo.toString();
    }
};

/// The result of creating a character.
struct RCreateCharacterVO : Message<0x01, 0x2d, Head::None> {
    uint8_t errorcode = 0;
    char szPlayerName[kNameWidth] = {};
    char szAccount[kNameWidth] = {};
    char szOnlyKeyID[kNameWidth] = {};
    uint32_t dwUserOnlyId = 0;

    void SetPropertys() override {
        field("errorcode", errorcode);
        field("szPlayerName", szPlayerName);
        field("szAccount", szAccount);
        field("szOnlyKeyID", szOnlyKeyID);
        field("dwUserOnlyId", dwUserOnlyId);
    }

    void initStruct(ByteReader& in) override {
        Message::initStruct(in);
        LOG_INFO("RCreateCharacterVO::--> dwUserOnlyId = %u", dwUserOnlyId);
    }
};
