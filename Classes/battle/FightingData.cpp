/*
 * Produces one battle frame per load, either from a replay record or by stepping the simulation
 * and parsing the text it gives. Both paths empty the frame, read elements into it and end in
 * finishFrame, which fills the team maps, updates the end flags and splits the effect text. The
 * simulation says when a live battle is over, while those flags decide it for a replay. The
 * initialising call must come before the first load, because it chooses the path.
 */
#include "battle/FightingData.h"

#include <algorithm>

#include "anim/TroopTerms.h"
#include "battle/ReplayRecord.h"
#include "battle/Simulation.h"
#include "config/UnitConfig.h"
#include "engine/base/Log.h"
#include "fight/record/CFightLog.h"
#include "tools/ToolsForLua.h"

FightingData::FightingData() = default;
FightingData::~FightingData() = default;

void FightingData::initData(const char* replayPath, std::span<const uint8_t> fightInput) {
    m_FightInput.assign(fightInput.begin(), fightInput.end());
    if (!replayPath) return;

    initReplay(ToolsForLua::getData(replayPath).value_or(""));
    if (!m_Record->error().empty()) LOG_ERROR("cannot replay %s: %s", replayPath, m_Record->error().c_str());
}

void FightingData::initReplay(std::string recordText) {
    m_IsReplay = true;
    m_AllFrameNumber = kReplayFrameCount;
    m_Record = std::make_unique<ReplayRecord>(std::move(recordText));
    // Read ahead of any frame, because the battle layer asks for the map id as soon as initData
    // returns.
    if (m_Record->battle()) readBattleAttributes(*m_Record->battle());
}

void FightingData::mapLoaded(int32_t mapId, std::span<const uint8_t> mapBytes) const {
    if (!m_IsReplay) simulation().ReadLoadFightMapData(mapId, mapBytes);
}

void FightingData::loadData() {
    if (m_IsReplay) {
        loadReplayFrame();
    } else {
        stepSimulation();
    }
}

void FightingData::loadReplayFrame() {
    beginFrame();
    // A frame element without effects leaves this text as it is, so the effects of the previous
    // frame would be applied again if it were not emptied here.
    _ItemBattleFrame.szBuffData.clear();
    // The count rises before anything is read: the first load looks for frame 1, and initItem
    // still accepts set-up elements at that count.
    if (++m_LoadCount == 1 && m_Record->battle()) readBattleAttributes(*m_Record->battle());
    for (const TiXmlElement* element : m_Record->elementsOfFrame(m_LoadCount)) initItem(*element);
    finishFrame(_ItemBattleFrame.szBuffData);
}

void FightingData::stepSimulation() {
    simulation().FightDataPrepare(m_FightInput, std::exchange(m_IsFirstStep, false));

    CFightLog& channel = CFightLog::getMe();
    std::string frameText;
    // One step's text can come in several pieces, which are only parsed once joined. An empty
    // piece marks the end.
    for (bool more = true; more;) {
        const std::string_view piece = channel.GetFightData();
        LOG_INFO("fightDataC leng: %zu", piece.size());
        frameText += piece;
        more = !piece.empty();
    }
    LOG_INFO("fightDataStr: %s", frameText.c_str());
    LOG_INFO("fightDataStr leng: %zu", frameText.size());

    const std::string effectText = channel.GetSkillEffectData();
    readLiveStep(std::move(frameText), effectText);
    LOG_INFO("skillEffectDataC: %s", effectText.c_str());
    LOG_INFO("skillEffectDataC leng: %zu", effectText.size());
}

void FightingData::readLiveStep(std::string frameText, std::string_view effectText) {
    beginFrame();
    initItems(engine::parseXml(std::move(frameText)).root());
    finishFrame(effectText);
}

void FightingData::beginFrame() {
    _ItemBattleFrame.teams.clear();
    m_SkillBuffFrame.clear();
}

void FightingData::finishFrame(std::string_view effectText) {
    initTeamIdPalyerIdType();
    initBattleData();
    initSkillBuffData(effectText);
}

void FightingData::initTeamIdPalyerIdType() {
    // Filled once, from the first frame that finds armies known; until then each frame tries
    // again. Later frames keep the owners and kinds found then.
    if (!m_TeamPlayer.empty()) return;
    for (const ArmyInfo& army : m_Armies) {
        m_TeamPlayer[army.id] = army.playerID;
        m_TeamKind[army.id] = UnitConfig::getInstance()->getItemUnit(army.type).isBuilding;
    }
}

void FightingData::initBattleData() {
    // Without owners no team would match below, and both sides would count as having no troops,
    // which ends a replay at once.
    if (m_TeamPlayer.empty()) return;
    LOG_INFO("_ItemBattleFrame.frameIndex = %d , m_AllFrameNumber = %d", _ItemBattleFrame.frameIndex, m_AllFrameNumber);
    if (_ItemBattleFrame.frameIndex >= m_AllFrameNumber) m_OverByFrames = true;

    const auto hasTeam = [this](int32_t player, int32_t kind, bool standing) {
        return std::ranges::any_of(_ItemBattleFrame.teams, [&](const BattleTeamInfo& team) {
            const auto owner = m_TeamPlayer.find(team.teamID);
            return owner != m_TeamPlayer.end() && owner->second == player && m_TeamKind.at(team.teamID) == kind &&
                   (team.total > 0) == standing;
        });
    };
    // Judged afresh in each frame, and a side whose field troops are missing from the frame counts
    // as having none.
    m_Side1NoTroops = !hasTeam(kPlayerFaction, UnitKind::kFieldTroop, true);
    m_Side2NoTroops = !hasTeam(kEnemyFaction, UnitKind::kFieldTroop, true);
    // Needs a main city that is listed with a total of 0; one that is not listed does not count as
    // lost. The flag is only ever added to, so it outlasts the frame that showed the fall.
    m_Side1KeyLost |= hasTeam(kPlayerFaction, UnitKind::kMainCity, false);
    m_Side2KeyLost |= hasTeam(kEnemyFaction, UnitKind::kMainCity, false);
}

void FightingData::abandon() const {
    if (!m_IsReplay && !simulation().CheckFightIsOver()) simulation().EndUnfinishedFight();
}

bool FightingData::isOver() const {
    if (!m_IsReplay) return simulation().CheckFightIsOver();
    return m_OverByFrames || m_Side1NoTroops || m_Side2NoTroops || m_Side1KeyLost || m_Side2KeyLost;
}

ArmyInfo FightingData::getArmyInfo(int32_t id) const {
    const auto found = std::ranges::find(m_Armies, id, &ArmyInfo::id);
    return found != m_Armies.end() ? *found : ArmyInfo{};
}

float FightingData::getRangeSize(int32_t teamId) const {
    const auto found = std::ranges::find(_ItemBattleFrame.teams, teamId, &BattleTeamInfo::teamID);
    return found != _ItemBattleFrame.teams.end() ? static_cast<float>(found->nSkillDistance) : -1;
}
