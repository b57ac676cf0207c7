/*
 * Runs a unit's turn: timers and skill states come first, then the view search and triggered
 * skills, and last the behaviour tree, which works on what those left behind. The per-frame
 * results are reset just before the tree and completed after it. The other functions clear orders,
 * look up city cells and pace attacks, changes of place and help with counters.
 */
#include "fight/general/CGeneralObj.h"

namespace {

/// Attacks between two looks for a better cell.
constexpr int32_t kRangedAttacksPerPlace = 3;
constexpr int32_t kMeleeAttacksPerPlace = 5;
constexpr int32_t kHelpDefensePause = 2;

/// Answers false `pause` times, then true, and starts over.
bool countOff(int32_t& counter, int32_t pause) {
    // With a pause of 2 and a counter at 0, the answers run false, false, true, so one call in
    // three passes.
    const bool due = counter >= pause;
    counter = due ? 0 : counter + 1;
    return due;
}

}  // namespace

std::unique_ptr<CGeneralObj> CGeneralObj::CreatGeneralObj(CSupFightManager& battle, CSupFightMap& map, size_t index) {
    return std::make_unique<CGeneralObj>(battle, map, index);
}

void CGeneralObj::RunGeneralAI(int32_t frame, stOutputParam& output) {
    CheckAllClearSkill();
    CheckCoolTimeStartTrigger(TriggerKind::Frames);
    CheckRetracementAndBackCourtTrigger();
    if (oMagicStateManage.RunSkillStates(frame)) {
        RunSkillHurt();
        DoChangeAttribute();
    }
    SearchGeneralViewRange();
    CheckTriggerSkill(frame);

    UpdataInputParam(frame);
    // Checked only now because the states and skills above may have changed the unit. One that
    // stops here has already lost its last frame's target, but keeps its attack counter.
    if (boGeneralDizziness() || IsDied() || !pRootNode || !pRootNode->Evaluate(stInput)) return;
    pRootNode->Tick(stInput, output);
    UpdataOutputParam();
}

void CGeneralObj::UpdataInputParam(int32_t frame) {
    stInput = {this, frame};
    nTargetID = 0;
    nKillID = 0;
    nActionState = ActionState::Normal;
    szLastNodeName = {};
}

void CGeneralObj::UpdataOutputParam() {
    // A unit that did anything else strikes at once when it next attacks.
    if (!pRootNode->CheckLastNodeDebugNameByID(AiID::Attack)) nAttackCount = nAttackInterval;
    szLastNodeName = pRootNode->strGetDebugName();
    DoChangeAttribute();
}

// Running is also the answer when there is no tree, no such node or its condition fails.
BevStatus CGeneralObj::CallRootNode(AiID id, const stInputParam& input, stOutputParam& output) {
    BevNode* node = pRootNode ? pRootNode->GetBevNodeNodeByID(id) : nullptr;
    return node && node->Evaluate(input) ? node->Tick(stInput, output) : BevStatus::Running;
}

void CGeneralObj::CheckRetracementAndBackCourtTrigger() {
    if (isFallingBack()) ++nRetreatFrames;
}

void CGeneralObj::ClearFollowState() {
    nFollowUpID = 0;
    nMeetEnemyID = 0;
}

void CGeneralObj::ClearActionState() {
    ClearFollowState();
    nHoldFrames = 0;
    bBackDefend = false;
    bRetracement = false;
    nRetreatFrames = 0;
}

void CGeneralObj::GetMyCityPoint(int side) {
    // Any other side leaves the indexes as they were.
    if (side != kPlayerSide && side != kEnemySide) return;
    const stBothSidesFightData& data = battle_.sideData(side);
    nMyCityIndex = data.nCityCell;
    nBackDefendIndex = data.nSidePosCell;
    nEnemyCityIndex = data.nEnemyCityCell;
}

bool CGeneralObj::CheckAttackFrequency() {
    return countOff(nAttackCount, nAttackInterval);
}

bool CGeneralObj::CheckLongGeneralCanAdjust() {
    // Only troops advance the counter; ranged ones pass on every fourth call, others on every
    // sixth.
    return CheckIsRealMonster() &&
           countOff(nAdjustCount, CheckGeneralIsLongDistance() ? kRangedAttacksPerPlace : kMeleeAttacksPerPlace);
}

bool CGeneralObj::CheckHelpDefenseFrequency() {
    // In any other state it passes at once and leaves the counter alone.
    return nHelpDefenseState != HelpDefense::OnTheWay || countOff(nHelpDefenseCount, kHelpDefensePause);
}
