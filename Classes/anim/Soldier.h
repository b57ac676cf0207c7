#pragma once

#include "anim/BaseSoldier.h"
#include "anim/SoundList.h"
#include "anim/Weapon.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

/// One figure of a field troop. It walks to its slot and picks its own animation, sounds and effects.
class Soldier : public BaseSoldier {
public:
    static Soldier* create();
    Soldier();

    void initSoldier(const CorpsUnit& unit, int faction, const MonsterInfo& monster, Phalanx* troop) override;
    void setStatus(SoldierStatus status) override;
    /// Shows with the next choice of an animation.
    void setControlType(int type) override { controlType_ = type; }
    void setTimeScale(float scale) override;
    void toDeath() override;
    void setSoliderMoveTo(engine::Point target, bool timed) override;
    void pauseSoldierAction() override;
    void resumeSoldierAction() override;
    void runOnceAttack() override;
    void fightOver() override;
    engine::Point getEndMovePos() const override { return moveTarget_; }

    void update(float seconds) override;

private:
    /// What an animation shows.
    struct Pose {
        int direction = -1;
        SoldierStatus status = SoldierStatus::None;

        bool operator==(const Pose&) const = default;
    };

    /// An action of the body, and what it was built for.
    struct Routine {
        Pose pose;
        float speed = 0;
        engine::Ref<engine::Action> action;
    };

    SoldierStatus statusToShow() const;
    int troopDirection() const;
    /// Mirrors the figure as the direction needs, and gives the direction of the pictures to use.
    int face(int direction);
    engine::IntervalAction* animationOf(Pose pose, float frameDelay) const;
    void chooseAnimation();
    engine::Action* actionAround(engine::IntervalAction* animation, SoldierStatus status);
    bool playOnce(SoldierStatus status);

    bool attacksFromAfar() const;
    void attackBegin();
    void attackFinish();
    void startShootThrower();
    void walkBegin();
    void showWalkEffect();
    void dieBegin();

    engine::WeakRef<Phalanx> troop_;
    engine::Ref<engine::Sprite> body_;
    engine::Ref<engine::Sprite> deathEffect_;
    int faction_ = 0;
    int unitType_ = 0;
    int pictureId_ = 0;
    bool isBuilding_ = false;
    Weapon weapon_;
    SoundList deathSounds_;
    SoundList moveSounds_;

    TimeScale timeScale_;
    SoldierStatus status_ = SoldierStatus::None;
    int controlType_ = 0;
    Pose shown_;
    Routine routine_;  ///< Outlasts a pause: after a spotlight every soldier on the field starts its own again.
    bool paused_ = false;

    engine::Point moveStart_;
    engine::Point moveTarget_;
    int ownDirection_ = 0;
    bool moving_ = false;
    bool moveIsTimed_ = false;
};
