/*
 * Checks what hits, skills and lasting states do to units, mostly with one hero and one foe who do
 * nothing by themselves. A test puts effects into the skill table, runs one frame so that the
 * units exist, uses a skill with cast or a blow with hit, and then reads troops, attributes or the
 * record text. Reading the records through cast or GetSkillEffectData hands out what has gathered
 * since, so their order in a test matters. Ratings count in ten-thousandths, and unless a test
 * says otherwise a unit has 1000 troops, 100 attack and no defence.
 */
#include "LiveBattle.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Effect = stOtherMagicEffect;
using Type = EffectType;

constexpr int32_t kSkill = 10;
constexpr int32_t kOtherSkill = 11;

// Without a target kind the effect falls on the releaser. The duration of 3 means that stored
// states are gone after the six frames that many tests run.
Effect onSelf(Type type, int32_t fixed = 0, int32_t rating = 0) {
    return {.nFunID = type, .nDuration = 3, .nFixedValue = fixed, .nRatingValue = rating};
}

Effect onFoes(Type type, int32_t fixed = 0, int32_t rating = 0) {
    Effect effect = onSelf(type, fixed, rating);
    effect.nTargetKind = TargetKind::EnemyTroops;
    return effect;
}

// Marks an effect as harmful and removable, which immunity and cleansing look at.
Effect debuff(Effect effect) {
    effect.nStateKind = StateKind::Debuff;
    effect.nCanClear = 1;
    return effect;
}

// For effects that set off another skill, the parameter holds that skill's id.
Effect naming(int32_t skillID, Effect effect) {
    effect.nParam = skillID;
    return effect;
}

// The second skill is in the table even without effects, so it can be looked up.
builder::Battle withSkills(std::vector<Effect> first, std::vector<Effect> second = {}) {
    return standoff({{.id = kSkill, .effects = std::move(first)}, {.id = kOtherSkill, .effects = std::move(second)}});
}

std::vector<int32_t> stateIDs(const CGeneralObj& unit) {
    std::vector<int32_t> ids;
    for (const stOtherMagicEffect& state : unit.oMagicStateManage.mapActiveState) ids.push_back(state.nEffectID);
    return ids;
}

// A hit starts from half the attack, here 500. The restraint adds one more share per whole 10000,
// so 9999 adds nothing and 20000 makes 1500, which a defence of 2000 halves to 750. Defence
// shrinks with the troops left: at half strength 2000 counts as 1000, and 500 x 2000 / 3000 gives
// 333.
TEST(NormalHit, CountsTheWholePartOfTheRestraintAndTheDefendersLeft) {
    struct Case {
        int32_t restraint, defence, troops, damage;
    };
    for (const Case test :
         {Case{15000, 0, 10000, 1000}, {9999, 0, 10000, 500}, {20000, 2000, 10000, 750}, {9999, 2000, 5000, 333}}) {
        builder::Battle battle = standoff();
        battle.tables.restraints = {{1, {{1, test.restraint}}}};
        hero(battle).attack = 1000;
        foe(battle).defence = test.defence;
        foe(battle).troops = test.troops;
        foe(battle).maxTroops = 10000;
        EXPECT_EQ(LiveBattle(battle).step().hit(kHero, kFoe), test.damage);
    }
}

TEST(NormalHit, PassesThroughTheStatesOfBothParties) {
    // Both start at 500 of 1000 troops, and the plain hit deals 50.
    struct Case {
        Effect effect;
        int32_t heroTroops, foeTroops;
    };
    // A healing pool turns harm into troops until it is used up: a pool of 20 gives 20 and lets 30
    // through, so 500 becomes 490. For attack the fixed part comes before the rating: (100 + 100)
    // x 1.5 is 300, which deals 150. An attack below zero deals nothing rather than healing.
    const Case cases[] = {
        {onFoes(Type::Invincible), 500, 500},         {onFoes(Type::Shield, 30), 500, 480},
        {onFoes(Type::Shield, 80), 500, 500},         {onFoes(Type::HealingPool, 80), 500, 550},
        {onFoes(Type::HealingPool, 20), 500, 490},    {onFoes(Type::Rebound, -10, 5000), 455, 450},
        {onSelf(Type::SuckBlood, 0, 2000), 510, 450}, {onSelf(Type::Disorder), 500, 475},
        {onSelf(Type::Attack, 100, 5000), 500, 350},  {onSelf(Type::Attack, -300), 500, 500},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.effect.nFunID));
        builder::Battle battle = withSkills({test.effect});
        hero(battle).troops = foe(battle).troops = 500;
        LiveBattle live(battle);
        // The states are laid on both parties by the same skill before the blow, as some belong to
        // the attacker and others to the defender.
        live.step().cast(kHero, kSkill);
        live.hit(kHero, kFoe);
        EXPECT_EQ(live.troops(kHero), test.heroTroops);
        EXPECT_EQ(live.troops(kFoe), test.foeTroops);
    }
}

TEST(NormalHit, StrikesWallsHarderWithASiegeState) {
    constexpr int32_t kEnemyCity = 22;
    // The 30 are added to the plain 50 against the city and do not show against the foe.
    LiveBattle live(withSkills({onSelf(Type::SiegeHarm, 30)}));
    EXPECT_EQ(live.step().hit(kHero, kEnemyCity), 50);
    live.cast(kHero, kSkill);
    EXPECT_EQ(live.hit(kHero, kEnemyCity), 80);
    EXPECT_EQ(live.hit(kHero, kFoe), 50);
}

TEST(NormalHit, AGateSuffersByTheAttackersStrongholdsAndACampedCityNotAtAll) {
    constexpr int32_t kGate = 22;
    constexpr int32_t kEnemyCity = 23;
    builder::Battle battle = standoff();
    battle.map.set({30, 5}, Terrain::EnemyGate);
    LiveBattle live(battle);
    const CGeneralObj& attacker = live.step().unit(kHero);
    // The share of 999 that reaches a gate is 50, 70, 90, 110 and 120 percent for none to four
    // strongholds, cut to whole troops; more than four add nothing.
    for (const auto& [strongholds, damage] : {std::pair{0, 499}, {1, 699}, {2, 899}, {3, 1098}, {4, 1198}, {7, 1198}}) {
        live.manager().sideData(kPlayerSide).nStrongholdCount = strongholds;
        EXPECT_EQ(attacker.FightGateAndStrongholdRelation(live.unit(kGate), 999), damage) << strongholds;
        EXPECT_EQ(attacker.FightGateAndStrongholdRelation(live.unit(kEnemyCity), 999), 999);
    }
    // A flag holds an id, and anything but zero means that it is set.
    live.unit(kEnemyCity).flag(Flag::CampsiteInvincible) = kEnemyCity;
    live.unit(kFoe).flag(Flag::CampsiteInvincible) = kFoe;
    EXPECT_EQ(live.hit(kHero, kEnemyCity), 0);
    EXPECT_EQ(live.hit(kHero, kFoe), 50) << "only a main city keeps its camp";
}

