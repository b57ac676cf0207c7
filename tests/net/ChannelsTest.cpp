/*
 * Drives the two request channels from Lua against a loopback server and checks the bytes sent,
 * the answers heard and the lines logged. The script's send() uses the binary channel and
 * sendRaw() the JSON channel; the name of a request is its URL path. A test queues replies with
 * answer() or binds them to paths, lets the script send, and calls hear(), which steps the game
 * until the listeners have noted enough answers. A failed exchange can leave its request at the
 * front of its channel, so what follows depends on whether the test repeats, clears or sends
 * again.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>
#include <lua.hpp>
#include <zlib.h>

#include "NetUtils/NormalRequest.h"
#include "Wire.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptHost.h"
#include "message/FightInput.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"

namespace {

using namespace wire;
using support::LoopbackServer;
using testing::AnyOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// A small reply that decodes: a frame of 110 bytes and one 64-bit value, 118 bytes in all.
const std::string kTimeReply = packet(0x0215, i64(1));

LoopbackServer::Reply echo(const LoopbackServer::Request& request) {
    return {200, request.body};
}

// For zlib, 16 added to the window bits asks for a gzip wrapper. The plain value gives the zlib
// wrapper, which is what HTTP calls deflate.
constexpr int kGzip = 16 + MAX_WBITS;
constexpr int kDeflate = MAX_WBITS;

/// A reply body as a server sends it with this encoding ("gzip" or "deflate"), of the pieces that `next` gives until
/// it gives an empty one.
LoopbackServer::Reply compressed(const std::function<std::string_view()>& next, const std::string& encoding) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, encoding == "gzip" ? kGzip : kDeflate, MAX_MEM_LEVEL,
                 Z_DEFAULT_STRATEGY);
    std::string out;
    std::array<char, 1 << 16> piece{};
    // The round with the empty piece runs with Z_FINISH and is the last. It cannot be left out,
    // since deflate holds back data and the trailer until then.
    for (int flush = Z_NO_FLUSH; flush != Z_FINISH;) {
        const std::string_view in = next();
        flush = in.empty() ? Z_FINISH : Z_NO_FLUSH;
        // deflate does not write to its input, so the cast is harmless. The bytes must stay valid
        // until the inner loop ends.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        stream.avail_in = static_cast<uInt>(in.size());
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(piece.data());
            stream.avail_out = piece.size();
            deflate(&stream, flush);
            out.append(piece.data(), piece.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return {.body = out, .headers = {{"Content-Encoding", encoding}}};
}

LoopbackServer::Reply compressed(const std::string& body, const std::string& encoding) {
    bool given = false;
    // exchange returns the old flag: the first call gives the body, the second the empty piece
    // that ends the stream.
    return compressed([&] { return std::exchange(given, true) ? std::string_view() : body; }, encoding);
}

/// `count` bytes `byte`, made piece by piece: the largest replies are tens of megabytes before they are compressed,
/// and a test program runs beside many others.
LoopbackServer::Reply compressed(size_t count, char byte, const std::string& encoding) {
    const std::string piece(1 << 16, byte);
    return compressed(
        [&] {
            // The last piece is cut to what is left: 70,000 bytes come as 65,536, then 4,464, then
            // an empty piece.
            const size_t size = std::min(count, piece.size());
            count -= size;
            return std::string_view(piece).substr(0, size);
        },
        encoding);
}

/// A script that names each request in its URL and notes every answer in `heard`, as "a ok 0215" or "a failed 500".
class Channels : public testing::Test {
protected:
    Channels() {
        game.run("server = '" + server.url("/") + "'");
        // Leaves two globals for the tests: data, the last reply as the script got it, and json,
        // the content of the last packet in it. Each entry of a decoded reply is a table with one
        // key, the command in hex, so next(entry) gives the name for heard and the JSON together.
        // An action in after is removed before it runs, so it happens once even when it causes
        // another answer to the same name.
        game.run(R"(
            TIME, CHAT, BATTLE_END = 57, 17, 16
            heard, after = {}, {}
            local function listener(name, outcome)
                return function(reply)
                    data = reply.data
                    local text = type(data) ~= "table" and data or nil
                    -- A long text is heard by its first bytes and its length, and not copied whole twice more.
                    if type(text) == "string" and #text > 1000 then text = text:sub(1, 8) .. "... " .. #text end
                    local words = {name, outcome, text}
                    for _, entry in ipairs(type(data) == "table" and data or {}) do
                        words[#words + 1], json = next(entry)
                    end
                    heard[#heard + 1] = table.concat(words, " ")
                    local action = after[name]
                    after[name] = nil
                    if action then action() end
                end
            end
            function send(name, index, text)
                return CJsonParse:sendGameData(index or TIME, text or "{}", server .. name,
                                               listener(name, "ok"), listener(name, "failed"))
            end
            function sendRaw(name, text)
                return CJsonParse:sendJsonData(text, server .. name, listener(name, "ok"), listener(name, "failed"))
            end)");
    }

    // Queued replies go to requests in the order of arrival, so each failed attempt uses one up.
    void answer(const std::string& body, int status = 200) { server.enqueue({status, body}); }

    /// The next answers that the script hears of.
    std::string hear(int count = 1) {
        // Waits for at least this many answers but takes all that are there, then empties the list
        // so that the next call counts from zero.
        EXPECT_TRUE(game.stepUntil("#heard >= " + std::to_string(count)));
        std::string answers = game.text("table.concat(heard, ', ')");
        game.run("heard = {}");
        return answers;
    }

    /// Sends a request and gives its bytes.
    std::string bytesOf(const std::string& sendArguments, const std::string& reply = kTimeReply) {
        // The reply has to be queued before the request goes out.
        answer(reply);
        game.run("send('a', " + sendArguments + ")");
        EXPECT_THAT(hear(), HasSubstr("a ok"));
        // A failed expectation in hear() does not end the function, so the list may still be empty
        // here.
        return server.requests().empty() ? "" : server.requests().back().body;
    }

    /// The names of the requests that reached the server, in order.
    std::string posted() const {
        std::string names;
        for (const auto& request : server.requests()) names += request.path.substr(1);
        return names;
    }

    /// How many script functions native code still refers to.
    static int functionsHeld() {
        engine::ScriptHost& host = *engine::ScriptHost::getInstance();
        // References count up through the process: every one made so far lies below a new one.
        lua_getglobal(host.state(), "print");
        const int newest = host.addFunction(host.state(), -1);
        lua_pop(host.state(), 1);
        host.removeFunction(newest);
        int held = 0;
        for (int reference = 1; reference < newest; ++reference) {
            host.pushFunction(host.state(), reference);
            // A reference that was removed pushes something other than a function and adds 0.
            // Either way one value is popped, which keeps the Lua stack level.
            held += lua_isfunction(host.state(), -1);
            lua_pop(host.state(), 1);
        }
        return held;
    }

    /// The lines of the transport, the channels and the receive dispatch since the last call, in order.
    std::vector<std::string> exchangeLog() {
        std::vector<std::string> lines;
        for (const std::string& line : log.lines()) {
            for (const char* prefix : {"@@HTTP@@", "JsonRequest", "NetData::", "bufferSize", "联合包"}) {
                // No prefix here is the start of another, so a line is taken at most once.
                if (line.starts_with(prefix)) lines.push_back(line);
            }
        }
        // Clears the whole capture, not just the lines returned; a later search of the log sees
        // only what came after.
        log.clear();
        return lines;
    }

    // The count covers all requests since the server started. A failed assertion leaves only this
    // helper, and the test goes on.
    void awaitPosts(size_t count) {
        ASSERT_TRUE(game.stepUntil([&] { return server.requests().size() >= count; }));
    }

    // Members are destroyed in reverse order, so the server outlives the game that talks to it.
    LoopbackServer server;
    support::Game game;
    support::LogCapture log;
};

TEST_F(Channels, TheLoginTravelsWithoutAHeadAndStaysOutOfTheLog) {
    const std::string character = text("\xD5\xC5", 48) + i32(7) + text("", 42);
    // Besides the name and the level 7, the character is zeros.
    const std::string request =
        bytesOf(R"(EstUserLogin, '{"ip_type":1,"fclientver":300,"szAccount":"me","szPassMd5Str":"d1gest"}')",
                command(0x0104) + text("", 24) + i32(1) + character);

    // The first field follows the command directly, with no head between them. ip_type takes one
    // byte and fclientver four; each text fills a fixed width, and keys that the JSON leaves out
    // travel as zeros at full width.
    EXPECT_EQ(request, command(0x0103) + i32(0) + "\1" + i32(300) + text("me", 48) + text("", 8 + 48) +
                           text("d1gest", 48) + text("", 48));
    game.run("player = require('cjson').decode(json).stPlayerInfo[1]");
    EXPECT_EQ(game.text("player.szName .. player.nlevel .. #player.lastloginip"), "张74");
    // Counted after the whole exchange, so it covers both the request and the reply.
    EXPECT_EQ(log.count("d1gest"), 0);
}

TEST_F(Channels, TheHeadCarriesTheLoginAndTheServersLatestKey) {
    game.run(R"(login = LuaCppGlobal:getInstance()
                login:setAccount(("a"):rep(60))
                login:setPlayerName(("誠"):rep(24))
                login:setOnlyId(4000000000))");
    std::string name;
    // Twenty-four characters of two bytes would fill all 48, but the last byte must be zero.
    // Cutting at 47 would split the last character, so 23 go out. The account is cut from 60 to 47
    // in the same way.
    for (int i = 0; i < 23; ++i) name += kCheng;
    const std::string names = text(std::string(47, 'a'), 48) + text(name, 48) + i32(4000000000);

    // No reply has come yet, so the head carries the key -1 and the server 0, and the head in the
    // script's own JSON changes nothing. The reply to this request then supplies both values for
    // the next one.
    EXPECT_EQ(bytesOf(R"(TIME, '{"head":{"serverID":9}}')", packet(0x0215, i64(1), head(-123456789, 5))),
              command(0x0214) + names + i32(-1) + i32(0));
    EXPECT_EQ(game.number("login:getHashKey()"), -123456789);
    // The key is signed for the script's getter and unsigned in the JSON: 4294967296 - 123456789 =
    // 4171510507. The log is searched for both spellings below.
    EXPECT_THAT(game.text("json"), HasSubstr(R"("dwHashKey":4171510507)"));
    EXPECT_EQ(bytesOf("TIME"), command(0x0214) + names + i32(-123456789) + i32(5));
    EXPECT_EQ(log.count("123456789") + log.count("4171510507"), 0);

    game.run("login:setAccount('a' .. ('关'):rep(16))");
    std::string account = "a";
    for (int i = 0; i < 15; ++i) account += "关";
    // The account goes out in UTF-8, where 关 takes three bytes: 1 + 15 * 3 = 46.
    EXPECT_EQ(bytesOf("TIME").substr(2, 48), text(account, 48)) << "47 bytes would end inside the sixteenth character";
}

TEST_F(Channels, PostOneRequestAtATimeInOrder) {
    server.setHandler([](const auto&) { return LoopbackServer::Reply{200, kTimeReply}; });
    server.hold();
    // repeatNet is called while a is in flight and must not post it twice. The d that a's listener
    // sends has to queue behind b and c, which were there first.
    game.run("send('a') send('b') send('c') CJsonParse:repeatNet() after.a = function() send('d') end");
    awaitPosts(1);
    // The other channel does not wait, and by the time its request arrives a second one of this channel would have.
    game.run("sendRaw('x', '')");
    awaitPosts(2);
    EXPECT_EQ(posted(), "ax");

    server.release();
    ASSERT_TRUE(game.stepUntil("#heard == 5"));
    EXPECT_EQ(posted(), "axbcd");
    // Every listener, heard or not, must be released once its request is done.
    EXPECT_EQ(functionsHeld(), 0);
}

TEST_F(Channels, AFailedRequestStaysAtTheFront) {
    // Two bad statuses with a good body, then six bodies that fail under status 200: empty, an
    // unknown command, content too short, a bundle with the value 0, a bundle whose second packet
    // is unknown, and a bundle with a stray byte at its end. One bad packet fails the whole
    // bundle.
    const std::pair<int, std::string> failures[] = {
        {500, kTimeReply},
        {302, kTimeReply},
        {200, ""},
        {200, packet(0x0999)},
        {200, packet(0x0215, "short")},
        {200, packet(0x1401, i32(0))},
        {200, bundle({kTimeReply, command(0x0999)})},
        {200, bundle({kTimeReply}) + "\1"},
    };
    for (const auto& [status, body] : failures) {
        answer(body, status);
        // Only the first round sends a new request; the others repeat the one that is still
        // waiting.
        game.run(posted().empty() ? "send('a')" : "CJsonParse:repeatNet()");
        EXPECT_EQ(hear(), "a failed " + std::to_string(status));
    }

    answer(kTimeReply);
    answer(kTimeReply);
    // A new request also sets the waiting one going: a is posted for the ninth time, succeeds, and
    // lets b follow.
    game.run("send('b')");
    EXPECT_EQ(hear(2), "a ok 0215, b ok 0215");
    ASSERT_EQ(posted(), "aaaaaaaaab");
    // The repeat carries the same bytes as the first attempt.
    EXPECT_EQ(server.requests()[0].body, server.requests()[8].body);
}

TEST_F(Channels, AFailureFunctionMayRepeatOrClear) {
    answer("", 500);
    answer(kTimeReply);
    // The listener runs while its own request is being finished, so repeatNet must find that
    // request still at the front.
    game.run("after.a = function() CJsonParse:repeatNet() end send('a')");
    EXPECT_EQ(hear(2), "a failed 500, a ok 0215");

    answer(kTimeReply);
    // Only b gets the refusing address; server is restored in the same chunk, so the later
    // requests reach the real one.
    game.run("local up = server server = '" + LoopbackServer::refusingUrl() + "' send('b') server = up");
    // c waits behind b and is dropped with it before it is posted. Collecting garbage inside the
    // callback would expose a running function that had been freed by the clear.
    game.run("send('c') after.b = function() CJsonParse:clearPacketList() collectgarbage() send('d') end");
    EXPECT_EQ(hear(2), "b failed 0, d ok 0215");
    EXPECT_EQ(functionsHeld(), 0);
}

TEST_F(Channels, ClearingDropsRepliesInFlightAndLeavesTheJsonRequestWaiting) {
    server.serve("/a", packet(0x0215, i64(1), head(77)));
    server.serve("/c", command(0x025a) + "\1");
    server.setHandler(echo);
    server.hold();
    game.run("send('a') send('b') sendRaw('x', 'not JSON: 誠')");
    awaitPosts(2);
    game.run("CJsonParse:clearPacketList()");
    // The two left are the success and failure functions of x, which the clear does not touch.
    EXPECT_EQ(functionsHeld(), 2);

    server.release();
    game.run("send('c')");
    EXPECT_EQ(hear(), "c ok 025a");
    game.run("sendRaw('y', 'next')");
    EXPECT_EQ(hear(2), "x ok not JSON: 誠, y ok next");
    // The reply to a carried the key 77. It came after the clear, so even its head was ignored and
    // the key is still -1.
    EXPECT_EQ(game.number("LuaCppGlobal:getInstance():getHashKey()"), -1);
}

TEST_F(Channels, ABundleGivesItsPacketsInOrderAndItsHeadWins) {
    const std::string currency = packet(0x0249, i32(1) + i32(2), head(1, 1));
    // A packet size of 0 ends the bundle, and the text behind it is not read. The currency packet
    // comes twice and must be heard twice. Its own head names server 1, but the bundle's head
    // names 9, and 9 is what stays stored.
    answer(bundle({currency, packet(0x0256, text("\xff", 48)), currency}, head(2, 9)) + i32(0) + "ignored");
    game.run("send('a')");
    EXPECT_EQ(hear(), "a ok 0249 0256 0249");
    EXPECT_THAT(game.text("data[1]['0249']"), HasSubstr(R"({"gold":1,"head":{"dwHashKey":1,)"));
    // A packet whose text cannot be converted comes as an empty text in its place; it does not
    // fail the bundle.
    EXPECT_EQ(game.text("data[2]['0256']"), "") << "not valid GBK";
    EXPECT_EQ(game.number("LuaCppGlobal:getInstance():getServerId()"), 9);

    // A size of -1 is reported as the status of the failure. This failure does not keep the
    // request: c follows without a repeat, and b is not posted again.
    answer(bundle({}) + i32(-1));
    answer(kTimeReply);
    game.run("send('b') send('c')");
    EXPECT_EQ(hear(2), "b failed -1, c ok 0215");
}

TEST_F(Channels, OnlyAGoodCombatReadinessReplyReplacesTheBattleInput) {
    // The three bytes go to static_fightDataByte, zero byte included, and the JSON for the script
    // holds only a head.
    bytesOf("TIME", packet(0x070b, i32(3) + std::string("a\0\xff", 3)));
    EXPECT_TRUE(game.holds(R"(json:match('^{"head":%b{}}\n$'))"));
    // Only three bytes follow each count, so -1, 4 and INT32_MAX are all refused. The array must
    // then still hold the bytes of the good reply.
    for (const int count : {-1, 4, INT32_MAX}) {
        answer(packet(0x070b, i32(count) + "bad"));
        // The failed request of the round before would otherwise go first and take this round's
        // reply.
        game.run("CJsonParse:clearPacketList() send('b')");
        EXPECT_EQ(hear(), "b failed 200");
    }
    EXPECT_THAT(static_fightDataByte, ElementsAre('a', 0, 255));

    game.run("CJsonParse:clearPacketList()");
    // A count of 0 is valid and empties the stored input.
    bytesOf("TIME", packet(0x070b, i32(0)));
    EXPECT_EQ(static_fightDataByteLength(), 0);
}

TEST_F(Channels, ACharacterThatEndsInABackslashSurvivesBothWays) {
    server.setHandler(echo);
    // In GBK the second byte of 誠 has the value of a backslash. Code that looked for JSON escapes
    // byte by byte would join it with the quote or backslash that follows. The echo sends the same
    // bytes back through the decoder.
    game.run(R"(send('a', CHAT, [[{"szChatMsg":"誠\"誠\\誠"}]]))");
    EXPECT_EQ(hear(), "a ok 0239");
    EXPECT_THAT(server.requests().at(0).body, HasSubstr(kCheng + '"' + kCheng + '\\' + kCheng + '\0'));
    EXPECT_EQ(game.text("require('cjson').decode(json).szChatMsg"), R"(誠"誠\誠)");
}

TEST_F(Channels, TheLogFollowsEachExchange) {
    const std::string ok = "@@HTTP@@ Net Error :  HTTP Status Code: 200, tag = POST httpPostRequest";
    // The logged numbers follow from the reply: 118 is the 110-byte frame plus 8, and the command
    // 0x0215 has the bytes 2 and 21, so 2 * 256 + 21 = 533. Likewise 0x0999 gives 9, 153 and 2457.
    const std::vector<std::string> timeReply = {
        ok,
        "@@HTTP@@ receive headCMD: 02 15 =>>>>>>>>>>>>>>>>>>>>> length:118",
        "NetData::initData =====>>> GetData headCMD = 0215",
        "bufferSize: 118",
        "NetData::initStruct----> parse single packet = 0215, 2, 21, cmd_value:533",
    };
    const std::vector<std::pair<std::string, std::vector<std::string>>> exchanges = {
        {"a failed 200",
         {ok, "@@HTTP@@ receive headCMD: 09 99 =>>>>>>>>>>>>>>>>>>>>> length:110",
          "NetData::initData =====>>> GetData headCMD = 0999", "bufferSize: 110",
          "NetData::initStruct----> parse single packet = 0999, 9, 153, cmd_value:2457",
          "NetData::initData -- 2457 -- initStruct failed"}},
        {"a failed 200",
         {ok, "@@HTTP@@ receive headCMD: 14 01 =>>>>>>>>>>>>>>>>>>>>> length:114",
          "NetData::initData =====>>> GetData headCMD = 1401", "联合包长度等于0"}},
        {"a failed 500",
         {"@@HTTP@@ Net Error :  HTTP Status Code: 500, tag = POST httpPostRequest",
          "@@HTTP@@ Net Error : Get Net Data Size <=0 or Get Data  == NULL"}},
        {"a ok 0215", timeReply},
    };
    for (const std::string& reply : {packet(0x0999), packet(0x1401, i32(0)), std::string(), kTimeReply}) {
        // The empty reply goes out with status 500, the others with 200, in the order of the
        // exchanges above.
        answer(reply, reply.empty() ? 500 : 200);
    }
    // The two channels' requests below are answered by their paths, since either may reach the server first.
    server.serve("/b", kTimeReply);
    server.serve("/x", "{}");
    game.run("send('a')");
    for (const auto& [outcome, lines] : exchanges) {
        EXPECT_EQ(hear(), outcome);
        EXPECT_THAT(exchangeLog(), ElementsAreArray(lines)) << outcome;
        // After each failure this posts a again; after the success nothing is waiting, and it
        // sends nothing.
        game.run("CJsonParse:repeatNet()");
    }

    // The account is what makes the third byte of a request other than zero. Both requests go out at once; each reply
    // logs its lines together, in whichever order the replies come.
    game.run("LuaCppGlobal:getInstance():setAccount('me') send('b') sendRaw('x', 'text')");
    const std::string both = hear(2);
    EXPECT_THAT(both, AnyOf("b ok 0215, x ok {}", "x ok {}, b ok 0215"));
    // The line shows the first two bytes of any request as if they were a command: 74 65 are the
    // letters "te" of "text".
    std::vector<std::string> binaryFirst = {"@@HTTP@@ Send HeadCMD:::::02 14, length 110",
                                            "@@HTTP@@ Send HeadCMD:::::74 65, length 4"};
    binaryFirst.insert(binaryFirst.end(), timeReply.begin(), timeReply.end());
    std::vector<std::string> jsonFirst = binaryFirst;
    const std::string jsonReply = "JsonRequest Status Code: 200, tag = POST httpPostRequest";
    binaryFirst.push_back(jsonReply);
    // Both requests are logged before any reply, so the JSON reply's line comes either at the very
    // end or right after those two lines.
    jsonFirst.insert(jsonFirst.begin() + 2, jsonReply);
    EXPECT_THAT(exchangeLog(), AnyOf(ElementsAreArray(binaryFirst), ElementsAreArray(jsonFirst))) << both;
}

TEST_F(Channels, AFailedExchangeLogsItsStatusAndNothingMore) {
    answer("", 500);
    answer("not found", 404);
    game.run("send('a')");
    EXPECT_EQ(hear(), "a failed 500");
    game.run("sendRaw('x', '')");
    EXPECT_EQ(hear(), "x failed 404");

    std::vector<std::string> exchangeLines;
    for (const std::string& line : log.lines()) {
        // Wider than exchangeLog(): any line that mentions HTTP is taken, so an extra line about
        // the failure would show up here.
        if (line.find("HTTP") != std::string::npos || line.starts_with("JsonRequest")) exchangeLines.push_back(line);
    }
    EXPECT_THAT(exchangeLines, ElementsAre("@@HTTP@@ Net Error :  HTTP Status Code: 500, tag = POST httpPostRequest",
                                           "@@HTTP@@ Net Error : Get Net Data Size <=0 or Get Data  == NULL",
                                           "JsonRequest Status Code: 404, tag = POST httpPostRequest"));
}

TEST_F(Channels, OnlyAHeadThatCameWholeIsStored) {
    // One byte of the 110-byte frame is missing, so the key in it must not be stored and stays -1.
    answer(packet(0x0215, "", head(5, 5)).substr(0, kFrameSize - 1));
    game.run("send('a')");
    EXPECT_EQ(hear(), "a failed 200");
    EXPECT_EQ(game.number("LuaCppGlobal:getInstance():getHashKey()"), -1);

    // The head is whole this time but the content has five bytes where eight are needed. The
    // request fails, yet the key and the server from the head are kept.
    answer(packet(0x0215, "short", head(6, 6)));
    game.run("CJsonParse:repeatNet()");
    EXPECT_EQ(hear(), "a failed 200");
    EXPECT_EQ(game.number("LuaCppGlobal:getInstance():getHashKey()"), 6);
    EXPECT_EQ(game.number("LuaCppGlobal:getInstance():getServerId()"), 6);
}

TEST_F(Channels, NoCutLeavesHalfACharacter) {
    const size_t kChatMsgAt = kFrameSize + 106;
    const size_t kChatMsgWidth = 512;
    std::string chengs;
    for (int i = 0; i < 255; ++i) chengs += kCheng;
    // The notice has 4000 bytes. The script gets 3998, so its last character is dropped whole and
    // not split.
    const std::string notice = std::string(3998, 'n') + kCheng;

    // The message has 1 + 256 * 2 = 513 bytes. The field of 512 keeps a zero at its end, which
    // leaves 511 = 1 + 255 * 2.
    const std::string request = bytesOf(R"(CHAT, '{"szChatMsg":"a' .. ('誠'):rep(256) .. '"}')",
                                        packet(0x1906, i32(0) + i32(std::ssize(notice)) + notice));
    EXPECT_TRUE(request.substr(kChatMsgAt, kChatMsgWidth) == "a" + chengs + '\0');
    EXPECT_TRUE(game.holds("require('cjson').decode(json).state == ('n'):rep(3998)"));
}

TEST_F(Channels, NothingIsCutForLackOfRoom) {
    const int size = 100'000;
    const std::string data(size, 'd');
    const std::string request =
        bytesOf(R"(BATTLE_END, '{"dataList":")" + data + R"("}')", packet(0x0920, i32(size) + data));
    // The list goes out as a 32-bit size and then the bytes, so its length is not bound to a fixed
    // field.
    EXPECT_TRUE(request.substr(kFrameSize + 1) == i32(size) + data);
    EXPECT_EQ(game.number("#require('cjson').decode(json).noticeInfo"), size);
}

TEST_F(Channels, AReplyWithMoreThan131071BytesOfJsonArrivesWhole) {
    const int size = 140'000;
    // The different last byte shows that the real end arrived: a text cut short and padded to the
    // same length would not end in e.
    answer(packet(0x0920, i32(size) + std::string(size - 1, 'd') + "e"));
    game.run("send('a')");
    EXPECT_EQ(hear(), "a ok 0920");
    EXPECT_GT(game.number("#json"), 131'071);
    game.run("notice = require('cjson').decode(json).noticeInfo");
    EXPECT_EQ(game.number("#notice"), size);
    // The script sees noticeInfo as a list of byte values, so the last entry is the number of the
    // letter e.
    EXPECT_EQ(game.number("notice[#notice]"), 'e');
}

TEST_F(Channels, ACompressedReplyArrivesDecodedOnBothChannels) {
    for (const char* encoding : {"gzip", "deflate"}) {
        server.enqueue(compressed(kTimeReply, encoding));
        game.run("send('a')");
        EXPECT_EQ(hear(), "a ok 0215") << encoding;

        // The JSON channel passes the text on in UTF-8 as it came, with no packet around it.
        server.enqueue(compressed(R"({"text":"誠"})", encoding));
        game.run("sendRaw('x', '')");
        EXPECT_EQ(hear(), R"(x ok {"text":"誠"})") << encoding;
    }
}

TEST_F(Channels, NoReplyGrowsBeyondTheLargestAndTheQueueGoesOn) {
    const size_t largest = engine::HttpClient::kLargestReply;
    // Without an announced length the limit can only be enforced while the body is arriving.
    server.enqueue({.body = std::string(largest + 1, 'b'), .withoutLength = true});
    server.enqueue(compressed(largest + 1, 'b', "gzip"));  // A few dozen kilobytes on the wire.
    answer(kTimeReply);
    game.run("send('a')");
    // The status is 200 both times; the size alone makes the exchange fail. For the gzip reply it
    // is the size after unpacking that counts.
    EXPECT_EQ(hear(), "a failed 200");
    game.run("CJsonParse:repeatNet()");
    EXPECT_EQ(hear(), "a failed 200");
    game.run("CJsonParse:repeatNet()");
    EXPECT_EQ(hear(), "a ok 0215");

    server.enqueue(compressed(largest + 1, 'j', "gzip"));
    // Exactly the limit is still accepted.
    server.enqueue(compressed(largest, 'j', "gzip"));
    answer("next");
    game.run("sendRaw('x', '')");
    EXPECT_EQ(hear(), "x failed 200");
    // The request that failed goes again ahead of the new one, and gets the largest reply whole.
    game.run("CJsonParse:sendJsonData('', server .. 'y', function(reply) later = reply.data end, print)");
    ASSERT_TRUE(game.stepUntil("later"));
    EXPECT_TRUE(game.holds("heard[1]:sub(1, 6) == 'x ok j' and later == 'next'"));
    EXPECT_EQ(game.number("#data"), largest);
}

TEST_F(Channels, WhatCannotBeBuiltIsNeitherSentNorKept) {
    // The extra parentheses keep only the first value that send returns, the text after conversion
    // to GBK. 😀 has no place in GBK, so the second text comes back empty.
    EXPECT_EQ(game.text("(send('x', 104, '天'))"), "\xCC\xEC");
    EXPECT_EQ(game.text("(send('x', TIME, '\"😀\"'))"), "");
    // An index out of range, a number where a text belongs, and 5000 nested brackets, which must
    // end in an error and not exhaust the stack.
    game.run(R"(send('x', -1) send('x', 200, '') send('x', CHAT, '{"szChatMsg":5}') send('x', CHAT, ('['):rep(5000)))");
    game.run(R"(send('x', TIME, '{"head":[]}'))");
    EXPECT_THAT(log.errors(), ElementsAre("SGetSeverTime json  -  Deserialization ERROR...", "参数错误...",
                                          "ChatMessage json  -  Deserialization ERROR...",
                                          "ChatMessage json  -  Deserialization ERROR...",
                                          "SGetSeverTime json  -  Deserialization ERROR..."));
    // Requests that were refused must not hold on to their listeners either.
    EXPECT_EQ(functionsHeld(), 0);

    // The fraction is dropped, so -0.5 becomes index 0 and goes out as the login. That this is the
    // only request posted shows that none of the refused ones went out.
    EXPECT_EQ(bytesOf("-0.5").substr(0, 2), command(0x0103));
    EXPECT_EQ(posted(), "a");
}

TEST_F(Channels, AScriptsTextsEndAtTheirFirstZeroByte) {
    answer(kTimeReply);
    // Lua strings may contain zero bytes, so the script hands over the whole text; the returned
    // value shows where it was cut.
    game.run(R"(sent = {send('a', TIME, '{}\0junk')})");
    EXPECT_EQ(hear(), "a ok 0215");
    EXPECT_EQ(game.text("sent[1]"), "{}");

    answer("ok");
    game.run(R"(raw = {CJsonParse:sendJsonData('ab\0cd', server .. 'x\0y', function() heard[1] = 'x ok' end,
                                               function() end)})");
    EXPECT_EQ(hear(), "x ok");
    // The call returns the text and the URL as they were used, both cut at the zero byte.
    EXPECT_TRUE(game.holds("raw[1] == 'ab' and raw[2] == server .. 'x'"));
    ASSERT_EQ(server.requests().size(), 2U);
    EXPECT_EQ(server.requests()[1].body, "ab");
}

TEST_F(Channels, ADownloadLandsUnderTheWritablePath) {
    server.serve("/face", "picture");
    const auto target = engine::makeRef<engine::Node>();
    std::vector<int> sizes;
    // Both downloads aim at the same file name. The second fails with size -1, and the picture
    // from the first must still be there afterwards.
    for (const char* path : {"/face", "/missing"}) {
        const size_t before = sizes.size();
        NormalRequest::getInstance()->HttpGetData(
            target, [&](const FileStruct& file) { sizes.push_back(file.size); }, server.url(path), "face.png", 1);
        ASSERT_TRUE(game.stepUntil([&] { return sizes.size() > before; }));
    }
    EXPECT_THAT(sizes, ElementsAre(7, -1));
    EXPECT_EQ(engine::readFileAt(game.data() + "face.png"), "picture");
}

}  // namespace
