// A battle, fought to its end. Its files are large and mostly zeros, so the input is not the files but a list of edits
// to one of a few sound battles.

#include "battle-builder/Battle.h"

#include <algorithm>
#include <cstring>

#include "Fuzz.h"
#include "battle-sim/BattleRunner.h"
#include "fight/tables/CNewFightDataManage.h"

namespace {

using Bytes = BattleFiles::Bytes;

constexpr unsigned kFightTypes = 9;
constexpr unsigned kEffectTypes = 100;

struct Choice {
    uint8_t battle;
    uint8_t fightType;
    /// Odd: the whole battle in one call, as a server checks it. Even: frame by frame, with the player's orders.
    uint8_t manner;
    /// Unless 0, a type of effect that every skill gains, so that rare effects meet.
    std::array<uint8_t, 3> effects;

    FightType type() const { return static_cast<FightType>(fightType % kFightTypes); }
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

void addEffect(builder::Tables& tables, EffectType type) {
    for (builder::Skill& skill : tables.skills) {
        skill.effects.push_back(skill.effects.front());
        skill.effects.back().nFunID = type;
    }
}

/// The orders that a replayed battle brings in its input.
std::vector<stOperatManage> operationsOf(const builder::Battle& battle) {
    const int32_t firstMonster = battle.input.sides[kPlayerSide].generals.front().monster;
    const int32_t skill = std::ranges::find(battle.tables.monsters, firstMonster, &builder::Monster::id)->skills[0];
    return {{OperateKind::UseSkill, 1, 20, skill}, {OperateKind::Charge, 0, 30, 0}, {OperateKind::AutoSkill, 0, 40, 1}};
}

BattleFiles soundBattle(const Choice& choice) {
    constexpr int kArmySizes[] = {1, 2, 3, 5, 2};
    // Kept, since making the map would take as long as the fight.
    static std::map<uint8_t, std::pair<builder::Battle, BattleFiles>> made;
    auto& [battle, original] = made[choice.battle];
    if (original.input.empty()) {
        battle = builder::randomBattle(choice.battle, kArmySizes[choice.battle % std::size(kArmySizes)]);
        battle.input.operations = operationsOf(battle);
        original = battle.files();
        battle.map = {};
    }

    builder::Tables tables = battle.tables;
    for (const uint8_t effect : choice.effects) {
        if (effect != 0) addEffect(tables, static_cast<EffectType>(effect % kEffectTypes));
    }
    battle.input.type = choice.type();
    return {tables.files(), original.maps, battle.input.bytes(), original.orders};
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
    BattleFiles files = soundBattle(choice);
    for (Edit edit{}; take(input, edit);) applyEdit(edit, fileOf(files, edit.file));

    BattleRunner runner(files);
    if (choice.manner % 2 == 1) return checkAsServer(runner.manager(), files.input, choice.type());
    runner.fight([](std::string_view) {});
}

std::vector<std::string> fuzz::seeds() {
    std::vector<std::string> choices;
    for (uint8_t type = 0; type < kFightTypes; ++type) choices.push_back(bytesOf(Choice{type, type, 0, {}}));
    return choices;
}

void fuzz::mutate(std::string& input, Random& random) {
    constexpr unsigned kMostNewEdits = 8;
    constexpr unsigned kSmallNumbers = kEffectTypes;
    constexpr unsigned kLandmarkBits = 12;
    if (random() % 8 == 0 || input.size() < sizeof(Choice)) return mutateBytes(input, random);
    if (random() % 3 == 0) {
        input[random() % sizeof(Choice)] = static_cast<char>(random());
        return;
    }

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
