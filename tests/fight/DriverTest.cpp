/*
 * Checks what surrounds a fight: the record text, the result, the player's orders, the server's
 * verification, and battles read from folders or fought in a row. LiveBattle steps through a
 * battle and lets a test interfere, BattleRunner fights a whole one into a transcript, and Report
 * turns a client's operation text into what the server verifies. Many tests fight the same battle
 * twice, by different ways or after other battles, and demand the same text or the same harm data.
 * Tests that write files first enter a ScratchFolder, since the file names are relative to the
 * working folder.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LiveBattle.h"
#include "fight/record/RecordText.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

namespace fs = std::filesystem;

// A million is far more than a unit or city holds in these tests. The hero deals the harm
// whichever side the victim is on.
void kill(LiveBattle& live, int32_t id) {
    live.unit(kHero).DoDeductHarm(live.unit(id), -1'000'000);
}

/// Hero and foe hold skill 10, which harms every enemy troop, and have the power for it.
builder::Battle armedStandoff() {
    builder::Battle battle = standoff({{.id = 10,
                                        .effects = {{.nFunID = EffectType::CommonHarm,
                                                     .nShowEffectID = 301,
                                                     .nTargetKind = TargetKind::EnemyTroops,
                                                     .nFixedValue = 50}}}});
    battle.tables.monsters.front().skills = {10};
    // This is exactly the price of the skill; with 999 points it is refused.
    hero(battle).powerPoints = 1000;
    return battle;
}

/// An empty working folder for as long as it lives.
struct ScratchFolder {
    ScratchFolder() {
        std::string name = (fs::temp_directory_path() / "fight-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // writable buffer.
        path = mkdtemp(name.data());
        fs::current_path(path);
    }
    ~ScratchFolder() {
        // The working folder is left before it is removed, and later tests find themselves where
        // they started.
        fs::current_path(before);
        fs::remove_all(path);
    }

    // This is set before the constructor's body changes the folder, so it still names the old one.
    fs::path before = fs::current_path();
    fs::path path;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string contentOf(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// What the server has after a battle: the input, and the client's report read from the operation text.
struct Report {
    Report(const builder::Battle& battle, const std::string& text) : type(battle.input.type) {
        // A manager of its own reads the input, so the one that will verify is not touched.
        CSupFightManager().ReadFightDataInit(battle.input.bytes(), input);
        const ClientReport client = ClientReport::parse(text);
        input.listOperate = client.operations;
        check = client.check;
        // The operation text does not carry the check frame, so it comes from the battle.
        check.nCheckFrame = battle.input.checkFrame;
    }

    // The manager must be filled with the input before it is asked to fight. The report itself
    // stays unchanged and can be verified again, with the same manager or another.
    stReturnData verify(CSupFightManager& manager) const {
        stReturnData result;
        result.nFightType = type;
        manager.FightDataFillManage(input, input.dwPlayerID);
        manager.SysFightDataPrepare(input, result, check);
        return result;
    }

    FightType type;
    stSendFightDataMsg input;
    stIputCheckParame check;
};

/// Each frame as one text: its line, its teams and its skill effects, from what the scene read during the battle.
std::vector<std::string> liveFrames(const std::string& transcript) {
    std::vector<std::string> frames;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("<battleFrame ")) frames.emplace_back();
        // Lines ahead of the first frame belong to no frame, and there is no entry yet to add them
        // to.
        if (frames.empty()) continue;
        if (line.starts_with("<battleFrame ") || line.starts_with("<battleTeam ") || line.starts_with("effects:")) {
            frames.back() += line + '\n';
        }
    }
    return frames;
}

/// The same from a replay file, which holds the effects in the frame's line and what each unit decided.
std::vector<std::string> fileFrames(const std::string& file) {
    constexpr std::string_view kEffects = "\" szBuffData=\"";
    constexpr std::string_view kDecision = " szDebugName=";
    std::vector<std::string> frames;
    std::string effects;
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("<battleFrame ")) {
            const size_t at = line.find(kEffects);
            // The last two characters of the line are the closing quote and bracket; what lies
            // before them is the effects.
            effects = line.substr(at + kEffects.size(), line.size() - at - kEffects.size() - 2);
            // The effects are cut out and the line closed again, so that it reads like the live
            // one.
            frames.push_back(line.substr(0, at) + "\">\n");
        } else if (line.starts_with("<battleTeam ")) {
            // Drops the unit's decision, which the live text does not have.
            frames.back() += line.substr(0, line.find(kDecision)) + "/>\n";
        } else if (line == "</battleFrame>") {
            // The live text has the effects after the teams, so they are held back until the frame
            // closes.
            frames.back() += "effects:" + effects + '\n';
        }
    }
    return frames;
}

TEST(Record, TheFirstStepIsAWholeDocumentAndLaterOnesAFrame) {
    LiveBattle live(builder::duel());
    EXPECT_THAT(live.step().record,
                StartsWith("<battle frameTime=\"1000\" map=\"1\">\n<battleInit>\n"
                           "<battleInitUnit id=\"1\" playerID=\"1\" type=\"1\" leader=\"1\" nSkillID=\"0\" "
                           "nSkillLvl=\"1\" nFormationID=\"0\" nQuality=\"1\"/>\n"
                           "<battleInitUnit id=\"2\" playerID=\"1\" type=\"21\" leader=\"999\" "));
    EXPECT_THAT(live.record, EndsWith("</battleFrame>\n</battle>\n"));
    // The position is the centre of cell (12, 20): 12 * 48 + 24 = 600 and 20 * 48 + 24 = 984.
    EXPECT_THAT(live.step().record,
                StartsWith("<battleFrame frameIndex=\"2\">\n<battleTeam teamID=\"1\" target=\"0\" kill=\"0\" "
                           "total=\"1000\" maxtotal=\"1000\" killID=\"0\"  Index=\"1100\" skillID=\"0\" "
                           "SmallSkillID=\"0\" btFactionID=\"1\" nActionState=\"0\" nSkillDistance=\"0\" nX=\"600\" "
                           "nY=\"984\" skillpoint=\"0\"/>\n"));
    EXPECT_THAT(live.record, EndsWith("/>\n</battleFrame>\n"));
}

TEST(Record, ABattleOverInItsFirstFrameWritesThatFrameAlone) {
    builder::Battle battle = builder::duel();
    // With no enemy general the battle is decided in its first frame, and the record has no
    // opening part with the units.
    battle.input.sides[kEnemySide].generals.clear();
    LiveBattle live(battle);
    EXPECT_THAT(live.step().record, StartsWith("<battleFrame frameIndex=\"1\">\n<battleTeam teamID=\"1\" "));
    EXPECT_THAT(live.record, EndsWith("/>\n</battleFrame>\n"));
    EXPECT_TRUE(live.manager().CheckFightIsOver());
}

TEST(Record, ADeadTroopIsWrittenOnceAndADeadBuildingForever) {
    builder::Battle battle = standoff();
    post(battle, kEnemySide, {25, 20});
    battle.map.set({30, 5}, Terrain::EnemyGate);
    LiveBattle live(battle);
    live.step();
    kill(live, 22);
    kill(live, 23);
    // Troop 22 and gate 23 both appear with no troops left in the frame after they fell. From the
    // next frame on, only the gate does.
    EXPECT_EQ(occurrences(live.step().record, " total=\"0\""), 2);
    EXPECT_THAT(live.step().record, Not(HasSubstr("teamID=\"22\"")));
    EXPECT_THAT(live.record, HasSubstr("teamID=\"23\" target=\"0\" kill=\"0\" total=\"0\""));
}

TEST(Record, NothingIsCutForLackOfRoom) {
    builder::Battle battle = armedStandoff();
    // Seven columns of 40 cells make 280 gates. With the hero, the foe and the two cities that is
    // 284 teams.
    battle.map.fill({30, 1}, {36, 40}, Terrain::EnemyGate);
    battle.tables.skills.front().effects.assign(5, {.nFunID = EffectType::Defence,
                                                    .nShowEffectID = -2'000'000'000,
                                                    .nTargetKind = TargetKind::EnemyGates,
                                                    .nFixedValue = 5});
    LiveBattle live(battle);

    EXPECT_EQ(occurrences(live.step().record, "<battleTeam "), 284);
    EXPECT_THAT(live.record, EndsWith("</battle>\n"));
    // 300 - 256 is 44, so this id appears once for unit 44 and once for unit 300.
    EXPECT_EQ(occurrences(live.record, "teamID=\"44\""), 2) << "id 300 is written as a byte";
    EXPECT_EQ(occurrences(live.manager().GetMonsterSkillBuffID(kHero), "-2000000000"), 5 * 280);

    // One order for each of 300 frames makes the operation text long: four numbers for the result
    // and four for each order, every one followed by an underscore.
    for (int32_t frame = 2; frame < 302; ++frame) live.manager().UseSkillOperate(kPlayer, kHero, frame, 10);
    EXPECT_EQ(occurrences(live.step().effects, ";"), 5 * 280);
    EXPECT_EQ(occurrences(live.manager().GetFightOperateData(kPlayer), "_"), 4 + 4 * 300);

    const std::string effects(5000, '7');
    stOutFightDataToGS replay;
    replay.listFrame.push_back({.nFrameIndex = 1, .szBuffData = effects, .listTeam = {}});
    std::ostringstream file;
    // The effects of 5000 characters have to come out in a single attribute, without being
    // shortened.
    writeRecordFile(replay, 1, file);
    EXPECT_THAT(file.str(),
                HasSubstr("<battleFrame frameIndex=\"1\" szBuffData=\"" + effects + "\">\n</battleFrame>\n"));
}

TEST(Record, TheChannelHandsOutEachPieceOnceAndKeepsADevelopersLog) {
    const ScratchFolder folder;
    CFightLog& log = CFightLog::getMe();
    // The log is one object for the whole program, so pieces from earlier tests may be waiting.
    // Clearing with true drops them; clearing with false further down leaves "one" and "two" in
    // place.
    log.FightDataInput("stale");
    log.ClearFightData(true);
    log.FightDataInput("one");
    log.FightDataInput("two");
    log.ClearFightData(false);
    log.FightDataInputXML();
    log.FightDataInputXML();
    // Each call appends the whole text to the file and takes nothing from the pieces waiting to be
    // fetched.
    EXPECT_EQ(contentOf("Client_battle.xml"), "onetwoonetwo");
    EXPECT_EQ(log.GetFightData(), "one");
    EXPECT_EQ(log.GetFightData(), "two");
    EXPECT_EQ(log.GetFightData(), "");
    EXPECT_EQ(log.GetRestOfFightData(), "");

    // What is left after a piece was taken comes out whole, once.
    log.ClearFightData(true);
    for (const std::string_view piece : {"one", "two", "three"}) log.FightDataInput(piece);
    EXPECT_EQ(log.GetFightData(), "one");
    EXPECT_EQ(log.GetRestOfFightData(), "twothree");
    EXPECT_EQ(log.GetRestOfFightData(), "");
    EXPECT_EQ(log.GetFightData(), "");

    // The effects are handed out once, whichever way, and what the caller held stays in front of them.
    log.FightSkillDataInput("1_2_0_0_0_3_0_0_0;");
    std::string effects = "effects:";
    log.AppendSkillEffectDataTo(effects);
    EXPECT_EQ(effects, "effects:1_2_0_0_0_3_0_0_0;");
    EXPECT_EQ(log.GetSkillEffectData(), "");

    // Before the log is opened, lines are dropped, so this one must not show up later.
    log.FightSetLog("unheard");
    ASSERT_TRUE(log.SetLogOpen());
    // The log holds 100 lines. Those from 100 on are lost, not the oldest ones, and reading the
    // log empties it.
    for (int line = 0; line < 150; ++line) log.FightSetLog("line %d", line);
    EXPECT_THAT(log.GetFightLog(), testing::AllOf(StartsWith("line 0\n"), EndsWith("line 99\n")));
    EXPECT_EQ(log.GetFightLog(), "");
}

TEST(Outcome, FollowsFromWhoIsLeft) {
    // The player's troops are 1 to 4 and the city 5; the enemy's troop is 21 and the city 22.
    struct Case {
        FightType type;
        std::vector<int32_t> fallen;
        const char* resultAndStars;
    };
    // Stars depend on the player's lost troops: two of four leave 2 stars and three leave 1, while
    // the loss of the city costs none. When the player's troops are all gone, a fallen city turns
    // result 4 into 3. The hero comes last in the lists because it deals the harm.
    const Case cases[] = {
        {FightType::Commanded, {22}, "1_3"},
        {FightType::Commanded, {2, 3, 21}, "2_2"},
        {FightType::Commanded, {2, 3, 4, 21}, "2_1"},
        {FightType::Commanded, {5, 21}, "2_3"},
        {FightType::Commanded, {2, 3, 4, 5, 1}, "3_0"},
        {FightType::Commanded, {2, 3, 4, 1}, "4_0"},
        {FightType::Commanded, {}, "5_0"},
        {FightType::FarWars, {5, 22}, "7_0"},
    };
    for (const Case& test : cases) {
        builder::Battle battle = standoff();
        for (int32_t y = 1; y <= 3; ++y) post(battle, kPlayerSide, {5, y});
        battle.input.type = test.type;
        // With nobody fallen, the battle runs out of frames and gives result 5.
        battle.tables.scenes.front().maxFrame = 3;
        LiveBattle live(battle);
        live.step();
        for (const int32_t id : test.fallen) kill(live, id);
        EXPECT_EQ(live.finish(), std::string("0_") + test.resultAndStars + "_0_");
    }
}

TEST(Outcome, AnUnknownSceneEndsAtOnceWithABareFrame) {
    builder::Battle battle = builder::duel();
    battle.input.sceneID = 99;
    LiveBattle live(battle);
    // The battle counts as won with three stars, and no order is on record.
    EXPECT_EQ(live.finish(), "0_2_3_0_");
    EXPECT_EQ(live.record, "<battleFrame frameIndex=\"1\">\n</battleFrame>\n");
}

TEST(Outcome, OnlyThoseWhoSawTheLastFrameReportTroopsAndPower) {
    builder::Battle battle = standoff();
    auto& army = battle.input.sides[kPlayerSide].generals;
    // An entry with monster 0 makes no unit and uses up no id: the hero is still 1 and the results
    // start with it.
    army.insert(army.begin(), {.monster = 0});
    post(battle, kPlayerSide, {5, 5}).quality = 4;
    LiveBattle live(battle);
    live.step().hit(2, kFoe);
    // Unit 2 falls a step before the end. It keeps the 50 of harm it dealt but reports neither
    // troops nor power.
    live.unit(kFoe).DoDeductHarm(live.unit(2), -1000);
    live.step();
    kill(live, kFoe);
    live.finish();

    const auto& results = live.manager().GetFightHarmData().arrSide[kPlayerSide].arrGeneral;
    // The harm counted is what the foe had left, 1000 - 50 = 950, and not the million dealt.
    EXPECT_EQ(results[0], (stOutHurmData{1, 1, 950, 1, 1000, 300}));
    EXPECT_EQ(results[1], (stOutHurmData{2, 1, 50, 4, 0, 0}));
    EXPECT_EQ(results[2], stOutHurmData{});
}

TEST(Orders, AreRefusedWithTheirReason) {
    builder::Battle battle = armedStandoff();
    // Unit 2 has no skill levels and therefore no skill to use; unit 3 is one power point short.
    post(battle, kPlayerSide, {5, 5}).skillLevels = {};
    post(battle, kPlayerSide, {5, 7}).powerPoints = 999;
    LiveBattle live(battle);
    CSupFightManager& manager = live.step().manager();
    // Frame 1 has been fought already, so the next one that can take an order is 2.
    EXPECT_EQ(manager.UseSkillOperate(kPlayer, kHero, 1, 10), OperateResult::FramePassed);
    EXPECT_EQ(manager.UseSkillOperate(kPlayer, kFoe, 2, 10), OperateResult::NoSuchGeneral);
    EXPECT_EQ(manager.UseSkillOperate(kPlayer, 2, 2, 10), OperateResult::NoSuchSkill);
    EXPECT_EQ(manager.UseSkillOperate(kPlayer, 3, 2, 10), OperateResult::SkillNotReady);
    EXPECT_EQ(manager.AllArmyHitOutOperate(kPlayer + 1, 2), OperateResult::ChargeRefused);
    EXPECT_EQ(manager.AllArmyHitOutOperate(kPlayer, 2), OperateResult::ChargeAccepted);
    // The charge works once in a battle, even for a later frame.
    EXPECT_EQ(manager.AllArmyHitOutOperate(kPlayer, 3), OperateResult::ChargeRefused);
    // Refused orders leave no trace. The one order on record is the charge: kind 1, unit 0, frame
    // 2, value 1.
    EXPECT_EQ(manager.GetFightOperateData(kPlayer), "0_0_0_1_1_0_2_1_");
    EXPECT_EQ(manager.GetFightOperateData(kPlayer + 1), "");

    battle.input.type = FightType::Automatic;
    EXPECT_EQ(LiveBattle(battle).step().manager().UseSkillOperate(kPlayer, kHero, 2, 10),
              OperateResult::SkillsNotAllowed);
}

TEST(Orders, TheLastSkillOrderOfAFrameActsInThatFrame) {
    builder::Battle battle = armedStandoff();
    post(battle, kPlayerSide, {5, 5}).powerPoints = 1000;
    battle.input.checkFrame = 2;
    LiveBattle live(battle);
    CSupFightManager& manager = live.step().manager();
    EXPECT_EQ(manager.GetMonsterSkillBuffID(kHero), "21:301;");
    // Both orders are for frame 3. The second replaces the first, so the operation text ends with
    // a single order, that of unit 1.
    manager.UseSkillOperate(kPlayer, 2, 3, 10);
    manager.UseSkillOperate(kPlayer, kHero, 3, 10);

    // Frame 2 passes without effects, because an order waits for the frame it names.
    EXPECT_EQ(live.step().effects, "");
    EXPECT_EQ(live.step().effects, "1_21_2_-150_10_1_0_75_-1000;1_21_2_-150_10_1_0_0_0;");
    // The skill has been used and its points are spent, so it has no targets to show.
    EXPECT_EQ(manager.GetMonsterSkillBuffID(kHero), "");
    // Two troops of 1000 + 1000 + 0 + 100 + 48 + 136, and the city's 10000 + 10000 + 136.
    EXPECT_EQ(manager.GetFightOperateData(kPlayer), "24704_0_0_1_2_1_3_10_");
}

TEST(Orders, AReplayCarriesOutThoseOfItsInput) {
    builder::Battle battle = armedStandoff();
    battle.input.type = FightType::Replay;
    battle.input.operations = {
        {OperateKind::UseSkill, kHero, 2, 10}, {OperateKind::AutoSkill, 0, 2, 1}, {OperateKind::Charge, 0, 2, 1}};
    LiveBattle live(battle);
    EXPECT_THAT(live.step(2).record, HasSubstr(" skillID=\"10\""));

    // The other two orders of frame 2 are carried out here by direct calls with that frame number.
    live.manager().CheckAutoUseSkill(kPlayer, 2);
    EXPECT_TRUE(live.manager().sideData(kPlayerSide).bAutoSkill);
    live.unit(kHero).bAllArmyHitOut = true;
    live.manager().AllArmyHitOut(2);
    // The charge sends the unit straight to the enemy city.
    EXPECT_EQ(live.unit(kHero).vecPath.back(), (Points{39, 20}));
}

TEST(Verification, ReachesTheLiveResultAndReportsAWrongCheckValue) {
    for (const uint32_t seed : {4U, 5U, 7U}) {
        const builder::Battle battle = builder::randomBattle(seed, 6);
        BattleRunner runner(battle.files());
        const std::string live = runner.transcript();
        CSupFightManager& manager = runner.manager();
        const stClientGetHarmData liveResults = manager.GetFightHarmData();
        Report report(battle, manager.GetFightOperateData(kPlayer));
        // A battle with hardly any orders would not show whether the server repeats them.
        ASSERT_GT(report.input.listOperate.size(), 1U);

        // With the right check value the fight ends at the check frame, and the client's result is
        // taken over.
        const stReturnData trusted = report.verify(manager);
        EXPECT_TRUE(trusted.nCheckOk);
        EXPECT_EQ(trusted.nFrameCount, battle.input.checkFrame);
        EXPECT_EQ(trusted.nResult, report.check.nClientResult);

        // A value that is off by one makes the server fight to the end. It then reports the value
        // it found itself, one less than the client's.
        ++report.check.nClientCheckValue;
        const stReturnData refought = report.verify(manager);
        EXPECT_FALSE(refought.nCheckOk);
        EXPECT_EQ(refought.nCheckValue, report.check.nClientCheckValue - 1);
        // The number of frames fought again is counted in the live text, where every frame has one
        // opening line.
        EXPECT_EQ(refought.nFrameCount, occurrences(live, "<battleFrame "));
        EXPECT_EQ(refought.nResult, report.check.nClientResult);
        EXPECT_EQ(refought.nStars, report.check.nClientStars);
        EXPECT_EQ(refought.stHarm, liveResults);

        // The same manager fought twice for the server in between, so the equal text shows that
        // nothing carried over.
        EXPECT_TRUE(runner.transcript() == live) << "the runs left something behind";
    }
}

TEST(Verification, RepeatsAutomaticSkillsAsOrders) {
    builder::Battle battle = armedStandoff();
    // The first use of the skill is enough for 100 troops, so the battle ends in frame 5, right
    // after the switch.
    foe(battle).troops = 100;
    LiveBattle live(battle);
    live.step(4).manager().SetAutoUseSkill(kPlayer, true);
    const std::string operations = live.finish();
    // The switch itself is not written down. Its effect is: an order of kind 2 for unit 1 in frame
    // 5 with skill 10.
    EXPECT_EQ(operations, "0_2_3_1_2_1_5_10_");
    const stReturnData result = Report(battle, operations).verify(live.manager());
    EXPECT_EQ(result.nResult, FightResult::EnemyRouted);
    EXPECT_EQ(result.nFrameCount, 5);
}

TEST(Verification, ReadsTheOperationTextAsTheClientWroteIt) {
    // The text starts with the check value, the result, the stars and the number of orders. Each
    // order follows with its kind, unit, frame and value.
    const ClientReport report = ClientReport::parse("7331_1_3_2_2_4_35_1005_2_3_80_1006_");
    EXPECT_EQ(report.check.nClientCheckValue, 7331);
    EXPECT_EQ(report.check.nClientResult, FightResult::EnemyCityTaken);
    EXPECT_EQ(report.check.nClientStars, 3);
    // The frame is not part of the text and stays 0 until the server's side fills it in.
    EXPECT_EQ(report.check.nCheckFrame, 0);
    ASSERT_EQ(report.operations.size(), 2U);
    EXPECT_EQ(report.operations[1].btKind, OperateKind::UseSkill);
    EXPECT_EQ(report.operations[1].btArgument, 3);
    EXPECT_EQ(report.operations[1].nFrame, 80);
    EXPECT_EQ(report.operations[1].nValue, 1006);

    EXPECT_EQ(ClientReport::parse("1_2_3_2_2_4_35_1005_2_3_").operations.size(), 1U) << "an operation cut short";
    EXPECT_EQ(ClientReport::parse("1_2_3_1_2_4_35_1005_2_3_80_1006_").operations.size(), 1U) << "more than counted";
    EXPECT_EQ(ClientReport::parse("").check.nClientResult, FightResult::None);
}

TEST(Verification, FollowsAutomaticSkillsThatAreSwitchedOnAndLeaveNoState) {
    // The hero's main skill has no effect, so each use only costs it its power points.
    builder::Battle battle = standoff({{.id = 11}});
    battle.tables.monsters.front().skills = {11};
    battle.tables.scenes.front().maxFrame = 8;
    hero(battle).powerPoints = 1000;
    // The switch comes after frame 2, so the first use falls in frame 3, as the expected text
    // shows.
    battle.orders = "2 auto 1\n";
    // Where the player switches automatic use on, the server learns of the use from the orders; where the battle
    // uses skills by itself, the server does so too, and an order would have it pay twice.
    for (const auto& [type, operations] :
         {std::pair{FightType::Commanded, "0_5_0_1_2_1_3_11_"}, {FightType::Automatic, "0_5_0_0_"}}) {
        SCOPED_TRACE(static_cast<int>(type));
        battle.input.type = type;
        BattleRunner runner(battle.files());
        const std::string live = runner.transcript();
        // The first text has one order, the use in frame 3. The second has none, although the
        // skill was used there as well.
        EXPECT_THAT(live, HasSubstr("operations:" + std::string(operations) + '\n'));
        EXPECT_THAT(live, HasSubstr("\nresult:0 1 1 0 1 1000 0\n")) << "the power points went to the skill";

        const stReturnData verified = runner.verify();
        EXPECT_EQ(verified.nResult, FightResult::TimeUp);
        EXPECT_EQ(verified.nStars, 0);
        EXPECT_EQ(verified.stHarm, runner.manager().GetFightHarmData());
    }
}

TEST(Verification, FightsEveryFrameOfAnHonestBattleAgain) {
    const ScratchFolder folder;
    fs::create_directory("File");
    int switchedOn = 0;
    for (uint32_t seed = 0; seed < 36; ++seed) {
        SCOPED_TRACE(seed);
        // The sizes go through 1, 4, 7, 10, 13 and 16 as the seed counts up.
        const builder::Battle battle = builder::mixedBattle(seed, 1 + static_cast<int>(seed % 6) * 3);
        const bool playerSwitches = battle.input.type == FightType::PlayerVersusPlayer ||
                                    battle.input.type == FightType::Commanded ||
                                    battle.input.type == FightType::FarWars;
        switchedOn += playerSwitches && battle.orders.find(" auto 1") != std::string::npos;
        BattleRunner runner(battle.files());
        const std::vector<std::string> live = liveFrames(runner.transcript());
        const stClientGetHarmData liveResults = runner.manager().GetFightHarmData();
        Report report(battle, runner.manager().GetFightOperateData(kPlayer));
        // Without a check frame there is no early end, and the whole battle is fought again.
        report.check.nCheckFrame = 0;
        report.check.bRecord = true;

        // This manager has seen none of the live battles. It gets the maps and nothing else, so
        // the result cannot lean on what a live run left behind.
        CSupFightManager server;
        for (const auto& [id, bytes] : battle.files().maps) server.ReadLoadFightMapData(id, bytes);
        const stReturnData verified = report.verify(server);
        EXPECT_EQ(verified.nResult, report.check.nClientResult);
        EXPECT_EQ(verified.nStars, report.check.nClientStars);
        EXPECT_EQ(verified.stHarm, liveResults);

        const std::vector<std::string> again = fileFrames(contentOf("File/battle_7.xml"));
        EXPECT_EQ(again.size(), live.size());
        // Reports the first frame that differs instead of two whole battles. Frames count from 1,
        // hence the added one.
        const auto [wanted, got] = std::ranges::mismatch(live, again);
        if (wanted != live.end() && got != again.end()) {
            EXPECT_EQ(*got, *wanted) << "frame " << wanted - live.begin() + 1;
        }
    }
    // Guards the test itself: if the battle builder changed, the case of switched skills could
    // vanish without a failure.
    EXPECT_GE(switchedOn, 6) << "too few battles where the player switches automatic skills on";
}

TEST(Verification, WritesAReplayFile) {
    const ScratchFolder folder;
    builder::Battle battle = builder::openField();
    post(battle, kPlayerSide, {20, 20}, {3, 6});
    post(battle, kEnemySide, {22, 20});
    battle.tables.scenes.front().maxFrame = 2;
    LiveBattle live(battle);
    Report report(battle, live.finish());
    report.check.bRecord = true;

    // The result does not depend on whether the replay can be written. The missing folder is not
    // created either, so the test makes it before the second run.
    EXPECT_EQ(report.verify(live.manager()).nResult, FightResult::TimeUp) << "without the folder it only runs";
    fs::create_directory("File");
    report.verify(live.manager());
    const std::string file = contentOf("File/battle_7.xml");
    EXPECT_THAT(file, StartsWith("<battle frameTime=\"1000\" map=\"1\">\n<battleInit>\n"));
    EXPECT_THAT(file, HasSubstr("nQuality=\"0\" />\n</battleInit>\n<battleFrame frameIndex=\"1\" "
                                "szBuffData=\"3_21_2_-50_0_1_0_25_100;\">\n"));
    EXPECT_THAT(file, HasSubstr("skillpoint=\"200\" szDebugName=\"Attack\" />\n"));
    EXPECT_THAT(file, EndsWith("szDebugName=\"\" />\n</battleFrame>\n</battle>\n"));
    // The file has the two frames of maxFrame, although the same battle was verified twice.
    EXPECT_EQ(occurrences(file, "<battleFrame "), 2);
}

TEST(Determinism, ABattleIsUntouchedByAnAbandonedOne) {
    builder::Battle battle = builder::randomBattle(8, 10);
    BattleRunner runner(battle.files());
    const std::string first = runner.transcript();

    // The runner took its copy of the files before this change, so it goes on fighting the
    // original type.
    battle.input.type = FightType::Automatic;
    // Only the first call starts a new battle; the others go on with it. After 40 frames it is
    // dropped unfinished, with its state still in the manager.
    for (int frame = 0; frame < 40; ++frame) runner.manager().FightDataPrepare(battle.input.bytes(), frame == 0);
    ASSERT_FALSE(runner.manager().CheckFightIsOver());
    EXPECT_TRUE(runner.transcript() == first);
}

/// What battle-sim prints on standard output and standard error for these arguments, and whether it succeeded.
struct BattleSimRun {
    std::string text;
    bool succeeded = false;
};

BattleSimRun battleSim(const std::string& arguments) {
    BattleSimRun run;
    // The error output joins the same pipe, so messages and battles arrive as one text. The
    // arguments go through the shell, which splits them at spaces.
    FILE* output = popen((BATTLE_SIM " " + arguments + " 2>&1").c_str(), "r");
    if (!output) return run;
    // The output is read to its end before pclose, or the program could be stuck writing into a
    // full pipe.
    std::array<char, 1 << 16> buffer{};
    for (size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), output)) > 0;) {
        run.text.append(buffer.data(), read);
    }
    // Only an exit status of 0 counts as success.
    run.succeeded = pclose(output) == 0;
    return run;
}

/// Battles of tables, maps (all filed as map 1), sizes and fight types of their own, with every kind of order.
std::vector<builder::Battle> unlikeBattles() {
    return {builder::mixedBattle(3, 1), builder::gradedBattle(7), builder::mixedBattle(10, 6), builder::gradedBattle(2),
            builder::mixedBattle(4, 2)};
}

/// The battles written to folders 0, 1, ... of a scratch folder, with what a run of its own prints for each.
struct WrittenBattles {
    WrittenBattles() {
        // The scratch folder is the first member, so it is already the working folder when the
        // relative names are written, and it is removed last.
        for (size_t i = 0; i < battles.size(); ++i) {
            EXPECT_TRUE(battles[i].files().writeTo(std::to_string(i)));
            // The full path is kept, so the folder is found from any working folder.
            folders.push_back((scratch.path / std::to_string(i)).string());
            alone.push_back(battleSim(folders.back()).text);
            verifiedAlone.push_back(battleSim("--verify " + folders.back()).text);
        }
    }

    ScratchFolder scratch;
    std::vector<builder::Battle> battles = unlikeBattles();
    std::vector<std::string> folders;
    std::vector<std::string> alone;
    std::vector<std::string> verifiedAlone;
};

TEST(Stream, EachBattleGetsTheTextOfARunOfItsOwn) {
    const WrittenBattles written;
    // Every battle in turn, then the first again after all the others, and twice in a row.
    std::string stream;
    std::string separate;
    for (const size_t i : {0, 1, 2, 3, 4, 0, 0}) {
        stream += ' ' + written.folders[i];
        separate += written.alone[i];
    }
    const BattleSimRun run = battleSim(stream);
    EXPECT_TRUE(run.succeeded);
    // Compared as a condition, so that a failure does not print both long texts.
    EXPECT_TRUE(run.text == separate) << "a battle of the stream took something from one before it";

    // A folder that cannot be read prints its reason and fails the stream, but the battles after it are still fought.
    const BattleSimRun broken = battleSim(written.folders[3] + " absent " + written.folders[3]);
    EXPECT_FALSE(broken.succeeded);
    // The reason has to stand between the two battles, so the text of the first must have been
    // passed on before the error is written.
    EXPECT_TRUE(broken.text == written.alone[3] + "battle-sim: cannot read absent/input.bin\n" + written.alone[3]);
}

TEST(Stream, AVerificationBetweenTwoLiveBattlesChangesNeitherOfThem) {
    const WrittenBattles written;
    const auto verifiedText = [](const builder::Battle& battle) {
        std::string text;
        // printVerified hands its text out in pieces; joined, they must equal what the program
        // prints with --verify.
        BattleRunner::printVerified([&](std::string_view piece) { text += piece; },
                                    BattleRunner(battle.files()).verify());
        return text;
    };
    for (size_t i = 0; i < written.battles.size(); ++i) {
        EXPECT_TRUE(BattleRunner(written.battles[i].files()).transcript() == written.alone[i]) << "battle " << i;
        // With five battles, the checked ones are 2, 3, 4, 0 and 1. Each is verified once, and
        // never right after its own live run.
        const size_t checked = (i + 2) % written.battles.size();
        EXPECT_EQ(verifiedText(written.battles[checked]), written.verifiedAlone[checked]) << "battle " << checked;
    }
}

TEST(BattleFolder, ReadsAnOrderAsATextStreamReadsItsParts) {
    struct Case {
        std::string_view line;
        bool isOrder;
    };
    static constexpr Case kCases[] = {
        {"5 charge", true},
        {"5charge", true},
        {"+5 charge", true},
        {"-5 charge", true},
        {" 5\tcan\v1 and more", true},
        {"5 can 0x1", true},
        {"007 skill 01 -2147483648", true},
        {"- 5 charge", false},
        {"+-5 charge", false},
        {"2147483648 charge", false},
        {"5 skill 1 2147483648", false},
        {"5 skill 1", false},
        {"5 can 1.5", true},
        {"5 can x", false},
        {"5 CHARGE", false},
        {"charge", false},
        {"5", false},
    };
    BattleFiles files = builder::duel().files();
    for (const auto& [line, isOrder] : kCases) {
        // The carriage return has to be treated as a blank, so files with such line ends work too.
        files.orders = std::string(line) + "\r\n";
        EXPECT_EQ(BattleRunner(files).problem().empty(), isOrder) << line;
    }
}

TEST(BattleFolder, GivesEachOrderAfterItsFrameInFileOrderAndNoneBeforeTheFirst) {
    BattleFiles files = builder::duel().files();
    // The order for frame 2 stands after one for frame 3 and still has to come first. The two for
    // frame 3 keep their order, 22 before 21. Orders are given after a frame, so those for 0 and
    // -4 never get their turn.
    files.orders = "3 can 22\n0 can 21\n2 can 21\n3 can 21\n-4 can 21\n";
    BattleRunner runner(files);
    ASSERT_EQ(runner.problem(), "");
    const std::string text = runner.transcript();
    const size_t second = text.find("\n2 can 21:");
    const size_t third = text.find("\n3 can 22:");
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    EXPECT_LT(second, third);
    EXPECT_LT(third, text.find("\n3 can 21:"));
    EXPECT_THAT(text, Not(HasSubstr("0 can 21:")));
    EXPECT_THAT(text, Not(HasSubstr("-4 can 21:")));
    // Orders are not used up by a fight; the second run finds all of them again.
    EXPECT_TRUE(runner.transcript() == text) << "a second fight gives them all again";
}

TEST(BattleFolder, ReadsBackWhatWasWrittenAndNamesWhatIsMissing) {
    const ScratchFolder folder;
    const BattleFiles written = builder::randomBattle(1, 2).files();
    ASSERT_TRUE(written.writeTo("battle"));
    BattleFiles read;
    // An empty text means that everything was read; otherwise it says what went wrong.
    ASSERT_EQ(read.readFrom("battle"), "");
    EXPECT_TRUE(BattleRunner(read).transcript() == BattleRunner(written).transcript());

    read.orders = "3 can 1\n4 dance\n";
    // The first line is a proper order and passes; the message quotes the one that is not.
    EXPECT_EQ(BattleRunner(read).problem(), "not an order: 4 dance");
    // One missing table is enough to make reading fail, and the message gives its path within the
    // folder.
    fs::remove("battle/sdata/mydb_restrain_tbl.SvrFile");
    EXPECT_EQ(BattleFiles().readFrom("battle"), "cannot read battle/sdata/mydb_restrain_tbl.SvrFile");
}

}  // namespace
