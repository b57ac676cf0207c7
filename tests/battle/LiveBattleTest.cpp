/*
 * Plays live battles on the layer and compares what a script is told with what battle-sim writes
 * for the same input and orders. The commander script starts the battle at event 1, orders at set
 * frames, and collects its orders and the events as text; finish() steps until event 10 and
 * returns the lines. The orders go into `files`, from which BattleRunner fights the battle again,
 * and visiblePart() brings its transcript into the script's form. Tables and input bytes outlive a
 * layer, so they must be in place before one is opened.
 */
#include <filesystem>
#include <sstream>

#include "BattleTest.h"
#include "Maps.h"
#include "battle-sim/BattleRunner.h"
#include "message/FightInput.h"
#include "support/BattleTables.h"

namespace {

using namespace support;
using testing::HasSubstr;

/// Plays a battle, gives orders by the frame, and writes down its orders and what it sees as battle-sim would.
constexpr char kCommander[] = R"(
    local function orderAfter(frame, ready)
        if frame % 10 == 0 and ready then
            orders = orders .. ('%d skill %d %d\n'):format(frame, ready, skills[ready])
            layer:useSkill(ready)
        elseif frame == 25 then
            orders = orders .. '25 charge\n'
            layer:allFighting()
        elseif frame == 95 then
            orders = orders .. '95 auto 1\n'
            layer:setAutoUseSkill(true)
        end
    end

