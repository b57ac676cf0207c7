/*
 * Takes the player's orders, answers whether they are allowed, and plays them back in the frame
 * for which they were recorded. Orders are kept per player in mapPlayerInput; GetPlayerOperateInfo
 * copies them to stCurInput, from which AllArmyHitOut and collectDueSkillOrders take those of
 * their frame, so the copy has to come first. GetFightOperateData writes the same list out behind
 * a check value, a sum over the player's living units in frame nCheckFrame. A verification run
 * forms its own sum and accepts the reported result only if both agree.
 */
#include <algorithm>

#include "fight/base/TextLine.h"
#include "fight/driver/CSupFightManager.h"
#include "fight/general/CGeneralObj.h"

namespace {

bool playerCommands(FightType type) {
    return type == FightType::PlayerVersusPlayer || type == FightType::Commanded || type == FightType::FarWars;
}

stOperatManage skillOperation(int32_t generalID, int32_t frame, int32_t skillID) {
    return {OperateKind::UseSkill, static_cast<uint8_t>(generalID), frame, skillID};
}

// The pointer leads into the vector and is good only until the vector grows.
stOperatManage* findOperation(std::vector<stOperatManage>& operations, OperateKind kind, int32_t frame) {
    const auto found = std::ranges::find_if(operations, [&](const stOperatManage& operation) {
        return operation.btKind == kind && operation.nFrame == frame;
    });
    return found == operations.end() ? nullptr : &*found;
}

}  // namespace

// The enemy uses its skills by itself in automatic battles and in those the player commands, the
// player's side in automatic ones only. FightType::Replay is in neither group, so its flags stay
// as they were.
void CSupFightManager::SetAutoUseSkillByFightType(FightType type) {
    const bool automatic = type == FightType::Automatic || type == FightType::AutomaticReplay;
    if (automatic) sideData(kPlayerSide).bAutoSkill = true;
    if (automatic || playerCommands(type)) sideData(kEnemySide).bAutoSkill = true;
}

void CSupFightManager::SetAutoUseSkill(int32_t /*playerID*/, bool on) {
    if (playerSwitchesAutoSkill()) sideData(kPlayerSide).bAutoSkill = on;
}

bool CSupFightManager::playerSwitchesAutoSkill() const {
    return playerCommands(nFightType);
}

/// A frame holds one skill order: a later one replaces it.
OperateResult CSupFightManager::UseSkillOperate(int32_t playerID, int32_t generalID, int32_t frame, int32_t skillID) {
    // The running frame is refused too: while frame 100 runs, the earliest frame an order can name
    // is 101.
    if (frame <= nCurFrame) return OperateResult::FramePassed;
    if (!playerCommands(nFightType)) return OperateResult::SkillsNotAllowed;
    const OperateResult answer = CheckCanUseSkill(kPlayerSide, generalID);
    if (answer != OperateResult::SkillAccepted) return answer;

    std::vector<stOperatManage>& operations = mapPlayerInput[playerID].listOperate;
    stOperatManage* earlier = findOperation(operations, OperateKind::UseSkill, frame);
    (earlier ? *earlier : operations.emplace_back()) = skillOperation(generalID, frame, skillID);
    return answer;
}

// Records a skill in the running frame itself. It appends without looking for an earlier order, so
// several units can each have one in the same frame.
void CSupFightManager::AutoSkillOperate(int32_t generalID, int32_t skillID) {
    mapPlayerInput[nPlayerID].listOperate.push_back(skillOperation(generalID, nCurFrame, skillID));
}

/// A battle takes one charge.
OperateResult CSupFightManager::AllArmyHitOutOperate(int32_t playerID, int32_t frame) {
    if (frame <= nCurFrame) return OperateResult::FramePassed;
    const stSendFightDataMsg* input = findRecord(mapPlayerInput, playerID);
    // With a record, a charge is allowed while the list holds none for any frame; without one,
    // some unit must still have bAllArmyHitOut set.
    const bool allowed = input
                             ? std::ranges::count(input->listOperate, OperateKind::Charge, &stOperatManage::btKind) == 0
                             : std::ranges::any_of(mapGenerals0, &CGeneralObj::bAllArmyHitOut);
    if (!allowed) return OperateResult::ChargeRefused;
    mapPlayerInput[playerID].listOperate.push_back({OperateKind::Charge, 0, frame, 1});
    return OperateResult::ChargeAccepted;
}

void CSupFightManager::AllArmyHitOut(int32_t frame) {
    if (!findOperation(stCurInput.listOperate, OperateKind::Charge, frame)) return;
    for (CGeneralObj* unit : mapGenerals0) {
        // The flag is tested first, so no path is planned for units without it, and it is cleared
        // only once planPathTo succeeds.
        if (unit->bAllArmyHitOut && unit->planPathTo(unit->map().AnalysisMapIndex(unit->nEnemyCityIndex))) {
            unit->bAllArmyHitOut = false;
        }
    }
}

