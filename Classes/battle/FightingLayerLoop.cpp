#include <algorithm>

#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "battle/Simulation.h"
#include "engine/base/Log.h"

using engine::Ref;

namespace {

/// In slowed time.
constexpr float kResultDelay = 1;

/// Takes one off a count of pauses, which stops at 0.
void countDown(int32_t& count, const char* complaint) {
    if (count == 0) LOG_INFO("%s", complaint);
    count = std::max(count - 1, 0);
}

}  // namespace

float FightingLayer::frameSeconds() const {
    return TimeScale(m_runSpeed).duration(kBattleFrameSeconds);
}

void FightingLayer::startUpdateFight() {
    m_isStart = true;
    // A speed that is set by now counts twice, here and in the clock's scale; the scripts' pacing is tuned to that.
    m_fightScheduler->schedule(
        this, "RunFight", [this](float) { RunFight(); }, frameSeconds());
}

void FightingLayer::setRunSpeed(int32_t speed) {
    m_runSpeed = static_cast<float>(speed);
    if (speed > 0) m_fightScheduler->setTimeScale(m_runSpeed);
    for (Phalanx* troop : troops()) troop->setTimeScale(m_runSpeed);
}

void FightingLayer::RunFight() {
    if (m_isArmyBuilt) loadFrameData();
}

void FightingLayer::loadFrameData() {
    if (m_isLoadingFrame || m_isOver || m_isRemoved) return;
    m_isLoadingFrame = true;
    m_fightingData.loadData();
    m_curFrame = m_fightingData.getBattleFrame();
    m_curSkillBuffFrame = m_fightingData.getSkillBuffFrame();

    if (const auto caster = findPlayerCaster()) {
        m_isSkillShow = true;
        prepareReleaseSkill(*caster);
    } else {
        showFrameData();
    }
}

void FightingLayer::prepareReleaseSkill(int32_t teamId) {
    pauseUpdateFight(false);
    tell(&FightingListener::prepareReleaseSkill, teamId);
}

void FightingLayer::readyReleaseSkill() {
    // Showing a frame again would deal its damage twice, and the resume would lift somebody else's pause.
    if (!m_isLoadingFrame) return;
    const Ref<FightingLayer> keepAlive(this);
    showFrameData();
    resumeUpdateFight(false);
}

void FightingLayer::useSkill(int32_t teamId) {
    if (m_isUseSkill || m_isRemoved) return;
    const ArmyInfo army = m_fightingData.getArmyInfo(teamId);
    if (army.id == ArmyInfo{}.id) return;
    const int32_t nextFrame = m_fightingData.getBattleFrame().frameIndex + 1;
    const OperateResult answer = simulation().UseSkillOperate(localPlayerId(), teamId, nextFrame, army.nSkillID);
    if (answer != OperateResult::SkillAccepted) return;

    const Ref<FightingLayer> keepAlive(this);
    for (Phalanx* troop : troops()) troop->setEffectShow(kBlankPicture);
    m_isUseSkill = true;
    // Its frame comes at once, but not in the middle of the frame from whose events the order came.
    if (m_isShowingFrame) {
        m_isSkillFrameDue = true;
    } else {
        loadFrameData();
    }
}

int32_t FightingLayer::allFighting() {
    if (troops().empty() || m_isRemoved) return 0;
    const int32_t nextFrame = m_fightingData.getBattleFrame().frameIndex + 1;
    return static_cast<int32_t>(simulation().AllArmyHitOutOperate(localPlayerId(), nextFrame));
}

void FightingLayer::setAutoUseSkill(bool on) {
    if (!m_isRemoved) simulation().SetAutoUseSkill(localPlayerId(), on);
}

void FightingLayer::pauseUpdateFight(bool isPhalanxPause) {
    if (m_pauseCount++ == 0) m_fightScheduler->pauseTarget(this);
    if (isPhalanxPause && m_phalanxPauseCount++ == 0) {
        for (Phalanx* troop : troops()) troop->pausePhalanxAction();
    }
}

void FightingLayer::resumeUpdateFight(bool isPhalanxPause) {
    countDown(m_pauseCount, "m_pauseCount < 0");
    if (m_pauseCount == 0) {
        // With the clock running the troops must run too, however the pauses and resumes were paired.
        m_fightScheduler->resumeTarget(this);
        resumeTroops();
        const int32_t expected = isPhalanxPause ? 1 : 0;
        if (std::exchange(m_phalanxPauseCount, expected) != expected) {
            LOG_INFO("%s", isPhalanxPause ? "isPhalanxPause && m_phalanxPauseCount != 1"
                                          : "!isPhalanxPause && m_phalanxPauseCount != 0");
        }
    }
    if (!isPhalanxPause) return;
    countDown(m_phalanxPauseCount, "m_phalanxPauseCount < 0");
    if (m_phalanxPauseCount == 0) resumeTroops();
}

void FightingLayer::resumeTroops() {
    for (Phalanx* troop : troops()) troop->resumePhalanxAction();
}

void FightingLayer::pauseFightByMenu(bool isPhalanxPause) {
    if (!std::exchange(m_isMenuPause, true)) pauseUpdateFight(isPhalanxPause);
}

void FightingLayer::resumeFightByMenu(bool isPhalanxPause) {
    if (std::exchange(m_isMenuPause, false)) resumeUpdateFight(isPhalanxPause);
}

void FightingLayer::setFightingIsOver(Phalanx* lastToFall) {
    if (m_fightingData.isOver()) {
        m_overPhalanx = lastToFall;
        m_isCameraFollow = true;
        m_wantsSlowMotion = true;
        updateSlowMotion();
    } else if (!troops().empty()) {
        return;
    }
    m_isOver = true;
    m_fightScheduler->unscheduleAll();
    // Ahead of the event, so that a removal from there cancels it.
    scheduleOnce(
        "stopAndSendResult", [this](float) { stopAndSendResult(); }, kResultDelay);
    tell(&FightingListener::setFightWillOver);
}

void FightingLayer::stopAndSendResult() {
    m_wantsSlowMotion = m_isSlowMotion = false;
    engine::Scheduler::main().setTimeScale(1);
    for (Phalanx* troop : troops()) {
        if (!troop->isDead()) troop->fightOver();
    }
    unscheduleUpdate();
    tell(&FightingListener::setFightOver, simulation().GetFightHarmData());
}