    -- A hesitant player orders from a pause, and lets prompts and skills take their time. Any other does it all from
    -- inside the events.
    function play(speed, hesitant, path)
        local frame, ready, turn = 0, nil, 0
        local function later(work)
            if not hesitant then return work() end
            turn = turn + 1
            scene:scheduleOnce('turn' .. turn, work, turn % 7 / 30)
        end
        orders, skills, seen = '', {}, {}
        on[1] = function() layer:startUpdateFight(); layer:setRunSpeed(speed) end
        on[6] = function(armies) for _, army in ipairs(armies) do skills[army.id] = army.nSkillID end end
        on[8] = function(t)
            seen[#seen + 1] = table.concat({t.teamID, t.target, t.kill, t.total, t.maxtotal, t.killID, t.Index, t.skillID,
                                            t.btFactionID, t.nActionState, t.nSkillDistance, t.nX, t.nY}, ' ')
        end
        on[12] = function(id, canUse) ready = ready or canUse and id end
        on[5] = function()
            heard()
            if #seen == 0 then return end
            frame = frame + 1
            seen[#seen + 1] = '</battleFrame>'
            local now, who = frame, ready
            ready = nil
            if path or frame % 5 ~= 0 then return end
            layer:pauseUpdateFight(true)
            later(function() orderAfter(now, who); layer:resumeUpdateFight(true) end)
        end
        on[20] = function() later(function() layer:readyReleaseSkill() end) end
        on[10] = function(sides)
            seen[#seen + 1] = 'operations:' .. hud:getFightOperateData()
            for side, generals in ipairs(sides) do
                for _, g in ipairs(generals) do
                    local values = {g.nGeneralNum, g.nGeneralBaseID, g.nHurmValue, g.nQuality, g.nHpValue, g.nPowerPoint}
                    if g.nGeneralNum ~= 0 then seen[#seen + 1] = 'result:' .. side - 1 .. ' ' .. table.concat(values, ' ') end
                end
            end
        end
        SkillBaseAction:registerLoadSkillScriptHandler(function(_, action)
            action:skillActionStart()
            later(function() action:skillActionFinish() end)
        end)
        open(path)
    end
)";

using Lines = std::vector<std::string>;

Lines linesOf(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The lines of battle-sim's output that a script can see too, in the commander's form.
Lines visiblePart(const std::string& transcript) {
    Lines lines;
    for (const std::string& line : linesOf(transcript)) {
        if (line.starts_with("<battleTeam")) {
            std::string values;
            // The order is that of the commander's handler for event 8, since whole lines are
            // compared.
            for (const std::string name : {"teamID", "target", "kill", "total", "maxtotal", "killID", "Index",
                                           "skillID", "btFactionID", "nActionState", "nSkillDistance", "nX", "nY"}) {
                // The space before the name keeps `total` from being found inside `maxtotal`.
                // Space, equals sign and quote make up the 3: for `kill` the value starts 3 + 4 =
                // 7 characters after the place found.
                const size_t start = line.find(' ' + name + "=\"") + name.size() + 3;
                values += ' ' + line.substr(start, line.find('"', start) - start);
            }
            lines.push_back(values.substr(1));
        } else if (line == "</battleFrame>" || line.starts_with("operations:") || line.starts_with("result:")) {
            lines.push_back(line);
        }
    }
    return lines;
}

/// Names only the first difference: the lists are long.
testing::AssertionResult areSame(const Lines& seen, const Lines& expected) {
    // mismatch() stops at the end of the shorter list, so the lists are the same only if both have
    // run out. A list that ran out first is reported as `none`.
    const auto [left, right] = std::ranges::mismatch(seen, expected);
    if (left == seen.end() && right == expected.end()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "line " << left - seen.begin() << ": "
                                       << (left != seen.end() ? *left : "none") << " for "
                                       << (right != expected.end() ? *right : "none");
}

class LiveBattle : public BattleTest {
protected:
    // The battle of this seed must bring more than two prompts and a chance to use a skill.
    // Another seed may leave the tests below without anything to check.
    static constexpr uint32_t kSeedOfACommandedBattle = 1;

    LiveBattle() : files(installBattle(game, builder::randomBattle(kSeedOfACommandedBattle, 5))) {
        // Tables once read are kept for later battles, so without this the layer could fight with
        // those of an earlier test.
        support::reloadFightTables();
        game.run(kCommander);
    }

    Lines finish() {
        awaitCountdown();
        // Gives up after 600 seconds of 60 steps each, so that a battle without an end fails here
        // instead of hanging.
        for (int seconds = 0; seconds < 600 && count(10) == 0; ++seconds) game.step(60);
        EXPECT_EQ(count(10), 1);
        return linesOf(game.text("table.concat(seen, '\\n')"));
    }
    /// The hit points and the place of every troop on the screen.
    static Lines troopsOnScreen() {
        Lines lines;
        for (int id = 1; id < 40; ++id) {
            if (!layer()->getPhalanxByTeamId(id)) continue;
            const engine::Point place = troop(id).getTargetPos();
            lines.push_back(testing::PrintToString(std::tuple(id, troop(id).getBlood(), place.x, place.y)));
        }
        return lines;
    }

    BattleFiles files;
};

TEST_F(LiveBattle, ShowsWhatTheSimulationFightsWhateverTheSpeedAndThePauses) {
    game.run("play(1, false)");
    static_fightDataByte.assign(100, 0xFF);  // The next reply arrives meanwhile.
    const Lines seen = finish();
    const Lines onScreen = troopsOnScreen();
    EXPECT_GT(count(20), 2) << "the battle is meant to have prompts";

    // Each order carries the number of the frame it followed, as in `25 charge`, so battle-sim can
    // place it in the battle however long the player took.
    files.orders = game.text("orders");
    EXPECT_THAT(files.orders, testing::AllOf(HasSubstr("skill"), HasSubstr("charge"), HasSubstr("auto")));
    const std::string transcript = BattleRunner(files).transcript();
    EXPECT_THAT(transcript, testing::ContainsRegex("\n[0-9]+ skill [0-9 ]+:20\n"));
    EXPECT_TRUE(areSame(seen, visiblePart(transcript)));

    // The hesitant player waits turn % 7 / 30 seconds before going on, so 2 / 30 at turn 9.
    // Neither this nor the speed may change a line.
    for (const std::string player : {"play(40, false)", "play(3, true)"}) {
        // The bytes were overwritten above, and each live battle reads them anew when it is
        // opened.
        static_fightDataByte = files.input;
        game.run("layer:removeFromParent(); " + player);
        EXPECT_TRUE(areSame(finish(), seen)) << player;
        EXPECT_TRUE(areSame(troopsOnScreen(), onScreen)) << player;
    }
}

TEST_F(LiveBattle, TheVerificationRunsRecordReplaysTheSameBattle) {
    game.run("play(10, false)");
    Lines live = finish();
    const Lines onScreen = troopsOnScreen();

    std::filesystem::create_directory(game.resources() + "File");
    // The recording goes to a path relative to the working directory, while the script opens it
    // among the resources, so the two must be the same place.
    std::filesystem::current_path(game.resources());
    CSupFightManager& server = CSupFightManager::getMe();  // It still has the player's orders.
    stSendFightDataMsg input;
    ASSERT_TRUE(server.ReadFightDataInit(files.input, input));
    stReturnData result;
    result.nFightType = server.GetFightType();
    server.SysFightDataPrepare(input, result, {.bRecord = true});

    game.run("layer:removeFromParent(); play(10, false, 'File/battle_7.xml')");
    Lines replayed = finish();
    EXPECT_TRUE(areSame(troopsOnScreen(), onScreen));
    for (Lines* lines : {&live, &replayed}) {
        // Lines with a colon, the operations and results, are left out; troop lines and frame ends
        // remain to be compared.
        std::erase_if(*lines, [](const std::string& line) { return line.find(':') != std::string::npos; });
    }
    EXPECT_TRUE(areSame(replayed, live));
}

TEST_F(LiveBattle, ALiveBattleTakesItsMapAndLengthFromTheScriptAndItsTablesOnce) {
    game.run("open()");
    awaitCountdown();
    // The frames left count down from the 300 that the script gave, where a replay without a
    // length counts from 1000.
    EXPECT_EQ(heard("5"), "5(300) 5(299)");
    const int troops = count(16);
    EXPECT_GT(troops, 10);

    // With the files gone, the same number of troops can come only from tables kept in memory.
    std::filesystem::remove_all(game.resources() + "sdata");
    game.run("layer:removeFromParent(); open()");
    awaitCountdown();
    EXPECT_EQ(count(16), troops);
}

TEST_F(LiveBattle, AReplayAfterALiveBattleLeftUnfinishedOffersNoSkillOfThatBattle) {
    game.run(R"(
        on[1] = function() layer:startUpdateFight() end
        on[12] = function(id, canUse) if canUse then readyId = readyId or id end end
        open()
    )");
    ASSERT_TRUE(game.stepUntil("readyId ~= nil"));
    const int ready = static_cast<int>(game.number("readyId"));

    // Only the replay's offers may count from here on, and without the old handler of event 1 the
    // battle waits for start().
    game.run(R"(
        layer:removeFromParent()
        on[1], offered = nil, 0
        on[12] = function(id, canUse) if canUse then offered = offered + 1 end end
    )");
    support::Replay replay;
    // Takes the id of the troop that was ready, so that a skill left over for this id would be
    // offered again.
    replay.addTeam(ready, 1000, 1000);
    replay.addFrames(3);
    start(replay);
    game.step(3 * kBattleFrame);
    // Shows that the event came at all; otherwise zero offers would prove nothing.
    EXPECT_GT(count(12), 0);
    EXPECT_EQ(game.number("offered"), 0) << "team " << ready << " of the abandoned battle";
}

TEST_F(LiveBattle, SelectingATroopShowsWhatItsSkillWouldHit) {
    builder::Battle duel = builder::duel();
    duel.tables.monsters[0].skills[0] = 5;
    duel.input.sides[0].generals[0].powerPoints = 1000;
    duel.tables.skills = {
        {.id = 5,
         .range = 1500,
         .effects = {
             {.nFunID = static_cast<EffectType>(1), .nShowEffectID = 301, .nTargetKind = TargetKind::EnemyTroops}}}};
    // Replaces the battle that the fixture has installed, so the tables have to be read again as
    // well.
    installBattle(game, duel);
    support::reloadFightTables();
    // Told apart by their widths.
    game.writePng("fightlayer/marker/eff_en.png", 2, 1, {});
    game.writePng("fightlayer/marker/301.png", 3, 1, {});
    // Searches the whole tree below a node. It has to be a std::function, because a lambda held in
    // an `auto` variable cannot name itself in its own body.
    const std::function<bool(const engine::Node*, float)> shows = [&](const engine::Node* node, float width) {
        return node->getContentSize().width == width ||
               std::ranges::any_of(node->getChildren(), [&](const engine::Node* child) { return shows(child, width); });
    };
    game.run("open()");
    awaitCountdown();

    // Width 2 is the range of the selected troop, width 3 the mark of effect 301 on the enemy that
    // the skill would hit.
    game.run("layer:setFocusPhalanxId(1)");
    EXPECT_TRUE(shows(&troop(1), 2));
    EXPECT_TRUE(shows(&troop(21), 3));
    game.run("layer:setFocusPhalanxId(21)");
    EXPECT_FALSE(shows(&troop(1), 2));
    EXPECT_FALSE(shows(&troop(21), 2)) << "an enemy's range is not shown";
}

}  // namespace
