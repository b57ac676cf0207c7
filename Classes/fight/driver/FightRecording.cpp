#include <fstream>
#include <utility>

#include "fight/base/SupText.h"
#include "fight/driver/CSupFightManager.h"
#include "fight/general/CGeneralObj.h"
#include "fight/record/CFightLog.h"
#include "fight/record/RecordText.h"

namespace {

int32_t mapIDOf(int32_t sceneID) {
    const stOtherOrvaneFightSceneUse* scene = CNewFightDataManage::FightSceneFindByID(sceneID);
    return scene ? scene->nMapID : 0;
}

/// What the scene is told of a unit after a frame; the replay file adds the name of what it decided.
stTeamFrameData teamDataOf(const CGeneralObj& unit) {
    return {.btSide = unit.btSide,
            .btGeneralID = static_cast<uint8_t>(unit.nGeneralID),
            .btTargetID = static_cast<uint8_t>(unit.nTargetID),
            .kill = unit.stOutput.value,
            .total = unit.stCurAttr.nTroops,
            .maxtotal = unit.stCurAttr.nMaxTroops,
            .Index = unit.map().GetMapIndex(unit.cell()),
            .skillID = unit.nSkillID,
            .SmallSkillID = unit.nSmallSkillID,
            .nActionState = unit.nActionState,
            .nSkillDistance = unit.stCurAttr.nSkillDistance,
            .killID = unit.nKillID,
            .skillpoint = unit.stCurAttr.nPowerPoint,
            .nX = unit.stPos.x,
            .nY = unit.stPos.y};
}

}  // namespace

void CSupFightManager::FightStartFactionInit(stOutFightDataToGS& output) const {
    if (!bRecordOn) return;
    for (const int side : kSidesInTurnOrder) {
        for (const CGeneralObj* unit : generals(side)) {
            output.listInitUnit.push_back({.btGeneralID = static_cast<uint8_t>(unit->nGeneralID),
                                           .btSide = unit->btSide,
                                           .nMonsterID = unit->nMonsterID,
                                           .btArmsType = unit->btArmsType,
                                           .nSkillID = unit->arrSkill[kMainSkillSlot].nSkillID,
                                           .btSkillLevel = static_cast<uint8_t>(unit->arrSkill[kMainSkillSlot].nLevel),
                                           .btQuality = unit->btQuality});
        }
    }
}

/// A live step writes its text as it records the units, so its frame is opened first. The text is the one that the
/// step's records would give once the step is over: a battle that ends in its first frame writes no header, and no
/// unit changes after it is recorded.
void CSupFightManager::recordFrame(stFightDataMsg& frame, stReturnData& results, const stOutFightDataToGS* live) {
    if (!live) {
        ALLFillGeneralFightData(frame, results, bFightOver, nullptr);
        return;
    }
    liveText_.open(*live, mapIDOf(progress_.sceneID), progress_.frame == 1 && !bFightOver, frame, CFightLog::getMe());
    ALLFillGeneralFightData(frame, results, bFightOver, &liveText_);
    liveText_.close();
}

/// A dead troop is written one last time and leaves the battle; a dead building stays in every frame.
void CSupFightManager::ALLFillGeneralFightData(stFightDataMsg& frame, stReturnData& results, bool withState,
                                               LiveRecordText* liveText) {
    // What passive skills of the fallen left on the living ends here, in one pass before any unit is written, rather
    // than as each fallen unit is written. The text comes out the same: ending a state only sets its frames left to 0,
    // which the next turn acts on, and a passive state's record shows no frames left whatever they are.
    for (const int side : kSidesInSearchOrder) {
        for (CGeneralObj* unit : generals(side)) {
            if (!unit->IsDied()) unit->CheckReleaserDieDeletedBuff();
        }
    }

    if (bRecordOn && !liveText) frame.listTeam.reserve(mapGenerals0.size() + mapGenerals1.size());
    for (const int side : kSidesInTurnOrder) {
        const GeneralRoster& roster = generals(side);
        for (CGeneralObj* unit = roster.firstFrom(0); unit; unit = roster.firstFrom(unit->nGeneralID + 1)) {
            unit->AddGeneralHurmValueManaga(results, withState);
            if (!unit->IsDied()) {
                FillGeneralFightData(frame, *unit, liveText);
                continue;
            }
            unit->nTargetID = 0;
            unit->nActionState = ActionState::Normal;
            unit->stCurAttr.nTroops = 0;
            FillGeneralFightData(frame, *unit, liveText);
            unit->oMagicStateManage.mapActiveState.clear();
            if (unit->CheckIsRealMonster()) {
                discharge(*unit);
                ++sideData(side).nLostTroops;
            }
        }
    }
}

/// A live step writes the unit's line at once; only a replay file keeps records, for it also names what each unit
/// decided.
void CSupFightManager::FillGeneralFightData(stFightDataMsg& frame, CGeneralObj& unit, LiveRecordText* liveText) const {
    if (bRecordOn && liveText) {
        liveText->writeTeam(teamDataOf(unit));
    } else if (bRecordOn) {
        frame.listTeam.push_back({teamDataOf(unit), NodeName(unit.szLastNodeName)});
    }
    for (stOtherMagicEffect& state : unit.oMagicStateManage.mapActiveState) {
        // A new state was shown when it was added.
        if (std::exchange(state.btFirstApply, 0) != 0) continue;
        unit.CheckAttributeDifferent({.nRecordKind = RecordKind::TroopChange, .pEffect = &state});
    }
    unit.nSkillID = 0;
    unit.nSmallSkillID = 0;
}

void CSupFightManager::PrintFightData(const stOutFightDataToGS& output, int32_t sceneID, int32_t playerID, bool write) {
    if (!write) return;
    std::array<char, sizeof "File/battle_-2147483648.xml"> path{};
    sup_sprintf_s(path.data(), path.size(), "File/battle_%d.xml", playerID);
    std::ofstream file(path.data(), std::ios::binary);
    if (file) writeRecordFile(output, mapIDOf(sceneID), file);
}
