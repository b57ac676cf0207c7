#pragma once

#include <span>
#include <string>

#include "battlebase/BattleRecords.h"
#include "engine/scene/Layer.h"

struct stClientGetHarmData;

/// The heads-up display of a battle: the battle layer adopts it and tells it all that happens.
///
/// It may answer any event by calling the battle layer, or by removing it.
class FightingListener : public engine::Layer {
public:
    /// The timer form of `loadMapFaild`.
    virtual void loadMapFaildScheduleCall(float /*seconds*/) { loadMapFaild(); }

    virtual void loadMapFaild() = 0;
    virtual void showCountdown() = 0;
    /// Where the player's troops are on the screen.
    virtual void setMaskLayerArea(std::span<const engine::Point> points) = 0;
    virtual void setSkillMaskLayerArea(std::span<engine::Node* const> nodes) = 0;
    virtual void cleanSkillMaskLayer() = 0;
    virtual void setTime(int32_t framesLeft) = 0;
    /// The unit kinds are those of the troops in the order in which they were built.
    virtual void setArmyInfos(std::span<const ArmyInfo> armies, std::span<const int32_t> unitKinds) = 0;
    virtual void setGeneralBlood(int32_t teamId, int32_t value, int32_t maximum) = 0;
    virtual void showBattleTeamInfo(const BattleTeamInfo& team, std::span<const SkillBuffInfo> casts, int32_t unitType,
                                    int32_t generalId, bool changedSides) = 0;
    virtual void setFightWillOver() = 0;
    virtual void setFightOver(const stClientGetHarmData& result) = 0;
    virtual void setEnergy(int32_t teamId, int32_t value) = 0;
    virtual void setCanUseSkill(int32_t teamId, bool canUse) = 0;
    virtual void setGeneralInFight(int32_t teamId, bool inFight) = 0;
    virtual void setTeamSelected(int32_t teamId) = 0;
    /// The battle waits for `FightingLayer::readyReleaseSkill`.
    virtual void prepareReleaseSkill(int32_t teamId) = 0;

    // The mini-map.
    virtual void setPreviewMap(const std::string& picture) = 0;
    virtual void addMapTeam(int32_t generalId, int32_t playerId, int32_t unitType, int32_t teamId, int32_t unitKind,
                            engine::Point position) = 0;
    virtual void removeTeamOnPre(int32_t teamId) = 0;
    virtual void setMapTeamRun(int32_t faction, int32_t teamId, float seconds, engine::Point position) = 0;
    virtual void setMapFramePos(engine::Point centre) = 0;

    /// The battle layer that has adopted this one.
    engine::WeakRef<engine::Layer> m_layer;
};
