#pragma once

namespace engine {
class Node;
}
class Phalanx;

/// What a troop tells the battle layer and asks of it. The first five may run scripts, and so may do anything.
class PhalanxListener {
public:
    virtual void phalanxSkillEffectStart(Phalanx* troop, bool spotlight) = 0;
    virtual void phalanxSkillEffectFinish(Phalanx* troop, bool spotlight) = 0;
    virtual void phalanxBloodDidChanged(Phalanx* troop, int maximum, int value) = 0;
    virtual void phalanxEnergyDidChanged(Phalanx* troop, int maximum, int value) = 0;
    virtual void phalanxDead(Phalanx* troop) = 0;

    /// The nodes for the soldiers, the panels, and the effects under and over the troops. Any of them may be null.
    virtual engine::Node* phalanxGetPhalanxNode() = 0;
    virtual engine::Node* phalanxGetPhalanxInfoNode() = 0;
    virtual engine::Node* phalanxGetShowBottomEffectNode() = 0;
    virtual engine::Node* phalanxGetShowEffectNode() = 0;

protected:
    ~PhalanxListener() = default;
};
