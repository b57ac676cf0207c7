#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "anim/Phalanx.h"
#include "engine/scene/Director.h"
#include "support/Sandbox.h"

namespace engine {
inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
}  // namespace engine

MATCHER_P2(IsAt, x, y, "") {
    return arg.distanceTo({static_cast<float>(x), static_cast<float>(y)}) < 0.05F;
}

/// Stands in for the battle layer: it drives the troops and writes down what they report.
class StandInLayer : public engine::Node, public PhalanxListener {
public:
    StandInLayer();

    void update(float seconds) override;

    void phalanxSkillEffectStart(Phalanx* troop, bool spotlight) override { hear("start", troop, spotlight); }
    void phalanxSkillEffectFinish(Phalanx* troop, bool spotlight) override { hear("finish", troop, spotlight); }
    void phalanxBloodDidChanged(Phalanx* troop, int /*maximum*/, int value) override { hear("blood", troop, value); }
    void phalanxEnergyDidChanged(Phalanx* troop, int /*maximum*/, int value) override { hear("energy", troop, value); }
    void phalanxDead(Phalanx* troop) override { hear("dead", troop, troop->getBlood()); }
    Node* phalanxGetPhalanxNode() override { return ground; }
    Node* phalanxGetPhalanxInfoNode() override { return panels; }
    Node* phalanxGetShowBottomEffectNode() override { return below; }
    Node* phalanxGetShowEffectNode() override { return above; }

    engine::Ref<TroopRoster> roster = engine::makeRef<TroopRoster>();
    Node* ground = Node::create();
    Node* panels = Node::create();
    Node* below = Node::create();
    Node* above = Node::create();
    /// Lines such as "blood 21 950": what, team, value.
    std::vector<std::string> heard;
    /// Stands for the heads-up script.
    std::function<void()> onReport;

private:
    void hear(const char* what, const Phalanx* troop, int value);
};

/// The rows of the unit table. Each has ten members unless its name says otherwise.
enum Unit { kInfantry = 1, kArchers, kCatapults, kTower, kPair, kAbsurd, kUnpictured, kHeavy = 16 };

/// A running scene with small tables, generated sheets and a stand-in for the battle layer.
class Battlefield : public testing::Test {
protected:
    static constexpr int kFullBlood = 1000;
    static constexpr int kFramesPerSecond = 60;

    Battlefield();

    static void step(int frames);
    void writePicture(const std::string& name, int width = 8, int height = 8) const;
    /// Writes STEM.plist and STEM.png.
    void writeSheet(const std::string& stem, const std::vector<std::string>& frames) const;
    /// Of two frames, so that it lasts 0.2 s.
    void writeEffect(const std::string& name) const;

    void openBattle();
    /// Teams below 21 are the player's.
    Phalanx* addTroop(int teamId, Unit unit, engine::Point position, int blood = kFullBlood, int maxBlood = kFullBlood);
    /// One battle frame for a troop that is in fight if it has a target.
    static void order(Phalanx* troop, engine::Point destination, int target = 0, int terrain = 1, int facing = 0);

    /// The descendants of `root` that show the picture, or a frame of the cached animation, of this name.
    static std::vector<engine::Sprite*> showing(const engine::Node* root, const std::string& name);
    template <class T>
    static std::vector<T*> childrenOf(const engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        }
        return found;
    }

    support::Sandbox sandbox;
    support::LogCapture log;
    engine::Scene* scene = nullptr;
    engine::WeakRef<StandInLayer> layer;

private:
    void writeTables() const;
};

/// A change of hit points by an ordinary attack.
inline SkillBuffInfo hit(int change) {
    return {.skillType = EffectKind::kOnTarget, .buffType = ChangedAttribute::kTroops, .buffNum = change};
}
