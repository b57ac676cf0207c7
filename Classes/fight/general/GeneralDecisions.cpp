/*
 * Builds the tree by which a unit decides what to do, and defines the conditions and actions it is
 * made of. CreatRootNode fills the tree from the NPC's own list of behaviours or, without an NPC
 * record, from one of two default lists. Conditions and actions hold no data themselves: what a
 * condition finds reaches its action through fields of the unit, such as nTargetID and
 * nFollowUpID. Actions that set a unit on its way end by calling the Walk behaviour through
 * CallRootNode.
 */
#include <algorithm>

#include "fight/general/CGeneralObj.h"
#include "fight/tree/BevNodeFactory.h"

// A unit's tree is a priority selector over behaviours, each a condition and an action. Several conditions do more than
// answer: they choose targets, plan paths, even take a step.

namespace {

constexpr int32_t kRetreatAtPerMille = 200;
constexpr int32_t kAbandonGateAtPerMille = 400;
// A unit that is falling back ignores enemies while its nRetreatFrames is 0 to 3, and may attack
// from 4 on.
constexpr int32_t kFramesBeforeFightingBack = 4;
constexpr int32_t kHoldFrames = 10;

/// A condition on the unit that owns the tree.
class Condition : public BevNodePrecondition {
    // The input is const but the unit it points to is not, which is what lets a condition change
    // the unit.
    bool ExternalCondition(const stInputParam& input) const final { return holds(*input.general, input); }
    virtual bool holds(CGeneralObj& unit, const stInputParam& input) const = 0;
};

/// An action that is over within the frame, so that the tree decides afresh in the next.
class Action : public BevNodeTerminal {
public:
    using BevNodeTerminal::BevNodeTerminal;

private:
    BevStatus _DoExecute(const stInputParam& input, stOutputParam& output) final {
        run(*input.general, input, output);
        return BevStatus::Finished;
    }

    // Does nothing by default, for behaviours whose condition does the work or never holds.
    virtual void run(CGeneralObj& /*unit*/, const stInputParam& /*input*/, stOutputParam& /*output*/) {}
};

// Turns the map index into a position and plans a path there. Callers start walking only if the
// answer is true.
bool planPathToIndex(CGeneralObj& unit, int32_t index) {
    return unit.planPathTo(unit.map().AnalysisMapIndex(index));
}

void formUpAgainst(CGeneralObj& unit, const CGeneralObj& enemy) {
    unit.PlayerFormationOperaterByCell(unit.stPos, enemy, unit.CheckAttackMonsterGateLength(enemy),
                                       unit.CheckGeneralIsLongDistance(), false);
}

// "Retreat": a beaten defender runs for its main city.

class CON_RetracementTo final : public Condition {
    // The first test keeps a retreat already under way from being started again each frame. A unit
    // that stands in a town has no need to run.
    bool holds(CGeneralObj& unit, const stInputParam& /*input*/) const override {
        return !unit.CheckIsRetracement() && unit.btSide == kEnemySide &&
               CGeneralObj::CheckBeInjured(unit, kRetreatAtPerMille) && unit.terrain() != Terrain::Town;
    }
};

class NOD_RetreatTo final : public Action {
    using Action::Action;

    // The follow state goes first, so that the unit no longer chases an enemy while it runs. The
    // retreat flag is set before the path is planned and therefore stands even if no path is
    // found.
    void run(CGeneralObj& unit, const stInputParam& input, stOutputParam& output) override {
        unit.ClearFollowState();
        unit.nActionState = ActionState::RetreatBegins;
        unit.bRetracement = true;
        if (planPathToIndex(unit, unit.nMyCityIndex)) unit.CallRootNode(AiID::Walk, input, output);
    }
};

// "BackCourt": a defender goes back when a gate or the main city is under attack.

class CON_BackCourtTo final : public Condition {
    bool holds(CGeneralObj& unit, const stInputParam& /*input*/) const override {
        return !unit.CheckIsBackDefend() && !unit.CheckIsHelpDefense() && unit.CheckGateOrMainCityAttack(0);
    }
};

class NOD_BackDefendTo final : public Action {
    using Action::Action;

