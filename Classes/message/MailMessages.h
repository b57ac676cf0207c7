#pragma once

#include "CJsonSerialize/stCmdBase.h"

// Mail and whispers.

/// Asks for the mail list.
struct SGetMailListVO : Message<0x08, 0x01> {
    void toString() const override {
        LOG_INFO("cmd:%d, subCmd:%d", kCommand.category, kCommand.id);
        head.toString();
    }
};

/// One attachment slot of a mail.
struct list_ItemVOitem : CJsonSerialize {
    int32_t nBaseID = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("nBaseID", nBaseID);
        field("nCount", nCount);
    }
};

/// One mail, with its attachments.
struct stmailsummary : CJsonSerialize {
    static constexpr int kAttachmentSlots = 8;

    uint32_t dwMailID = 0;
    char szSenderName[kNameWidth] = {};
    char szTitle[32] = {};
    uint8_t boRead = 0;
    uint8_t byReveived = 0;
    int64_t i64SendTime = 0;
    char szNotice[282] = {};
    uint32_t dwrmbgold = 0;
    uint32_t gold = 0;
    uint32_t reinceforment = 0;
    int32_t nSp = 0;
    int32_t nExp = 0;
    int32_t nSkillPoint = 0;
    int32_t nArmPoint = 0;
    int32_t nPrestige = 0;
    int32_t nVipPoint = 0;
    RecordList<list_ItemVOitem> emailItemList;

    void SetPropertys() override {
        field("dwMailID", dwMailID);
        field("szSenderName", szSenderName);
        field("szTitle", szTitle);
        field("boRead", boRead);
        field("byReveived", byReveived);
        field("i64SendTime", i64SendTime);
        field("szNotice", szNotice);
        field("dwrmbgold", dwrmbgold);
        field("gold", gold);
        field("reinceforment", reinceforment);
        field("nSp", nSp);
        field("nExp", nExp);
        field("nSkillPoint", nSkillPoint);
        field("nArmPoint", nArmPoint);
        field("nPrestige", nPrestige);
        field("nVipPoint", nVipPoint);
        field("emailItemList", emailItemList);
    }

    /// The slots come without a count, empty ones included.
    void readField(const Field& member, ByteReader& in) override {
        if (!member.is(emailItemList)) return CJsonSerialize::readField(member, in);
        for (int slot = 0; slot < kAttachmentSlots; ++slot) emailItemList.append().initStruct(in);
    }
};

/// The mail list.
struct RGetAllMailVO : Message<0x08, 0x02> {
    uint8_t nErrorCode_tip = 0;
    RecordList<stmailsummary> mailsummaryVOitem;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("mailsummaryVOitem", mailsummaryVOitem);
    }

    void readField(const Field& member, ByteReader& in) override {
        if (member.is(mailsummaryVOitem)) LOG_INFO(" email count = %d", in.peekInt());
        Message::readField(member, in);
    }
};

/// Reads a mail.
struct SReadMailVO : Message<0x08, 0x03> {
    uint32_t dwMailID = 0;

    void SetPropertys() override { field("dwMailID", dwMailID); }

    void toString() const override {
        LOG_INFO("=====SReadMailVO======");
        toComString();
        head.toString();
        LOG_INFO("读取邮件的ID dwMailID = %u", dwMailID);
        LOG_INFO("==========邮件系统==========");
    }
};

/// The result of writing a mail.
struct RGetWriteMailVO : Message<0x08, 0x06> {
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }
};

/// Takes a mail's attachments.
struct SGetMailItemVO : Message<0x08, 0x07> {
    uint32_t dwMailID = 0;
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("dwMailID", dwMailID);
        field("nErrorCode_tip", nErrorCode_tip);
    }

    void toString() const override {
        LOG_INFO("=====SGetMailItemVO======");
        LOG_INFO("dwMailID = %u", dwMailID);
        LOG_INFO("nErrorCode_tip = %d", nErrorCode_tip);
        LOG_INFO("====0x0807 SGetMailItemVO=======");
    }
};

/// Deletes mails.
struct SDelMailVO : Message<0x08, 0x08> {
    static constexpr size_t kMostMailsAtOnce = 100;

    uint8_t nErrorCode_tip = 0;
    std::vector<uint32_t> mailIDlist;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("mailIDlist", mailIDlist);
    }

    /// A request for too many mails names none at all.
    void writeField(const Field& member, ByteBuffer& out) override {
        if (member.is(mailIDlist) && mailIDlist.size() > kMostMailsAtOnce) return out.putInt(0);
        Message::writeField(member, out);
    }

    void toString() const override {
        LOG_INFO("=====SDelMailVO======");
        toComString();
        LOG_INFO("删除邮件 结果  = %d", nErrorCode_tip);
        for (const uint32_t mail : mailIDlist) LOG_INFO("--------邮件列表ID：%u", mail);
        LOG_INFO("==========邮件系统==========");
    }
};

/// The result of a question about a mail.
struct RGetMailInfoVO : Message<0x08, 0x09> {
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }
};

/// The number of mails.
struct SRGetMailNumVO : Message<0x08, 0x0d> {
    int32_t nCount = 0;

    void SetPropertys() override { field("nCount", nCount); }
};

/// One whisper.
struct chatsummaryVO : CJsonSerialize {
    int32_t dwMailID = 0;  ///< Scripts see it signed, unlike a mail's id.
    char szSenderName[kNameWidth] = {};
    uint32_t dwSrcOnlyId = 0;
    char szNotice[282] = {};
    int64_t i64SendTime = 0;

    void SetPropertys() override {
        field("dwMailID", dwMailID);
        field("szSenderName", szSenderName);
        field("dwSrcOnlyId", dwSrcOnlyId);
        field("szNotice", szNotice);
        field("i64SendTime", i64SendTime);
    }
};

/// The whispers.
struct RSWhisperInfo : Message<0x08, 0x0e> {
    uint8_t nErrorCode_tip = 0;
    RecordList<chatsummaryVO> chatsummaryVOitem;

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("chatsummaryVOitem", chatsummaryVOitem);
    }
};

/// The offline data.
struct RSOffDataVO : Message<0x08, 0x0f> {
    uint8_t nErrorCode_tip = 0;

    void SetPropertys() override { field("nErrorCode_tip", nErrorCode_tip); }
};
