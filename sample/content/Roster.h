#pragma once

#include <array>
#include <string_view>

#include "fight/general/ArmsType.h"
#include "fight/tables/TableRecords.h"

namespace sample {

/// The values are arms types: the simulation takes the military class from them, and the scene the look.
enum class Arms {
    Foot = 1,
    Horse = 6,
    Archers = 11,
    Gate = kArmsGate,
    City = kArmsMainCity,
    Stronghold = kArmsStronghold
};

enum class SkillId { Charge = 101, Blaze, Heal, WarCry, ArrowRain, IronWall };

/// A main skill. Its id also names its row of the effect-number table and its sheet, "effect/ID.plist".
struct MainSkill {
    SkillId id;
    std::string_view name;
    std::string_view description;
    bool helps = false;  ///< It is cast on friends.
    bool lasts = false;  ///< Its targets show the looping sheet "effect/ID_0.plist" while it holds.
};

inline constexpr std::array kSkills{
    MainSkill{SkillId::Charge, "突击", "重创最近的敌军"},
    MainSkill{.id = SkillId::Blaze, .name = "火攻", .description = "点燃附近所有敌军", .lasts = true},
    MainSkill{.id = SkillId::Heal, .name = "回春", .description = "恢复附近友军的兵力", .helps = true},
    MainSkill{SkillId::WarCry, "战吼", "提升附近友军的攻击", true, true},
    MainSkill{SkillId::ArrowRain, "箭雨", "射击附近所有敌军"},
    MainSkill{SkillId::IronWall, "铁壁", "提升附近友军的防御", true, true},
};

/// The key of a behaviour in the fight scene. One general pursues nobody but stays behind the gate, so it has to fall.
enum class Conduct { Advance, HoldGround };

/// A general with his troop.
struct General {
    int id;  ///< The monster id, which also names his portrait.
    std::string_view name;
    Arms arms;
    SkillId skill;
    int line;  ///< The line of the map on which he starts.
    int troops;
    int attack;
    int defence;
    int energy;  ///< At the start; a skill costs 1000.
    Conduct conduct = Conduct::Advance;
};

using Army = std::array<General, 5>;

inline constexpr Army kPlayerArmy{{
    {1001, "石铁山", Arms::Foot, SkillId::WarCry, 3, 3200, 110, 900, 900},
    {1002, "岳长风", Arms::Horse, SkillId::Charge, 1, 2600, 140, 600, 700},
    {1003, "白云飞", Arms::Horse, SkillId::Blaze, 5, 2600, 140, 600, 800},
    {1004, "柳穿杨", Arms::Archers, SkillId::ArrowRain, 7, 1500, 120, 400, 700},
    {1005, "苏妙手", Arms::Archers, SkillId::Heal, 9, 1500, 100, 400, 400},
}};

inline constexpr Army kEnemyArmy{{
    {2001, "屠万钧", Arms::Foot, SkillId::IronWall, 4, 2000, 100, 700, 500},
    {2002, "贺连城", Arms::Foot, SkillId::Charge, 2, 1900, 110, 600, 300},
    {2003, "霍天狼", Arms::Horse, SkillId::Charge, 6, 1600, 100, 500, 200},
    {2004, "燕无声", Arms::Archers, SkillId::ArrowRain, 8, 1200, 90, 300, 200},
    {2005, "铁木雷", Arms::Archers, SkillId::Blaze, 10, 2600, 85, 600, 400, Conduct::HoldGround},
}};

/// By side.
inline constexpr std::array kArmies{kPlayerArmy, kEnemyArmy};

/// A unit that the map brings with it.
struct Fortification {
    int id;
    std::string_view name;
    Arms arms;
};

inline constexpr Fortification kStronghold{kStrongholdMonster, "箭楼", Arms::Stronghold};
inline constexpr Fortification kGate{kGateMonster, "城门", Arms::Gate};
inline constexpr Fortification kCity{kMainCityMonster, "主城", Arms::City};

}  // namespace sample