    void run(CGeneralObj& unit, const stInputParam& input, stOutputParam& output) override {
        // The path is planned before anything else changes, so a failed plan leaves the follow
        // state and the flag as they were, and the unit can try again.
        if (unit.CheckIsBackDefend() || !planPathToIndex(unit, unit.nBackDefendIndex)) return;
        unit.ClearFollowState();
        unit.bBackDefend = true;
        unit.CallRootNode(AiID::Walk, input, output);
    }
};

// "Attack"

class CON_EnterAttack final : public Condition {
    // A guard that has arrived at its gate is judged by CheckGateBorrowView alone. For the others
    // the answer rests on nTargetID rather than on this frame's search: a search that finds nobody
    // leaves an earlier target in place, and NOD_AttackTo then checks that it still lives.
    bool holds(CGeneralObj& unit, const stInputParam& /*input*/) const override {
        if (unit.nHelpDefenseState == HelpDefense::Arrived) return unit.CheckGateBorrowView();
        if (unit.isFallingBack() && unit.nRetreatFrames < kFramesBeforeFightingBack) return false;
        if (const CGeneralObj* target = unit.CheckIsFollowUp() ? followedInReach(unit) : unit.nearestEnemyInReach()) {
            unit.nTargetID = target->nGeneralID;
        }
        return unit.nTargetID != 0;
    }

    // The gate target comes before the followed enemy; the first that is alive and in reach wins.
    // Null means that neither is, even if other enemies are near.
    static const CGeneralObj* followedInReach(const CGeneralObj& unit) {
        for (const int32_t id : {unit.nGateTargetID, unit.nFollowUpID}) {
            const CGeneralObj* enemy = unit.findLivingEnemy(id);
            if (enemy && unit.CheckEnemyAsMyMoved(*enemy)) return enemy;
        }
        return nullptr;
    }
};

class NOD_AttackTo final : public Action {
    using Action::Action;

    void run(CGeneralObj& unit, const stInputParam& /*input*/, stOutputParam& output) override {
        // Looked up afresh by id, because the target may have died since it was chosen.
        CGeneralObj* target = unit.findLivingEnemy(unit.nTargetID);
        if (!target || unit.IsDied()) return;
        if (unit.CheckAttackFrequency()) {
            // A ranged unit that can adjust its place does so before the hit is worked out.
            if (unit.CheckLongGeneralCanAdjust()) formUpAgainst(unit, *target);
            unit.MonsterFight(*target, output);
        }
        // Runs on frames without a hit too, since it stands outside the attack-frequency test.
        unit.CheckCoolTimeStartTrigger(TriggerKind::AttackFrames);
    }
};

// "RespondAttack": an injured defender rests in its main city, fills its ranks and sets out again.

class CON_ReachedToStrongHold final : public Condition {
    bool holds(CGeneralObj& unit, const stInputParam& /*input*/) const override {
        return unit.btSide == kEnemySide && unit.standsOn(unit.nMyCityIndex) && CGeneralObj::CheckBeInjured(unit);
    }
};

class NOD_HoldStrongHoldTo final : public Action {
    using Action::Action;

    void run(CGeneralObj& unit, const stInputParam& input, stOutputParam& output) override {
        // A count of 0 marks the first frame of the rest. With kHoldFrames at 10, ten calls only
        // count up and the eleventh refills the ranks and sets out.
        if (unit.nHoldFrames == 0) unit.nActionState = ActionState::HoldBegins;
        if (unit.nHoldFrames < kHoldFrames) {
            ++unit.nHoldFrames;
            return;
        }
        unit.SearchNewLine();
        unit.ClearActionState();
        unit.ArmyHealthGained();
        unit.CallRootNode(AiID::Walk, input, output);
    }
};

// "FollowUp": the unit goes after an enemy that it has newly chosen.

class CON_CanFollowUpToTarget final : public Condition {
    // A unit already in pursuit answers true only if CheckFollowUpAttactOtherGeneral does.
    // Otherwise this behaviour steps aside, so that Attack and Walk, which come later in the
    // default lists, can carry the pursuit on.
    bool holds(CGeneralObj& unit, const stInputParam& /*input*/) const override {
        if (unit.isFallingBack() || unit.CheckIsHelpDefense()) return false;
        if (unit.CheckIsFollowUp()) return unit.CheckFollowUpAttactOtherGeneral();
        return unit.CheckCanFollowUp(unit.nFollowUpID, FollowRule::Nearest);
    }
};

class NOD_FollowUpTO final : public Action {
    using Action::Action;

