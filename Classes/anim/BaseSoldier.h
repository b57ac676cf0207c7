#pragma once

#include "engine/scene/Node.h"

class Phalanx;
struct CorpsUnit;
struct MonsterInfo;

/// What a soldier is told to do. The numbers are also the action kinds in the names of its pictures.
enum class SoldierStatus {
    None = 0,
    Idle = 1,  ///< As a picture: walking.
    Attack = 2,
    Stand = 3,
    Die = 5,
    Shoot = 6,  ///< An attack that launches a projectile whatever the unit's ammunition.
    SecondAttack = 7,
    ThirdAttack = 8,
};

/// One member of a troop, as the troop sees it.
class BaseSoldier : public engine::Node {
public:
    virtual void initSoldier(const CorpsUnit& /*unit*/, int /*faction*/, const MonsterInfo& /*monster*/,
                             Phalanx* /*troop*/) {}
    virtual void setStatus(SoldierStatus /*status*/) {}
    /// The `action` value of the strongest lasting buff on the troop.
    virtual void setControlType(int /*type*/) {}
    virtual void setTimeScale(float /*scale*/) {}
    virtual void toDeath() {}
    /// A timed move takes one battle frame; any other goes at a fixed pace.
    virtual void setSoliderMoveTo(engine::Point /*target*/, bool /*timed*/) {}
    virtual void pauseSoldierAction() {}
    virtual void resumeSoldierAction() {}
    virtual void runOnceAttack() {}
    virtual void fightOver() {}
    virtual engine::Point getEndMovePos() const { return getPosition(); }
};
