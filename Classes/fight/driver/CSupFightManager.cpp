/*
 * Drives a battle frame by frame, either one live step per call or a whole battle in one go for
 * checking. Both ways share startBattle, which deploys the armies, and runFrame, which gives the
 * units their turns, judges the outcome and records the frame. They also share the manager's
 * members, so checking a battle discards a live one. units_ owns the units, while the rosters and
 * waiting lists hold plain pointers to them. A battle goes on until bFightOver is set.
 */
#include "fight/driver/CSupFightManager.h"

#include <utility>

#include "fight/general/CGeneralObj.h"
#include "fight/record/CFightLog.h"

namespace {

constexpr int32_t kMaxFrames = 600;

constexpr int32_t kMaxStars = 3;
constexpr int32_t kMaxLossesForTwoStars = 2;

/// Far above what sound tables reach. Skills that revive and kill in a ring would otherwise multiply without end.
constexpr int32_t kMaxChainedSkillsPerTurn = 1024;

bool hasLivingTroop(const GeneralRoster& side) {
    return side.findIf([](const CGeneralObj& unit) { return unit.isLivingTroop(); }) != nullptr;
}

bool hasLivingMainCity(const GeneralRoster& side) {
    return side.findIf([](const CGeneralObj& unit) { return unit.CheckIsMainCity() && !unit.IsDied(); }) != nullptr;
}

// Only the two victories earn stars: no losses give 3, one or two give 2, and three or more give
// 1.
int32_t starsFor(FightResult result, int32_t lostTroops) {
    if (result != FightResult::EnemyCityTaken && result != FightResult::EnemyRouted) return 0;
    if (lostTroops <= 0) return kMaxStars;
    return lostTroops <= kMaxLossesForTwoStars ? 2 : 1;
}

}  // namespace

CSupFightManager::CSupFightManager() = default;
CSupFightManager::~CSupFightManager() = default;

bool CSupFightManager::ReadLoadFightMapData(int32_t mapID, std::span<const uint8_t> bytes) {
    // A registered id answers true without its bytes being looked at.
    return MapHashFindByID(mapID) || MapHashAddValue(CSupFightMap::fromFile(mapID, bytes));
}

bool CSupFightManager::MapHashAddValue(std::unique_ptr<CSupFightMap> map) {
    if (!map) return false;
    const int32_t id = map->nMapID;
    // The first map of an id stays; a second one is destroyed with the parameter and the answer is
    // false.
    return mapFightMaps.try_emplace(id, std::move(map)).second;
}

CSupFightMap* CSupFightManager::MapHashFindByID(int32_t mapID) const {
    const auto* map = findRecord(mapFightMaps, mapID);
    return map ? map->get() : nullptr;
}

void CSupFightManager::FightDataPrepare(std::span<const uint8_t> input, bool reset) {
    if (reset) ClearGeneralObj(true);

    // Every step fills the same record of one frame, which keeps its room: after the first, a step allocates nothing.
    stOutFightDataToGS& output = liveOutput_;
    output.nResult = FightResult::Running;
    output.listInitUnit.clear();
    output.listFrame.resize(1);
    // The count is 0 after a reset and again once a battle has ended, so in both cases the next
    // call deploys armies from `input`.
    if (progress_.frame == 0) {
        stSendFightDataMsg armies;
        ReadFightDataInit(input, armies);  // Short input is fought as far as it goes.
        startBattle(armies, stResult, output);
    }
    GetPlayerOperateInfo(nPlayerID);
    runFrame(CheckValueOf::Client, stResult, output.nResult, output.listFrame.front(), &output);
    CalculateFigthStartLvl(output.nResult);
    // The units go only after their last frame is recorded. This partial clear keeps stResult, the
    // stars and bFightOver readable.
    if (bFightOver) ClearGeneralObj(false);
}

