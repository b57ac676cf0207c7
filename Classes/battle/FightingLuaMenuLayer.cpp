/*
 * Turns each battle event into a call of one script function. The `toScript` overloads convert the
 * arguments, records to tables with named fields and spans to lists, and `send` passes the results
 * on in the same order. An event without a registered function is dropped silently. Scripts depend
 * on the table keys and on the order of the values, so a change to either has to be made on both
 * sides.
 */
#include "battle/FightingLuaMenuLayer.h"

#include <optional>

#include "battle/Simulation.h"

using engine::Point;
using engine::ScriptList;
using engine::ScriptTable;
using engine::ScriptValue;

namespace {

/// What an event without values carries.
constexpr const char* kNoValues = "";

/// An army, and the unit kind of the troop that was built in its place, if one was.
struct BuiltArmy {
    ArmyInfo army;
    std::optional<int32_t> unitKind;
};

// Takes what converts to a `ScriptValue` by itself, such as numbers, strings and nodes. The
// records have overloads of their own, which match exactly and so are preferred.
ScriptValue toScript(ScriptValue plain) {
    return plain;
}

ScriptValue toScript(const BuiltArmy& built) {
    const ArmyInfo& army = built.army;
    ScriptTable table{
        {"id", army.id},
        {"playerID", army.playerID},
        {"type", army.type},
        {"leader", army.leader},
        {"nSkillID", army.nSkillID},
        {"nSkillLvl", army.nSkillLvl},
        {"nFormationID", army.nFormationID},
        {"nQuality", army.nQuality},
    };
    // The key holds the unit kind, not a flag, and is absent when the army has no troop.
    if (built.unitKind) table.emplace_back("isBuilding", *built.unitKind);
    return table;
}

ScriptValue toScript(const BattleTeamInfo& team) {
    return ScriptTable{
        {"teamID", team.teamID},
        {"target", team.target},
        {"kill", team.kill},
        {"killID", team.killID},
        {"maxtotal", team.maxtotal},
        {"total", team.total},
        {"pathID", team.pathID},
        {"length", team.length},
        {"skillID", team.skillID},
        {"btFactionID", team.btFactionID},
        {"btDirection", team.btDirection},
        {"nActionState", team.nActionState},
        {"nSkillDistance", team.nSkillDistance},
        {"Index", team.Index},
        {"nX", team.nX},
        {"nY", team.nY},
    };
}

// Scripts find `skillId` under the key "effectID"; the other keys match their fields.
ScriptValue toScript(const SkillBuffInfo& cast) {
    return ScriptTable{
        {"teamID", cast.teamID},    {"buffType", cast.buffType}, {"buffNum", cast.buffNum},
        {"effectID", cast.skillId}, {"casterId", cast.casterId}, {"effectTimeLeft", cast.effectTimeLeft},
    };
}

ScriptValue toScript(const stOutHurmData& general) {
    return ScriptTable{
        {"nGeneralNum", general.nGeneralNum}, {"nGeneralBaseID", general.nGeneralBaseID},
        {"nHurmValue", general.nHurmValue},   {"nQuality", general.nQuality},
        {"nHpValue", general.nHpValue},       {"nPowerPoint", general.nPowerPoint},
    };
}

// Declared ahead of the span overload, which must see it to convert a list of sides. Its
// definition in turn needs that overload for the generals.
ScriptValue toScript(const stGeneralOutHurmData& side);

// Converts each item through its own overload, so lists can nest. `Item` is deduced only from a
// span, so callers wrap vectors and arrays first.
template <class Item>
ScriptValue toScript(std::span<const Item> items) {
    ScriptList list;
    list.reserve(items.size());
    for (const Item& item : items) list.push_back(toScript(item));
    return list;
}

ScriptValue toScript(const stGeneralOutHurmData& side) {
    return toScript(std::span<const stOutHurmData>(side.arrGeneral));
}

}  // namespace

FightingLuaMenuLayer* FightingLuaMenuLayer::create() {
    return engine::makeAutoreleased<FightingLuaMenuLayer>();
}

void FightingLuaMenuLayer::registerFightScriptHandler(int reference, int event) {
    // Replaces the function that the event had before, if any.
    m_handlers[event] = engine::ScriptFunction(reference);
}

void FightingLuaMenuLayer::unregisterFightScriptHandler(int event) {
    m_handlers.erase(event);
}

int FightingLuaMenuLayer::getFightScriptHandler(int event) const {
    const auto found = m_handlers.find(event);
    return found != m_handlers.end() ? found->second.reference() : 0;
}

std::string FightingLuaMenuLayer::getFightOperateData() const {
    return simulation().GetFightOperateData(localPlayerId());
}