TEST(NormalHit, MovesPowerPointsAndOnlyATroopsDeathEarnsTheKillersBonus) {
    constexpr int32_t kGate = 22;
    constexpr int32_t kEnemyCity = 23;
    builder::Battle battle = standoff();
    battle.map.set({30, 5}, Terrain::EnemyGate);
    hero(battle).attack = 4000;
    hero(battle).powerPoints = 950;
    foe(battle).troops = foe(battle).maxTroops = 10000;
    LiveBattle live(battle);
    EXPECT_EQ(live.step().hit(kHero, kFoe), 2000);
    // The victim gains 500 points times the share of its troops lost, here 2000 of 10000, so 100.
    // The hero would get 100 for the hit but stands at 950, and power ends at 1000, which leaves
    // 50.
    EXPECT_EQ(CFightLog::getMe().GetSkillEffectData(), "3_21_2_-2000_0_1_0_100_50;");
    EXPECT_EQ(live.unit(kFoe).stBaseAttr.nPowerPoint, 100);
    EXPECT_EQ(live.unit(kHero).stBaseAttr.nPowerPoint, 1000);

    // Reaches the battles made below, not the one that is already running.
    hero(battle).powerPoints = 0;
    for (const auto& [victim, bonus] : {std::pair{kFoe, 300}, {kGate, 0}, {kEnemyCity, 0}}) {
        LiveBattle fight(battle);
        CGeneralObj& killer = fight.step().unit(kHero);
        killer.nFollowUpID = victim;
        // Far more than any of the victims has, so each one falls at once.
        killer.DoDeductHarm(fight.unit(victim), -100'000'000);
        // The pursuit ends with the victim, also where the victim is a building and earns no
        // bonus.
        EXPECT_EQ(killer.nFollowUpID, 0);
        EXPECT_EQ(killer.stBaseAttr.nPowerPoint, bonus) << victim;
        const std::string killRecord = "4_" + std::to_string(victim) + "_0_0_0_1_0_0_300;";
        EXPECT_EQ(occurrences(CFightLog::getMe().GetSkillEffectData(), killRecord), bonus == 0 ? 0 : 1) << victim;
    }
}

// The foe lacks 300 troops. A city with fewer than 100 is passed over, and one that gives parts
// with at most half of what it has: 150 yields 75, and the second city is then not asked for the
// rest.
TEST(Troops, ADefenderFillsItsRanksFromTheFirstMainCityOfAHundredOrMore) {
    constexpr int32_t kFirstCity = 22;
    constexpr int32_t kSecondCity = 23;
    struct Case {
        int32_t first, second, gained, firstLeft, secondLeft;
    };
    for (const Case test :
         {Case{1000, 1000, 300, 700, 1000}, {150, 1000, 75, 75, 1000}, {99, 1000, 300, 99, 700}, {99, 99, 0, 99, 99}}) {
        builder::Battle battle = standoff();
        battle.map.set({38, 5}, Terrain::EnemyCity);
        LiveBattle live(battle);
        live.step().unit(kHero).DoDeductHarm(live.unit(kFoe), -300);
        for (const auto& [city, troops] : {std::pair{kFirstCity, test.first}, {kSecondCity, test.second}}) {
            // Both attribute blocks are set, so that base and current troops agree.
            live.unit(city).stBaseAttr.nTroops = live.unit(city).stCurAttr.nTroops = troops;
        }
        live.unit(kFoe).ArmyHealthGained();
        EXPECT_EQ(live.troops(kFoe), 700 + test.gained) << test.first;
        EXPECT_EQ(live.unit(kFirstCity).stCurAttr.nTroops, test.firstLeft);
        EXPECT_EQ(live.unit(kSecondCity).stCurAttr.nTroops, test.secondLeft);
    }
    LiveBattle live(standoff());
    live.step().unit(kFoe).DoDeductHarm(live.unit(kHero), -300);
    live.unit(kHero).ArmyHealthGained();
    EXPECT_EQ(live.troops(kHero), 700) << "the attackers' city feeds nobody";
}

TEST(SkillHit, DealsWhatItsEffectsSay) {
    // The hero's attack is 100; the foe is cavalry in a forest, at 900 of 1000 troops.
    struct Case {
        std::vector<Effect> effects;
        int32_t loss;
    };
    // A plain skill hit is attack plus the fixed part, 100 + 40. Against this foe the fire part
    // counts twice, 100 + 80, and smoke one and a half times, 100 + 61.5, cut to 161. Defence
    // works harder than against a normal hit: 300 leaves a quarter, 35 of 140. What is taken more
    // or less of one kind of harm works on that kind alone, fixed part first: (180 - 80) / 2 is
    // 50.
    const Case cases[] = {
        {{onFoes(Type::CommonHarm, 40)}, 140},
        {{onFoes(Type::FireHarm, 40)}, 180},
        {{onFoes(Type::WaterHarm, 40)}, 140},
        {{onFoes(Type::SmokeHarm, 41)}, 161},
        {{onFoes(Type::Defence, 300), onFoes(Type::CommonHarm, 40)}, 35},
        {{onFoes(Type::SkillHarmTaken, 0, 5000), onFoes(Type::StoneHarm, 40)}, 210},
        {{onFoes(Type::FireHarmTaken, -80, -5000), onFoes(Type::FireHarm, 40)}, 50},
        {{onFoes(Type::CommonHarmTaken, 10), onFoes(Type::CommonHarm, 40)}, 150},
        {{onFoes(Type::WaterHarmTaken, 0, 5000), onFoes(Type::WaterHarm, 40)}, 210},
        {{onFoes(Type::StoneHarmTaken, -40), onFoes(Type::StoneHarm, 40)}, 100},
        {{onFoes(Type::SmokeHarmTaken, 9), onFoes(Type::SmokeHarm, 41)}, 170},
        {{onFoes(Type::WaterHarmTaken, 500), onFoes(Type::FireHarm, 40)}, 180},
        {{onSelf(Type::Horse), onFoes(Type::CommonHarm, 40)}, 280},
        {{onFoes(Type::Invincible), onFoes(Type::CommonHarm, 40)}, 0},
        {{onFoes(Type::Invincible), debuff(onFoes(Type::CommonHarm, 40))}, 140},
        {{onFoes(Type::DebuffImmunity), debuff(onFoes(Type::CommonHarm, 40))}, 0},
        {{onFoes(Type::KnockOut, 70, 8999)}, 70},
        {{onFoes(Type::KnockOut, 70, 9001)}, 900},
        {{onSelf(Type::Horse), onFoes(Type::Lonely, INT32_MAX)}, 900},
        {{onFoes(Type::Lonely, 70)}, 140},
        {{onFoes(Type::StrikeWeak, 70)}, 70},
        {{debuff(onFoes(Type::Silence)), onFoes(Type::StrikeWeak, 70)}, 140},
        {{onFoes(Type::TroopsOverTime, 0, -5000)}, 450},
        {{onFoes(Type::TroopsOverTime, 0, 500)}, -50},
    };
    for (const Case& test : cases) {
        // The number of the case is printed on a failure, since several share an effect type.
        SCOPED_TRACE(&test - cases);
        builder::Battle battle = withSkills(test.effects);
        // The foe's cell becomes forest before the battle is made, and arms type 6 makes it the
        // cavalry that Horse doubles harm against.
        battle.map.set({22, 20}, Terrain::Forest);
        foe(battle).armsType = 6;
        foe(battle).troops = 900;
        LiveBattle live(battle);
        live.step().cast(kHero, kSkill);
        // A negative loss is a gain. Over time a negative rating takes its share of the troops
        // present, half of 900, while a positive one gives its share of the maximum, 5 percent of
        // 1000.
        EXPECT_EQ(900 - live.troops(kFoe), test.loss);
    }
}

