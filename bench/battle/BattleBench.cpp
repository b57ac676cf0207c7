/*
 * Measures battles run through a Lua script: the CPU time of each frame of a recorded melee and of
 * a live siege, the memory still resident after each of twenty battles, and the time that each
 * frame of a replay takes to load. The benchmarks share the one game that game() prepares on its
 * first call, so a battle installed by one stays until another is installed. The script's globals
 * tie the two sides together: open() creates the layer and waits for started, stepping goes on
 * until ending or over is set, and close() removes the layer before the next battle.
 */
#include <algorithm>
#include <ctime>
#include <fstream>
#include <regex>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "battle/Maps.h"
#include "battle/Records.h"
#include "content/Roster.h"
#include "engine/base/Text.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/Game.h"

// Battles with the sample's pictures and sounds, each of which the battles find. There is no GL context, so a frame is
// update and batching alone.
namespace {

using support::Replay;

constexpr int kTroopsPerSide = 16;
// In the melee the player's troops have ids 1 to 16 and the enemies 21 to 36. More than 20 troops
// a side would make the two ranges overlap.
constexpr int kFirstEnemy = 21;

/// Hears every event, and keeps a battle going to its result.
constexpr char kScript[] = R"(
    scene = Scene:create()
    Director:getInstance():runScene(scene)
    function open(replay)
        started, ending, over = false, false, false
        local hud = FightingLuaMenuLayer:create()
        for id = 0, 20 do hud:registerFightScriptHandler(function() end, id) end
        hud:registerFightScriptHandler(function()
            started = true
            layer:startUpdateFight()
            layer:setCameraPhalanxId(6)
        end, hud.showCountdown_Func)
        hud:registerFightScriptHandler(function() layer:readyReleaseSkill() end, hud.prepareReleaseSkill_Func)
        hud:registerFightScriptHandler(function() ending = true end, hud.setFightWillOver_Func)
        hud:registerFightScriptHandler(function() over = true end, hud.setFightOver_Func)
        layer = FightingLayer:createFightingLayer(12, 600, nil, hud, replay)
        scene:addChild(layer)
    end
)";

/// Gives every field troop 21 soldiers in the grid formation.
std::string withFullRanks(std::string units) {
    // The pattern takes two-digit counts and a lone 6. Other one-digit counts, such as 1, stay as
    // they are.
    units = std::regex_replace(units, std::regex(R"(memberNum="[0-9]{2}"|memberNum="6")"), R"(memberNum="21")");
    return std::regex_replace(units, std::regex(R"(formation="[1-6]")"), R"(formation="21")");
}

/// Sixteen duels inside one screen, in which every troop strikes in every frame and none loses a soldier.
Replay melee(int frameCount) {
    Replay replay;
    for (const int firstId : {1, kFirstEnemy}) {
        for (int i = 0; i < kTroopsPerSide; ++i) {
            const bool isEnemy = firstId == kFirstEnemy;
            const sample::General& general = sample::kArmies[isEnemy][i % sample::kPlayerArmy.size()];
            // Four rows of four duels. For i = 5, across is -105 and along is 2050, so troop 6
            // stands at (1945, 2155) and its enemy 26 at (1945, 2045), 110 lower in the second
            // coordinate; each has the other as its target.
            const int across = (i % 4) * 210 - 315;
            const int along = 1900 + (i / 4) * 150;
            BattleTeamInfo& team = replay.addTeam(firstId + i, along + across, along - across - (isEnemy ? 110 : 0));
            team.target = (isEnemy ? 1 : kFirstEnemy) + i;
            team.total = team.maxtotal = 1'000'000;
            replay.armies.back().type = static_cast<int>(general.arms);
            replay.armies.back().leader = general.id;
        }
    }
    std::string blows;
    for (const BattleTeamInfo& team : replay.frames[0].teams) blows += support::blow(team.teamID, team.target, 25);
    // Frame 0 holds the teams, so a melee of 200 frames has 199 with blows. All of them repeat the
    // same text, which gives every one the same work.
    for (int frame = 1; frame < frameCount; ++frame) replay.addFrame(blows);
    return replay;
}

