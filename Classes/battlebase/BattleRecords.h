#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One army of the battle's set-up.
struct ArmyInfo {
    int32_t id = -1;
    int32_t playerID = 0;  ///< The side, 1 or 2.
    int32_t type = 1;      ///< The row of the unit table.
    int32_t leader = 0;    ///< The general.
    int32_t nSkillID = 0;
    int32_t nSkillLvl = 0;
    int32_t nFormationID = 0;
    int32_t nQuality = 0;

    bool operator==(const ArmyInfo&) const = default;
};

/// One troop or building in one battle frame.
struct BattleTeamInfo {
    int32_t teamID = 0;
    int32_t target = 0;
    int32_t kill = 0;
    int32_t killID = 0;
    int32_t maxtotal = 0;
    int32_t total = 0;
    int32_t pathID = 0;
    int32_t length = 0;
    int32_t skillID = 0;
    int32_t SmallSkillID = 0;
    int32_t btFactionID = 0;
    int32_t btDirection = 0;
    int32_t nActionState = 0;
    int32_t nSkillDistance = 0;
    int32_t Index = 0;
    int32_t nX = 0;
    int32_t nY = 0;
    int32_t skillpoint = 0;

    bool operator==(const BattleTeamInfo&) const = default;
};

/// The state of the battle after one step of the simulation.
struct BattleFrame {
    int32_t frameIndex = 0;
    int32_t nMyCommandPoint = 0;
    int32_t nEnemyCommandPoint = 0;
    /// The effect text of a replayed frame. It is never cut: the troops' hit points follow it alone.
    std::string szBuffData;
    std::vector<BattleTeamInfo> teams;
};

/// The values of `SkillBuffInfo::skillType`: when and where an effect is shown.
namespace EffectKind {
inline constexpr int32_t kCast = 1;      ///< When the caster's attack or skill lands.
inline constexpr int32_t kLasting = 2;   ///< In every frame for which a buff holds.
inline constexpr int32_t kOnTarget = 3;  ///< At once, on the team.
inline constexpr int32_t kOnCaster = 4;  ///< At once, on the caster.
}  // namespace EffectKind

/// One hit, heal, buff or other effect on a troop.
struct SkillBuffInfo {
    int32_t skillType = EffectKind::kCast;
    int32_t teamID = 0;
    int32_t buffType = 0;
    int32_t buffNum = 0;
    int32_t skillId = 0;
    int32_t casterId = 0;
    int32_t effectTimeLeft = 0;
    int32_t teamEnergy = 0;
    int32_t casterEnergy = 0;

    bool operator==(const SkillBuffInfo&) const = default;
    /// Writes the record to the log.
    void toString() const;
};

/// The effects of one battle frame, in the order in which they happened.
struct SkillBuffFrame {
    bool isHaveBuff = false;
    std::vector<SkillBuffInfo> buffs;

    void clear();
    /// Writes the records to the log.
    void toString() const;
};
