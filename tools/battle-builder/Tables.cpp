/*
 * Writes the game's data tables in their binary form, one file per table. `files` hands each list
 * of records to `table`, which writes a count and then every record through the `write` overload
 * for its type. The order and types of the fields in those overloads are the file format, so
 * changing either changes the files.
 */
#include "battle-builder/Tables.h"

#include "fight/tables/CNewFightDataManage.h"

namespace builder {
namespace {

// Stands for a run of 32-bit fields that are written as zero: `kUnused<3>` takes 12 bytes and
// keeps the fields after it in their places.
template <size_t Count>
constexpr std::array<int32_t, Count> kUnused{};

constexpr int32_t kEffectIDsPerSkill = 100;
constexpr size_t kMapTextBytes = 48;

void write(ByteWriter& out, const Monster& monster) {
    out.put(monster.id, kUnused<3>, monster.skills, monster.troops, monster.troopsGrowth, monster.attack,
            monster.attackGrowth, monster.defence, monster.defenceGrowth, monster.attackRange, monster.speed,
            monster.viewRange, kUnused<1>, monster.attackFrames, monster.walkOrder);
}

void write(ByteWriter& out, const Skill& skill) {
    out.put(skill.id, skill.useType, skill.coolTime, skill.trigger, skill.startCount, skill.condition, kUnused<1>,
            skill.range, kUnused<5>);
    int32_t place = 0;
    // The effect is taken by copy, so filling in its ids leaves the skill in the table as it was.
    out.list(skill.effects, [&](stOtherMagicEffect effect) {
        ++place;
        // An effect without an id gets one from its skill and its place, counted from 1: the third
        // effect of skill 1042 becomes 104203. With up to 100 effects a skill stays clear of the
        // ids of the next.
        if (effect.nEffectID == 0) effect.nEffectID = skill.id * kEffectIDsPerSkill + place;
        if (effect.nEffectSkillID == 0) effect.nEffectSkillID = skill.id;
        out.put(effect.nEffectID, effect.nFunID, effect.nShowEffectID, effect.nEffectSkillID, effect.nLevelAdd,
                effect.nTargetKind, effect.nStateKind, effect.nDuration, effect.nParam, effect.nReservedParam,
                effect.nFixedValue, effect.nRatingValue, effect.nInterval, effect.nLinkFunID, effect.nCanClear,
                effect.nStackable, effect.nLastTick, effect.nRemain, effect.btFirstApply, effect.nFixedApplied,
                effect.nRatingApplied, effect.btOrigin, effect.nReleaserID, effect.nReservedLive, effect.nStateLevel);
    });
}

void write(ByteWriter& out, const Scene& scene) {
    out.put(scene.id, kUnused<1>, scene.mapID, scene.maxFrame, scene.gateTroops, scene.cityTroops, kUnused<3>,
            scene.guardLevel);
    out.list(scene.npcs, [&](const Npc& npc) {
        out.put(npc.key, kUnused<3>, npc.startLine);
        out.list(npc.aiIDs);
    });
}

void write(ByteWriter& out, const MapInfo& map) {
    out.put(map.id);
    // Both texts take exactly 48 bytes, cut or padded with zeros.
    out.text(map.name, kMapTextBytes);
    out.text(map.description, kMapTextBytes);
    out.put(map.values);
}

void write(ByteWriter& out, const Restraint& restraint) {
    out.put(restraint.attackerType);
    out.list(restraint.against, [&](const stOtherRestrain& pair) { out.put(pair.nDefenderType, pair.nRestrainRate); });
}

// The pair has the element type of the map that `files` returns, so the results can initialise it
// directly.
template <class Record>
std::pair<const std::string, Bytes> table(std::string_view name, const std::vector<Record>& records) {
    ByteWriter out;
    out.list(records, [&](const Record& record) { write(out, record); });
    return {std::string(name), out.bytes};
}

}  // namespace

std::map<std::string, Bytes> Tables::files() const {
    using Names = CNewFightDataManage;
    return {table(Names::kMonsterTable, monsters), table(Names::kSkillBuffTable, std::vector<Skill>()),
            table(Names::kSkillTable, skills),     table(Names::kFightSceneTable, scenes),
            table(Names::kMapTable, maps),         table(Names::kRestrainTable, restraints)};
}

}  // namespace builder