    void run(CGeneralObj& unit, const stInputParam& input, stOutputParam& output) override {
        // Without a way to the chosen enemy the unit keeps its garrison flag and does not set out.
        if (!unit.CheckEnemyAsMyMovedOn(unit.nFollowUpID)) return;
        unit.bGarrisonStronghold = false;
        unit.CallRootNode(AiID::Walk, input, output);
    }
};

// "Walk"

class CON_ReachedToTarget final : public Condition {
    bool holds(CGeneralObj& unit, const stInputParam& /*input*/) const override { return unit.ReachedToTarget(); }
};

class NOD_MoveTo final : public Action {
    using Action::Action;

    void run(CGeneralObj& unit, const stInputParam& /*input*/, stOutputParam& /*output*/) override {
        unit.nGateTargetID = 0;
        // The id is read and then cleared, so one meeting is handled once. If the enemy met is
        // gone or dead, the unit simply moves on.
        const CGeneralObj* met = unit.battle().FindGeneralByID(unit.nMeetEnemyID, kEitherSide);
        unit.nMeetEnemyID = 0;
        if (met && !met->IsDied()) {
            formUpAgainst(unit, *met);
        } else {
            unit.MoveCallBackFun(unit.GetMeanRealSpeed());
        }
    }
};

// "HelpDefense": a guard goes from gate to gate. The condition does all the work.

class CON_CanHelpDefenseTo final : public Condition {
    // Handles three cases in turn: the gate fell while the guard was on its way, the gate is too
    // damaged to hold, or no enemy is in view. Only the second answers true and so ends the choice
    // for this frame; the others answer false, and later behaviours get their turn.
    bool holds(CGeneralObj& unit, const stInputParam& input) const override {
        const CGeneralObj* gate = unit.battle().FindGeneralByID(unit.nHelpDefenseID, kEnemySide);
        if (unit.nHelpDefenseState == HelpDefense::OnTheWay && gate && gate->IsDied()) {
            // The old duty is cleared before the search, so that a newly chosen gate is not wiped
            // out.
            stopHelping(unit);
            unit.CheckHelpDefenseOtherGeneral();
            return false;
        }
        if (unit.nHelpDefenseState != HelpDefense::Arrived) return false;

        if (gate && CGeneralObj::CheckBeInjured(*gate, kAbandonGateAtPerMille)) {
            stopHelping(unit);
            if (planPathToIndex(unit, unit.nBackDefendIndex)) {
                unit.ClearFollowState();
                // A condition receives no output to fill, so the walk gets a temporary one that is
                // dropped.
                stOutputParam unreported;
                unit.CallRootNode(AiID::Walk, input, unreported);
            }
            // Holds even when no path was found; the action behind it is empty, so nothing more
            // happens.
            return true;
        }
        if (!unit.CheckViewRangeMonster(Allegiance::Enemy)) unit.CheckHelpDefenseOtherGeneral();
        return false;
    }