/// A siege with every kind of skill, fought by the simulation alone, in the looks of the sample's arms.
builder::Battle siege() {
    // A fixed seed makes each call build the same siege, so that game(), liveSiege() and
    // twentyBattles() start from equal battles.
    constexpr uint32_t kSeedOfAnAutomaticBattle = 2;
    builder::Battle battle = builder::randomBattle(kSeedOfAnAutomaticBattle, kTroopsPerSide);
    for (builder::Army& army : battle.input.sides) {
        for (size_t i = 0; i < army.generals.size(); ++i) {
            army.generals[i].armsType = static_cast<uint8_t>(sample::kPlayerArmy[i % sample::kPlayerArmy.size()].arms);
        }
    }
    // The marks of what a skill would hit are the sample's skills' marks.
    size_t next = 0;
    // The counter runs on from one skill to the next, so the marks are dealt out in turn over all
    // effects instead of starting again with each skill.
    for (builder::Skill& skill : battle.tables.skills) {
        for (stOtherMagicEffect& effect : skill.effects) {
            effect.nShowEffectID = static_cast<int32_t>(sample::kSkills[next++ % sample::kSkills.size()].id);
        }
    }
    return battle;
}

/// The sample's monsters, and the siege's in the portraits of the sample's generals.
std::string withPortraits(std::string monsters, const builder::Battle& battle) {
    std::string rows;
    size_t next = 0;
    for (const builder::Monster& monster : battle.tables.monsters) {
        const sample::General& looks = sample::kPlayerArmy[next++ % sample::kPlayerArmy.size()];
        rows += engine::format(R"(<m%d nHeadId="%d"/>)", monster.id, looks.id);
    }
    // The rows go in just before the last closing sheet tag. The text must have one: without it
    // rfind() gives npos, and insert() throws.
    return monsters.insert(monsters.rfind("</sheet>"), rows);
}

// Prepares the game on the first call and gives the same instance ever after. The tables have to
// be written before the script runs. The game's own folder stands ahead of the sample's in the
// search paths, since both hold a unitConfig.xml and a BaseMonster.xml.
support::Game& game() {
    static support::Game instance;
    static bool isPrepared = false;
    if (std::exchange(isPrepared, true)) return instance;

    engine::FileUtils& files = *engine::FileUtils::getInstance();
    instance.write("config/unitConfig.xml",
                   withFullRanks(engine::readFileAt(SAMPLE_RESOURCES "/config/unitConfig.xml").value()));
    const builder::Battle battle = siege();
    instance.write("config/BaseMonster.xml",
                   withPortraits(engine::readFileAt(SAMPLE_RESOURCES "/config/BaseMonster.xml").value(), battle));
    support::installBattle(instance, battle);
    files.setSearchPaths({instance.resources(), SAMPLE_RESOURCES});
    instance.run(kScript);
    instance.step();
    return instance;
}

/// This thread's, so that a busy machine does not count.
double cpuMilliseconds() {
    // The clock stands still while this thread sleeps or waits, and leaves out work done on other
    // threads. A reading of 2 s and 500,000,000 ns gives 2500.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double millisecondsOf(const std::function<void()>& work) {
    const double before = cpuMilliseconds();
    work();
    return cpuMilliseconds() - before;
}

// Picks an existing value without interpolating: of 3600 values, a share of 0.99 gives index 3563
// and 0.5 gives 1799, the lower of the middle two. The list must not be empty and the share must
// lie between 0 and 1. Sorting works on a copy, so the caller's list keeps its order in time.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double residentMegabytes() {
    double size = 0;
    double pages = 0;
    // The second field of statm is the number of resident pages: 25,600 pages of 4096 bytes give
    // 100. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> size >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The arguments are pasted into the Lua call as source text, so a file name has to bring its own
// quotes. A battle that does not start ends the whole program, as there would be nothing to time.
void open(const std::string& arguments) {
    game().run("open(" + arguments + ")");
    if (!game().stepUntil("started")) std::abort();
}

// Acts on the global that the script's open() has set, so a battle must have been opened before.
void close() {
    game().run("layer:removeFromParent()");
    game().step();
}

