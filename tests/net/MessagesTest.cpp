/*
 * Pins the wire format and the log output of the message classes with hand-built byte strings.
 * Requests go from JSON through a row's encode to bytes; replies go from bytes through NetData to
 * JSON. The fixture's helpers look up a row by command value, strip the head or build blank
 * messages, and the tests compare the results with literal sizes, bytes, JSON or log lines. Login
 * values live in the LuaCppGlobal singleton and log lines gather in the fixture's capture, so the
 * order of calls within a test matters, and loops clear the log before they check it.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <json/value.h>

#include "LuaCustom/LuaCppGlobal.h"
#include "NetUtils/NetData.h"
#include "NetUtils/TextConvert.h"
#include "Wire.h"
#include "message/ReplyTable.h"
#include "message/RequestTable.h"
#include "support/Sandbox.h"

namespace {

using namespace wire;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The fixture gives each test a fresh sandbox and log capture, while its helpers are static and
// keep no state of their own. The tables and the singletons are shared by the whole program.
class Messages : public testing::Test {
protected:
    // A linear search that builds one message per row, because the command is asked of the message
    // and not of the row. The first match wins. The result points into the table, and null means
    // that no request has this command.
    static const RequestRow* requestOf(int commandValue) {
        for (const RequestRow& row : requestTable()) {
            if (row.create()->command().value() == commandValue) return &row;
        }
        return nullptr;
    }

    /// The bytes after the head.
    static std::string encodeFields(int commandValue, const std::string& json) {
        // The command must be in the request table, since the null result is not tested here. JSON
        // that fails to encode makes value() throw, and a message shorter than kFrameSize makes
        // substr throw, so commands sent without a head cannot use this helper.
        return std::string(requestOf(commandValue)->encode(json).value().bytes().substr(kFrameSize));
    }

    /// The UTF-8 JSON of the last packet; nothing when the body fails.
    static std::optional<std::string> decode(const std::string& body) {
        // A bundle can fill in several packets, and the helper reports the last. Tests that care
        // about earlier ones call initData themselves. The text is converted to UTF-8 here so that
        // expectations can be written as plain source literals.
        std::vector<DecodedPacket> packets;
        if (!NetData::getInstance()->initData(body, packets)) return std::nullopt;
        return a2u(packets.back().json);
    }

    /// The bytes of a blank message, whose lists are empty or have one element each.
    static std::string blankBytes(int value, bool oneElement) {
        // The value splits into its high and low byte, so 0x0215 becomes 0x02 and 0x15. The reply
        // table is asked first, and the request table serves commands that have no reply. A value
        // in neither table would dereference null.
        const ReplyRow* reply = findReply({static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
        const auto message = reply ? reply->create() : requestOf(value)->create();
        for (const Field& member : message->fields()) {
            // The loop visits the message's own fields, so a list nested inside the new element
            // gets nothing from it. That is why the sizes below count one element for each outer
            // list.
            if (oneElement && member.type->code == CJsonType::JsonVector) member.append();
        }
        return std::string(message->toBuffer().bytes());
    }

    // Members are built in this order and destroyed in reverse, so the log capture begins after
    // the sandbox stands and ends before it goes.
    support::Sandbox sandbox;
    support::LogCapture log;
};

TEST_F(Messages, TheTablesHoldEveryCommand) {
    EXPECT_EQ(requestTable().size(), 104U);
    EXPECT_EQ(replyTable().size(), 129U);
    // Many commands travel both ways. The set merges them: 104 and 129 rows make 233, while the
    // categories below add up to 181 distinct commands, so 52 rows repeat a command.
    std::set<int> commands;
    for (const RequestRow& row : requestTable()) commands.insert(row.create()->command().value());
    for (const ReplyRow& row : replyTable()) commands.insert(row.command.value());

    std::map<int, int> perCategory;
    // The high byte of a command is its category, so 0x0215 counts under 0x02. A command added to
    // either table needs its category raised here, unless the other table already holds it.
    for (const int value : commands) ++perCategory[value >> 8];
    const std::map<int, int> expected{{0x01, 6},  {0x02, 23}, {0x03, 19}, {0x04, 6},  {0x07, 17},
                                      {0x08, 10}, {0x09, 10}, {0x0a, 15}, {0x12, 4},  {0x13, 5},
                                      {0x15, 3},  {0x16, 22}, {0x17, 24}, {0x18, 11}, {0x19, 6}};
    EXPECT_EQ(perCategory, expected);
}

TEST_F(Messages, HaveTheSizesThatTheServerExpects) {
    // With the command bytes and the head; then what one element in each list adds.
    const struct {
        // Entries with two values leave perElement at zero. That stands for messages without
        // lists, and also for a list whose elements are not written: 0x1305 has a generalsList,
        // yet its size must not change.
        int command, size, perElement = 0;
    } sizes[] = {
        {0x0103, 211},      {0x0104, 30, 94},   {0x0105, 145},      {0x0106, 38},      {0x012c, 240},
        {0x012d, 151},      {0x0214, 110},      {0x0215, 118},      {0x0217, 122},     {0x0238, 150},
        {0x0239, 740},      {0x0249, 118},      {0x024a, 114},      {0x0255, 130},     {0x0256, 158},
        {0x0257, 134},      {0x0258, 114},      {0x025a, 3},        {0x0264, 131},     {0x0265, 114},
        {0x0266, 126, 148}, {0x0267, 166},      {0x02a2, 126},      {0x02a3, 115},     {0x02a4, 118},
        {0x0301, 115, 8},   {0x0302, 115, 31},  {0x0303, 123, 31},  {0x0306, 118, 12}, {0x030d, 130},
        {0x030f, 118},      {0x0312, 319},      {0x0314, 122},      {0x0317, 126, 4},  {0x0318, 142},
        {0x031a, 114, 16},  {0x03fd, 386},      {0x0401, 114},      {0x0402, 134, 28}, {0x0403, 118},
        {0x0404, 130},      {0x0405, 126},      {0x0406, 122},      {0x0701, 111},     {0x0702, 115, 5},
        {0x0703, 114, 11},  {0x0704, 162},      {0x0705, 111},      {0x0708, 115},     {0x0709, 164, 8},
        {0x070d, 114},      {0x070e, 118},      {0x070f, 126, 123}, {0x0710, 114, 12}, {0x0711, 119},
        {0x0712, 114, 7},   {0x0713, 114, 42},  {0x0714, 118},      {0x0715, 122},     {0x0808, 115, 4},
        {0x080e, 115, 346}, {0x091b, 118, 4},   {0x091c, 114, 4},   {0x091e, 114, 10}, {0x091f, 116},
        {0x0920, 114, 1},   {0x0921, 118},      {0x0922, 111},      {0x0923, 210},     {0x0924, 154, 8},
        {0x0a02, 119, 83},  {0x0a21, 114, 8},   {0x0a22, 114, 60},  {0x0a23, 114, 9},  {0x0a27, 114, 4},
        {0x0a2c, 166, 62},  {0x0a2d, 118, 62},  {0x1201, 111},      {0x1202, 114, 2},  {0x1204, 113},
        {0x1301, 112},      {0x1302, 119, 12},  {0x1303, 114, 13},  {0x1304, 126, 4},  {0x1305, 118},
        {0x1502, 115, 83},  {0x1503, 119},      {0x1602, 176, 119}, {0x1604, 114, 75}, {0x1605, 114},
        {0x1606, 118},      {0x1607, 118},      {0x1608, 223},      {0x1609, 218},     {0x160a, 130},
        {0x1610, 114, 119}, {0x1616, 162},      {0x1619, 118},      {0x1702, 118, 78}, {0x170c, 122, 114},
        {0x170d, 170},      {0x1712, 146, 12},  {0x1714, 171},      {0x1716, 114, 8},  {0x1802, 130, 4},
        {0x1803, 114},      {0x1804, 255},      {0x1806, 114, 16},  {0x1807, 154},     {0x1808, 118},
        {0x180a, 130},      {0x1906, 118},      {0x1915, 114, 108}, {0x1916, 114, 92}, {0x1917, 118, 200},
        {0x1918, 122},      {0x0253, 110},      {0x02a5, 114},      {0x02a6, 114},     {0x02a8, 114},
        {0x0315, 122},      {0x0316, 122},      {0x0319, 114},      {0x03ff, 110},     {0x091d, 110},
        {0x1203, 111},      {0x1501, 110},      {0x1601, 110},      {0x1603, 110},     {0x160b, 110},
        {0x160c, 114},      {0x160f, 110},      {0x1611, 110},      {0x1612, 114},     {0x1617, 114},
        {0x161a, 110},      {0x161b, 114, 119}, {0x161d, 114},      {0x1701, 110},     {0x1709, 110},
        {0x1711, 110},      {0x1715, 110},      {0x1801, 110},      {0x1805, 110},     {0x1809, 114},
        {0x180b, 110},      {0x1914, 110},
    };
    for (const auto& [value, size, perElement] : sizes) {
        // Worked through for 0x0808: 110 bytes of command and head, one byte and a four-byte count
        // make 115, and one id in the list makes 119. A field added, dropped or resized in a
        // message shows up here as a different total.
        EXPECT_EQ(std::ssize(blankBytes(value, false)), size) << std::hex << value;
        EXPECT_EQ(std::ssize(blankBytes(value, true)), size + perElement) << std::hex << value;
    }
}

TEST_F(Messages, EveryReplyDecodesWholeAndFailsWhenItIsShort) {
    // These three replies get bodies written by hand instead of blank ones. In 0x0802 the count of
    // 1 is followed by a mail of 476 bytes; in 0x070b and 0x1906 a length precedes the text and
    // must match it, 2 for "in" and 4 for "news".
    const std::map<int, std::string> irregular{{0x070b, packet(0x070b, i32(2) + "in")},
                                               {0x0802, packet(0x0802, "\1" + i32(1) + text("", 476))},
                                               {0x1906, packet(0x1906, i32(1) + i32(4) + "news")}};
    for (const ReplyRow& row : replyTable()) {
        const int value = row.command.value();
        const std::string body = irregular.contains(value) ? irregular.at(value) : blankBytes(value, true);
        const auto reply = row.create();
        // initStruct reads from behind the two command bytes. The reader works on a view, so body
        // has to outlive it.
        ByteReader in(std::string_view(body).substr(2));
        reply->initStruct(in);
        // Left-over bytes would mean that a reply reads less than its sender writes, which would
        // put every later packet of a bundle out of step.
        EXPECT_TRUE(in.rest().empty()) << row.className;
        // The same bytes take two routes, through NetData and through a message read directly, and
        // must give the same JSON. initStruct has to come before DoSerialize, which would
        // otherwise show a blank message.
        EXPECT_EQ(decode(body), CJsonSerialize::JsonValueToString(reply->DoSerialize())) << row.className;

        // Every proper prefix is tried, from the empty body to one byte short, so each field of
        // each reply is cut at every possible place. None may yield a partial result.
        for (size_t size = 0; size < body.size(); ++size) {
            ASSERT_EQ(decode(body.substr(0, size)), std::nullopt) << row.className << " cut to " << size;
        }
        log.clear();
    }
}

TEST_F(Messages, ACountBelowZeroIsNoneAndOneBeyondTheBytesFails) {
    // A negative count gives null rather than an empty array. The next line shows that elements
    // are unsigned bytes, as \xff comes out as 255 and not -1.
    EXPECT_THAT(decode(packet(0x0920, i32(-1))).value(), HasSubstr(R"("noticeInfo":null)"));
    EXPECT_THAT(decode(packet(0x0920, i32(2) + "A\xff")).value(), HasSubstr(R"("noticeInfo":[65,255])"));
    EXPECT_EQ(decode(packet(0x0920, i32(INT32_MAX) + "A")), std::nullopt);

    // The count promises 1000 mails of 476 bytes, but 1000 bytes hold two whole mails and 48 bytes
    // of a third. The bound allows nine release lines for each of those three, 27 in all; making
    // all the mails before reading would go far beyond it.
    EXPECT_EQ(decode(packet(0x0802, "\1" + i32(1000) + text("", 1000))), std::nullopt);
    EXPECT_LE(log.count("eraseerase1"), 3 * (1 + 8)) << "only the mails that the bytes reach into were made";
}

TEST_F(Messages, OnlyAHeadThatWasReadWholeIsStored) {
    const LuaCppGlobal& login = *LuaCppGlobal::getInstance();
    // One byte short of a whole head, so the key keeps its starting value of -1. The steps below
    // build on one another, as each expects the key that the last whole head left.
    EXPECT_FALSE(decode(packet(0x0215, "", head(11, 1)).substr(0, kFrameSize - 1)));
    EXPECT_EQ(login.getHashKey(), -1);
    // The head is complete but the fields of 0x0215 are missing. The decode fails, and the key is
    // stored all the same.
    EXPECT_FALSE(decode(packet(0x0215, "", head(12, 2))));
    EXPECT_EQ(login.getHashKey(), 12);
    // 0x025a has no head: its body is the two command bytes and one result byte. It must therefore
    // leave the stored key alone.
    EXPECT_EQ(decode(command(0x025a) + "\7"), "{\"btRet\":7}\n");
    EXPECT_EQ(login.getHashKey(), 12);
    EXPECT_EQ(decode(packet(0x0705, "\7", head(13, 3))), "{\"nErrorCode_tip\":7}\n");
    EXPECT_EQ(login.getHashKey(), 13);
    // The inner packet carries three of its eight field bytes, so the bundle fails. The values
    // that remain are those of the bundle's own head, 15 and 5, and not the inner 14 and 4.
    EXPECT_FALSE(decode(bundle({packet(0x0215, "cut", head(14, 4))}, head(15, 5))));
    EXPECT_EQ(login.getHashKey(), 15);
    EXPECT_EQ(login.getServerId(), 5);
}

TEST_F(Messages, TheIrregularRequestsWriteTheirOwnBytes) {
    std::string ids = "1";
    for (int i = 1; i < 100; ++i) ids += ",1";
    // One hundred ids are the most that this request writes: one byte, a four-byte count and 100
    // times four bytes make 405. With 101 ids the next line expects the error byte and a count of
    // zero, so the list is dropped whole and not shortened.
    EXPECT_EQ(encodeFields(0x0808, R"({"mailIDlist":[)" + ids + "]}").size(), 405U);
    EXPECT_EQ(encodeFields(0x0808, R"({"nErrorCode_tip":1,"mailIDlist":[1,)" + ids + "]}"), "\1" + i32(0));
    // BCountType goes out as one byte, so 300, which is 0x12c, keeps its low byte 0x2c.
    EXPECT_EQ(encodeFields(0x1301, R"({"BType":2,"BCountType":300})"), "\x02\x2c");
    // The count is zero although the JSON holds one element. 0x1906 below likewise writes a length
    // of zero and leaves its text out.
    EXPECT_EQ(encodeFields(0x1305, R"({"nErrorCode_tip":1,"generalsList":[{}]})"), i32(1) + i32(0));
    EXPECT_EQ(encodeFields(0x1906, R"({"nState":1,"state":"text"})"), i32(1) + i32(0));
}

TEST_F(Messages, ALongNoticeIsCutBeforeHalfACharacterAndTheBundleStaysInStep) {
    // kCheng is a two-byte character here, so it fills bytes 3999 and 4000. The expected text ends
    // after 3998, because the cut falls between those two bytes and the stranded first half goes
    // as well.
    const std::string notice = std::string(3998, 'n') + kCheng + "dropped";
    std::vector<DecodedPacket> packets;
    // The length in the packet covers the whole notice of 4007 bytes, more than is kept. The
    // second packet decodes properly only if the dropped bytes were still consumed.
    ASSERT_TRUE(NetData::getInstance()->initData(
        bundle({packet(0x1906, i32(0) + i32(std::ssize(notice)) + notice), packet(0x0705, "\7")}), packets));
    EXPECT_THAT(packets.at(0).json, HasSubstr('"' + std::string(3998, 'n') + '"'));
    EXPECT_EQ(packets.at(1).json, "{\"nErrorCode_tip\":7}\n");
}

TEST_F(Messages, HalfACharacterBeforeAnEscapeCannotEndTheString) {
    // JSON escapes a quote or a line break with a backslash, and in a double-byte encoding such as
    // GBK the byte 0x5C can be the second half of a character. After a lone \xD5 it would be
    // swallowed, and the quote behind it would end the string early. The packet still counts as
    // decoded, but its JSON is empty.
    for (const char* name : {"\xD5\",\"x\":\"", "\xD5\n", "\xD5"}) {
        EXPECT_EQ(decode(packet(0x0256, text(name, 48))), "") << name;
    }
}

TEST_F(Messages, DumpsAreUtf8AndStandOnTheirSideOfTheEncoding) {
    // The %n in the name must reach the log unchanged, which shows that field text is printed as
    // data and not used as a format.
    encodeFields(0x0264, R"({"szName":")" + kCheng + R"(%n","nErrorCode":3})");
    EXPECT_THAT(log.lines(), Contains("stCmdBase：：---> COMMOND = 0264 "));
    EXPECT_EQ(log.lines().back(), "============szName=誠%n,nErrorCode=3");

    log.clear();
    encodeFields(0x03fd, "{}");
    EXPECT_EQ(log.lines().front(), "0x03FD 客服端发送玩家设备信息 (C->S)(S->C)");
}

/// The lines that a message writes of its own: not those of the head, the login values, the dispatch or the releases.
std::vector<std::string> ownLines(const std::vector<std::string>& lines) {
    std::vector<std::string> own;
    for (const std::string& line : lines) {
        // This test has to come before the one for the shorter prefix "stHead::", which would drop
        // these lines too. A run of head lines becomes a single "<head>", even when dropped lines
        // lie between them, because the check looks at the last line that was kept.
        if (line.starts_with("stHead::-->")) {
            if (own.empty() || own.back() != "<head>") own.push_back("<head>");
        } else if (!line.starts_with("stHead::") && !line.starts_with("NetData") && !line.starts_with("bufferSize") &&
                   !line.starts_with("eraseerase") && !line.starts_with("getServerId") &&
                   !line.starts_with("setServerId") && line != "ConvertValue_convertChar") {
            own.push_back(line);
        }
    }
    return own;
}

TEST_F(Messages, DumpsWriteTheirLinesInOrder) {
    // The index is the position in the request table, not the command: 45 is 0x0803, as its dump
    // says. An empty list of lines states that the message logs nothing of its own, as for 5 and
    // 72.
    const struct {
        int index;
        std::string json;
        std::vector<std::string> lines;
    } dumps[] = {
        {5, R"({"chatsummaryVOitem":[{}]})", {}},
        {43, "{}", {"cmd:8, subCmd:1", "<head>"}},
        {45,
         R"({"dwMailID":4000000000})",
         {"=====SReadMailVO======", "stCmdBase：：---> COMMOND = 0803 ", "<head>", "读取邮件的ID dwMailID = 4000000000",
          "==========邮件系统=========="}},
        {46,
         R"({"dwMailID":7,"nErrorCode_tip":2})",
         {"=====SGetMailItemVO======", "dwMailID = 7", "nErrorCode_tip = 2", "====0x0807 SGetMailItemVO======="}},
        {47,
         R"({"nErrorCode_tip":1,"mailIDlist":[3,4000000000]})",
         {"=====SDelMailVO======", "stCmdBase：：---> COMMOND = 0808 ", "删除邮件 结果  = 1", "--------邮件列表ID：3",
          "--------邮件列表ID：4000000000", "==========邮件系统=========="}},
        {36,
         R"({"szFindName":")" + kCheng +
             R"(","nErrorCode":5,"info":[{"dwOnlyID":9,"nFaceID":2,"szName":"a","boOnline":true,"boFriend":1,"nLevel":30}]})",
         {"=====搜索好友((C->S)(S->C) RSearchFriendListVO======", "szFindName     = 誠", "nErrorCode     = 5 ",
          "=====好友搜索，推荐结构信息结构======", "   szName             = a", "   nOnlyI           = 9",
          "   nFaceID            = 2", "   boOnline   = 1", "   boFriend   = 1", "   nLevel      = 30",
          "==========社交==========", "==========社交=========="}},
        {35,
         "{}",
         {"=====推荐好友(C->S)(S->C) RRecommendFriendListVO======", "nErrorCode     = 0 ", "==========社交=========="}},
        // The dumps print ids with %d, as the server team reads them.
        {37,
         R"({"btType":1,"dwAddId":4294967295})",
         {"=====添加好友信息(C->S) SAddFriendVO======", "btType     = 1 ", "dwAddId     = -1 ",
          "==========社交=========="}},
        {38,
         R"({"btType":2,"dwOnlyId":6})",
         {"=====删除好友信息(C->S) SDelFriendVO======", "btType     = 2 ", "dwDeleteId     = 6 ",
          "==========社交=========="}},
        {48,
         R"({"nErrorCode":1,"nOnlyID":-2})",
         {"===== 0x0A24 赠送给一个玩家体力======", "nErrorCode     = 1 ", "nOnlyID     = -2 ",
          "==========社交=========="}},
        {49,
         R"({"info":[{"nOnlyID":4294967295,"nTime":3000000000}]})",
         {"=====获取和返回当前所有赠送体力的信息 RAllFriendGiveIDListVO======",
          "=====好友id（向玩家赠送体力的好友 对象）结构======", "   nOnlyID             = 4294967295",
          "   nTime             = 3000000000", "==========社交==========", "==========社交=========="}},
        {50,
         R"({"nErrorCode":1,"nOnlyID":-2,"nTime":3,"boSend":true,"nGiveCount":4})",
         {"===== 0x0A25 收取玩家体力======", "nErrorCode     = 1 ", "nOnlyID     = -2 ", "nTime     = 3 ",
          "boSend     = 1 ", "nGiveCount     = 4 ", "==========社交=========="}},
        {60,
         R"({"nStep":3,"info":[1,2]})",
         {"send length 2", "newbie guide", "nStage:3", "info: have done:1", "info: have done:2"}},
        {44,
         R"({"btType":1,"nQuestId":2,"nErrorCode_tip":3})",
         {"  0x091F 发送领取活动奖励物品请求(C->S)", "stCmdBase：：---> COMMOND = 091f ",
          " \tbtType:1, nQuestId:2, nErrorCode_tip:3", "  0x091F 领取奖励物品(C->S)(S->C)  END"}},
        {58,
         R"({"nSignInState":1,"nSignInCount":2})",
         {"  0x0921 签到入口返回(C->S)(S->C)", "stCmdBase：：---> COMMOND = 0921 ", " \tnSignInState:1, nSignInCount:2",
          "  0x0921 签到入口返回(C->S)(S->C)  END"}},
        {59,
         R"({"nErrorCode_tip":4})",
         {"  0x0922 每日签到(C->S)(S->C)", "stCmdBase：：---> COMMOND = 0922 ", " \tnErrorCode_tip:4",
          "  0x0922 每日签到(C->S)(S->C)  END"}},
        {41,
         R"({"BType":2,"BCountType":300})",
         {"=====SMilitaryOfficeInfo=====", "BType  = 2", "nCount = 300", "======SMilitaryOfficeInfo END ==========="}},
        {42,
         R"({"generalsinfoListVO":[{"BType":1,"remainCount":2,"remaintime":"-5"}]})",
         {" count:1", " 1303", "------1良将2神将3宝物:1", "------免费抽将的剩余次数:2", "------免费抽将下次时间:-5"}},
        {65, "{}", {"stCmdBase：：---> COMMOND = 1601 ", "<head>"}},
        {69, "{}", {"stCmdBase：：---> COMMOND = 1609 ", "<head>"}},
        {72, R"({"nAddNum":1})", {}},
        {100,
         R"({"nErrorCode_tip":1,"nActiveBigID":2,"nSubID":3})",
         {"=================RDoneWonderfulActivity===================", "nErrorCode_tip = 1", "nActiveBigID = 2",
          "nSubID = 3", "===============0x1918 RDoneWonderfulActivity (S->C)(C->S) END========="}},
    };
    for (const auto& [index, json, lines] : dumps) {
        // Clearing first keeps the lines of the previous row out of the comparison, which is exact
        // in content, number and order.
        log.clear();
        ASSERT_TRUE(findRequest(index)->encode(json)) << index;
        EXPECT_EQ(ownLines(log.lines()), lines) << index;
    }
}

TEST_F(Messages, RepliesLogWhatTheyRead) {
    // A reward is three four-byte numbers, and the 0x1916 element always carries six of them
    // without a count. Four numbers, 72 bytes of rewards and a last number make the 92 bytes per
    // element in the size table.
    const std::string reward = i32(1) + i32(2) + i32(3);
    std::string rewards;
    for (int i = 0; i < 6; ++i) rewards += reward;
    const struct {
        std::string body;
        std::vector<std::string> lines;
    } replies[] = {
        {packet(0x0802, std::string(1, '\0') + i32(-3)), {" email count = -3"}},
        {packet(0x0920, i32(2) + "A\xff"), {"-------2"}},
        {packet(0x1906, i32(0) + i32(6) + kCheng + "news"), {"state 啊啊: 誠news"}},
        {packet(0x1916, i32(1) + i32(7) + i32(0) + i32(0) + i32(0) + rewards + i32(0)),
         {"length:count", "nActiveBigID:7", "nType:1;nID:2;nCount:3", "nType:1;nID:2;nCount:3",
          "nType:1;nID:2;nCount:3", "nType:1;nID:2;nCount:3", "nType:1;nID:2;nCount:3", "nType:1;nID:2;nCount:3"}},
    };
    for (const auto& [body, lines] : replies) {
        log.clear();
        // Adding zero turns each char into an int, so the stream prints the command bytes as hex
        // numbers and not as characters.
        ASSERT_TRUE(decode(body)) << std::hex << body[0] + 0 << body[1] + 0;
        EXPECT_EQ(ownLines(log.lines()), lines);
    }
}

/// Whether the lines hold the expected ones in this order, with others between them.
bool holdInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    auto line = lines.begin();
    for (const std::string& each : expected) {
        line = std::find(line, lines.end(), each);
        if (line == lines.end()) return false;
        // Stepping past the match means that a line expected twice has to occur twice. An empty
        // list of expected lines always holds.
        ++line;
    }
    return true;
}

TEST_F(Messages, ReadersAndTheMoneyTreeLogWhatTheyHandle) {
    // The readers log the fields in the reverse of the order given in this JSON, 4 down to 1,
    // before the dump starts. This test uses holdInOrder because ownLines would drop the
    // ConvertValue_convertChar lines checked below.
    ASSERT_TRUE(encodeFields(0x0405, R"({"nBuyCount":1,"nMaxBuyCount":2,"nNeedZhuGold":3,"nAddGold":4})").size());
    EXPECT_TRUE(holdInOrder(log.lines(), {"....&&&&&&.:4", "...&&&&.....:3", "....&&&&....:2", "..&&&&......:1",
                                          "=============SMoneyTree=============", "增加的银币 nAddGold :4"}));

    // Bodies that start with command() have no head: 0x012d is 2 + 145 + 4 = 151 bytes, the size
    // listed above. Those made with packet() carry one.
    const struct {
        std::string body;
        std::vector<std::string> lines;
    } replies[] = {
        {command(0x0104) + text("", 24) + i32(0), {" iCount = 0"}},
        {command(0x012d) + text("", 145) + i32(77), {"RCreateCharacterVO::--> dwUserOnlyId = 77"}},
        {packet(0x0303, "\2" + i32(0) + i32(0) + i32(0)), {"items count = 0"}},
        {packet(0x0317, i32(1) + i64(2) + i32(2) + i32(-7) + i32(8)),
         {"add value:-7", "add value:8", "ConvertValue_convertChar"}},
        {packet(0x03fe, i32(-5)), {" nErrorCode_tip = -5"}},
    };
    for (const auto& [body, lines] : replies) {
        log.clear();
        EXPECT_TRUE(decode(body)) << lines.front();
        EXPECT_TRUE(holdInOrder(log.lines(), lines)) << lines.front();
    }

    log.clear();
    // The body holds three 64-bit numbers among four 32-bit ones, and just the 64-bit ones may
    // cause a conversion line.
    EXPECT_TRUE(decode(packet(0x0238, i32(0) + i64(1) + i64(2) + i64(3) + i32(0) + i32(0) + i32(0))));
    EXPECT_EQ(log.count("ConvertValue_convertChar"), 3) << "one line for each 64-bit number written";
}

TEST_F(Messages, NoDumpShowsTheHashKey) {
    // The key must be set before the loop so that each head has it to show. The log is not cleared
    // in between, so the line that the setter itself may write is held to the same rule.
    LuaCppGlobal::getInstance()->setHashKey(123456789);
    for (const RequestRow& row : requestTable()) EXPECT_TRUE(row.encode("{}")) << row.className;
    EXPECT_EQ(log.count("123456789"), 0);
}

TEST_F(Messages, AnIdHasTheSignOfItsRegistration) {
    // The same four bytes are a whisper's id, a mail's id, a gift's giver and a deleted friend.
    const std::string allOnes = i32(-1);
    const std::string zero(1, '\0');
    // The four id bytes FF FF FF FF read as -1 or as 4294967295, depending on how each message
    // registers the field. The scripts see that difference, so changing a field's type changes the
    // JSON even though the bytes stay the same.
    EXPECT_THAT(decode(packet(0x080e, zero + i32(1) + allOnes + text("", 342))).value(), HasSubstr(R"("dwMailID":-1)"));
    EXPECT_THAT(decode(packet(0x0802, zero + i32(1) + allOnes + text("", 472))).value(),
                HasSubstr(R"("dwMailID":4294967295)"));
    EXPECT_THAT(decode(packet(0x0a24, i32(0) + allOnes)).value(), HasSubstr(R"("nOnlyID":-1)"));
    EXPECT_THAT(decode(packet(0x0a21, i32(1) + allOnes + i32(0))).value(), HasSubstr(R"("nOnlyID":4294967295)"));
    EXPECT_THAT(decode(packet(0x0a0b, zero + allOnes + text("", 3))).value(), HasSubstr(R"("dwOnlyId":4294967295)"));

    // Writing mirrors reading: the unsigned 4294967295 and the signed -1 become the same four
    // bytes. The signed field refuses 4294967295, which lies above the int32 maximum of
    // 2147483647, instead of wrapping it.
    EXPECT_EQ(encodeFields(0x0a04, R"({"btType":1,"dwAddId":4294967295})"), "\1" + allOnes);
    EXPECT_EQ(encodeFields(0x0a24, R"({"nOnlyID":-1})"), i32(0) + allOnes);
    EXPECT_FALSE(requestOf(0x0a24)->encode(R"({"nOnlyID":4294967295})")) << "a signed id refuses what it cannot hold";
}

TEST_F(Messages, EachIndexSendsTheCommandThatTheScriptsKnowItBy) {
    // The position in this list is the index that callers pass to findRequest. A row inserted or
    // removed in the middle of the table shifts every later index, so new requests belong at the
    // end, with the counts and the bound 104 raised to match.
    const int commands[] = {
        0x0103, 0x0105, 0x03ff, 0x0303, 0x0312, 0x080e, 0x080f, 0x091d, 0x0a0d, 0x080d, 0x0701, 0x0704, 0x1501,
        0x1503, 0x1201, 0x070d, 0x0708, 0x0239, 0x030d, 0x0a01, 0x0314, 0x0315, 0x0316, 0x0317, 0x0318, 0x0319,
        0x0257, 0x0258, 0x0253, 0x0703, 0x0711, 0x0405, 0x0406, 0x012c, 0x070e, 0x0a2d, 0x0a2c, 0x0a04, 0x0a05,
        0x0713, 0x030f, 0x1301, 0x1303, 0x0801, 0x091f, 0x0803, 0x0807, 0x0808, 0x0a24, 0x0a21, 0x0a25, 0x0306,
        0x1203, 0x0401, 0x0710, 0x0403, 0x0404, 0x0214, 0x0921, 0x0922, 0x091b, 0x0266, 0x0264, 0x1616, 0x02a2,
        0x1601, 0x161a, 0x1603, 0x160f, 0x1609, 0x0714, 0x160b, 0x1605, 0x1611, 0x1619, 0x0715, 0x1701, 0x1703,
        0x1705, 0x1707, 0x1709, 0x170b, 0x170d, 0x170f, 0x1711, 0x1801, 0x1803, 0x1805, 0x1807, 0x1809, 0x180b,
        0x1607, 0x0267, 0x02a6, 0x1713, 0x0923, 0x1304, 0x1305, 0x1906, 0x1914, 0x1918, 0x03fd, 0x1715, 0x1717,
    };
    // Stops the test when the lengths differ, since the loop uses the result of findRequest
    // without testing it for null.
    ASSERT_EQ(std::size(commands), requestTable().size());
    for (int index = 0; index < std::ssize(commands); ++index) {
        const std::optional<ByteBuffer> bytes = findRequest(index)->encode("{}");
        ASSERT_TRUE(bytes) << index;
        EXPECT_EQ(bytes->bytes().substr(0, 2), command(commands[index])) << index;
    }
    EXPECT_EQ(findRequest(-1), nullptr);
    EXPECT_EQ(findRequest(104), nullptr);
}

TEST_F(Messages, EachRequestHasItsFailureLine) {
    // The log is not cleared between these three, so ElementsAre checks that each failure adds
    // exactly one error line, in the order of the calls. Index 0 has a line without a class name;
    // the other two begin with a space.
    for (const int index : {0, 3, 4}) EXPECT_FALSE(findRequest(index)->encode("{"));
    EXPECT_THAT(log.errors(), ElementsAre("json反序列化错误...", " RAllItemsInfojson  -  Deserialization ERROR...",
                                          "RSFormationInfo json  -  Deserialization ERROR..."));

    // The rows whose line does not follow the class name, as the server team's log readers know them.
    const std::map<int, std::string> ownLines{
        {1, "json反序列化错误..."},
        {2, "json反序列化错误..."},
        {15, " RMopUpTimesData  -  Deserialization ERROR..."},
        {43, "ESGetMailListVO json  -  Deserialization ERROR..."},
        {46, "ESGetMailItemVO json  -  Deserialization ERROR..."},
        {47, "ESDelMailVO json  -  Deserialization ERROR..."},
        {65, "ESstLoadAreanPanel json  -  Deserialization ERROR..."},
        {66, "ESstUpdataAreanChallengeInfo json  -  Deserialization ERROR..."},
        {68, "ESstAreanGetRankInfo json  -  Deserialization ERROR..."},
        {69, "ESstAreanStartChallengeInfo json  -  Deserialization ERROR..."},
        {72, "ESstAreanAddChallengeNum json  -  Deserialization ERROR..."},
        {74, "ESstGetFightPlayerBackInfoFromClientVO json  -  Deserialization ERROR..."},
        {76, "ESstLoadWeaponUI json  -  Deserialization ERROR..."},
        {77, "ESreqProduceWeapon json  -  Deserialization ERROR..."},
        {78, "ESreqCancelProduceWeapon json  -  Deserialization ERROR..."},
        {91, "stAreanLookChallengePlayerInfo json  -  Deserialization ERROR..."},
        {100, "SRDoneWonderfulActivity json  -  Deserialization ERROR..."},
    };
    for (const auto& [index, line] : ownLines) {
        log.clear();
        // An unfinished array fails in the parser, before any field is looked at, so the same
        // input serves every row.
        EXPECT_FALSE(findRequest(index)->encode("[1,"));
        EXPECT_THAT(log.errors(), ElementsAre(line)) << index;
    }
}

}  // namespace
