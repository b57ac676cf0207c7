/*
 * Generates whole siege battles from a seed for tests and speed comparisons. `randomBattle` draws
 * the tables, the map, the generals and the orders from one `Dice`, in that order, and the later
 * steps read what the earlier ones made. `mixedBattle` keeps such a battle but replaces its fight
 * type, orders and operations, and `gradedBattle` picks size and skills by number. Since all draws
 * share a stream, adding, dropping or moving one changes everything drawn after it for the same
 * seed.
 */
#include <random>

#include "battle-builder/Battle.h"
#include "fight/general/ArmsType.h"
#include "fight/general/Lines.h"

namespace builder {
namespace {

constexpr int32_t kFirstSkill = 1000;
constexpr int32_t kSkillCount = 60;
constexpr int32_t kFirstMonster = 100;
constexpr int32_t kLastArmsType = 31;
constexpr int32_t kLaneCount = 5;
constexpr int32_t kFrameLimit = 300;

/// The standard fixes the numbers of the generator but not those of its distributions, so this uses none.
class Dice {
public:
    explicit Dice(uint32_t seed) : generator_(seed) {}

    // Both ends are included: for 1 to 6 the remainder is 0 to 5 and the result 1 to 6. `high`
    // must not be below `low`; a range from 0 to -1, as for an empty list, would divide by zero.
    int32_t between(int32_t low, int32_t high) {
        return low + static_cast<int32_t>(generator_() % static_cast<uint32_t>(high - low + 1));
    }
    bool oneIn(int32_t count) { return between(1, count) == 1; }

    // A value listed twice is twice as likely, so {0, 0, 2, 3} gives 0 half the time. The list
    // must not be empty.
    template <class Value>
    Value oneOf(std::initializer_list<Value> values) {
        return values.begin()[between(0, static_cast<int32_t>(values.size()) - 1)];
    }

