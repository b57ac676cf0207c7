/*
 * Declares the messages for opening, stocking, refreshing and buying from stores, and for the
 * money tree. The two template arguments of `Message` are the two bytes of a command, so
 * `Message<0x04, 0x05>` is the 0x0405 of the log text. A message passes its members by name to
 * `field` in `SetPropertys`, and `toString`, where it is overridden, is for logging.
 * `GetStoreData` nests `ShopItemVO` records, which derive from `CJsonSerialize` directly and so
 * have no command of their own.
 */
#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The stores, each named by its `nBigType`, and the money tree, which sells silver for gold.

/// One good of a store.
struct ShopItemVO : CJsonSerialize {
    int32_t nItemID = 0;
    uint32_t nType = 0;
    uint32_t nNeedGold = 0;
    uint32_t nNeedZhuGold = 0;
    uint32_t nNeedValue = 0;
    uint32_t nItemCount = 0;
    uint32_t nLeftCount = 0;

    // The strings repeat the member names exactly, in the order of declaration. A new member needs
    // its own line here as well, since declaring it does not register it.
    void SetPropertys() override {
        field("nItemID", nItemID);
        field("nType", nType);
        field("nNeedGold", nNeedGold);
        field("nNeedZhuGold", nNeedZhuGold);
        field("nNeedValue", nNeedValue);
        field("nItemCount", nItemCount);
        field("nLeftCount", nLeftCount);
    }
};

/// Opens a store.
struct RequestOpenStore : Message<0x04, 0x01> {
    // Starts at 1 and not at 0, here and in the three other messages that have it, so a message
    // whose store was not set names store 1.
    int32_t nBigType = 1;

    void SetPropertys() override { field("nBigType", nBigType); }

    // Writes a title and a closing line around what `toComString` and the header give; no line
    // here prints `nBigType` by itself.
    void toString() const override {
        LOG_INFO("=====RequestOpenStore=====");
        toComString();
        head.toString();
        LOG_INFO("==========end==========");
    }
};

/// What a store has on sale.
struct GetStoreData : Message<0x04, 0x02> {
    int32_t nBigType = 1;
    int32_t nBuyCount = 0;
    int32_t nNeedZhuGold = 0;
    // The only 64-bit member among these messages; keep that width in variables that receive it,
    // or large values are cut.
    int64_t i64NextTime = 0;
    // Holds any number of goods, each registered through the `SetPropertys` of `ShopItemVO`.
    RecordList<ShopItemVO> itemlist;

    void SetPropertys() override {
        field("nBigType", nBigType);
        field("nBuyCount", nBuyCount);
        field("nNeedZhuGold", nNeedZhuGold);
        field("i64NextTime", i64NextTime);
        field("itemlist", itemlist);
    }
};

/// Restocks a store.
struct SGRefreshStore : Message<0x04, 0x03> {
    int32_t nBigType = 1;
    int32_t nErrorCode_tip = 0;

    void SetPropertys() override {
        field("nBigType", nBigType);
        field("nErrorCode_tip", nErrorCode_tip);
    }

    void toString() const override {
        LOG_INFO("=====SGRefreshStore=====");
        toComString();
        head.toString();
        LOG_INFO("==========end==========");
    }
};

/// Buys from a store.
struct SGBuySTHFromStore : Message<0x04, 0x04> {
    int32_t nBigType = 1;
    int32_t nErrorCode_tip = 0;
    int32_t nItemID = 0;
    // Signed here but unsigned in `ShopItemVO`; the two agree for values up to 2147483647.
    int32_t nType = 0;
    int32_t nCount = 0;

    void SetPropertys() override {
        field("nBigType", nBigType);
        field("nErrorCode_tip", nErrorCode_tip);
        field("nItemID", nItemID);
        field("nType", nType);
        field("nCount", nCount);
    }

    void toString() const override {
        LOG_INFO("=====SGBuySTHFromStore=====");
        toComString();
        head.toString();
        LOG_INFO("==========end==========");
    }
};

/// The money tree's terms for the next purchase.
struct SMoneyTree : Message<0x04, 0x05> {
    int32_t nBuyCount = 0;  ///< Which purchase comes next.
    int32_t nMaxBuyCount = 0;
    // The price in gold, as the log text in `toString` says, whereas the plain `Gold` in
    // `nAddGold` means silver.
    int32_t nNeedZhuGold = 0;
    int32_t nAddGold = 0;  ///< The silver that it brings.

    void SetPropertys() override {
        field("nBuyCount", nBuyCount);
        field("nMaxBuyCount", nMaxBuyCount);
        field("nNeedZhuGold", nNeedZhuGold);
        field("nAddGold", nAddGold);
    }

    // The base class does the encoding, and the lines after it only log the four members, last
    // declared first. Without the call to `Message::toBuffer` this override would leave `out`
    // without the message.
    void toBuffer(ByteBuffer& out) override {
        Message::toBuffer(out);
        LOG_INFO("....&&&&&&.:%d", nAddGold);
        LOG_INFO("...&&&&.....:%d", nNeedZhuGold);
        LOG_INFO("....&&&&....:%d", nMaxBuyCount);
        LOG_INFO("..&&&&......:%d", nBuyCount);
    }

    void toString() const override {
        LOG_INFO("=============SMoneyTree=============");
        toComString();
        head.toString();
        LOG_INFO("下次购买属于第几次购买 nBuyCount:%d", nBuyCount);
        LOG_INFO("最大购买次数 nMaxBuyCount :%d", nMaxBuyCount);
        LOG_INFO("下次购买需要的金币数量 nNeedZhuGold:%d", nNeedZhuGold);
        LOG_INFO("增加的银币 nAddGold :%d", nAddGold);
        LOG_INFO("==========0x0405 摇钱树数据及返回信息==========");
    }
};

/// Buys silver from the money tree.
struct RSGetMoneyTree : Message<0x04, 0x06> {
    int32_t nErrorCode_tip = 0;  ///< 0 bought, 2 too little money, 8 no purchases left, 9 silver above its limit.
    // A multiplier, by its log text. Nothing here applies it to `nGold`; the two are carried side
    // by side.
    int32_t nMultiple = 0;
    int32_t nGold = 0;  ///< The silver gained.

    void SetPropertys() override {
        field("nErrorCode_tip", nErrorCode_tip);
        field("nMultiple", nMultiple);
        field("nGold", nGold);
    }

    // The first line after the header spells out the result codes in front of the value, so the
    // list there and the one beside `nErrorCode_tip` have to change together.
    void toString() const override {
        LOG_INFO("=============RSGetMoneyTree=============");
        toComString();
        head.toString();
        LOG_INFO("错误信息 0 :购买成功 2 金钱不足 8 摇钱树购买失败，没有次数了 9 银币超过上限 nErrorCode_tip:%d",
                 nErrorCode_tip);
        LOG_INFO("倍数 nMultiple :%d", nMultiple);
        LOG_INFO("获得的银币数 nGold:%d", nGold);
        LOG_INFO("==========0x0405 摇钱树数据及返回信息==========");
    }
};