    static void stopHelping(CGeneralObj& unit) {
        unit.nHelpDefenseID = 0;
        unit.nHelpDefenseState = HelpDefense::None;
    }
};

class NOD_HelpDefenseTo final : public Action {
    using Action::Action;
};

// "RescueStronghold" never runs: having the node makes a unit wait for its stronghold to fall.

class CON_RescueStrongholdTo final : public Condition {
    bool holds(CGeneralObj& /*unit*/, const stInputParam& /*input*/) const override { return false; }
};

class NOD_RescueStrongholdTo final : public Action {
    using Action::Action;
};

template <class ActionNode, class ConditionNode>
void addNode(BevNode& root, AiID id) {
    // The condition is attached only if the factory returned a node.
    if (BevNode* node = BevNodeFactory::oCreateTeminalNode<ActionNode>(root, nodeNameOf(id))) {
        node->SetNodePrecondition(std::make_unique<ConditionNode>());
    }
}

/// An unknown id adds nothing.
void addBehaviour(BevNode& root, AiID id) {
    switch (id) {
    case AiID::Retreat: return addNode<NOD_RetreatTo, CON_RetracementTo>(root, id);
    case AiID::BackCourt: return addNode<NOD_BackDefendTo, CON_BackCourtTo>(root, id);
    case AiID::Attack: return addNode<NOD_AttackTo, CON_EnterAttack>(root, id);
    case AiID::RespondAttack: return addNode<NOD_HoldStrongHoldTo, CON_ReachedToStrongHold>(root, id);
    case AiID::FollowUp: return addNode<NOD_FollowUpTO, CON_CanFollowUpToTarget>(root, id);
    case AiID::Walk: return addNode<NOD_MoveTo, CON_ReachedToTarget>(root, id);
    case AiID::HelpDefense: return addNode<NOD_HelpDefenseTo, CON_CanHelpDefenseTo>(root, id);
    case AiID::RescueStronghold: return addNode<NOD_RescueStrongholdTo, CON_RescueStrongholdTo>(root, id);
    }
}

// The order is the priority: choosing an enemy to follow comes before attacking, and walking is
// what is left.
constexpr std::array kPlainBehaviours{AiID::FollowUp, AiID::Attack, AiID::Walk};

/// Of the army that defends an absent player's city.
constexpr std::array kDefenderBehaviours{AiID::Retreat, AiID::BackCourt,     AiID::HelpDefense, AiID::FollowUp,
                                         AiID::Attack,  AiID::RespondAttack, AiID::Walk};

}  // namespace

// Starts a new tree at each call and returns a reference to the one the unit holds. A stronghold
// can only attack. A general without a scene gets an empty tree, and so does any other kind.
BevNode& CGeneralObj::CreatRootNode(TreeKind kind, const stOtherOrvaneFightSceneUse* scene, int side) {
    pRootNode = BevNodeFactory::oCreatePrioritySelectorNode();
    if (kind == TreeKind::Stronghold) addBehaviour(*pRootNode, AiID::Attack);
    if (kind != TreeKind::General || !scene) return *pRootNode;

    if (const stOtherNpcMsgInfo* npc = findRecord(scene->mapNpcMsg, nNpcID)) {
        // The order of the NPC's list becomes the order of the nodes. The cast needs no range
        // check, because addBehaviour ignores ids it does not list.
        for (const int32_t id : npc->listAIID) addBehaviour(*pRootNode, static_cast<AiID>(id));
    } else {
        CreatGeneralAIAndPVP(side, *pRootNode);
    }
    return *pRootNode;
}

void CGeneralObj::CreatGeneralAIAndPVP(int side, BevNode& root) const {
    // The longer list goes only to the enemy side of a battle between players; all other units
    // without an NPC record get the plain one.
    if (battle_.GetFightType() == FightType::PlayerVersusPlayer && side == kEnemySide) {
        for (const AiID id : kDefenderBehaviours) addBehaviour(root, id);
    } else {
        for (const AiID id : kPlainBehaviours) addBehaviour(root, id);
    }
}

// Answers the place in kDefenderBehaviours, counted from 1: Retreat is 1, Attack 5 and Walk 7, so
// a smaller number is more urgent. 0 means that the list lacks the behaviour, as with
// RescueStronghold. Reordering the list changes these numbers as well as the defenders' trees.
int32_t CGeneralObj::GetAIPriority(AiID id) {
    const auto found = std::ranges::find(kDefenderBehaviours, id);
    return found == kDefenderBehaviours.end() ? 0 : static_cast<int32_t>(found - kDefenderBehaviours.begin()) + 1;
}