TEST(SkillTargets, EachKindPicksItsOwn) {
    builder::Battle battle = withSkills({});
    battle.tables.monsters.front().skills = {kSkill};
    battle.map.set({30, 5}, Terrain::EnemyGate);
    // Full power, so that the main skill is ready and its targets can be asked for.
    hero(battle).powerPoints = 1000;
    for (const int side : kSidesInTurnOrder) {
        builder::General& cavalry = post(battle, side, {10, 20});
        cavalry.armsType = 6;
        // The added units differ from the first general in arms type, distance and troops, so that
        // choices made by these can be told apart.
        cavalry.troops = 200;
        builder::General& archers = post(battle, side, {15, 20});
        archers.armsType = 11;
        archers.troops = 200;
    }
    // The position in this list is the number of the target kind, so an entry must stay in step
    // with the enumeration. Generals are 1 to 3 and 21 to 23; after them come the player's city 4,
    // the gate 24 and the enemy's city 25.
    const std::vector<std::vector<int>> picked{{1}, {2, 3}, {21, 22, 23}, {2},  {},  {3},  {22}, {21}, {23}, {25}, {24},
                                               {4}, {25},   {2},          {22}, {2}, {21}, {3},  {21}, {2},  {22}, {}};
    for (size_t kind = 0; kind < picked.size(); ++kind) {
        // Both effects share a target kind, and their shown ids must be joined under each unit
        // instead of naming the unit twice.
        battle.tables.skills.front().effects = {{.nShowEffectID = 7, .nTargetKind = static_cast<TargetKind>(kind)},
                                                {.nShowEffectID = 8, .nTargetKind = static_cast<TargetKind>(kind)}};
        std::string expected;
        for (const int id : picked[kind]) expected += std::to_string(id) + ":7,8;";
        EXPECT_EQ(LiveBattle(battle).step().manager().GetMonsterSkillBuffID(kHero), expected) << kind;
    }
}

TEST(SkillUse, AUnitHoldsTheSkillOfEachSlotOnceInAscendingId) {
    builder::Battle battle = withSkills({});
    // One skill stands in two slots and the last slot is empty; neither may leave an extra entry.
    battle.tables.monsters.front().skills = {kOtherSkill, kSkill, kOtherSkill, 0};
    LiveBattle live(battle);
    CMagicManage& skills = live.step().unit(kHero).oMagicManage;
    std::vector<int32_t> held;
    // An entry without its table data would show up as a negative id.
    for (const auto& [id, skill] : skills.mapSkill) held.push_back(skill.pSkillData ? id : -id);
    EXPECT_THAT(held, ElementsAre(kSkill, kOtherSkill));
    EXPECT_FALSE(skills.AddSkill(kSkill));
    EXPECT_TRUE(skills.FindSkill(kOtherSkill));
    // Compares addresses: the unit refers to the table's own entry and not to a copy.
    EXPECT_EQ(skills.FindSkillByID(kOtherSkill), CNewFightDataManage::MagicDataFindById(kOtherSkill));
    EXPECT_EQ(skills.FindSkillByID(kOtherSkill + 1), nullptr);
    EXPECT_EQ(skills.FindSkillByID(0), nullptr);
}

TEST(SkillUse, AUnitReadyToUseASkillIsOneWhoseTryWouldPass) {
    builder::Battle battle = withSkills({});
    battle.map.set({30, 5}, Terrain::EnemyGate);
    for (const int side : kSidesInTurnOrder) post(battle, side, {10 + 5 * side, 20}).armsType = 6;
    LiveBattle live(battle);
    live.step();
    CGeneralObj& hero = live.unit(kHero);
    // A copy, so that changing condition and range leaves the table as it was.
    stOtherMagicDataUse skill = *CNewFightDataManage::MagicDataFindById(kSkill);
    int ready = 0;
    for (const int condition : {0, 1, 2, 3, 4, 5, 6}) {
        for (const int32_t range : {0, 100, 400, 2000}) {
            skill.nUseCondition = static_cast<UseCondition>(condition);
            skill.nRange = range;
            const bool answer = hero.isReadyToUse(skill);
            // With true, AddBuffByMagic merely tries the skill. isReadyToUse must give the same
            // answer for each of the 28 combinations.
            EXPECT_EQ(answer, hero.AddBuffByMagic(skill, true, 1)) << condition << " " << range;
            ready += answer ? 1 : 0;
        }
    }
    // Agreement would mean little if nearly all answers were the same, so both must occur.
    EXPECT_GT(ready, 4);
    EXPECT_LT(ready, 24);
}

TEST(SkillUse, SecondSkillsGoByTheirCountersAndOneThatMissesItsStartNeverStarts) {
    builder::Battle battle =
        standoff({{.id = kSkill, .coolTime = 3, .startCount = 2, .effects = {onSelf(Type::PowerPoints, 1)}},
                  {.id = kOtherSkill, .coolTime = 2, .startCount = 2, .effects = {onSelf(Type::PowerPoints, 100)}}});
    battle.tables.skills.front().effects.front().nDuration = 0;
    // The first slot belongs to the main skill and is left empty; the other two hold second
    // skills.
    battle.tables.monsters.front().skills = {0, kSkill, kOtherSkill};
    LiveBattle live(battle);
    std::vector<int32_t> power;
    for (int frame = 0; frame < 8; ++frame) power.push_back(live.step().unit(kHero).stCurAttr.nPowerPoint);
    // Both skills are due in frame 2. The first one wins and comes back every third frame, in 5
    // and 8. The other would add 100 points, and none appear, so having missed its start it stays
    // silent in later frames too.
    EXPECT_THAT(power, ElementsAre(0, 1, 1, 1, 2, 2, 2, 3));
}

