/*
 * Times the configuration tables: parsing a monster table with TinyXML alone, loading the same
 * text through BaseMonsterConfig, and finding single rows in three loaded tables. The XML is
 * generated in memory before the timed loops, so reading files plays no part. The lookups share
 * measureLookup(), which loads a table once and then walks through its keys.
 */
#include <functional>
#include <string>
#include <type_traits>

#include <benchmark/benchmark.h>

#include "config/BaseMonsterConfig.h"
#include "config/EffectNumConfig.h"
#include "config/VideoConfig.h"
#include "config/WallConfig.h"
#include "engine/base/Text.h"
#include "engine/files/Xml.h"

namespace {

constexpr int kLargeTable = 5000;
constexpr int kLookupRows = 500;
// Must divide kLookupRows without a remainder: 500 rows make 25 pieces for each of 20 walls. With
// 510 rows a wall would still get 25, and key 509 would ask for a piece 25 that does not exist.
constexpr int kWalls = 20;

constexpr const char* kMonsterNumbers[] = {"nHeadId",
                                           "nBodyId",
                                           "nStarLvl",
                                           "nMaxArmsCount",
                                           "nArmsGrowthValue",
                                           "nAttack",
                                           "nAttackGrowthValue",
                                           "nDefend",
                                           "nDefendGrowthValue",
                                           "nFrequency",
                                           "nAttackDistance",
                                           "nSpeed",
                                           "nViewDistance",
                                           "nSellPrice",
                                           "nActiveSkillID",
                                           "nExpRate",
                                           "nProvideExp",
                                           "nMonsterType",
                                           "nArmType",
                                           "nCommander",
                                           "nPassiveSkillID",
                                           "nActiveSkillLvl",
                                           "nUpStarTargetLvl",
                                           "deleted",
                                           "nSoundId",
                                           "nInitlevel",
                                           "nMaxlevel",
                                           "nUpStarTargetID",
                                           "nUpStarNeedGold",
                                           "nGeneralSign",
                                           "nPictureID",
                                           "nItemClass",
                                           "nItemType",
                                           "nSpecialSkillID1",
                                           "nSpecialSkillID2",
                                           "nSpecialSkillID3",
                                           "nPath",
                                           "nQuality",
                                           "nNeedLevel",
                                           "nCompositionNum",
                                           "nItemChange"};

/// A monster table whose rows have every attribute.
std::string monsterXml(int64_t rows) {
    // Ids start at 0, and each number in a row equals its id: row 7 is the element m7 with 7 in
    // every numeric attribute.
    std::string xml = "<root><sheet>\n";
    for (int id = 0; id < rows; ++id) {
        xml +=
            engine::format("<m%d szName='将军%d' szUpStarItemID='1/%d;' ItemIntro='勇冠三军，所向披靡。'", id, id, id);
        for (const char* name : kMonsterNumbers) xml += engine::format(" %s='%d'", name, id);
        xml += "/>\n";
    }
    return xml + "</sheet></root>";
}

/// The floor under `loadMonsters`.
void parseMonstersWithTinyXml(benchmark::State& state) {
    const std::string xml = monsterXml(state.range());
    for (auto _ : state) {
        // Made anew in each pass, so building and freeing the tree are timed too, as they are for
        // the table in loadMonsters().
        TiXmlDocument document;
        benchmark::DoNotOptimize(document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8));
    }
}
BENCHMARK(parseMonstersWithTinyXml)->Arg(kLargeTable)->Unit(benchmark::kMillisecond);

void loadMonsters(benchmark::State& state) {
    const std::string xml = monsterXml(state.range());
    for (auto _ : state) {
        if (!engine::makeRef<BaseMonsterConfig>()->loadXml(xml)) state.SkipWithError("the table did not load");
    }
    // Gives the row count to the complexity fit requested at the registration.
    state.SetComplexityN(state.range());
}
// Five sizes, each double the one before, from 1,250 to 20,000 rows. They are fitted to a straight
// line, so loading that grows faster than the table shows as a larger RMS error.
BENCHMARK(loadMonsters)
    ->Arg(kLargeTable / 4)
    ->Arg(kLargeTable / 2)
    ->Arg(kLargeTable)
    ->Arg(kLargeTable * 2)
    ->Arg(kLargeTable * 4)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The ids run from 0 to count - 1. The attribute's name is a parameter because the tables spell it
// differently, id or ID.
std::string rowsKeyedBy(const char* key, int count) {
    std::string xml;
    for (int id = 0; id < count; ++id) xml += engine::format("<row %s='%d'/>", key, id);
    return xml;
}

/// Looks up each of the table's keys in turn.
template <class Table, class Lookup>
void measureLookup(benchmark::State& state, const std::string& rows, Lookup lookup) {
    // Rejects at compile time a lookup that returns by value; the loop below also needs a
    // reference, since it takes the result's address.
    static_assert(std::is_reference_v<std::invoke_result_t<Lookup, const Table*, int>>, "a frame copies no rows");
    const auto table = engine::makeRef<Table>();
    if (!table->loadXml("<root>" + rows + "</root>")) state.SkipWithError("the table did not load");
    int key = 0;
    for (auto _ : state) {
        // std::invoke accepts both the lambda for the walls and the plain member function pointers
        // of the other tables.
        benchmark::DoNotOptimize(&std::invoke(lookup, table.get(), key));
        // After key 499 comes 0 again, so the key always has a row.
        key = (key + 1) % kLookupRows;
    }
}

void lookUpWallPiece(benchmark::State& state) {
    std::string walls;
    for (int wall = 0; wall < kWalls; ++wall) {
        walls += engine::format("<wall id='%d'>%s</wall>", wall, rowsKeyedBy("id", kLookupRows / kWalls).c_str());
    }
    // decltype(auto) keeps the reference that getWallInfo() returns. A plain auto would copy the
    // row and fail the assertion in measureLookup().
    measureLookup<WallConfig>(state, walls, [](const WallConfig* table, int key) -> decltype(auto) {
        // Key 47 asks for piece 2 of wall 7. Successive keys go to different walls, and keys 0 to
        // 499 reach each piece once.
        return table->getWallInfo(key % kWalls, key / kWalls);
    });
}
BENCHMARK(lookUpWallPiece);

void lookUpEffectNumber(benchmark::State& state) {
    // These rows sit in a sheet element, one level deeper than the walls and sounds, which stand
    // directly under the root.
    const std::string sheet = "<sheet>" + rowsKeyedBy("ID", kLookupRows) + "</sheet>";
    measureLookup<EffectNumConfig>(state, sheet, &EffectNumConfig::getEffectNumInfo);
}
BENCHMARK(lookUpEffectNumber);

void lookUpSound(benchmark::State& state) {
    measureLookup<VideoConfig>(state, rowsKeyedBy("id", kLookupRows), &VideoConfig::getVideoInfo);
}
BENCHMARK(lookUpSound);

}  // namespace