void CSupFightManager::SysFightDataPrepare(const stSendFightDataMsg& input, stReturnData& result,
                                           const stIputCheckParame& check) {
    // Not a full clear, because that would drop mapPlayerInput and with it the orders registered
    // for this battle.
    ClearGeneralObj(false);
    clearBookkeeping();
    const bool wasRecording = std::exchange(bRecordOn, check.bRecord);
    // Has to follow clearBookkeeping, which sets the fight type to None; startBattle then reads it
    // for the automatic skills.
    nFightType = result.nFightType;
    GetPlayerOperateInfo(input.dwPlayerID);

    stOutFightDataToGS output;
    startBattle(input, result, output);
    SysFightCheckDataInit(check);
    while (!bFightOver) {
        stFightDataMsg frame;
        runFrame(CheckValueOf::System, result, output.nResult, frame, nullptr);
        if (bRecordOn) {
            // Taken in every round, since the next runFrame clears the log.
            frame.szBuffData = CFightLog::getMe().GetSkillEffectData();
            output.listFrame.push_back(std::move(frame));
        }
        FightCheckDataValueIsOk(output.nResult, result);
    }

    // Stars that the result already holds are kept; otherwise they are worked out from the losses.
    if (result.nStars == 0) result.nStars = CalculateFigthStartLvl(output.nResult);
    result.nResult = output.nResult;
    // Read before the full clear below, which sets nCurFrame back to 0.
    result.nFrameCount = nCurFrame;
    ClearGeneralObj(true);
    bRecordOn = wasRecording;
    PrintFightData(output, input.dwSceneID, input.dwPlayerID, check.bRecord);
}

void CSupFightManager::startBattle(const stSendFightDataMsg& input, stReturnData& results, stOutFightDataToGS& output) {
    progress_ = {.frameLimit = GetMaxFrameNum(input.dwSceneID), .sceneID = input.dwSceneID};
    nPlayerID = input.dwPlayerID;
    InitGeneralData(input, results);
    FightStartFactionInit(output);
    SetAutoUseSkillByFightType(nFightType);
}

// The order matters. The frame number advances before the due orders are collected, and the check
// value is taken before any unit acts, so it describes the state at the start of the frame.
// Recording comes last and therefore covers the deciding frame too.
void CSupFightManager::runFrame(CheckValueOf check, stReturnData& results, FightResult& result, stFightDataMsg& frame,
                                const stOutFightDataToGS* live) {
    CFightLog::getMe().ClearFightData(bRecordOn);
    for (stBothSidesFightData& side : arrSideData) side.bSkillUsed = false;
    nCurFrame = ++progress_.frame;

    collectDueSkillOrders();
    GetFightCheckDataValue(check);
    for (const int side : kSidesInTurnOrder) runTurns(side);

    result = CheckIsWin();
    // Time counts only while nothing else has decided the battle, so a victory in the last frame
    // stands. With a limit of 600, frame 600 is still fought.
    if (result == FightResult::Running && CheckTimeIsOver(nCurFrame, progress_.frameLimit)) {
        result = nFightType == FightType::FarWars ? FightResult::FarWarsTimeUp : FightResult::TimeUp;
    }
    if (result != FightResult::Running) bFightOver = true;

    frame.nFrameIndex = nCurFrame;
    frame.szBuffData.clear();
    frame.listTeam.clear();
    recordFrame(frame, results, live);
}

/// Strongholds change sides in the middle of the walk. Who comes next is fixed before each turn, so one that arrives
/// between the two waits for the next frame. The next is the unit after this one in the side's order, found by the
/// unit's place rather than by trying the ids after its own.
void CSupFightManager::runTurns(int side) {
    const GeneralRoster& roster = generals(side);
    for (CGeneralObj* unit = roster.firstFrom(0); unit;) {
        const CGeneralObj* next = roster.firstAfter(unit->nGeneralID);
        chainedSkills_ = 0;
        // Cleared for dead units as well, so that no output of an earlier frame lingers.
        unit->stOutput = {};
        if (!unit->IsDied()) unit->RunGeneralAI(nCurFrame, unit->stOutput);
        // `next` may have left the roster during the turn, so its id is looked up afresh. With
        // units 3, 5 and 9, if 5 leaves while 3 acts, 9 follows. Reading the id stays valid
        // because units_ still owns the unit.
        unit = next ? roster.firstFrom(next->nGeneralID) : nullptr;
    }
}

