/*
 * Checks the helpers that read, pad and dump packet bytes and those that convert text between GBK
 * and UTF-8. Their failures spread: a reader that has run out gives zeros from then on, and one
 * bad character empties a converted text. The cases share no state.
 */
#include <gtest/gtest.h>

#include "NetUtils/TextConvert.h"
#include "NetUtils/Utils.h"
#include "support/Sandbox.h"

namespace {

using namespace std::string_literals;

TEST(Utils, ReadsLittleEndianAndFailsForGoodPastTheEnd) {
    // Eight bytes for the long, two for the short, one each for the byte and the bool, then six
    // letters.
    const std::string bytes = "\x08\x07\x06\x05\x04\x03\x02\x01\xff\xff\xff\x02textab";
    ByteReader in(bytes);
    EXPECT_EQ(Utils::get_int64_ByBuffer(in), 0x0102030405060708);
    EXPECT_EQ(Utils::getShortByBuffer(in), -1);
    EXPECT_EQ(Utils::get_BYTE_ByBuffer(in), 255);
    EXPECT_TRUE(Utils::getBoolByBuffer(in));
    char text[] = "-----";
    Utils::getStringByBuffer(in, {text, 4});
    EXPECT_STREQ(text, "text-");
    EXPECT_FALSE(in.failed());

    // Two letters are left and an int needs four. The failure sticks: the byte read below gives 0
    // although a byte remains.
    EXPECT_EQ(Utils::getIntByBuffer(in), 0);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(Utils::get_BYTE_ByBuffer(in), 0);
}

TEST(Utils, AddCharsCopiesOnly255Bytes) {
    ByteBuffer out;
    Utils::addChars(out, std::string(300, 'x'));
    EXPECT_EQ(out.bytes(), std::string(255, 'x') + std::string(45, '\0'));
}

TEST(Utils, DumpsBytesInLinesOf512) {
    const support::LogCapture log;
    // 513 bytes fill one line of 512 and put the last byte on a second.
    Utils::printChar(std::string(512, '\xff') + "\x01");
    ASSERT_EQ(log.lines().size(), 3U);
    EXPECT_EQ(log.lines()[1], "Utils::printBuffer---> ByteBuffer =   1 ");
}

TEST(TextConvert, OneBadCharacterFailsTheWholeText) {
    EXPECT_EQ(u2a("a天地"), "a\xCC\xEC\xB5\xD8");
    // The text ends at its zero byte, so the invalid 0xff behind it does no harm.
    EXPECT_EQ(a2u("a\xCC\xEC\xB5\xD8\0\xff"s), "a天地");
    // € takes three bytes in UTF-8 and fewer in GBK, so the output outgrows the input on the way
    // back.
    EXPECT_EQ(a2u(u2a("€€€€")), "€€€€");
    EXPECT_EQ(u2a("a😀"), "");
    EXPECT_EQ(a2u("a\xCC"), "");
    // Unlike a2u, this tells a failure from an empty text.
    EXPECT_EQ(locStrToUtf("\xCC\x20"), std::nullopt);
    EXPECT_EQ(locStrToUtf(""), "");
}

TEST(TextConvert, CodeConvertStaysInsideItsOutput) {
    char output[] = "......";
    // Five bytes hold 天 with its three but not 地 as well. What fitted stays, the rest of the five
    // is zero, and the sixth byte is untouched.
    EXPECT_EQ(code_convert("GBK", "UTF-8", "\xCC\xEC\xB5\xD8", 4, output, 5), -1);
    EXPECT_EQ(std::string(output, 6), "天\0\0."s);
    EXPECT_EQ(code_convert("no such page", "UTF-8", "a", 1, output, 5), -1);
    EXPECT_EQ(code_convert("GBK", "UTF-8", "a", 1, output, 5), 0);
}

}  // namespace
