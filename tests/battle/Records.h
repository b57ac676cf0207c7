#pragma once

#include <string>
#include <vector>

#include "battlebase/BattleRecords.h"

namespace support {

/// The rows of `kUnitTable`.
enum UnitType { kInfantry = 1, kGate = 20, kCity = 21, kStronghold = 22 };

inline constexpr char kUnitTable[] = R"(<units>
    <unit type="1" memberNum="6" formation="21" zformation="21" sformation="21" space="30" rangedTroop="0"/>
    <unit type="20" isBuilding="2" memberNum="0"/>
    <unit type="21" isBuilding="3" memberNum="0"/>
    <unit type="22" isBuilding="1" memberNum="0"/>
</units>)";

/// A replay under construction: every frame starts as a copy of the one before.
struct Replay {
    static constexpr int kMapId = 12;
    static constexpr int kStrength = 100;

    /// Ids up to 20 are the player's. The position is in the simulation's pixels. Add all teams before a second frame.
    BattleTeamInfo& addTeam(int id, int x, int y, UnitType type = kInfantry);
    void addFrames(int count);
    void addFrame(const std::string& effects = {});
    /// In the last frame.
    BattleTeamInfo& team(int id);

    std::string text() const;

    std::vector<ArmyInfo> armies;
    std::vector<BattleFrame> frames = std::vector<BattleFrame>(1);
};

/// Teams 1, 2 and 3 against team 21, near the middle of the map.
Replay skirmish();

/// The effect record of a blow that takes so many troops.
std::string blow(int caster, int target, int damage);

}  // namespace support