TEST(SkillUse, ASideReleasesOneMainSkillAFrameAndSilenceAllowsOnlyPlainBlows) {
    builder::Battle battle = withSkills({onSelf(Type::Attack, 5)}, {onFoes(Type::CommonHarm, 5)});
    battle.tables.monsters.front().skills = {kSkill};
    // Both foes have the power for the same main skill, so each could release it in the first
    // frame.
    foe(battle).powerPoints = 1000;
    post(battle, kEnemySide, {30, 30}).powerPoints = 1000;
    LiveBattle live(battle);
    EXPECT_EQ(live.step().effects, "1_21_4_5_10_21_3_0_-1000;");
    // The second foe's turn comes one frame later, and its release costs the full 1000 points.
    EXPECT_EQ(live.step().effects, "1_22_4_5_10_22_3_0_-1000;2_21_0_0_10_21_2_0_0;");

    // Under silence a skill that gives a state is refused, while one that merely deals harm
    // passes.
    live.unit(kHero).flag(Flag::Silence) = kHero;
    EXPECT_FALSE(live.unit(kHero).AddBuffByMagic(*CNewFightDataManage::MagicDataFindById(kSkill), true, 1));
    EXPECT_TRUE(live.unit(kHero).AddBuffByMagic(*CNewFightDataManage::MagicDataFindById(kOtherSkill), true, 1));
}

TEST(SkillUse, APassiveSkillActsInTheFirstFrameAndEndsWithItsReleaser) {
    Effect curse = onFoes(Type::Attack, -30);
    // Long enough that the state cannot run out by itself during the test.
    curse.nDuration = 600;
    builder::Battle battle = standoff({{.id = kSkill, .useType = SkillUseType::Passive, .effects = {curse}}});
    // The fourth slot holds the passive skill, and this monster is given to the second foe alone,
    // unit 22.
    battle.tables.monsters.push_back({.id = 2, .skills = {0, 0, 0, kSkill}});
    post(battle, kEnemySide, {30, 30}).monster = 2;
    LiveBattle live(battle);
    EXPECT_EQ(live.step(5).unit(kHero).stCurAttr.nAttack, 70);
    live.unit(kHero).DoDeductHarm(live.unit(22), -1000);
    // The releaser is dead, so the attack of 70 returns to 100 although most of the 600 frames are
    // left.
    EXPECT_EQ(live.step(2).unit(kHero).stCurAttr.nAttack, 100);
}

TEST(States, ARepeatingBuffGrowsByItsLevelAndIsTakenBackWhole) {
    builder::Battle battle = standoff(
        {{.id = kSkill,
          .useType = SkillUseType::Passive,
          .effects = {{.nFunID = Type::Attack, .nLevelAdd = 10, .nDuration = 5, .nFixedValue = 100, .nInterval = 2}}}});
    // Skill and level share the second slot, so the skill acts at level 3.
    battle.tables.monsters.front().skills = {0, kSkill};
    hero(battle).skillLevels = {0, 3};
    LiveBattle live(battle);
    std::vector<int32_t> attack;
    for (int frame = 0; frame < 6; ++frame) attack.push_back(live.step().unit(kHero).stCurAttr.nAttack);
    // Each round adds 100 + 3 x 10 = 130, in frames 1, 3 and 5. When the state ends in frame 6 all
    // 390 are taken back at once, not just the last 130.
    EXPECT_THAT(attack, ElementsAre(230, 230, 360, 360, 490, 100));
}

TEST(States, FireBurnsOnWithoutTheReleasersAttack) {
    Effect fire = onFoes(Type::FireHarm, 40);
    fire.nInterval = 2;
    LiveBattle live(withSkills({fire}));
    live.step().cast(kHero, kSkill);
    // effects holds the last frame alone, here frame 3, the second in which the fire burns.
    EXPECT_EQ(live.step(2).effects, "2_21_2_-40_10_1_1_20_0;2_21_0_0_10_1_1_0_0;");
    // The use itself deals 100 attack plus 40, and the one tick that fits into the duration deals
    // the bare 40.
    EXPECT_EQ(live.step(4).troops(kFoe), 1000 - 140 - 40);
}

TEST(States, RunOutOnTimeAndADeadlyTickEndsItsOwnersRun) {
    // Cast between frames 1 and 2, a state counts as added in frame 2.
    struct Case {
        int32_t duration, interval;
        std::vector<int32_t> attack;  ///< In frames 2 to 10.
    };
    // Without an interval the state shows in frames 2 to 5. With an interval of 4 it grows in the
    // fourth and eighth of its frames, 5 and 9, and frame 10 takes back all three rounds.
    for (const Case& test : {Case{3, 0, {110, 110, 110, 110, 100, 100, 100, 100, 100}},
                             Case{10, 4, {110, 110, 110, 120, 120, 120, 120, 130, 100}}}) {
        Effect strength = onSelf(Type::Attack, 10);
        strength.nDuration = test.duration;
        strength.nInterval = test.interval;
        LiveBattle live(withSkills({strength}));
        live.step().cast(kHero, kSkill);
        std::vector<int32_t> attack;
        for (int frame = 2; frame <= 10; ++frame) attack.push_back(live.step().unit(kHero).stCurAttr.nAttack);
        EXPECT_EQ(attack, test.attack) << test.interval;
    }

    // The cast already takes 600 of the 1000 troops, so the tick finds 400 left and its record
    // says -400.
    Effect poison = onFoes(Type::TroopsOverTime, -600);
    poison.nDuration = 5;
    Effect weakness = onFoes(Type::Attack, -10);
    weakness.nDuration = 5;
    LiveBattle live(withSkills({poison, weakness}));
    live.step().cast(kHero, kSkill);
    EXPECT_EQ(live.step(2).effects,
              "2_21_2_-400_10_1_4_0_0;4_21_0_0_0_1_0_0_300;2_21_0_0_10_1_4_0_0;2_21_0_0_10_1_5_0_0;")
        << "the weakness, after the poison, is not counted down";
}

TEST(States, AStateWithNothingToGiveIsNotStoredAndOneThatCannotStackIsRefused) {
    Effect pointlessBackWater = onSelf(Type::BackWater, 1000);
    // Each effect lacks the very part that its type works with: some have no values at all, others
    // a rating where a fixed value counts or the reverse, and CastOnDeath names no skill. The back
    // water has no linked type.
    const Effect cases[] = {onSelf(Type::Attack),
                            onSelf(Type::CommonHarm, 0, 500),
                            onSelf(Type::CommonArmsHarm, 500),
                            onSelf(Type::TroopsOverTime),
                            onSelf(Type::PowerPoints, 0, 500),
                            onSelf(Type::PowerCost),
                            onSelf(Type::Lonely, 0, 500),
                            onSelf(Type::KnockOut),
                            onSelf(Type::Induce),
                            onSelf(Type::CastOnDeath, 5),
                            pointlessBackWater,
                            onSelf(static_cast<Type>(46), 5),
                            onSelf(static_cast<Type>(99), 5)};
    for (const Effect& effect : cases) {
        LiveBattle live(withSkills({effect}));
        live.step().cast(kHero, kSkill);
        EXPECT_THAT(stateIDs(live.unit(kHero)), ElementsAre()) << static_cast<int>(effect.nFunID);
    }

    const Effect strength = onSelf(Type::Attack, 10);
    LiveBattle live(withSkills({strength}));
    live.step().cast(kHero, kSkill);
    CGeneralObj& unit = live.step(2).unit(kHero);
    const int32_t id = stateIDs(unit).front();
    // Copied before it is added again, so that the argument does not refer into the store that the
    // call works on.
    const Effect again = unit.oMagicStateManage.mapActiveState.at(id);
    // The same id without leave to stack is refused: the remaining time is not renewed and the
    // attack is not added twice.
    EXPECT_EQ(unit.oMagicStateManage.AddFightMagicEffectStates(unit, again, StateOrigin::ActiveSkill, 1), 0);
    EXPECT_EQ(unit.oMagicStateManage.mapActiveState.at(id).nRemain, 2);
    EXPECT_EQ(unit.stCurAttr.nAttack, 110);
}

