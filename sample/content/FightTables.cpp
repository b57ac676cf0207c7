/*
 * Turns the roster into the rule tables of the fight and writes them under sdata/.
 * writeFightTables gathers monsters, skills, the scene, the map and the restraints in one
 * builder::Tables, whose files() gives a name and the bytes for each file. The ids are those of
 * the shared roster, so the rules and the XML tables speak of the same generals and skills.
 */
#include "battle-builder/Tables.h"
#include "content/Battle.h"
#include "content/Content.h"
#include "content/Output.h"
#include "fight/tree/BevNode.h"

// The rules of the sample's battle. Distances are in pixels of the battle grid, 48 to a cell.
namespace sample {
namespace {

// A bow reaches about 7 cells and a stronghold's stones just under 6, so archers can hit a
// stronghold from where it cannot hit back. Skills reach further than any weapon here.
constexpr int kMeleeReach = 136;
constexpr int kStoneReach = 280;
constexpr int kBowReach = 340;
constexpr int kSkillReach = 360;

// Archers have the same view and attack range, while the others have a view range of 220 but
// strike at 136. Members that are not named here, such as troops, keep the defaults of
// builder::Monster.
builder::Monster monsterOf(const General& general) {
    const bool shoots = general.arms == Arms::Archers;
    return {.id = general.id,
            .skills = {static_cast<int>(general.skill)},
            .attackRange = shoots ? kBowReach : kMeleeReach,
            .speed = general.arms == Arms::Horse ? 60 : 48,
            .viewRange = shoots ? kBowReach : 220,
            .attackFrames = 1,
            .walkOrder = shoots ? 2 : 1};
}

std::vector<builder::Monster> monsters() {
    // Only the stronghold is given an attack and a range. Gate and city get a defence and nothing
    // else.
    std::vector<builder::Monster> all{
        {.id = kStronghold.id,
         .troops = 500,
         .attack = 70,
         .defence = 400,
         .attackRange = kStoneReach,
         .attackFrames = 1},
        {.id = kGate.id, .defence = 800},
        {.id = kCity.id, .defence = 800},
    };
    for (const Army& army : kArmies) {
        for (const General& general : army) all.push_back(monsterOf(general));
    }
    return all;
}

// Gives the part of a skill that differs from the others; rulesOf adds the id to show and the kind
// of state. Harm and healing use a fixed value, while WarCry and IronWall use a rating and last
// for 12.
stOtherMagicEffect effectOf(SkillId skill) {
    using enum EffectType;
    using enum TargetKind;
    switch (skill) {
    case SkillId::Charge: return {.nFunID = CommonHarm, .nTargetKind = NearestEnemyTroop, .nFixedValue = 1800};
    case SkillId::ArrowRain: return {.nFunID = CommonHarm, .nTargetKind = EnemyTroops, .nFixedValue = 1000};
    case SkillId::Blaze:
        return {.nFunID = FireHarm, .nTargetKind = EnemyTroops, .nDuration = 8, .nFixedValue = 90, .nInterval = 2};
    case SkillId::Heal: return {.nFunID = TroopsOverTime, .nTargetKind = OwnTroops, .nFixedValue = 400};
    case SkillId::WarCry: return {.nFunID = Attack, .nTargetKind = OwnTroops, .nDuration = 12, .nRatingValue = 5000};
    case SkillId::IronWall: return {.nFunID = Defence, .nTargetKind = OwnTroops, .nDuration = 12, .nRatingValue = 8000};
    }
    // Reached for a skill without a case above. Its effect would then be a default one, so a new
    // SkillId needs its own case.
    return {};
}

builder::Skill rulesOf(const MainSkill& skill) {
    const int id = static_cast<int>(skill.id);
    // The shared members have to be set before the effect is copied into the rules below, since
    // the caster's copy is made from the same variable.
    stOtherMagicEffect effect = effectOf(skill.id);
    effect.nShowEffectID = id;
    effect.nStateKind = skill.helps ? StateKind::Buff : StateKind::Debuff;
    builder::Skill rules{.id = id,
                         .condition = skill.helps ? UseCondition::AnyEnemy : UseCondition::EnemyTroop,
                         .range = kSkillReach,
                         .effects = {effect}};
    // A helping skill gets two effects that differ only in their target: one for the other troops
    // and one for the caster.
    if (skill.helps) {
        effect.nTargetKind = TargetKind::Self;  // The other target kinds leave the caster out.
        rules.effects.push_back(effect);
    }
    return rules;
}

/// Foot beats horse, horse beats archers, archers beat foot. A pair that the table lacks would deal half damage.
std::vector<builder::Restraint> restraints() {
    using enum Arms;
    // Lists every kind of arms, so that the loops below write all 36 pairs. A new kind must be
    // added here.
    constexpr std::array kAll{Foot, Horse, Archers, Gate, City, Stronghold};
    std::vector<builder::Restraint> all;
    for (const Arms attacker : kAll) {
        all.push_back({static_cast<int>(attacker)});
        for (const Arms defender : kAll) {
            const bool beats = (attacker == Foot && defender == Horse) || (attacker == Horse && defender == Archers) ||
                               (attacker == Archers && defender == Foot);
            // Foot against horse gets twice the unit, while horse against foot gets the plain
            // unit: the weaker side is not punished further.
            all.back().against.push_back({static_cast<int>(defender), beats ? 2 * kRatingUnit : kRatingUnit});
        }
    }
    return all;
}

}  // namespace

void writeFightTables() {
    // The scene points to its map by kMapId, so the same id has to appear among the maps. Skills
    // are added afterwards, one for each entry of the roster.
    builder::Tables tables{
        .monsters = monsters(),
        .scenes = {{.id = kSceneId,
                    .mapID = kMapId,
                    .maxFrame = kFrameCount,
                    .gateTroops = 2000,
                    .cityTroops = 5000,
                    .npcs = {{.key = static_cast<int>(Conduct::HoldGround),
                              .aiIDs = {static_cast<int>(AiID::Attack), static_cast<int>(AiID::Walk)}}}}},
        .maps = {{.id = kMapId}},
        .restraints = restraints(),
    };
    for (const MainSkill& skill : kSkills) tables.skills.push_back(rulesOf(skill));
    for (const auto& [name, bytes] : tables.files()) writeFile("sdata/" + name + ".SvrFile", bytes);
}

}  // namespace sample
