// An XML table: one byte that says which, then its text.

#include <array>

#include "Fuzz.h"
#include "config/ActivityConfig.h"
#include "config/AimAchievementConfig.h"
#include "config/ArmyOfficeConfig.h"
#include "config/BaseMonsterConfig.h"
#include "config/BattleMsgConfig.h"
#include "config/ChapterInfoConfig.h"
#include "config/EffectNumConfig.h"
#include "config/ExpConfig.h"
#include "config/FormationConfig.h"
#include "config/LoadingConfig.h"
#include "config/NameLibraryConfig.h"
#include "config/NewbieGuideConfig.h"
#include "config/PrelogueConfig.h"
#include "config/SceneInfoConfig.h"
#include "config/SkillConfig.h"
#include "config/UnitConfig.h"
#include "config/VideoConfig.h"
#include "config/WallConfig.h"

namespace {

// 1 and 2 occur in the seeds' values, so they can find rows; the others probe missing keys and
// both ends, where arithmetic on a key could overflow.
constexpr int kKeys[] = {-1, 0, 1, 2, INT32_MAX};

// The lookups that work on a row's content; the others only hand a row out.
void lookUp(const BaseConfig& /*table*/, int /*key*/) {}

// A fixed time, Monday at one o'clock, takes the place of the clock, so an input gives the same
// result on every run.
void lookUp(const ActivityConfig& table, int key) {
    std::tm now{};
    now.tm_wday = now.tm_hour = 1;
    table.showActivityInfo(key, now);
}

void lookUp(const FormationConfig& table, int key) {
    table.getItemPostionAndIndex(key, key);
    table.getItemPostion(key, key);
}

// Four bytes cannot take a whole seed name such as "#1关&羽", so the copy has to respect the size of
// the buffer.
void lookUp(const NameLibraryConfig& table, int /*key*/) {
    std::array<char, 4> name{};
    table.getRandName(name);
}

void lookUp(const SceneInfoConfig& table, int key) {
    table.getTeamIDandSthID(key);
    table.getCheckpointListByBaseID(key);
    table.getSceneInfoByChapterIDandPreFightID(key, key);
}

void lookUp(const WallConfig& table, int key) {
    table.showWallInfoMap(key);
}

// The static type of the table picks the lookUp overload. A new overload must stand above this
// template: one declared below would not be found, and the call would quietly go to the empty one
// for BaseConfig.
template <class Table>
void load(std::string_view text) {
    const auto table = engine::makeRef<Table>();
    table->loadXml(std::string(text));
    // The lookups run whether or not the text could be loaded, so they also meet empty and partly
    // filled tables.
    for (const int key : kKeys) lookUp(*table.get(), key);
}

struct TableKind {
    const char* className;
    void (*load)(std::string_view text);
};

// clang-format off
#define TABLE(Class) {#Class, load<Class>}
// The order is part of the input format, since an input's first byte is an index into this array.
// Moving an entry sends saved inputs to another table.
constexpr TableKind kTables[] = {
    TABLE(ActivityConfig),    TABLE(AimAchievementConfig), TABLE(ArmyOfficeConfig),  TABLE(BaseMonsterConfig),
    TABLE(BattleMsgConfig),   TABLE(ChapterInfoConfig),    TABLE(EffectNumConfig),   TABLE(ExpConfig),
    TABLE(FormationConfig),   TABLE(LoadingConfig),        TABLE(NameLibraryConfig), TABLE(NewbieGuideConfig),
    TABLE(PrelogueConfig),    TABLE(SceneInfoConfig),      TABLE(SkillConfig),       TABLE(UnitConfig),
    TABLE(VideoConfig),       TABLE(WallConfig),
};
#undef TABLE
// clang-format on

std::string attributesOf(const TableKind& table, const std::string& value) {
    std::string attributes;
    for (const std::string& name : fuzz::quotedWordsOf(std::string("config/") + table.className)) {
        // The value stands between single quotes and goes in unescaped, so it must contain no such
        // quote and must already be valid XML.
        attributes += name + "='" + value + "'\n";
    }
    return attributes;
}

}  // namespace

void fuzz::run(std::string_view input) {
    // The cast makes the byte 0xFF count as 255 whether char is signed or not; 255 % 18 = 3 picks
    // BaseMonsterConfig.
    if (!input.empty()) kTables[static_cast<uint8_t>(input.front()) % std::size(kTables)].load(input.substr(1));
}

std::vector<std::string> fuzz::seeds() {
    std::vector<std::string> tables;
    for (const TableKind& table : kTables) {
        // A plain number, a list with both separators, and a text with a non-ASCII character and
        // two XML references.
        for (const char* value : {"1", "1/2;2/1;", "#1关&amp;&#x7fbd;"}) {
            // The tables have their rows one, two or three levels below the root.
            const std::string row = "<row1\n" + attributesOf(table, value);
            // The row has no closing bracket yet, so the same start can be opened twice and closed
            // at once the third time.
            tables.push_back(static_cast<char>(&table - kTables) +
                             std::string("<?xml version='1.0' encoding='UTF-8'?>\n<!-- a -->\n<root>\n") + row + ">\n" +
                             row + ">\n" + row + "/>\n<![CDATA[b]]>\n</row1>\n</row1>\n<row2/>\n</root>\n");
        }
    }
    return tables;
}

void fuzz::mutate(std::string& input, Random& random) {
    mutateText(input, random);
}