TEST(States, StackFourDeepAndTheTwentyFirstActsForGood) {
    const Effect stacking{.nEffectID = 51, .nFunID = Type::Attack, .nFixedValue = 1, .nStackable = 1};
    // Five copies of a stackable effect and seventeen others, one copy and one state more than
    // there is room for.
    LiveBattle live(withSkills(std::vector(5, stacking), std::vector(17, onSelf(Type::Attack, 10))));
    live.step().cast(kHero, kSkill);
    // A further copy is stored under ten times the id plus its number, and the fifth is dropped.
    EXPECT_THAT(stateIDs(live.unit(kHero)), ElementsAre(51, 511, 512, 513));
    live.cast(kHero, kOtherSkill);
    // The twentieth place goes to the sixteenth of the 17 effects. The last one finds no room, so
    // it acts without being stored and nothing takes its 10 back. Had the fifth copy acted in the
    // same way, 111 would be left.
    EXPECT_EQ(live.step(6).unit(kHero).stCurAttr.nAttack, 110);
    EXPECT_THAT(stateIDs(live.unit(kHero)), ElementsAre());
}

TEST(States, AreWalkedByIdAndStayWhereTheyAreWhileOthersComeAndGo) {
    StateStore store;
    const auto idsOf = [&] {
        std::vector<int32_t> ids;
        for (const Effect& state : store) ids.push_back(state.nEffectID);
        return ids;
    };
    const Effect* second = store.insert_or_assign({.nEffectID = 512, .nDuration = 1});
    // Inserted out of order on purpose; walking the store must still go by ascending id.
    for (const int32_t id : {51, 7, 511, 90}) ASSERT_NE(store.insert_or_assign({.nEffectID = id}), nullptr);
    EXPECT_THAT(idsOf(), ElementsAre(7, 51, 90, 511, 512));

    store.erase(51);
    // Removing an id that is not stored must change nothing.
    store.erase(52);
    EXPECT_EQ(store.insert_or_assign({.nEffectID = 512, .nDuration = 4}), second) << "the same id takes the same place";
    EXPECT_EQ(second->nDuration, 4);
    // firstFrom finds the lowest id at or above the one given, which lets a walk go on after
    // states were removed.
    EXPECT_EQ(store.firstFrom(91), store.find(511));
    EXPECT_EQ(store.firstFrom(513), nullptr);

    for (int32_t id = 1000; store.size() < StateStore::kCapacity; ++id) store.insert_or_assign({.nEffectID = id});
    // The id is new and the store is full, so the answer is null and no state is pushed out.
    EXPECT_EQ(store.insert_or_assign({.nEffectID = 1}), nullptr);
    EXPECT_EQ(store.find(512), second) << "a state does not move while it is stored";
    EXPECT_THAT(idsOf(), testing::IsSupersetOf({7, 90, 511, 512}));
    EXPECT_TRUE(std::ranges::is_sorted(idsOf()));
}

TEST(States, CleansingSparesTheDebuffsOfActiveSkillsUnlessItNamesTheirType) {
    Effect weakness = debuff(onFoes(Type::Attack, -30));
    // Long enough that only a cure can bring the attack back within the test.
    weakness.nDuration = 50;
    for (const Type cure : {Type::Cleanse, Type::ClearDefenceDebuffs, Type::ClearAttackDebuffs}) {
        LiveBattle live(withSkills({weakness}, {onSelf(cure)}));
        live.step().cast(kHero, kSkill);
        // The foe cures itself of a debuff that came from the hero's active skill. The general
        // cure and the one for defence leave the attack at 70.
        live.cast(kFoe, kOtherSkill);
        EXPECT_EQ(live.step(2).unit(kFoe).stCurAttr.nAttack, cure == Type::ClearAttackDebuffs ? 100 : 70);
    }
}