bool CSupFightManager::allowChainedSkill() {
    // The count restarts with each unit's turn: 1024 chained skills may start in it, and the next
    // is refused.
    if (chainedSkills_ == kMaxChainedSkillsPerTurn) return false;
    ++chainedSkills_;
    return true;
}

int32_t CSupFightManager::GetMaxFrameNum(int32_t sceneID) {
    const stOtherOrvaneFightSceneUse* scene = CNewFightDataManage::FightSceneFindByID(sceneID);
    // A scene can shorten a battle but not lengthen it: 300 stays 300, while 900 becomes 600.
    return scene ? super_safe_min(kMaxFrames, scene->nMaxFrame) : kMaxFrames;
}

// The order settles frames in which both sides fall. The enemy is examined first, so if both lose
// their last troops together, the player wins with EnemyRouted. Far wars are decided by troops
// alone.
FightResult CSupFightManager::CheckIsWin() const {
    const bool citiesCount = nFightType != FightType::FarWars;
    if (!hasLivingTroop(mapGenerals1)) return FightResult::EnemyRouted;
    if (citiesCount && !hasLivingMainCity(mapGenerals1)) return FightResult::EnemyCityTaken;
    if (citiesCount && !hasLivingMainCity(mapGenerals0)) return FightResult::OwnCityLost;
    if (!hasLivingTroop(mapGenerals0)) return FightResult::OwnArmyRouted;
    return FightResult::Running;
}

int32_t CSupFightManager::CalculateFigthStartLvl(FightResult result) {
    // While the battle runs, nResult and nStars stay untouched.
    if (!bFightOver) return 0;
    nResult = result;
    nStars = starsFor(result, arrSideData[kPlayerSide].nLostTroops);
    return nStars;
}

// Empties everything that points to units along with units_ itself, so no pointer outlives its
// unit. A full clear also drops the registered inputs and the results.
void CSupFightManager::ClearGeneralObj(bool full) {
    mapGenerals0 = {};
    mapGenerals1 = {};
    listGuardWait.clear();
    listRescueWait.clear();
    units_.clear();
    progress_ = {};
    if (!full) return;
    mapPlayerInput.clear();
    clearBookkeeping();
}

void CSupFightManager::clearBookkeeping() {
    bFightOver = false;
    nFightType = FightType::None;
    nCurFrame = 0;
    arrSideData = {};
    stCurInput.clear();
    stResult.clear();
    nCheckFrame = 0;
    nResult = FightResult::None;
    nStars = 0;
    nClientCheckValue = 0;
    nSysCheckValue = 0;
}

CGeneralObj* CSupFightManager::FindGeneralByCellIndex(Points cell, int side) const {
    // Row 0 or column 0 counts as no place, so units without a cell are not found through it.
    if (cell.x == 0 || cell.y == 0) return nullptr;
    const auto standsThere = [&](const CGeneralObj& unit) { return unit.cell() == cell; };
    CGeneralObj* found = side == kEnemySide ? nullptr : mapGenerals0.findIf(standsThere);
    return found || side == kPlayerSide ? found : mapGenerals1.findIf(standsThere);
}

CGeneralObj* CSupFightManager::FindGeneralByType(int side, uint8_t armsType) const {
    // Needed because `generals` takes any side other than 0 for the enemy's.
    if (side != kPlayerSide && side != kEnemySide) return nullptr;
    return generals(side).findIf([&](const CGeneralObj& unit) { return unit.btArmsType == armsType; });
}

// The list follows btSide, so a unit that changes sides needs its new btSide before it is
// enlisted.
bool CSupFightManager::enlist(CGeneralObj& unit) {
    return (unit.btSide == kPlayerSide ? mapGenerals0 : mapGenerals1).insert(unit);
}

bool CSupFightManager::discharge(const CGeneralObj& unit) {
    // Both lists are tried, the player's first, whatever btSide says.
    return mapGenerals0.erase(unit) || mapGenerals1.erase(unit);
}

void CSupFightManager::noteMove(CGeneralObj& unit) {
    (unit.btSide == kPlayerSide ? mapGenerals0 : mapGenerals1).noteMove(unit);
}