template <class... Values>
void FightingLuaMenuLayer::send(Event event, const Values&... values) const {
    const auto found = m_handlers.find(event);
    if (found != m_handlers.end()) found->second(toScript(values)...);
}

void FightingLuaMenuLayer::loadMapFaild() {
    send(loadMapFaild_Func, kNoValues);
}

void FightingLuaMenuLayer::showCountdown() {
    send(showCountdown_Func, kNoValues);
}

void FightingLuaMenuLayer::setMaskLayerArea(std::span<const Point> points) {
    send(setMaskLayerArea_Func, points);
}

void FightingLuaMenuLayer::setSkillMaskLayerArea(std::span<engine::Node* const> nodes) {
    // Hands over the nodes themselves, where `setMaskLayerArea` hands over points.
    send(setSkillMaskLayerArea_Func, nodes);
}

void FightingLuaMenuLayer::cleanSkillMaskLayer() {
    send(cleanSkillMaskLayer_Func, kNoValues);
}

// The value counts battle frames, not seconds.
void FightingLuaMenuLayer::setTime(int32_t framesLeft) {
    send(setTime_Func, framesLeft);
}

void FightingLuaMenuLayer::setArmyInfos(std::span<const ArmyInfo> armies, std::span<const int32_t> unitKinds) {
    std::vector<BuiltArmy> built;
    for (size_t i = 0; i < armies.size(); ++i) {
        // Pairs the two lists by position: with five armies and three unit kinds, the armies at
        // indexes 3 and 4 get no kind.
        built.push_back({armies[i], i < unitKinds.size() ? std::optional(unitKinds[i]) : std::nullopt});
    }
    send(setArmyInfos_Func, std::span<const BuiltArmy>(built));
}

// The value comes before the maximum here, while the battle layer's own `bloodDidChanged` takes
// them the other way round.
void FightingLuaMenuLayer::setGeneralBlood(int32_t teamId, int32_t value, int32_t maximum) {
    send(setGeneralBlood_Func, teamId, value, maximum);
}

void FightingLuaMenuLayer::showBattleTeamInfo(const BattleTeamInfo& team, std::span<const SkillBuffInfo> casts,
                                              int32_t unitType, int32_t generalId, bool changedSides) {
    send(showBattleTeamInfo_Func, team, casts, unitType, generalId, changedSides);
}

// Announces the end; `setFightOver` follows with the results after a delay, unless the battle
// layer is removed first.
void FightingLuaMenuLayer::setFightWillOver() {
    send(setFightWillOver_Func, kNoValues);
}

void FightingLuaMenuLayer::setFightOver(const stClientGetHarmData& result) {
    // Gives a list of sides, each a list of its generals' tables. No entry is skipped, so
    // positions in the script's lists match those in the arrays.
    send(setFightOver_Func, std::span<const stGeneralOutHurmData>(result.arrSide));
}

void FightingLuaMenuLayer::setEnergy(int32_t teamId, int32_t value) {
    send(setEnergy_Func, teamId, value);
}

void FightingLuaMenuLayer::setCanUseSkill(int32_t teamId, bool canUse) {
    send(setCanUseSkill_Func, teamId, canUse);
}

void FightingLuaMenuLayer::setGeneralInFight(int32_t teamId, bool inFight) {
    send(setGeneralInFight_Func, teamId, inFight);
}

// The function may select another troop from inside this call. The battle layer checks for that
// afterwards and abandons the older selection.
void FightingLuaMenuLayer::setTeamSelected(int32_t teamId) {
    send(setTeamSelected_Func, teamId);
}

// The battle's clock has been paused just before this event and nothing here resumes it, so the
// registered function must lead to `readyReleaseSkill`.
void FightingLuaMenuLayer::prepareReleaseSkill(int32_t teamId) {
    send(prepareReleaseSkill_Func, teamId);
}

void FightingLuaMenuLayer::setPreviewMap(const std::string& picture) {
    send(setPreviewMap_Func, picture);
}

void FightingLuaMenuLayer::addMapTeam(int32_t generalId, int32_t playerId, int32_t unitType, int32_t teamId,
                                      int32_t unitKind, Point position) {
    send(addMapTeam_Func, generalId, playerId, unitType, teamId, unitKind, position);
}

void FightingLuaMenuLayer::removeTeamOnPre(int32_t teamId) {
    send(removeTeamOnPre_Func, teamId);
}

void FightingLuaMenuLayer::setMapTeamRun(int32_t faction, int32_t teamId, float seconds, Point position) {
    send(setMapTeamRun_Func, faction, teamId, seconds, position);
}

void FightingLuaMenuLayer::setMapFramePos(Point centre) {
    send(setMapFramePos_Func, centre);
}