int soldiersInFight() {
    // The layer has to be the scene's first child, or the cast throws. This holds because close()
    // removes each layer before another is opened.
    const auto& layer =
        dynamic_cast<FightingLayer&>(*engine::Director::getInstance()->getRunningScene()->getChildren()[0].get());
    size_t soldiers = 0;
    for (int id = 1; id < kFirstEnemy + kTroopsPerSide; ++id) {
        // The loop also passes the ids between the two sides, 17 to 20, hence the test for null.
        const Phalanx* troop = layer.getPhalanxByTeamId(id);
        if (troop && troop->isInFight() && !troop->isBuilding()) soldiers += troop->getAllSoldiers().size();
    }
    return static_cast<int>(soldiers);
}

/// Times each display frame of the battle's first minute, after an earlier run of it has loaded the sheets.
void timeFrames(benchmark::State& state, const std::string& arguments) {
    // At 60 frames a second, 3600 frames are one minute.
    constexpr int kFrames = 60 * 60;
    open(arguments);
    game().step(kFrames);
    close();

    open(arguments);
    std::vector<double> times;
    std::vector<double> soldiers;
    for ([[maybe_unused]] auto run : state) {
        while (times.size() < kFrames && !game().holds("ending")) {
            // Only the step is inside the timed call; counting the soldiers afterwards does not
            // add to the frame's time. A battle that nears its end sooner leaves fewer samples,
            // which the frames counter shows.
            times.push_back(millisecondsOf([] { game().step(); }));
            soldiers.push_back(soldiersInFight());
        }
    }
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["median_ms"] = quantile(times, 0.5);
    state.counters["p99_ms"] = quantile(times, 0.99);
    state.counters["max_ms"] = quantile(times, 1);
    state.counters["median_soldiers_in_fight"] = quantile(soldiers, 0.5);
    close();
}

void replayedMelee(benchmark::State& state) {
    game().write("melee.xml", melee(200).text());
    timeFrames(state, "'melee.xml'");
}
BENCHMARK(replayedMelee)->Iterations(1)->Unit(benchmark::kMillisecond);

/// With the simulation's steps and the reading of their text.
void liveSiege(benchmark::State& state) {
    builder::Battle battle = siege();
    for (builder::Army& army : battle.input.sides) {
        for (builder::General& general : army.generals) general.troops = general.maxTroops = 100'000'000;
    }
    // Needs a prepared game, which the call to game() ensures, and replaces the siege installed
    // there by one with far larger troops.
    support::installBattle(game(), battle);
    timeFrames(state, "");
}
BENCHMARK(liveSiege)->Iterations(1)->Unit(benchmark::kMillisecond);

void twentyBattles(benchmark::State& state) {
    // Installs the plain siege again, because liveSiege() may have left its enlarged troops
    // behind.
    support::installBattle(game(), siege());
    std::vector<double> resident;
    for ([[maybe_unused]] auto battle : state) {
        open("");
        game().run("layer:setRunSpeed(4)");
        while (!game().holds("over")) game().step(60);
        close();
        // Read after close(), so that it shows what remains once a battle is gone.
        resident.push_back(residentMegabytes());
    }
    // Index 1 is the second battle, so at least two iterations are needed. Comparing it with the
    // last value shows growth from battle to battle, apart from what the first one loads.
    state.counters["after_2_MB"] = resident[1];
    state.counters["after_20_MB"] = resident.back();
    state.counters["most_MB"] = quantile(resident, 1);
}
BENCHMARK(twentyBattles)->Iterations(20)->Unit(benchmark::kMillisecond);

void replayLoads(benchmark::State& state) {
    // Called only for its effect of preparing the game.
    game();
    const std::string record = melee(FightingData::kReplayFrameCount).text();
    std::map<int, std::vector<double>> times;
    for ([[maybe_unused]] auto run : state) {
        FightingData data;
        data.initReplay(record);
        // Frames count from 1, and each pass starts with fresh data, so times[1] collects the
        // first loads of all passes.
        for (int frame = 1; frame <= FightingData::kReplayFrameCount; ++frame) {
            times[frame].push_back(millisecondsOf([&] { data.loadData(); }));
        }
    }
    // The first load reads the armies where the others read effects.
    for (const int frame : {1, 2, 1000}) {
        // With five passes the median is the third smallest time; the factor turns milliseconds
        // into microseconds.
        state.counters["frame_" + std::to_string(frame) + "_us"] = quantile(times[frame], 0.5) * 1e3;
    }
}
BENCHMARK(replayLoads)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
