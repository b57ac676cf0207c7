#pragma once

#include <map>

#include "battle/FightingListener.h"
#include "engine/script/ScriptFunction.h"

/// The heads-up display that scripts draw: it turns each event into a call of the function registered for it.
class FightingLuaMenuLayer : public FightingListener {
public:
    enum Event {
        loadMapFaild_Func = 0,
        showCountdown_Func = 1,
        setMaskLayerArea_Func = 2,
        setSkillMaskLayerArea_Func = 3,
        cleanSkillMaskLayer_Func = 4,
        setTime_Func = 5,
        setArmyInfos_Func = 6,
        setGeneralBlood_Func = 7,
        showBattleTeamInfo_Func = 8,
        setFightWillOver_Func = 9,
        setFightOver_Func = 10,
        setEnergy_Func = 11,
        setCanUseSkill_Func = 12,
        setGeneralInFight_Func = 13,
        setTeamSelected_Func = 14,
        setPreviewMap_Func = 15,
        addMapTeam_Func = 16,
        removeTeamOnPre_Func = 17,
        setMapTeamRun_Func = 18,
        setMapFramePos_Func = 19,
        prepareReleaseSkill_Func = 20,
    };

    static FightingLuaMenuLayer* create();

    /// Takes the reference over.
    void registerFightScriptHandler(int reference, int event);
    void unregisterFightScriptHandler(int event);
    /// 0 when the event has no function.
    int getFightScriptHandler(int event) const;
    /// The player's orders and check value, which the scripts send to the server after the battle.
    std::string getFightOperateData() const;

    void loadMapFaild() override;
    void showCountdown() override;
    void setMaskLayerArea(std::span<const engine::Point> points) override;
    void setSkillMaskLayerArea(std::span<engine::Node* const> nodes) override;
    void cleanSkillMaskLayer() override;
    void setTime(int32_t framesLeft) override;
    void setArmyInfos(std::span<const ArmyInfo> armies, std::span<const int32_t> unitKinds) override;
    void setGeneralBlood(int32_t teamId, int32_t value, int32_t maximum) override;
    void showBattleTeamInfo(const BattleTeamInfo& team, std::span<const SkillBuffInfo> casts, int32_t unitType,
                            int32_t generalId, bool changedSides) override;
    void setFightWillOver() override;
    void setFightOver(const stClientGetHarmData& result) override;
    void setEnergy(int32_t teamId, int32_t value) override;
    void setCanUseSkill(int32_t teamId, bool canUse) override;
    void setGeneralInFight(int32_t teamId, bool inFight) override;
    void setTeamSelected(int32_t teamId) override;
    void prepareReleaseSkill(int32_t teamId) override;
    void setPreviewMap(const std::string& picture) override;
    void addMapTeam(int32_t generalId, int32_t playerId, int32_t unitType, int32_t teamId, int32_t unitKind,
                    engine::Point position) override;
    void removeTeamOnPre(int32_t teamId) override;
    void setMapTeamRun(int32_t faction, int32_t teamId, float seconds, engine::Point position) override;
    void setMapFramePos(engine::Point centre) override;

private:
    /// Builds the script's values only if there is a function to receive them.
    template <class... Values>
    void send(Event event, const Values&... values) const;

    std::map<int, engine::ScriptFunction> m_handlers;
};
