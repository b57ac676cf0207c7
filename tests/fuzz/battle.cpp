// A battle, fought to its end. Its files are large and mostly zeros, so the input is not the files but a list of edits
// to one of a few sound battles.

#include "battle-builder/Battle.h"

#include <cstring>

#include "Fuzz.h"
#include "battle-sim/BattleRunner.h"
#include "fight/tables/CNewFightDataManage.h"

namespace {

using Bytes = BattleFiles::Bytes;

constexpr uint8_t kBattleCount = 16;

struct Choice {
    uint8_t battle;
    /// Odd: the whole battle in one call, as a server checks it, with half of this as its type.
    /// Even: frame by frame, with the player's orders.
    uint8_t manner;
};

struct Edit {
    enum Kind { Word, Byte, Cut };

    uint8_t file;
    uint8_t kind;
    /// Which of the bytes that are not zero; as a rule a field starts there.
    uint16_t landmark;
    /// So many words further on, which reaches the fields that are zero.
    int32_t distance;
    int32_t value;
};

const BattleFiles& soundBattle(uint8_t number) {
    static std::map<uint8_t, BattleFiles> battles;
    constexpr int kArmySizes[] = {1, 2, 3, 5, 2};
    BattleFiles& files = battles[number];
    if (files.input.empty()) files = builder::randomBattle(number, kArmySizes[number % std::size(kArmySizes)]).files();
    return files;
}

Bytes& fileOf(BattleFiles& files, uint8_t number) {
    using Names = CNewFightDataManage;
    const auto table = [&](std::string_view name) { return &files.tables.at(std::string(name)); };
    Bytes* map = &files.maps.begin()->second;
    Bytes* skills = table(Names::kSkillTable);
    Bytes* monsters = table(Names::kMonsterTable);
    // The more a file decides, the more often it stands here.
    Bytes* choices[] = {&files.input,
                        &files.input,
                        &files.input,
                        map,
                        map,
                        map,
                        skills,
                        skills,
                        skills,
                        skills,
                        skills,
                        monsters,
                        monsters,
                        table(Names::kFightSceneTable),
                        table(Names::kRestrainTable),
                        table(Names::kMapTable)};
    return *choices[number % std::size(choices)];
}

void applyEdit(const Edit& edit, Bytes& file) {
    constexpr uint32_t kFurthest = 8;
    constexpr Edit::Kind kKinds[] = {Edit::Word, Edit::Word, Edit::Word, Edit::Byte};
    std::vector<size_t> landmarks{0};
    for (size_t at = 1; at < file.size(); ++at) {
        if (file[at] != 0 && file[at - 1] == 0) landmarks.push_back(at);
    }
    const size_t at = landmarks[edit.landmark % landmarks.size()] + edit.distance % kFurthest * sizeof edit.value;
    if (at + sizeof edit.value > file.size()) return;

    switch (edit.kind == UINT8_MAX ? Edit::Cut : kKinds[edit.kind % std::size(kKinds)]) {
    case Edit::Word: std::memcpy(&file[at], &edit.value, sizeof edit.value); break;
    case Edit::Byte: file[at] = static_cast<uint8_t>(edit.value); break;
    case Edit::Cut: file.resize(at); break;
    }
}

template <class Record>
bool take(std::string_view& input, Record& record) {
    if (input.size() < sizeof record) return false;
    std::memcpy(&record, input.data(), sizeof record);
    input.remove_prefix(sizeof record);
    return true;
}

template <class Record>
std::string bytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

void checkAsServer(CSupFightManager& manager, const Bytes& bytes, FightType type) {
    stSendFightDataMsg input;
    manager.ReadFightDataInit(bytes, input);
    stReturnData result;
    result.nFightType = type;
    manager.SysFightDataPrepare(input, result, {.nCheckFrame = 1});
}

}  // namespace

void fuzz::run(std::string_view input) {
    Choice choice{};
    if (!take(input, choice)) return;
    BattleFiles files = soundBattle(choice.battle % kBattleCount);
    for (Edit edit{}; take(input, edit);) applyEdit(edit, fileOf(files, edit.file));

    BattleRunner runner(files);
    if (choice.manner % 2 == 1) return checkAsServer(runner.manager(), files.input, FightType(choice.manner / 2));
    runner.fight([](std::string_view) {});
}

std::vector<std::string> fuzz::seeds() {
    std::vector<std::string> choices;
    for (uint8_t battle = 0; battle < kBattleCount; ++battle) choices.push_back(bytesOf(Choice{battle, battle > 12}));
    return choices;
}

void fuzz::mutate(std::string& input, Random& random) {
    constexpr unsigned kMostNewEdits = 8;
    constexpr unsigned kSmallNumbers = 64;
    constexpr unsigned kLandmarkBits = 12;
    if (random() % 4 == 0) return mutateBytes(input, random);

    // Often near the start of a file: that is where a map has its roads, ahead of thousands of tiles.
    for (auto count = 1 + random() % kMostNewEdits; count > 0; --count) {
        input += bytesOf(
            Edit{.file = static_cast<uint8_t>(random()),
                 .kind = static_cast<uint8_t>(random()),
                 .landmark = static_cast<uint16_t>(static_cast<uint16_t>(random()) >> random() % kLandmarkBits),
                 .distance = random() % 2 == 0 ? 0 : static_cast<int32_t>(random()),
                 .value = random() % 2 == 0 ? extremeInteger(random) : static_cast<int32_t>(random() % kSmallNumbers)});
    }
}
