/*
 * Checks a skill from the cast to its effect, with and without a presenter written in Lua. A cast
 * hands the presenter the skill's row, an action node, the caster and the targets; the script then
 * calls start and finish on the action, and the hits reach the troops. The tests keep these values
 * in Lua globals, so that later code can act on them, and compare the reports collected by the
 * layer. Several tests remove the layer or the action in between to check lifetimes.
 */
#include "Battlefield.h"
#include "LuaCustom/bindings/CustomModule.h"
#include "engine/script/ScriptHost.h"
#include "support/BattleTables.h"

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

class SkillTest : public Battlefield {
protected:
    // The bindings must be in the script state before a test runs code that uses them.
    SkillTest() { tolua_Custom_open(engine::ScriptHost::getInstance()->state()); }
    // The presenter is the process's: without it the next test's skills take effect at once.
    ~SkillTest() override { SkillBaseAction::registerLoadSkillScriptHandler(0); }

    void run(const std::string& code) {
        // A script that raises an error fails the test, and the captured log tells why.
        EXPECT_TRUE(engine::ScriptHost::getInstance()->runString(code)) << testing::PrintToString(log.errors());
    }
    /// The values of the latest cast become the globals `skill`, `action`, `caster` and `targets`.
    void present(const std::string& body = "") {
        // `body` runs within the handler, after the globals are set, and so still during the cast.
        run("SkillBaseAction:registerLoadSkillScriptHandler(function(...) skill, action, caster, targets = ... " +
            body + " end)");
    }
    void cast(int skillId = 30) {
        // There is one hit more than there are targets; the reports show that the third, of -30,
        // reaches nobody.
        caster->setSkillID(skillId, {first, second}, std::vector{hit(-10), hit(-20), hit(-30)}, true);
    }

    Phalanx* caster = addTroop(1, kInfantry, {100, 100});
    Phalanx* first = addTroop(21, kInfantry, {400, 100});
    Phalanx* second = addTroop(22, kInfantry, {400, 300});
};

TEST_F(SkillTest, TakesEffectAtOnceWithoutAnIdOrAPresenter) {
    cast(0);
    // Skill 0 lands its hits without a start or finish. The exchange empties the list, so the next
    // check sees only the second cast, which goes on from 990 and 980.
    EXPECT_THAT(std::exchange(layer->heard, {}), ElementsAre("blood 21 990", "blood 22 980"));
    cast();
    EXPECT_THAT(layer->heard, ElementsAre("start 1 1", "blood 21 980", "blood 22 960", "finish 1 1"));
    EXPECT_THAT(layer->above->getChildren(), IsEmpty());
    // Leader 7 has the sign 5 in BaseMonster.xml, and the row for 5 in prelogue.xml names 52 for a
    // skill.
    EXPECT_EQ(log.count("music/generals/52.mp3"), 1);
}

