#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle-builder/Battle.h"
#include "battle-sim/BattleRunner.h"
#include "fight/general/CGeneralObj.h"
#include "fight/record/CFightLog.h"

inline const int32_t kPlayer = builder::Input().playerID;

/// The first general of each side.
inline constexpr int32_t kHero = 1;
inline constexpr int32_t kFoe = 21;

/// A battle that a test steps by hand, as the scene does.
class LiveBattle {
public:
    explicit LiveBattle(const builder::Battle& battle) : runner_(battle.files()), input_(battle.input.bytes()) {}

    /// Runs frames and keeps the texts of the last.
    LiveBattle& step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            manager().FightDataPrepare(input_, frame++ == 0);
            CFightLog& log = CFightLog::getMe();
            record.clear();
            for (auto piece = log.GetFightData(); !piece.empty(); piece = log.GetFightData()) record += piece;
            effects = log.GetSkillEffectData();
        }
        return *this;
    }

    /// Runs to the end and answers the operation text.
    std::string finish() {
        do step();
        while (!manager().CheckFightIsOver());
        return manager().GetFightOperateData(kPlayer);
    }

    CSupFightManager& manager() { return runner_.manager(); }

    /// Throws, and so fails the test, when the unit has left the battle.
    CGeneralObj& unit(int32_t id, int side = kEitherSide) {
        CGeneralObj* found = manager().FindGeneralByID(id, side);
        if (!found) throw std::out_of_range("no unit " + std::to_string(id));
        return *found;
    }

    int32_t troops(int32_t id) { return unit(id).stBaseAttr.nTroops; }

    /// Makes a unit use a skill of the table between two frames, and answers the records of that.
    std::string cast(int32_t id, int32_t skillID, int32_t level = 1) {
        unit(id).AddBuffByMagic(*CNewFightDataManage::MagicDataFindById(skillID), false, level);
        return CFightLog::getMe().GetSkillEffectData();
    }

    /// One normal hit between two frames; answers its damage.
    int32_t hit(int32_t id, int32_t targetID) {
        stOutputParam output;
        return unit(id).MonsterFight(unit(targetID), output);
    }

    int32_t frame = 0;
    std::string record;
    std::string effects;

private:
    BattleRunner runner_;
    builder::Bytes input_;
};

/// Adds a general that stands on a cell and has the given behaviours only; by default, none.
inline builder::General& post(builder::Battle& battle, int side, Points cell, std::vector<int32_t> aiIDs = {}) {
    const auto key = static_cast<uint8_t>(50 + battle.map.lines.size());
    battle.map.addLine(key, {cell, {cell.x, cell.y + 1}});
    battle.tables.scenes.front().npcs.push_back({key, key, std::move(aiIDs)});
    return battle.input.sides[side].generals.emplace_back(builder::General{.monster = 1, .startLine = key, .npc = key});
}

/// Hero on (20, 20) and foe on (22, 20), 1000 troops each, doing nothing by themselves.
inline builder::Battle standoff(std::vector<builder::Skill> skills = {}) {
    builder::Battle battle = builder::openField();
    battle.tables.skills = std::move(skills);
    post(battle, kPlayerSide, {20, 20});
    post(battle, kEnemySide, {22, 20});
    return battle;
}

inline builder::General& hero(builder::Battle& battle) {
    return battle.input.sides[kPlayerSide].generals.front();
}

inline builder::General& foe(builder::Battle& battle) {
    return battle.input.sides[kEnemySide].generals.front();
}

inline int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

inline void PrintTo(Points point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