void CSupFightManager::CheckAutoUseSkill(int32_t playerID, int32_t frame) {
    stSendFightDataMsg* input = findRecord(mapPlayerInput, playerID);
    const stOperatManage* order = input ? findOperation(input->listOperate, OperateKind::AutoSkill, frame) : nullptr;
    if (order) sideData(kPlayerSide).bAutoSkill = order->nValue != 0;
}

OperateResult CSupFightManager::CheckCanUseSkill(int side, int32_t generalID) {
    // The side is checked before it serves to choose a roster; any other value ends as
    // NoSuchGeneral.
    CGeneralObj* general = side == kPlayerSide || side == kEnemySide ? generals(side).find(generalID) : nullptr;
    if (!general || !general->isLivingTroop()) return OperateResult::NoSuchGeneral;
    const stOtherMagicDataUse* skill = general->mainSkill();
    if (!skill) return OperateResult::NoSuchSkill;
    // bSkillUsed belongs to the side, so while it is set no general of that side is ready.
    const bool ready = general->CheckCommandPoints() && general->mayUse(*skill) && !sideData(side).bSkillUsed;
    return ready ? OperateResult::SkillAccepted : OperateResult::SkillNotReady;
}

bool CSupFightManager::ClientCheckCanUseSkill(int32_t generalID) {
    return CheckCanUseSkill(kPlayerSide, generalID) == OperateResult::SkillAccepted;
}

std::string CSupFightManager::GetMonsterSkillBuffID(int32_t generalID) {
    CGeneralObj* general = mapGenerals0.find(generalID);
    const stOtherMagicDataUse* skill = general ? general->mainSkill() : nullptr;
    if (!skill || !general->CheckCommandPoints() || !general->mayUse(*skill)) return {};

    mapPreviewTargets.clear();
    CGeneralObj::Units targets;
    for (const stOtherMagicEffect& effect : skill->listEffect) {
        general->pickTargets(effect.nTargetKind, general->listSkillCandidates, targets);
        for (const CGeneralObj* target : targets) PrognosisAddMonsterBuffID(target->nGeneralID, effect.nShowEffectID);
    }
    general->ClearAttackSkill();

    std::string text;
    for (const auto& [targetID, values] : mapPreviewTargets) {
        text += TextLine(targetID, ":");
        for (const int32_t value : values) text += TextLine(value, ",");
        // Each target has at least one value, so the last character is a comma, which the
        // semicolon replaces: target 3 with the values 7 and 9 gives 3:7,9;
        text.back() = ';';
    }
    return text;
}

void CSupFightManager::PrognosisAddMonsterBuffID(int32_t targetID, int32_t value) {
    mapPreviewTargets[targetID].push_back(value);
}

void CSupFightManager::GetPlayerOperateInfo(int32_t playerID) {
    // The frame reads back only the orders, so only they are copied; the copy keeps its room from frame to frame.
    if (const stSendFightDataMsg* input = findRecord(mapPlayerInput, playerID)) {
        stCurInput.listOperate = input->listOperate;
    }
}

void CSupFightManager::collectDueSkillOrders() {
    dueSkillOrders_.clear();
    for (const stOperatManage& order : stCurInput.listOperate) {
        if (order.nFrame == nCurFrame && order.btKind == OperateKind::UseSkill) dueSkillOrders_.push_back(order);
    }
}

std::string CSupFightManager::GetFightOperateData(int32_t playerID) const {
    const stSendFightDataMsg* input = findRecord(mapPlayerInput, playerID);
    if (!input) return {};
    const auto count = static_cast<int32_t>(input->listOperate.size());
    // The count comes ahead of the orders, so a reader knows how many groups of four fields
    // follow.
    std::string text(TextLine(nClientCheckValue, "_", nResult, "_", nStars, "_", count, "_"));
    for (const stOperatManage& operation : input->listOperate) {
        text +=
            TextLine(operation.btKind, "_", operation.btArgument, "_", operation.nFrame, "_", operation.nValue, "_");
    }
    return text;
}

void CSupFightManager::GetFightCheckDataValue(CheckValueOf which) {
    if (nCurFrame != nCheckFrame) return;
    int32_t& sum = which == CheckValueOf::Client ? nClientCheckValue : nSysCheckValue;
    for (const CGeneralObj* unit : mapGenerals0) {
        if (!unit->IsDied()) addTo(sum, unit->stBaseAttr.GetAttributeCheckValue());
    }
}

void CSupFightManager::SysFightCheckDataInit(const stIputCheckParame& check) {
    nCheckFrame = check.nCheckFrame;
    nClientCheckValue = check.nClientCheckValue;
    nResult = check.nClientResult;
    nStars = check.nClientStars;
}

// A mismatch clears nCheckOk and does not end the battle here. A match ends it at once, with the
// result and stars that SysFightCheckDataInit took over from the client.
void CSupFightManager::FightCheckDataValueIsOk(FightResult& result, stReturnData& results) {
    if (nCurFrame != nCheckFrame) return;
    results.nCheckValue = nSysCheckValue;
    if (nSysCheckValue != nClientCheckValue) {
        results.nCheckOk = false;
        return;
    }
    bFightOver = true;
    result = nResult;
    results.nStars = nStars;
}