    template <class Value>
    Value as(int32_t low, int32_t high) {
        return static_cast<Value>(between(low, high));
    }

private:
    std::mt19937 generator_;
};

/// The player comes from the low rows along five lanes; the enemy's town lies behind a wall with two gates.
MapFile siegeMap(Dice& dice) {
    // Later calls overwrite earlier ones, so the order runs from the ground through the patches
    // and the wall to the single cells.
    MapFile map;
    map.fill({1, 1}, {50, 40}, Terrain::Plain);
    for (int patch = 0; patch < 24; ++patch) {
        // A patch covers x from 8 to at most 34 + 3 = 37 and y up to 40. It thus stays off the
        // player's city, the wall at x = 40 and the lane ends at x = 6 and x = 38.
        const Points corner{dice.between(8, 34), dice.between(1, 37)};
        const Terrain ground =
            dice.oneOf({Terrain::Forest, Terrain::Hills, Terrain::Water, Terrain::Pass, Terrain::Blocked});
        // `fill` includes both corners, so blocked patches measure 2 by 2 cells and the others 4
        // by 4.
        const int32_t size = ground == Terrain::Blocked ? 1 : 3;
        map.fill(corner, {corner.x + size, corner.y + size}, ground);
    }
    map.fill({40, 1}, {40, 40}, Terrain::Blocked);
    map.fill({46, 17}, {50, 23}, Terrain::Town);
    map.set({2, 20}, Terrain::PlayerCity);
    map.set({4, 20}, Terrain::PlayerSidePosition);
    map.set({48, 20}, Terrain::EnemyCity);
    map.set({44, 20}, Terrain::EnemySidePosition);
    // The gates replace two cells of the wall filled above. Each guard post stands diagonally
    // behind its gate and holds the gate's map index as its value.
    for (const int32_t y : {12, 28}) {
        map.set({40, y}, y < 20 ? Terrain::EnemyGate : Terrain::EnemySideGate);
        map.set({41, y + 1}, Terrain::GuardPost, indexOf({40, y}));
    }

    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        const int32_t y = 6 + 7 * lane;
        // The middle waypoint is the only one that a patch can cover, so it is made plain again.
        map.set({22, y}, Terrain::Plain);
        map.addLine(2 * lane + 1, {{6, y}, {22, y}, {38, y}});
        map.addLine(2 * lane + 2, {{38, y}, {22, y}, {6, y}});
    }
    map.set({14, 14}, Terrain::PlayerStronghold, 3);
    map.set({28, 7}, Terrain::EnemyStronghold, 2);
    map.set({28, 26}, Terrain::EnemyStronghold, 8);
    map.addLine(kGarrisonLines[0], {{38, 10}});
    map.addLine(kGateGuardLine, {{44, 18}, {42, 13}});
    map.picturePath = "map/siege.jpg";
    return map;
}

stOtherMagicEffect randomEffect(Dice& dice) {
    // A third of the effects harm, with types 1 to 8, and aim at enemy troops only. Of the rest,
    // one in ten gets a type from 20 to 26 and the others one from 40 to 80.
    const bool harms = dice.oneIn(3);
    const auto type = harms            ? dice.as<EffectType>(1, 8)
                      : dice.oneIn(10) ? dice.as<EffectType>(20, 26)
                                       : dice.as<EffectType>(40, 80);
    const int32_t sign = !harms && dice.oneIn(3) ? -1 : 1;
    // The draws stand inside braces, where the language fixes evaluation from left to right. As
    // plain function arguments their order would be up to the compiler, and a seed could give
    // different battles.
    return {.nFunID = type,
            .nShowEffectID = dice.between(300, 320),
            .nLevelAdd = dice.between(0, 9),
            .nTargetKind = harms ? dice.oneOf({TargetKind::EnemyTroops, TargetKind::NearestEnemyTroop})
                                 : dice.as<TargetKind>(0, 20),
            .nStateKind = dice.as<StateKind>(0, 2),
            .nDuration = dice.between(0, 14),
            .nParam = kFirstSkill + dice.between(0, kSkillCount - 1),
            .nFixedValue = !harms && dice.oneIn(2) ? 0 : sign * dice.between(10, 300),
            .nRatingValue = dice.oneIn(3) ? 0 : sign * dice.between(100, 2500),
            .nInterval = dice.oneOf({0, 0, 2, 3}),
            .nLinkFunID = dice.as<EffectType>(42, 55),
            .nCanClear = dice.between(0, 1),
            .nStackable = dice.between(0, 1)};
}

Skill randomSkill(Dice& dice, int32_t id) {
    Skill skill{.id = id,
                .useType = dice.oneIn(6) ? SkillUseType::Passive : SkillUseType::Active,
                .coolTime = dice.between(6, 25),
                .trigger = dice.as<TriggerKind>(0, 1),
                .startCount = dice.between(1, 15),
                .condition = dice.as<UseCondition>(0, 5),
                .range = dice.oneIn(10) ? 0 : dice.between(150, 600)};
    // The number of effects is drawn once, before the loop, and lies between 1 and 4.
    for (int32_t left = dice.between(1, 4); left > 0; --left) skill.effects.push_back(randomEffect(dice));
    return skill;
}

Tables randomTables(Dice& dice) {
    Tables tables;
    // These three entries take the first places of the table. `addGeneral` derives its monster ids
    // from the size of the table, so nothing may be inserted or removed later.
    tables.monsters = {{.id = kMainCityMonster, .defence = 300},
                       {.id = kGateMonster, .defence = 200},
                       {.id = kStrongholdMonster,
                        .troops = 2000,
                        .troopsGrowth = 1234567,
                        .attack = 200,
                        .attackGrowth = 54321,
                        .defence = 100,
                        .defenceGrowth = 33333,
                        .attackRange = 220,
                        .attackFrames = 2}};
    for (int32_t i = 0; i < kSkillCount; ++i) tables.skills.push_back(randomSkill(dice, kFirstSkill + i));
    tables.scenes = {
        {.maxFrame = kFrameLimit,
         .gateTroops = 12000,
         .cityTroops = 30000,
         .guardLevel = dice.between(1, 30),
         .npcs = {{1, kGateGuardLine, {7, 3, 6}}, {2, kGarrisonLines[0], {5, 3, 6}}, {3, 2, {8, 5, 3, 6}}}}};
    tables.maps = {MapInfo()};
    // Every arms type gets a rate against every type, its own included: 31 times 31 pairs.
    for (int32_t attacker = 1; attacker <= kLastArmsType; ++attacker) {
        Restraint& restraint = tables.restraints.emplace_back(Restraint{attacker});
        for (int32_t defender = 1; defender <= kLastArmsType; ++defender)
            restraint.against.push_back({defender, dice.between(8000, 22000)});
    }
    return tables;
}

void addGeneral(Dice& dice, Battle& battle, int side) {
    // One general in five has an arms type from 26 to 31, the others one from 1 to 17.
    const uint8_t armsType = dice.oneIn(5) ? dice.as<uint8_t>(26, kLastArmsType) : dice.as<uint8_t>(1, 17);
    const bool ranged = GetMilitaryType(armsType) == MilitaryType::Archers || isRangedSpecialArms(armsType);
    // The id encodes the place in the table: with three monsters present the first general gets
    // 103, and 103 - 100 = 3 is its index. The size must therefore be read before the monster is
    // appended.
    Monster monster{.id = kFirstMonster + static_cast<int32_t>(battle.tables.monsters.size()),
                    .attackRange = ranged ? dice.between(220, 340) : dice.between(60, 150),
                    .speed = dice.between(25, 70),
                    .viewRange = dice.between(300, 520),
                    .attackFrames = dice.between(0, 3),
                    .walkOrder = dice.between(0, 4)};
    for (int32_t& skill : monster.skills) skill = kFirstSkill + dice.between(0, kSkillCount - 1);
    battle.tables.monsters.push_back(monster);

    const int32_t troops = dice.between(8000, 30000);
    // The first skill has at least level 1, while the others may be at level 0. On lane 3 the
    // start line is 2 * 3 + 1 = 7 for side 0 and 8 for side 1, matching the directions in
    // `siegeMap`.
    battle.input.sides[side].generals.push_back(
        {.monster = monster.id,
         .armsType = armsType,
         .troops = troops,
         .maxTroops = troops,
         .defence = dice.between(100, 900),
         .attack = dice.between(200, 900),
         .skillLevels = {dice.as<uint8_t>(1, 10), dice.as<uint8_t>(0, 10), dice.as<uint8_t>(0, 10),
                         dice.as<uint8_t>(0, 10)},
         .startLine = static_cast<uint8_t>(2 * dice.between(0, kLaneCount - 1) + 1 + side),
         .quality = dice.as<uint8_t>(1, 6),
         .powerPoints = dice.between(0, 1000),
         .npc = side == kEnemySide ? dice.as<uint8_t>(0, 8) : uint8_t{0}});
}

std::string randomOrders(Dice& dice, const Battle& battle) {
    const std::vector<General>& generals = battle.input.sides[kPlayerSide].generals;
    // These two lines stand ahead of orders that begin at frame 1, so the text is not sorted by
    // frame.
    std::string orders = "40 charge\n120 auto 1\n";
    // Without generals the loop must not run, since there would be no slot to draw.
    for (int32_t frame = 1; frame < kFrameLimit && !generals.empty(); frame += dice.between(1, 3)) {
        const int32_t slot = dice.between(0, static_cast<int32_t>(generals.size()) - 1);
        const Monster& monster = battle.tables.monsters[generals[slot].monster - kFirstMonster];
        const std::string when = std::to_string(frame);
        const std::string who = std::to_string(slot + 1);
        // Slots count from 0 but orders from 1. For slot 1 at frame 7 this gives "7 can 2", "7
        // preview 2" and then a skill order for the general's first skill.
        orders += when + " can " + who + '\n' + when + " preview " + who + '\n';
        orders += when + " skill " + who + ' ' + std::to_string(monster.skills[0]) + '\n';
    }
    return orders;
}

/// Now and then a skill id that the general does not hold, as a careless client might send.
int32_t orderedSkill(Dice& dice, const Battle& battle, int32_t slot) {
    const General& general = battle.input.sides[kPlayerSide].generals[slot];
    const Monster& monster = battle.tables.monsters[general.monster - kFirstMonster];
    // The random id comes from the whole skill table, so it can by chance be one that the general
    // holds.
    return dice.oneIn(8) ? kFirstSkill + dice.between(0, kSkillCount - 1) : monster.skills[0];
}

/// Each kind of order is in the battle or not, as the dice say, and falls on frames of their choice.
std::string mixedOrders(Dice& dice, const Battle& battle) {
    const auto generals = static_cast<int32_t>(battle.input.sides[kPlayerSide].generals.size());
    // These three are drawn once for the whole battle. When one is off, the `&&` below also skips
    // its draw, so the rest of the stream shifts.
    const bool skills = dice.oneIn(2);
    const bool charges = dice.oneIn(2);
    const bool switches = !dice.oneIn(3);
    std::string orders;
    for (int32_t frame = 1; frame < kFrameLimit && generals > 0; frame += dice.between(1, 5)) {
        const std::string when = std::to_string(frame);
        const int32_t slot = dice.between(0, generals - 1);
        const std::string who = std::to_string(slot + 1);
        // One switch in three turns automatic skills off, the others turn them on.
        if (switches && dice.oneIn(12)) orders += when + " auto " + (dice.oneIn(3) ? "0" : "1") + '\n';
        if (charges && dice.oneIn(20)) orders += when + " charge\n";
        if (skills && dice.oneIn(2))
            orders += when + " skill " + who + ' ' + std::to_string(orderedSkill(dice, battle, slot)) + '\n';
        if (dice.oneIn(4)) orders += when + " can " + who + '\n';
    }
    return orders;
}

/// What a replay brings with its input: skill orders, charges and switches that it never carries out.
std::vector<stOperatManage> mixedOperations(Dice& dice, const Battle& battle) {
    const auto generals = static_cast<int32_t>(battle.input.sides[kPlayerSide].generals.size());
    std::vector<stOperatManage> operations;
    // Makes up to twelve operations, or none without generals. Their frames are drawn
    // independently, so they are not sorted.
    for (int32_t left = dice.between(0, 12); left > 0 && generals > 0; --left) {
        const int32_t slot = dice.between(0, generals - 1);
        const int32_t frame = dice.between(1, kFrameLimit);
        switch (dice.between(1, 4)) {
        case 1: operations.push_back({OperateKind::Charge, 0, frame, 1}); break;
        case 2: operations.push_back({OperateKind::AutoSkill, 0, frame, dice.between(0, 1)}); break;
        // Takes both 3 and 4, so that half of the operations are skill orders. The general is
        // numbered from 1 here too.
        default:
            operations.push_back(
                {OperateKind::UseSkill, static_cast<uint8_t>(slot + 1), frame, orderedSkill(dice, battle, slot)});
        }
    }
    return operations;
}

}  // namespace