TEST(States, EachFillsItsPartOfTheBuffBlockUntilItRunsOut) {
    using Probe = int32_t (*)(const CGeneralObj&);
    // These lambdas capture nothing, which lets them turn into the plain function pointers of the
    // table.
    const Probe maxTroops = [](const CGeneralObj& unit) { return unit.stCurAttr.nMaxTroops; };
    const Probe speed = [](const CGeneralObj& unit) { return unit.stCurAttr.nSpeed; };
    const Probe reach = [](const CGeneralObj& unit) { return unit.stCurAttr.nAttackRange; };
    const Probe skillDistance = [](const CGeneralObj& unit) { return unit.stCurAttr.nSkillDistance; };
    const Probe powerCost = [](const CGeneralObj& unit) { return unit.stCurAttr.nPowerCost; };
    const Probe armsRating = [](const CGeneralObj& unit) { return unit.CommonArmTypeHarmValue(); };
    const Probe dizzy = [](const CGeneralObj& unit) { return unit.flag(Flag::Dizziness); };
    const Probe walled = [](const CGeneralObj& unit) { return unit.flag(Flag::CampsiteInvincible); };
    const Probe immune = [](const CGeneralObj& unit) { return unit.flag(Flag::BuffImmunity); };
    // For effects that must be turned down the number of stored states is read, as no attribute
    // would show the difference.
    const Probe states = [](const CGeneralObj& unit) {
        return static_cast<int32_t>(unit.oMagicStateManage.mapActiveState.size());
    };
    struct Case {
        Effect effect;
        uint8_t armsType;
        Probe probe;
        int32_t whileItLasts, afterwards;
    };
    // Arms type 11 is the one whose reach grows. The arms rating takes the 500 of the rating and
    // leaves out the fixed 7. Flags hold the releaser's id while they last, which is the hero's
    // own here.
    const Case cases[] = {
        {onSelf(Type::MaxTroops, 500), 1, maxTroops, 1500, 1000},
        {onSelf(Type::Speed, 12), 1, speed, 60, 48},
        {onSelf(Type::AttackRange, 100), 11, reach, 236, 136},
        {onSelf(Type::AttackRange, 100), 1, states, 0, 0},  // Only archers reach further.
        {onSelf(Type::SkillDistance, 50), 1, skillDistance, 50, 0},
        {onSelf(Type::PowerCost, -300), 1, powerCost, 700, 700},  // The cost is not restored.
        {onSelf(Type::PowerCost, 0, -2000), 1, powerCost, 800, 800},
        {onSelf(Type::CommonArmsHarm, 7, 500), 1, armsRating, 500, 0},
        {onSelf(Type::AllArmsHarm, 7, 500), 1, states, 0, 0},
        {onSelf(Type::Dizziness), 1, dizzy, kHero, 0},
        {onSelf(Type::CampsiteInvincible), 1, walled, kHero, 0},
        {onSelf(Type::BuffImmunity), 1, immune, kHero, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        builder::Battle battle = withSkills({test.effect});
        hero(battle).armsType = test.armsType;
        LiveBattle live(battle);
        live.step().cast(kHero, kSkill);
        EXPECT_EQ(test.probe(live.unit(kHero)), test.whileItLasts);
        // Six frames are more than the duration of 3, so whatever is given back has been given
        // back by now.
        EXPECT_EQ(test.probe(live.step(6).unit(kHero)), test.afterwards);
    }
}

TEST(States, ClearingFlagsEndTheClearableBuffsOfTheirOwner) {
    struct Case {
        Type cure;
        int32_t attack, defence;
    };
    for (const Case test :
         {Case{Type::ClearAttackBuffs, 100, 20}, {Type::ClearDefenceBuffs, 130, 0}, {Type::ClearOwnBuffs, 100, 0}}) {
        Effect strength = onSelf(Type::Attack, 30);
        Effect armour = onSelf(Type::Defence, 20);
        for (Effect* buff : {&strength, &armour}) {
            // Both marks are needed: the effect must be a buff and be clearable. The speed buff
            // below has the first alone.
            buff->nStateKind = StateKind::Buff;
            buff->nCanClear = 1;
            buff->nDuration = 50;
        }
        // Adds 2 to a speed of 48, and the expected 50 shows that no cure removes it.
        Effect lasting = onSelf(Type::Speed, 2);
        lasting.nStateKind = StateKind::Buff;
        lasting.nDuration = 50;
        LiveBattle live(withSkills({strength, armour, lasting, onSelf(test.cure)}));
        live.step().cast(kHero, kSkill);
        const CGeneralObj& unit = live.step(2).unit(kHero);
        EXPECT_EQ(unit.stCurAttr.nAttack, test.attack) << static_cast<int>(test.cure);
        EXPECT_EQ(unit.stCurAttr.nDefence, test.defence) << static_cast<int>(test.cure);
        EXPECT_EQ(unit.stCurAttr.nSpeed, 50) << "a buff that cannot be cleared stays";
    }
}

TEST(States, APassiveStateActsOnceAndNeverRunsOut) {
    LiveBattle live(standoff());
    CMagicStateManage& states = live.step().unit(kHero).oMagicStateManage;
    // One level adds 2 to the fixed 10, so the attack becomes 112.
    const Effect banner{.nEffectID = 5, .nFunID = Type::Attack, .nLevelAdd = 2, .nFixedValue = 10};
    EXPECT_EQ(states.AddMagicPassvieEffectStates(banner), StateResult::Applied);
    EXPECT_EQ(states.AddMagicPassvieEffectStates(banner), StateResult::Nothing);
    // Five frames later the state still holds, and the refused second call has added nothing.
    EXPECT_EQ(live.step(5).unit(kHero).stCurAttr.nAttack, 112);

    // A copy, because ending the state removes the stored one from the map.
    Effect held = states.mapPassiveState.at(5);
    EXPECT_EQ(states.DoPassvieState(held, StateMode::Probe), StateResult::Probed);
    // Ending takes two calls: Cancel takes the effect back, and the check of its result removes
    // the entry. The probe before it changes nothing.
    states.CheckDoPassvieStateRet(states.DoPassvieState(held, StateMode::Cancel), held);
    EXPECT_TRUE(states.mapPassiveState.empty());
    EXPECT_EQ(live.step().unit(kHero).stCurAttr.nAttack, 100);
}

TEST(SpecialEffects, MoveUnitsAbout) {
    struct Case {
        Type type;
        Points heroCell, foeCell;
    };
    // Befall sets the releaser down beside its target, Traction brings the target beside the
    // releaser, and BeatBack pushes it two cells straight away.
    for (const Case test : {Case{Type::Befall, {21, 19}, {22, 20}},
                            {Type::Traction, {20, 20}, {19, 19}},
                            {Type::BeatBack, {20, 20}, {24, 20}}}) {
        LiveBattle live(withSkills({onFoes(test.type)}));
        live.step().cast(kHero, kSkill);
        EXPECT_EQ(live.unit(kHero).cell(), test.heroCell);
        EXPECT_EQ(live.unit(kFoe).cell(), test.foeCell);
    }
    LiveBattle live(withSkills({onFoes(Type::Taunt)}));
    live.step().cast(kHero, kSkill);
    // A taunted unit pursues the one who taunted it.
    EXPECT_EQ(live.unit(kFoe).nFollowUpID, kHero);
}

TEST(SpecialEffects, TheLonelyTakeTwiceAndTheBeatenBackStayOnTheField) {
    // The skill's range is also the distance within which an ally counts as company. The ally is
    // 96 pixels away, so at 95 the foe stands alone and takes twice 70.
    for (const auto& [range, loss] : {std::pair{96, 70}, {95, 140}}) {
        builder::Battle battle = builder::openField();
        battle.tables.skills = {{.id = kSkill, .range = range, .effects = {onFoes(Type::Lonely, 70)}}};
        post(battle, kPlayerSide, {21, 20});
        post(battle, kEnemySide, {22, 20});
        post(battle, kEnemySide, {24, 20});  // The foe's ally, 96 pixels from it and out of the skill's reach.
        LiveBattle live(battle);
        live.step().cast(kHero, kSkill);
        EXPECT_EQ(1000 - live.troops(kFoe), loss) << range;
        EXPECT_EQ(live.troops(22), 1000);
    }

    struct Case {
        Points releaser, beaten, after;
        bool blocked = false;
    };
    // The push follows the line from releaser to target, slanting or straight, for two cells. If
    // the cell where it would end is blocked or off the map, as for x = 1, the unit stays where it
    // is.
    for (const Case test : {Case{{12, 12}, {10, 10}, {8, 8}},
                            {{10, 12}, {10, 10}, {10, 8}},
                            {{12, 12}, {10, 10}, {10, 10}, true},
                            {{3, 5}, {1, 5}, {1, 5}}}) {
        builder::Battle battle = builder::openField();
        battle.tables.skills = {{.id = kSkill, .effects = {onFoes(Type::BeatBack)}}};
        if (test.blocked) battle.map.set({8, 8}, Terrain::Blocked);
        post(battle, kPlayerSide, test.releaser);
        post(battle, kEnemySide, test.beaten);
        LiveBattle live(battle);
        live.step().cast(kHero, kSkill);
        EXPECT_EQ(live.unit(kFoe).cell(), test.after);
    }
}

TEST(SpecialEffects, AngerIsSharedAndBackWaterHardensWithEachLoss) {
    Effect backWater = onSelf(Type::BackWater, 1000);
    // The linked type names the attribute that the losses raise; without it nothing is stored.
    backWater.nLinkFunID = Type::Defence;
    builder::Battle battle = withSkills({onSelf(Type::AngerEqually)}, {backWater});
    // The three allies have 300, 600 and 900 points.
    for (int32_t y = 1; y <= 3; ++y) post(battle, kPlayerSide, {5, y}).powerPoints = 300 * y;
    LiveBattle live(battle);
    // Each ally is due 333, a third of 1000, but the one at 900 has room for just 100 below the
    // limit.
    EXPECT_EQ(live.step().cast(kHero, kSkill),
              "1_2_0_0_10_1_3_333_0;1_3_0_0_10_1_3_333_0;1_4_0_0_10_1_3_100_0;1_1_0_0_10_1_0_0_0;");

    live.cast(kHero, kOtherSkill);
    live.hit(kFoe, kHero);
    // The hit costs 50 of 1000 troops, a twentieth, and so gives a twentieth of 1000 as defence.
    // It is still there after the state's duration has passed.
    EXPECT_EQ(live.step(6).unit(kHero).stCurAttr.nDefence, 50);
}

TEST(SpecialEffects, BackWaterRaisesTheLinkedSlotByItsFixedPartElseByItsRating) {
    // The hero loses 50 of its 1000 troops.
    struct Case {
        Type link;
        int32_t fixed, rating;
        Slot slot;
        int32_t raisedFixed, raisedRating;
    };
    // The loss is a twentieth of the troops, so 1000 fixed gives 50 and a rating of 2000 gives
    // 100. Where both are set the fixed part alone counts. The harm taken can be raised by a
    // rating only, and maximum troops not at all.
    const Case cases[] = {
        {Type::Attack, 1000, 0, Slot::Attack, 50, 0},
        {Type::Attack, 0, 2000, Slot::Attack, 0, 100},
        {Type::Attack, 1000, 2000, Slot::Attack, 50, 0},
        {Type::SkillHarmTaken, 1000, 0, Slot::SkillHarmTaken, 0, 0},
        {Type::SkillHarmTaken, 0, 2000, Slot::SkillHarmTaken, 0, 100},
        {Type::MaxTroops, 1000, 0, Slot::MaxTroops, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Effect backWater = onSelf(Type::BackWater, test.fixed, test.rating);
        backWater.nLinkFunID = test.link;
        LiveBattle live(withSkills({backWater}));
        live.step().cast(kHero, kSkill);
        live.hit(kFoe, kHero);
        // The slot is read at once, before another frame runs.
        const stTempOneProperty raised = live.unit(kHero).slot(test.slot);
        EXPECT_EQ(raised.nFixed, test.raisedFixed);
        EXPECT_EQ(raised.nRating, test.raisedRating);
    }
}

TEST(SpecialEffects, ARevivalWorksOnceAndDeniesTheKillButNotTheBloodRitual) {
    builder::Battle battle = withSkills({onFoes(Type::Revive, 2000), onSelf(Type::BloodRitual, 0, 1000)});
    // Half of 5000 is more than the foe's 1000 troops, so each blow is deadly.
    hero(battle).attack = 5000;
    hero(battle).troops = 500;
    LiveBattle live(battle);
    live.step().cast(kHero, kSkill);
    live.hit(kHero, kFoe);
    // The ritual gives the hero a tenth of its maximum of 1000. The foe then rises with 1000, as
    // the 2000 of the revival are cut to its maximum, and no death is recorded.
    EXPECT_EQ(CFightLog::getMe().GetSkillEffectData(),
              "2_1_2_100_0_1_0_0_0;3_21_2_-1000_0_1_0_1000_100;2_21_2_1000_0_21_0_0_0;");
    live.hit(kHero, kFoe);
    // The revival is spent, so the same blow now counts as a kill.
    EXPECT_THAT(CFightLog::getMe().GetSkillEffectData(), HasSubstr("4_21_0_0_0_1_0_0_300;"));
}

TEST(SpecialEffects, HandedOverDebuffsTakeBackOnlyWhatTheyAdded) {
    // One debuff and one buff on the hero, of which only the debuff may move to the foe.
    LiveBattle live(
        withSkills({debuff(onSelf(Type::Attack, -30)), onSelf(Type::Defence, 9)}, {onFoes(Type::StateTransition)}));
    live.step().cast(kHero, kSkill);
    live.cast(kHero, kOtherSkill);
    EXPECT_EQ(live.unit(kFoe).stCurAttr.nAttack, 70);
    EXPECT_EQ(live.unit(kFoe).stCurAttr.nDefence, 0);
    // The foe never had the hero's 30 taken from it twice: what the state took on arrival comes
    // back when it ends, and the attack is 100 again.
    EXPECT_EQ(live.step(6).unit(kFoe).stCurAttr.nAttack, 100);
}

TEST(SpecialEffects, ANestedUseLeavesTheOuterOneItsTargets) {
    LiveBattle live(withSkills({naming(kOtherSkill, onSelf(Type::Induce)), onFoes(Type::CommonHarm, 1)},
                               {onFoes(Type::Lonely, 5)}));
    live.step().cast(kHero, kSkill);
    // The induced skill strikes a lonely foe for twice 5. The outer skill then still has its own
    // target and deals 100 + 1.
    EXPECT_EQ(live.troops(kFoe), 1000 - 10 - 101);
}

TEST(SpecialEffects, ACastOnDeathThatHarmsItsCasterIsCastOnce) {
    LiveBattle live(withSkills({naming(kOtherSkill, onFoes(Type::CastOnDeath))},
                               {onSelf(Type::TroopsOverTime, -1), onFoes(Type::PowerPoints, 7)}));
    live.step().cast(kHero, kSkill);
    live.unit(kHero).DoDeductHarm(live.unit(kFoe), -1000);
    // The foe falls to the hero, casts its last skill and loses one more troop by it, which is
    // recorded as another death. That second death must not cast again.
    EXPECT_EQ(occurrences(CFightLog::getMe().GetSkillEffectData(), "4_21_"), 2) << "its own blow and the hero's";
    // The kill brings 300 points and the last skill 7. A second cast would have made it 314.
    EXPECT_EQ(live.unit(kHero).stBaseAttr.nPowerPoint, 307);
}

TEST(SpecialEffects, AReboundThatKillsMeetsTheRatingThatTheDeathLeft) {
    LiveBattle live(withSkills({onFoes(Type::Rebound, 1000), naming(kOtherSkill, onSelf(Type::CastOnDeath))},
                               {onFoes(Type::Rebound, 0, 5000)}));
    live.step().cast(kHero, kSkill);
    live.hit(kHero, kFoe);
    // The fixed 1000 kills the hero, whose last skill gives the foe a rebound rating. The rating
    // is read after the fixed part has been dealt, so it strikes too and records a second death.
    EXPECT_EQ(occurrences(CFightLog::getMe().GetSkillEffectData(), "4_1_0_0_0_21_"), 2);
}

TEST(SpecialEffects, UnitsThatKillAndReviveOneAnotherComeToAnEnd) {
    // Whoever falls kills every enemy three times over and rises again: each death brings a tree of others.
    std::vector<Effect> lastSkill(3, onFoes(Type::TroopsOverTime, -1000));
    lastSkill.push_back(onSelf(Type::Revive, 1000));
    // On a unit that is full of states nothing is stored, so nothing is ever refused for being there already.
    const std::vector fullLoad(CMagicStateManage::kMaxStates, naming(kOtherSkill, onSelf(Type::CastOnDeath)));
    // The first skill fills its releaser with states, and the second is what each of these casts
    // on death.
    builder::Battle battle = withSkills(fullLoad, lastSkill);
    // Starts at 1 because standoff has already placed one general on each side.
    for (int32_t y = 1; y < kMaxGeneralsPerSide; ++y) {
        for (const int side : kSidesInTurnOrder) post(battle, side, {10 + side, y});
    }
    LiveBattle live(battle);
    live.step();
    for (int32_t i = 0; i < kMaxGeneralsPerSide; ++i) {
        // All units are loaded before the first one falls, so the chain can spread through both
        // sides.
        live.cast(kHero + i, kSkill);
        live.cast(kFoe + i, kSkill);
    }
    live.unit(kHero).DoDeductHarm(live.unit(kFoe), -1000);
    // The chain came to an end because the manager allowed no more chained skills, not because it
    // died out.
    EXPECT_FALSE(live.manager().allowChainedSkill());
}

// Each expected value below differs from what the other precision, or another order of the steps, would give.

TEST(Precision, SharesAreSingleButForBloodSuckingReboundAndTroopsOverTime) {
    // The hero, at 10000 of 100000 troops, deals 10000 to a foe of 10000.
    struct Case {
        Effect effect;
        int32_t heroTroops, foeTroops;
    };
    // Shares are cut to whole troops, so a product that falls just short loses one: 0.57 of 10000
    // is 5699.99... in double precision and counts as 5699, while 0.39 comes out as a full 3900.
    // The ritual goes by the hero's maximum of 100000, the blood sucking by the damage dealt.
    const Case cases[] = {
        {onFoes(Type::Rebound, 0, 3900), 10000 - 3900, 0},
        {onFoes(Type::Revive, 0, 3900), 10000, 3899},
        {onSelf(Type::BloodRitual, 0, 5300), 10000 + 52999, 0},
        {onSelf(Type::TroopsOverTime, 0, -3900), 10000 - 3900, 0},
        {onSelf(Type::SuckBlood, 0, 5700), 10000 + 5699, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.effect.nFunID));
        builder::Battle battle = withSkills({test.effect});
        hero(battle).attack = 20000;
        hero(battle).maxTroops = 100000;
        hero(battle).troops = foe(battle).troops = foe(battle).maxTroops = 10000;
        LiveBattle live(battle);
        live.step().cast(kHero, kSkill);
        live.hit(kHero, kFoe);
        EXPECT_EQ(live.troops(kHero), test.heroTroops);
        EXPECT_EQ(live.troops(kFoe), test.foeTroops);
    }
}

TEST(Precision, AReboundAndAHealOverTimeRoundInDoublePrecision) {
    // In single precision the rebound would take 63 and the heal give 44.
    builder::Battle rebound = withSkills({onFoes(Type::Rebound, 0, 3500)});
    hero(rebound).attack = 360;  // a plain hit of 180 on a foe without defence
    LiveBattle hit(rebound);
    hit.step().cast(kHero, kSkill);
    const int32_t before = hit.troops(kHero);
    EXPECT_EQ(hit.hit(kHero, kFoe), 180);
    // On paper 180 x 0.35 is 63; in double precision the product lies just below and is cut to 62.
    EXPECT_EQ(before - hit.troops(kHero), 62);

    builder::Battle heal = withSkills({onSelf(Type::TroopsOverTime, 0, 45)});
    hero(heal).troops = 1000;
    hero(heal).maxTroops = 10000;
    LiveBattle healed(heal);
    healed.step().cast(kHero, kSkill);
    EXPECT_EQ(healed.troops(kHero), 1000 + 45);
}

TEST(Precision, SkillDamageAndTheVictimsPowerAreSingle) {
    builder::Battle battle = withSkills({onFoes(Type::SkillHarmTaken, 0, 600)}, {onFoes(Type::StrikeWeak, 50200)});
    foe(battle).defence = 25;
    foe(battle).troops = foe(battle).maxTroops = 100000;
    LiveBattle live(battle);
    live.step().cast(kHero, kSkill);
    // 9900 plus 100 attack is 10000, a defence of 25 leaves 8000, and 6 percent more would be
    // 8480. Single precision falls just short of it.
    EXPECT_EQ(live.unit(kHero).SkillHarmCalculate(live.unit(kFoe), 9900, HarmFormula::Use), 8479);
    // A tick leaves out attack and defence and keeps the rating: 10600 on paper, one less in
    // single precision.
    EXPECT_EQ(live.unit(kHero).SkillHarmCalculate(live.unit(kFoe), 10000, HarmFormula::Tick), 10599);
    live.cast(kHero, kOtherSkill);
    // Losing 50200 of 100000 troops would bring 251 of the 500 points; rounding costs one.
    EXPECT_EQ(live.unit(kFoe).stCurAttr.nPowerPoint, 250);
}

TEST(Precision, AKnockOutRightOnItsThresholdGoesBySingleRounding) {
    // Both foes stand exactly on their threshold, 7 and 9 percent, so the rounding alone decides.
    // The one who is spared loses nothing, since the fixed part is zero.
    for (const auto& [threshold, troopsLeft] : {std::pair{700, 0}, {900, 900}}) {
        builder::Battle battle = withSkills({onFoes(Type::KnockOut, 0, threshold)});
        foe(battle).maxTroops = 10000;
        foe(battle).troops = threshold;
        LiveBattle live(battle);
        live.step().cast(kHero, kSkill);
        EXPECT_EQ(live.troops(kFoe), troopsLeft) << threshold;
    }
}

TEST(Precision, ABuffWrapsInItsFixedPartAndSaturatesInItsRating) {
    // The exact result is 30000001.5. The value is above 2^24, where a float can no longer hold
    // every whole number, so the odd last digit shows that the rating is not applied in single
    // precision.
    EXPECT_EQ(CGeneralObj::SkillHurtCalculate(20'000'001, {0, 5000}), 30'000'001);
    // The fixed part is added with wrap-around, so one more than the largest value becomes the
    // smallest; the rating below stops at the largest instead.
    EXPECT_EQ(CGeneralObj::SkillHurtCalculate(INT32_MAX, {1, 0}), INT32_MIN);
    EXPECT_EQ(CGeneralObj::SkillHurtCalculate(INT32_MAX, {0, 5000}), INT32_MAX);
}

}  // namespace
