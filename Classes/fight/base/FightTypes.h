#pragma once

#include <array>
#include <cstdint>

/// Side 0 follows the player's orders; side 1 holds the gates.
inline constexpr int kPlayerSide = 0;
inline constexpr int kEnemySide = 1;
inline constexpr int kEitherSide = -1;
inline constexpr int kSideCount = 2;

/// The order in which units take their turns and are written to the record.
inline constexpr std::array kSidesInTurnOrder{kPlayerSide, kEnemySide};
/// The order in which a unit looks around; it decides the ties among targets.
inline constexpr std::array kSidesInSearchOrder{kEnemySide, kPlayerSide};

inline constexpr int kMaxGeneralsPerSide = 16;
inline constexpr int kSkillSlotCount = 4;
inline constexpr int kMainSkillSlot = 0;
inline constexpr int32_t kMaxPowerPoints = 1000;

inline constexpr int32_t kPerMille = 1000;
/// Ratings and coefficients are in ten-thousandths.
inline constexpr int32_t kRatingUnit = 10000;

/// The server may send any other value too: such a battle takes no orders and uses no skill automatically.
enum class FightType : int32_t {
    None = 0,
    PlayerVersusPlayer = 1,
    Automatic = 2,
    AutomaticReplay = 4,
    Commanded = 6,
    Replay = 7,
    FarWars = 8,
};

/// How a battle ended, seen from the player's side.
enum class FightResult : int32_t {
    Running = -1,
    None = 0,
    EnemyCityTaken = 1,
    EnemyRouted = 2,
    OwnCityLost = 3,
    OwnArmyRouted = 4,
    TimeUp = 5,
    FarWarsTimeUp = 7,
};

/// A cell (x the row, y the column) or a position in pixels.
struct Points {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Points&) const = default;
};
