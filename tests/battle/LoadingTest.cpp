/*
 * Follows a battle from the script's open() to the countdown, event 1, or to event 0 when
 * something it needs is missing or broken. The tests write the replay, map or picture first, then
 * open the layer and step the clock, at 60 steps a second, until the log or the events tell how it
 * went. heard() hands out only what came since its last call, so its place among the steps
 * matters. A layer is removed before the same test opens another.
 */
#include <pthread.h>

#include "BattleTest.h"
#include "Maps.h"

namespace {

using namespace support;
using testing::HasSubstr;

class BattleLoading : public BattleTest {
protected:
    /// Event 0 comes once, three seconds after the error line, and nothing is built.
    void expectFailure(const std::string& replayPath, const std::string& error) {
        LogCapture log;
        game.run("open('" + replayPath + "')");
        ASSERT_TRUE(game.stepUntil([&] { return log.count(error) > 0; })) << error;
        // Three seconds are 180 steps: after 178 the event must still be to come, and 240 more
        // leave time for a second one, which must not come.
        game.step(178);
        EXPECT_EQ(count(0), 0) << error;
        game.step(240);
        EXPECT_EQ(heard("0, 1, 5, 16"), "0()") << error;
        game.run("layer:removeFromParent()");
    }
};

TEST_F(BattleLoading, ReportsTheTroopsAndThenTheCountdown) {
    game.write("config/wall.xml",
               "<walls><wall id='12'><piece id='5' deviationX='10' deviationY='20'/></wall></walls>");
    Replay replay;
    replay.addTeam(1, 2000, 2000).skillpoint = 300;
    replay.team(1).length = 4;
    replay.addTeam(21, 1000, 1000).total = 60;
    // Picks piece 5 of wall 12, which shifts the troop by its deviation. Both troops stand on the
    // diagonal, yet x is 1039 for troop 1 and 1039 + 10 = 1049 for this one.
    replay.team(21).Index = 5;
    // The gate is listed among the armies of event 6 but gets no event 16.
    replay.addTeam(-1, 0, 0, kGate);
    load(replay);

    const std::string army = "nFormationID=0,nQuality=0,nSkillID=7,nSkillLvl=0,";
    EXPECT_EQ(heard("1, 5, 6, 12, 13, 14, 15, 16, 18"),
              "15(field.png) 5(1000) 16(101,1,1,1,0,{x=1039,y=1172.09}) 16(121,2,1,21,0,{x=1049,y=2043.05}) "
              "6({{id=1,isBuilding=0,leader=101," +
                  army +
                  "playerID=1,type=1},"
                  "{id=21,isBuilding=0,leader=121," +
                  army +
                  "playerID=2,type=1},"
                  "{id=-1,leader=99," +
                  army +
                  "playerID=1,type=20}}) 14(1) "
                  "18(1,1,0.5,{x=1039,y=1172.09}) 12(1,false) 18(2,21,0.5,{x=1049,y=2043.05}) 12(21,false) "
                  "5(999) 13(1,false) 13(21,false) 1()");
    EXPECT_TRUE(game.holds("#last[1] == 1 and last[1][1] == ''"));
    EXPECT_EQ(game.text("table.concat(last[7], ' ')"), "21 60 100");
    EXPECT_EQ(troop(1).getEnergy(), 300);

    // The countdown has shown one frame, 1000 - 999 = 1. Time for three more goes by, and none is
    // shown until the script starts the battle.
    game.step(3 * kBattleFrame);
    EXPECT_EQ(shownFrame(), 1) << "the clock waits for the script";
}

TEST_F(BattleLoading, OnlyTheFirstTroopBuiltCallsOutAtTheStart) {
    // Troop 1 is led by monster 101, whose sign 5 finds the entry with baseid 5 and so clip 51.
    // The others have clips as well, so their silence cannot come from a lack of data.
    game.write("config/BaseMonster.xml", R"(<root><sheet><m101 nGeneralSign="5"/><m102 nGeneralSign="6"/>
        <m103 nGeneralSign="7"/><m121 nGeneralSign="8"/></sheet></root>)");
    game.write("config/prelogue.xml", R"(<root><p baseid="5" start="51"/><p baseid="6" start="61"/>
        <p baseid="7" start="71"/><p baseid="8" start="81"/></root>)");
    const LogCapture log;
    load(skirmish());
    EXPECT_EQ(log.count("music/generals/51.mp3"), 1);
    for (const char* voice : {"61", "71", "81"}) EXPECT_EQ(log.count(std::string("generals/") + voice), 0) << voice;
}

TEST_F(BattleLoading, ABadMapEndsInEventZero) {
    game.write("replay.xml", skirmish().text());
    const std::string whole = mapFile(testMap());
    // One byte short, to see that a map torn at its very end is refused too.
    game.write("map/12.svrmap", whole.substr(0, whole.size() - 1));
    expectFailure("replay.xml", "map/12.svrmap");

    auto nameless = testMap();
    nameless.picturePath = "//";
    game.write("map/12.svrmap", mapFile(nameless));
    expectFailure("replay.xml", "map/12.svrmap");
}

TEST_F(BattleLoading, ABadPictureEndsInEventZero) {
    game.write("replay.xml", skirmish().text());
    // The second picture is a proper JPEG, so it fails by its size alone.
    const struct {
        std::string picture;
        std::string error;
    } cases[] = {{"no picture", "battle map 12: map/field.jpg is missing or no picture"},
                 {plainJpeg(64, kGround), "battle map 12: map/field.jpg has 64 x 64 pixels, not 2048 x 2048"}};
    for (const auto& [picture, error] : cases) {
        game.write("map/field.jpg", picture);
        expectFailure("replay.xml", error);
    }
}

TEST_F(BattleLoading, AWorkerThatCannotStartEndsInEventZero) {
    game.write("replay.xml", skirmish().text());
    pthread_attr_t usual;
    pthread_attr_t impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    // A thread started without attributes of its own takes the process's defaults. A stack of 2^62
    // bytes is more than can be mapped, so the start of such a thread fails.
    pthread_attr_setstacksize(&impossible, size_t{1} << 62);
    pthread_setattr_default_np(&impossible);

    LogCapture log;
    game.run("open('replay.xml')");
    game.step(5 * 60);
    // Put back before the checks, since the default holds for the whole process and later threads
    // need it.
    pthread_setattr_default_np(&usual);
    EXPECT_EQ(log.count(" Error Code -> "), 1);
    EXPECT_EQ(log.count("battle map 12: the picture worker could not start"), 1);
    EXPECT_EQ(log.count("pixels"), 0);
    EXPECT_EQ(heard("0, 1"), "0()");
}

TEST_F(BattleLoading, ABadReplayIsABattleWithoutTroopsOnMapZero) {
    game.write("torn.xml", skirmish().text().substr(0, 200));
    expectFailure("torn.xml", "map/0.svrmap");

    // With a map 0 in place, a replay that cannot be read still loads, without armies. Event 10
    // then comes about a second after the countdown, though the script starts nothing.
    game.write("map/0.svrmap", mapFile(testMap()));
    game.run("open('missing.xml')");
    awaitCountdown();
    EXPECT_EQ(heard("1, 6, 9, 16"), "6({}) 9() 1()");
    EXPECT_EQ(worldTimeScale(), 1);
    game.step(61);
    EXPECT_EQ(count(10), 1);
}

TEST_F(BattleLoading, ThePictureIsLoadedOnce) {
    LogCapture log;
    game.write("replay.xml", skirmish().text());
    // The first of three calls: before the map is read, while its picture loads, and after that.
    // Each is refused with its own reason and must leave the loading as it was.
    game.run("open('replay.xml'); layer:initBattleMap('early.jpg')");
    game.step(5);
    game.run("layer:initBattleMap('meanwhile.jpg')");
    awaitCountdown();
    game.run("layer:initBattleMap('field.jpg')");
    game.step(4 * 60);
    EXPECT_EQ(log.count("initBattleMap: "), 3);
    for (const char* reason : {"no map has been read", "a picture is on its way", "has its picture already"}) {
        EXPECT_EQ(log.count(reason), 1) << reason;
    }
    EXPECT_EQ(heard("0, 1"), "1()");
}

TEST_F(BattleLoading, EachDownloadHandlerCarriesTheLoadingOn) {
    game.write("replay.xml", skirmish().text());
    game.write("map/fetched.jpg", plainJpeg(kBattlePictureSide, kGround));
    auto nameless = testMap();
    nameless.picturePath = "";
    game.write("map/12.svrmap", mapFile(nameless));
    game.write("fetched.svrmap", mapFile(testMap()));
    const LogCapture log;

    // Each handler is called with 0 for a failure and then with 1 for a success, so a failed
    // download must leave the layer ready for a later one. A failed preview sends no event. The
    // second path loses its `.big`: event 15 names fetched.png for fetched.big.jpg.
    const struct {
        void (FightingLayer::*handler)(engine::Node*, const MapDownload&);
        std::string path;
        std::string onFailure;
        std::string onSuccess;
    } downloads[] = {
        {&FightingLayer::mapDataFromNet, "fetched.svrmap", "0()", "15(field.png) 1()"},
        {&FightingLayer::mapPicFromNet, "fetched.big.jpg", "0()", "15(fetched.png) 1()"},
        {&FightingLayer::preMapFromNet, "fetched.small.png", "", "15(fetched.small.png) 1()"},
    };
    for (const auto& download : downloads) {
        game.run("open('replay.xml')");
        game.step(4 * 60);
        ASSERT_EQ(heard("0, 1, 15"), "0()") << "the map among the resources names no picture";

        (layer()->*download.handler)(nullptr, {0, download.path});
        game.step(4 * 60);
        EXPECT_EQ(heard("0, 1, 15"), download.onFailure) << download.path;

        (layer()->*download.handler)(nullptr, {1, download.path});
        awaitCountdown();
        EXPECT_EQ(heard("0, 1, 15"), download.onSuccess);
        game.run("layer:removeFromParent()");
    }
}

TEST_F(BattleLoading, AStartBeforeTheCountdownWaitsForTheTroops) {
    Replay replay = skirmish();
    replay.addFrames(5);
    game.write("replay.xml", replay.text());
    // No troops exist yet when these calls come. The start has to be kept until they do, and the
    // frames must still count from 1000.
    game.run("open('replay.xml'); layer:setRunSpeed(8); layer:startUpdateFight(); layer:useSkill(1)");
    awaitCountdown();
    EXPECT_EQ(heard("5, 9"), "5(1000) 5(999)");
    game.step(2);
    // At speed 1 a battle frame takes 30 steps, so being past frame 1 this early shows that the
    // early calls were not lost.
    EXPECT_GT(shownFrame(), 1);
}

TEST_F(BattleLoading, ScriptsGetWhatTheBindingsPromise) {
    LogCapture log;
    EXPECT_TRUE(game.holds("FightingLayer:createFightingLayer(12, 300, nil, nil) == nil"));
    EXPECT_EQ(log.errors().size(), 1U);
    EXPECT_THAT(game.errorOf("FightingLayer:createFightingLayer(12, 300, nil, Layer:create())"),
                HasSubstr("error in function 'createFightingLayer'"));

    load(skirmish());
    EXPECT_EQ(game.text("tolua.type(layer.__PhalanxListener__)"), "PhalanxListener");
    // Counts the results, since a call that returns nothing differs from one that returns nil.
    EXPECT_TRUE(game.holds("select('#', layer:allFighting()) == 0"));
    EXPECT_TRUE(game.holds("layer:getPauseNode():getZOrder() == 9 and hud:getZOrder() == 5"));
    EXPECT_TRUE(game.holds("layer:getEffectBgNode():getParent():getZOrder() == 4"));
    EXPECT_TRUE(game.holds("hud.loadMapFaild_Func == 0 and hud.setPreviewMap_Func == 15"));
    EXPECT_TRUE(game.holds("FightingLuaMenuLayer.prepareReleaseSkill_Func == 20"));

    EXPECT_THAT(game.errorOf("hud:registerFightScriptHandler(nil, 14)"), HasSubstr("registerFightScriptHandler"));
    EXPECT_GT(game.number("hud:getFightScriptHandler(14)"), 0);
    // The id 2.7 is cut to 2. Once the handler is gone, selecting troop 3 goes unheard, so a
    // single event is left.
    game.run("heard(); layer:setFocusPhalanxId(2.7); hud:unregisterFightScriptHandler(14); layer:setFocusPhalanxId(3)");
    EXPECT_EQ(heard("14"), "14(2)");
    EXPECT_EQ(game.number("hud:getFightScriptHandler(14)"), 0);
}

}  // namespace
