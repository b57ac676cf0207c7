#pragma once

#include <deque>
#include <string>
#include <vector>

#include "anim/HpBox.h"
#include "anim/TroopRoster.h"
#include "anim/TroopTerms.h"
#include "battlebase/BattleRecords.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

struct CorpsUnit;

/// The panel that floats above a troop: bars, portrait, markers, rising numbers and a leader line.
class PhalanxInfo : public engine::Node, public HpBoxListener {
public:
    enum class PhanxActionState { None = 0, First = 1, Second = 2, Third = 3 };
    enum class PhalanxInfoViewType { None = 0, Buff = 1, Debuff = 2 };

    static PhalanxInfo* create();
    PhalanxInfo();

    /// Builds the bars; once per panel. The star level is not shown.
    void init(int faction, int teamId, const CorpsUnit& unit, int starLevel);
    /// Enters `phalanxInfoManager` until the troop's defeat has been shown.
    void join(TroopRoster* roster);
    /// Shows the portrait of a field troop of either side.
    void setGeneral(int headId);
    /// Of all the colours only that of the hit-point bar follows.
    void setPlayerID(int faction);
    void setTimeScale(float scale) { timeScale_ = TimeScale(scale); }
    int getTeamId() const { return teamId_; }

    void setBlood(int maximum, int value);
    /// Only the field troops of other factions than the player's have an energy bar.
    void setEnergy(int maximum, int value);
    /// Shows the bars at once, to fade again after a while.
    void showHpEnergyBox();
    /// Has the bars fade after a while.
    void hideHpEnergyBox();
    void tempNumDidChange(int shown) override;

    /// Moves to `target`, at once or by one smooth step, and draws the leader line if `anchor` is elsewhere.
    void adjustPost(float seconds, engine::Point target, engine::Point anchor, bool smooth);
    /// An id below 1 is no enemy. With one the portrait blinks and the panel moves more calmly.
    void setEnemyID(int id);
    void setSelected(bool selected);
    void setHitBySelected(bool marked, bool animated);
    void setPhalanxState(PhanxActionState state);
    void setPhalanxSmallView(PhalanxInfoViewType type);

    /// Records that arrive together rise one after the other.
    void addEffectNumber(const SkillBuffInfo& record);
    void addTextAnim(int textId);

    void update(float seconds) override;

    static void stopAnim(engine::Node* node);
    void setAnim(const char* /*name*/) {}
    void setAction(engine::Action* /*action*/) {}
    void setEffectNumber(engine::Node* /*node*/) {}
    void deadSuiAction() {}

private:
    /// A bar with the numbers that it was last given.
    struct Bar {
        engine::Ref<HpBox> box;
        int maximum = -1;
        int value = 0;
    };

    struct WaitingNumber {
        SkillBuffInfo record;
        float tempo = 1;
        double turn = 0;
    };

    bool isFieldTroop() const { return unitKind_ == UnitKind::kFieldTroop; }
    engine::Sprite* addSprite(const std::string& picture, int depth, float scale = 1, engine::Point position = {});
    HpBox* addBox(engine::Sprite* foreground, const char* background, engine::Point position);
    engine::Sprite* bloodForeground() const;
    void setBar(Bar& bar, int maximum, int value);
    engine::Point smoothStepToward(engine::Point target) const;
    void noLimitMoveSpeed() { speedIsLimited_ = false; }
    /// Adds a node that waits, makes its motion and goes.
    void addPassing(engine::Node* node, float delay, engine::IntervalAction* motion);
    void showNumbersDueSoon();
    void removeUnuseNode(engine::Node* node);
    void removeSelf();

    engine::WeakRef<TroopRoster> roster_;
    TimeScale timeScale_;
    int faction_ = kPlayerFaction;
    int teamId_ = 0;
    int unitKind_ = UnitKind::kFieldTroop;

    Bar blood_;
    Bar energy_;
    bool speedIsLimited_ = false;
    double clock_ = 0;  ///< The panel's age in seconds, by which the rising numbers take turns.
    double nextNumberTurn_ = 0;
    std::deque<WaitingNumber> waitingNumbers_;
    PhanxActionState state_ = PhanxActionState::None;
    PhalanxInfoViewType bubbleIcon_ = PhalanxInfoViewType::None;

    engine::Ref<engine::Sprite> bubble_;
    engine::Ref<engine::Node> leaderLine_;
    engine::Ref<engine::Sprite> factionFrame_;
    engine::Ref<engine::Sprite> portrait_;
    engine::Ref<engine::Sprite> blink_;
    engine::Ref<engine::Sprite> selection_;
    std::vector<engine::Ref<engine::Sprite>> hitMarkers_;
    std::vector<engine::Ref<engine::Node>> texts_;
};
