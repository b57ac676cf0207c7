#pragma once

#include <gmock/gmock.h>

#include "Records.h"
#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "support/Game.h"

/// A game whose script watches a battle and notes all that its heads-up layer hears:
///
///     open(path)     creates `hud` and `layer`, for map 12 and 300 frames, and shows them
///     on[id]         called with the values of each event of that id, if set
///     count[id]      how often the event has come
///     last[id]       its last values, as a list
///     heard(ids...)  the events of those ids since the last call, as "id(values) id(values)"
class BattleTest : public testing::Test {
protected:
    /// Display frames per battle frame at speed 1.
    static constexpr int kBattleFrame = 30;
    static constexpr engine::Color4 kGround{40, 120, 40};

    explicit BattleTest(const support::GameOptions& options = {});

    /// Opens the replay and waits for the countdown. Each battle reads the tables of its own test.
    void load(const support::Replay& replay);
    /// The same, and starts the battle with nothing heard so far.
    void start(const support::Replay& replay);
    void awaitCountdown();
    std::string heard(const std::string& ids) { return game.text("heard(" + ids + ")"); }
    int count(int event) { return static_cast<int>(game.number("count[" + std::to_string(event) + "]")); }
    /// The index of the replay's frame that was shown last.
    int shownFrame() { return 1000 - static_cast<int>(game.number("last[5][1]")); }

    /// Null when the scene has none.
    static FightingLayer* layer();
    static Phalanx& troop(int teamId) { return *layer()->getPhalanxByTeamId(teamId); }
    static float worldTimeScale() { return engine::Scheduler::main().getTimeScale(); }

    support::Game game;
};
