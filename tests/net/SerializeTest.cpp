/*
 * Checks how records built on CJsonSerialize read and write JSON. Each test record names its
 * fields in SetPropertys, DeSerialize fills them from text and Serialize writes them back as one
 * line with sorted keys. Single values go through echo, which wraps a value in a one-field record
 * and returns what that record writes. Other tests use records with several fields to pin down
 * missing keys, refused text, copies, cuts inside a character and the release of list records.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "CJsonSerialize/Int64VO.h"
#include "Wire.h"
#include "support/Sandbox.h"

namespace {

using namespace std::string_literals;

/// A record with the one field "v".
template <class Member, CJsonType kCode = FieldTypeOf<Member>::value.code>
struct One : CJsonSerialize {
    // The braces zero the member, so a part that no value reaches is written as 0: [1] read into
    // uint8_t[2] gives [1,0].
    Member v{};

    void SetPropertys() override { field<kCode>("v", v); }
};

const std::string kRefused = "refused";

/// What a field writes as JSON after it has read this value.
template <class Member, CJsonType kCode = FieldTypeOf<Member>::value.code>
std::string echo(const std::string& value) {
    One<Member, kCode> record;
    if (!record.DeSerialize(R"({"v":)" + value + "}")) return kRefused;
    const std::string json = record.Serialize();
    // The text before the value is five characters long, and the closing brace and line end are
    // two more. For true the whole line has 11 characters, and 11 - 7 leaves the 4 of the value.
    return json.substr(5, json.size() - 7);
}

// The rules differ by type. A uint8_t wraps, so 300 becomes 300 - 256 = 44, while an int32_t
// refuses 2147483648. An int16_t takes 65535 and refuses -1 unless its code is JsonShort. A 64-bit
// field takes a text and no bare number, stops at the first character that is no digit, and ends
// at the largest value on overflow.
TEST(Serialize, ConvertsOrRefusesEachKindOfValue) {
    const struct {
        std::string (*field)(const std::string&);
        std::vector<std::pair<std::string, std::string>> cases;
    } kinds[] = {
        {echo<bool>, {{R"("0")", "true"}, {R"("")", "false"}, {"0.5", "true"}, {"[]", "false"}, {"[0]", "true"}}},
        {echo<int32_t>, {{"-3.9", "-3"}, {"true", "1"}, {"null", "0"}, {"2147483648", kRefused}, {R"("1")", kRefused}}},
        {echo<uint32_t>, {{"4294967295", "4294967295"}, {"-1", kRefused}, {"1e10", kRefused}, {"[]", kRefused}}},
        {echo<uint8_t>, {{"300", "44"}, {"-1", "255"}, {"{}", kRefused}}},
        {echo<int16_t>, {{"65535", "-1"}, {"-1", kRefused}}},
        {echo<int16_t, CJsonType::JsonShort>, {{"-1"s, "-1"s}}},
        {echo<int64_t>,
         {{R"("  -7x")", R"("-7")"},
          {R"("abc")", R"("0")"},
          {R"("99999999999999999999")", R"("9223372036854775807")"},
          {"12", kRefused}}},
        {echo<uint64_t>, {{R"("-1")"s, R"("-1")"s}}},
        {echo<float>, {{"0.1", "0.1000000014901161"}, {"true", "1.0"}, {R"("1")", kRefused}}},
        {echo<char[4]>, {{R"("abcdef")", R"("abcd")"}, {"true", R"("true")"}, {"5", kRefused}}},
        {echo<std::string>, {{R"("\"\\\n\u0001")", R"("\"\\\n\u0001")"}, {"null", R"("")"}, {"{}", kRefused}}},
        {echo<std::vector<int32_t>>, {{"[1,2]", "[1,2]"}, {"[]", "null"}, {"{}", "null"}, {R"([""])", kRefused}}},
        {echo<uint8_t[2]>, {{"[1]", "[1,0]"}, {R"([1,2,"ignored"])", "[1,2]"}, {"7", "[0,0]"}}},
        {echo<Int64VO>, {{"null", R"({"i64Value":"0"})"}, {"3", kRefused}}},
        {echo<Int64VO[2]>, {{R"([null,{"i64Value":"2"}])"s, R"([{"i64Value":"0"},{"i64Value":"2"}])"s}}},
        {echo<RecordList<Int64VO>>, {{"[{}]", R"([{"i64Value":"0"}])"}, {R"(["1"])", kRefused}}},
    };
    for (const auto& kind : kinds) {
        for (const auto& [given, written] : kind.cases) EXPECT_EQ(kind.field(given), written) << given;
    }
}

// Starts with values other than zero, so that a field which was reset can be told from one left
// alone.
struct Mixed : CJsonSerialize {
    int32_t number = 5;
    char name[4] = "abc";
    std::vector<int32_t> list;
    Int64VO record;

    void SetPropertys() override {
        field("number", number);
        field("name", name);
        field("list", list);
        field("Record", record);
    }
};

// Has no fields, and is therefore written as null and not as an empty object.
struct Nothing : CJsonSerialize {
    void SetPropertys() override {}
};

struct Ids : CJsonSerialize {
    int64_t id = -1;
    // All bits are set, which is written as the signed text -1.
    uint64_t bits = UINT64_MAX;
    std::vector<int64_t> list{1};
    int64_t fixed[1] = {};
    Int64VO pair[2];
    Nothing nothing;

    void SetPropertys() override {
        field("id", id);
        field("bits", bits);
        field("list", list);
        field("fixed", fixed);
        field("pair", pair);
        field("nothing", nothing);
    }
};

TEST(Serialize, Writes64BitNumbersAsTextsAndLogsEachScalarOnce) {
    const support::LogCapture log;
    EXPECT_EQ(Nothing().Serialize(), "null\n");
    EXPECT_EQ(Ids().Serialize(), R"({"bits":"-1","fixed":["0"],"id":"-1","list":["1"],"nothing":null,)"
                                 R"("pair":[{"i64Value":"0"},{"i64Value":"0"}]})"
                                 "\n");
    // id, bits and the two records' own values; the elements of arrays and lists log nothing.
    EXPECT_EQ(log.count("ConvertValue_convertChar"), 4);
}

TEST(Serialize, AMissingKeyResetsOnlyNumbersAndAListIsAppendedTo) {
    Mixed mixed;
    mixed.record.i64Value = 9;
    EXPECT_TRUE(mixed.DeSerialize(R"({"list": [1]} // comment)"));
    EXPECT_TRUE(mixed.DeSerialize(R"({"list": [2], "name": "x"})"));
    // Neither text has the key number, so its 5 becomes 0, while the record keeps its 9. The one
    // byte of "x" replaces only the first of "abc", and the second list adds its 2 behind the 1.
    EXPECT_EQ(mixed.Serialize(), R"({"Record":{"i64Value":"9"},"list":[1,2],"name":"xbc","number":0})"
                                 "\n");
}

TEST(Serialize, TextThatIsNoRecordChangesNothing) {
    Mixed mixed;
    for (const std::string& text : {""s, "{"s, "[1]"s, "5"s, R"({"number":1,})"s, std::string(100'000, '[')}) {
        EXPECT_FALSE(mixed.DeSerialize(text)) << text.substr(0, 20);
        // The text with the trailing comma does hold a number 1, so a 5 here shows that no field
        // is set before the whole text has been accepted.
        EXPECT_EQ(mixed.number, 5);
    }
    EXPECT_TRUE(mixed.DeSerialize("null"));
}

TEST(Serialize, ACopyWritesItsOwnValues) {
    Int64VO original;
    original.i64Value = 1;
    // Writing once before the copy matters: a copy that still referred to the original's value
    // would give 2 below.
    original.Serialize();
    Int64VO copy = original;
    original.i64Value = 2;
    EXPECT_EQ(copy.DoSerialize()["i64Value"].asString(), "1");
}

TEST(Serialize, NoCutLeavesHalfACharacter) {
    using wire::kCheng;
    // Each character has two bytes, so four bytes hold two of them. With an "a" in front, the
    // fourth byte would be the first half of the second character, and that half is dropped. The
    // backslash byte is read as part of its character, not as the start of an escape.
    EXPECT_EQ(echo<char[4]>('"' + kCheng + kCheng + kCheng + '"'), '"' + kCheng + kCheng + '"');
    EXPECT_EQ(echo<char[4]>("\"a" + kCheng + kCheng + '"'), "\"a" + kCheng + '"');
}

TEST(Serialize, AListReleasesItsRecordsWithItsHolder) {
    const support::LogCapture log;
    EXPECT_TRUE(One<RecordList<Int64VO>>().DeSerialize(R"({"v":[{},{}]})"));
    // The holder is a temporary and is gone by the end of the statement above, so both records
    // have logged their two lines by now.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"eraseerase1", "eraseerase2", "eraseerase1", "eraseerase2"}));
}

}  // namespace
