#pragma once

#include "anim/BaseSoldier.h"
#include "anim/Weapon.h"

/// An unseen shooter on a tower or a gate.
class BuildSoldier : public BaseSoldier {
public:
    static BuildSoldier* create();

    void initSoldier(const CorpsUnit& unit, int faction, const MonsterInfo& monster, Phalanx* troop) override;
    /// It shoots while its status is `Attack`, and only then.
    void setStatus(SoldierStatus status) override;
    void setTimeScale(float scale) override { timeScale_ = TimeScale(scale); }

private:
    void attackBegin();
    void startShootThrower();

    Weapon weapon_;
    TimeScale timeScale_;
    SoldierStatus status_ = SoldierStatus::None;
};