TEST_F(SkillTest, WaitsForTheScriptAndHearsEachCallOnce) {
    present();
    const size_t groundEffects = layer->below->getChildren().size();
    cast();
    // Ten frames pass without a report, because only the script can start the skill.
    step(10);
    EXPECT_THAT(layer->heard, IsEmpty());
    // The node below the troops is there from the cast on, before the script starts anything.
    EXPECT_THAT(layer->below->getChildren(), SizeIs(groundEffects + 1));
    // The script retains the action because it calls it again after the finish, which takes it out
    // of the layer. The release at the end balances this.
    run(R"(
        assert(skill.nSkillID == 30 and skill.szSkillName == "Fire" and skill.nSkillRadius == 300 and not skill.nturn)
        assert(skill.firstEffectNumInfo.TypeNum == 2 and skill.thirdEffectNumInfo.speed == 8)
        assert(caster:getTag() == 1 and #targets == 2 and targets[2]:getTag() == 22)
        assert(action:getBottomActionNode() and SkillBaseAction.SkillEffectTypeEnum_selfDir == 5)
        action:retain()
        action:skillActionStart()
        action:skillActionStart())");
    step(1);
    // All ten members show action 2 once the skill has started.
    EXPECT_THAT(showing(layer->ground, "b12_0_02"), SizeIs(10));
    run("action:skillActionFinish() action:skillActionFinish() action:skillActionStart()");
    // The doubled calls and the late start add no lines.
    EXPECT_THAT(layer->heard, ElementsAre("start 1 1", "blood 21 990", "blood 22 980", "finish 1 1"));
    EXPECT_THAT(layer->above->getChildren(), IsEmpty());
    EXPECT_THAT(layer->below->getChildren(), SizeIs(groundEffects));
    run("action:release()");
}

TEST_F(SkillTest, HandsTheScriptTheWholeRowItsEffectsAndTheTargetsThatStand) {
    // The effects are named in the order 41, 40, and 99 has no row, so the third one must come out
    // with default values.
    sandbox.write("config/skill.xml", R"(<root><sheet><s31 szSkillName="Ice" nSkillType="2" nSkillTarget="3"
        nSkillFirstID="41" nSkillSecondID="40" nSkillThirdID="99" nSkillEffectType="4" nReducePoint="5"
        nSkillRadius="6" nIconId="7" nPassiveProbability="8" nPassiveCondition="9" nSpecialID="10" nUsePoint="11"
        szBuffID="1_2" szDescribe="Cold" nturn="12"/></sheet></root>)");
    support::reloadBattleTables();
    present();
    caster->setSkillID(31, {}, {}, false);
    // Lua's `pairs` has no fixed order, so the names are sorted. The three effect tables are
    // listed on their own and then removed, because a table would print as an address.
    run(R"(
        local function keys(t)
            local names = {}
            for name, value in pairs(t) do names[#names + 1] = name .. '=' .. tostring(value) end
            table.sort(names)
            return table.concat(names, ' ')
        end
        shown = {keys(skill.firstEffectNumInfo), keys(skill.secondEffectNumInfo), keys(skill.thirdEffectNumInfo)}
        skill.firstEffectNumInfo, skill.secondEffectNumInfo, skill.thirdEffectNumInfo = nil, nil, nil
        shown[4] = keys(skill)
        shown[5] = type(targets) .. ' ' .. #targets
        shown = table.concat(shown, '\n'))");
    // The row's `nturn` and `nSkillEffectType` are absent from what the script gets; the log
    // checked below does name them.
    const std::string expected =
        "ID=41 TypeNum=1 action=0 ahead=0 nSkillEffectType=0 nturn=0 speed=8 voice=0\n"
        "ID=40 TypeNum=2 action=1 ahead=0 nSkillEffectType=0 nturn=0 speed=8 voice=0\n"
        "ID=0 TypeNum=0 action=0 ahead=0 nSkillEffectType=0 nturn=0 speed=8 voice=0\n"
        "nIconId=7 nPassiveCondition=9 nPassiveProbability=8 nReducePoint=5 nSkillID=31 nSkillRadius=6 "
        "nSkillTarget=3 nSkillType=2 nSpecialID=10 nUsePoint=11 szBuffID=1_2 szDescribe=Cold szSkillName=Ice\n"
        "table 0";
    // The long brackets take the line breaks and quotes of the text as they are.
    run("assert(shown == [==[" + expected + "]==], shown)");

    const std::vector<std::string> lines = log.lines();
    const auto row = std::ranges::find(lines, "nSkillID: 31");
    ASSERT_NE(row, lines.end());
    // The minimum keeps the range within the log if fewer than seven lines follow.
    EXPECT_THAT(std::vector(row, row + std::min<std::ptrdiff_t>(7, lines.end() - row)),
                ElementsAre("nSkillID: 31", "nSkillTarget: 3", "nSkillFirstID: 41", "nSkillSecondID: 40",
                            "nSkillThirdID: 99", "nSkillEffectType: 4", "nturn: 12"));

    // The list ends at the first target that is gone.
    caster->setSkillID(30, {first, nullptr, second}, std::vector{hit(-10), hit(-20), hit(-30)}, false);
    run("assert(#targets == 1 and targets[1]:getTag() == 21)");
}

TEST_F(SkillTest, DoesNothingAndHoldsNothingOnceTheLayerIsGone) {
    const engine::WeakRef<Phalanx> troop = caster;
    // The script moves the action from the layer to the caster and retains it. Neither may keep
    // the troop alive when the layer goes.
    present("action:retain() action:removeFromParent() caster:addChild(action)");
    cast();
    step(1);
    layer->removeFromParent();
    EXPECT_FALSE(troop);
    // The retained action still answers, but has no bottom node any more.
    run("action:skillActionStart() action:skillActionFinish() assert(not action:getBottomActionNode()) "
        "action:release()");
}

TEST_F(SkillTest, RefusesCallsOnAnActionThatHasDied) {
    // The last argument of `find` turns patterns off, so the message is compared literally.
    const std::string lateCalls = R"(
        assert(tolua.isnull(action))
        for _, name in ipairs{'skillActionStart', 'skillActionFinish', 'getBottomActionNode'} do
            local ok, error = pcall(action[name], action)
            assert(not ok and error:find("invalid 'self' in function '" .. name .. "'", 1, true), error)
        end)";
    present();
    cast();
    run("action:skillActionFinish()");
    // A frame passes so that the finished action is really destroyed before it is called.
    step(1);
    run(lateCalls);
    // A finish without a start still lands the hits and reports the end, but no "start" appears.
    EXPECT_THAT(layer->heard, ElementsAre("blood 21 990", "blood 22 980", "finish 1 1"));

    // The second time the action dies with its layer instead of by its finish.
    cast();
    layer->removeFromParent();
    step(1);
    run(lateCalls);
    run(R"(assert(select(2, pcall(action.skillActionFinish, nil)):find("invalid 'self'")))");
}

TEST_F(SkillTest, SurvivesAPresenterThatRemovesTheLayer) {
    present(
        "caster:getParent():getParent():removeFromParent() action:skillActionStart() action:skillActionFinish() done = "
        "true");
    cast();
    step(1);
    EXPECT_FALSE(layer);
    // The flag is set last, so it proves that the handler ran to its end.
    run("assert(done)");
}

TEST_F(SkillTest, AScriptCanSlideATextureRectangle) {
    present(R"(
        local sprite = Sprite:create("common/blank.png")
        action:addChild(sprite)
        sprite:runAction(TextureRectAction:create(1, Rect(4, 0, 2, 8)))
        action:runAction(TextureRectAction:create(1, Rect(4, 0, 2, 8))))");
    cast();
    step(30);
    const engine::Rect rect = showing(layer->above, kBlankPicture).at(0)->getTextureRect();
    // Half of the way from (0, 0, 8, 8) to (4, 0, 2, 8) gives x = 2 and a width of 5.
    EXPECT_THAT((engine::Point{rect.x, rect.width}), IsAt(2, 5));
    EXPECT_EQ(log.count("Classes/anim/TextureRectAction.cpp function:onStart line:37"), 1);
    EXPECT_EQ(log.count("line:75"), 30);
}

}  // namespace