Battle mixedBattle(uint32_t seed, int generalsPerSide) {
    constexpr std::array kTypes{FightType::PlayerVersusPlayer, FightType::Automatic, FightType::AutomaticReplay,
                                FightType::Commanded,          FightType::Replay,    FightType::FarWars};
    Battle battle = randomBattle(seed, generalsPerSide);
    // A stream of its own, so that the battle itself stays that of randomBattle.
    Dice dice(~seed);
    // Replaces the type that `randomBattle` chose and, unlike it, can pick a replay.
    battle.input.type = kTypes[dice.between(0, static_cast<int32_t>(kTypes.size()) - 1)];
    battle.orders = mixedOrders(dice, battle);
    // Filled in for any type, as `Input::bytes` writes the operations for replays only.
    battle.input.operations = mixedOperations(dice, battle);
    return battle;
}

Battle randomBattle(uint32_t seed, int generalsPerSide) {
    constexpr std::array kTypes{FightType::PlayerVersusPlayer, FightType::Commanded, FightType::Automatic,
                                FightType::FarWars};
    Dice dice(seed);
    // Members are initialised in the order written, so the tables draw from the dice before the
    // map does.
    Battle battle{.tables = randomTables(dice), .map = siegeMap(dice)};
    // Taken from the seed instead of the dice, so four seeds in a row cover all four types; seed 6
    // gives 6 % 4 = 2, an automatic fight.
    battle.input.type = kTypes[seed % kTypes.size()];
    battle.input.checkFrame = dice.between(1, 30);
    for (const int side : kSidesInTurnOrder) {
        for (int i = 0; i < generalsPerSide; ++i) addGeneral(dice, battle, side);
    }
    // Needs the generals and their monsters in place, since the orders name slots and skill ids.
    battle.orders = randomOrders(dice, battle);
    return battle;
}

Battle gradedBattle(uint32_t number) {
    struct Grade {
        int generalsPerSide;
        bool skills;
    };
    static constexpr std::array<Grade, kGradeCount> kGrades{
        {{1, false}, {4, false}, {1, true}, {2, true}, {4, true}, {6, true}, {10, true}, {16, true}}};
    const uint32_t grade = number % kGradeCount;
    // Each grade draws seeds of its own, whose remainder still picks every fight type in turn.
    Battle battle = randomBattle(number / kGradeCount + 1'000'003U * grade, kGrades[grade].generalsPerSide);
    if (!kGrades[grade].skills) {
        for (Monster& monster : battle.tables.monsters) {
            // Only the generals' monsters, numbered from `kFirstMonster`, lose their skills.
            if (monster.id >= kFirstMonster) monster.skills.fill(0);
        }
        // The orders drawn before name skills that the generals no longer have, so only the two
        // fixed lines remain.
        battle.orders = "40 charge\n120 auto 1\n";
    }
    return battle;
}

}  // namespace builder
