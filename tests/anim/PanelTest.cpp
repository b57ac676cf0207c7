/*
 * Checks the panel that accompanies a troop: its bars, rising numbers, stacked texts and the line
 * to its troop. Each test adds a troop, takes its panel and calls it directly, then steps the
 * scene and looks at the nodes. Expected values follow from 60 frames a second. Pictures are
 * written before the panel is made or asked to show them, and with chosen sizes where widths are
 * measured.
 */
#include <climits>

#include "Battlefield.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelAtlas.h"

using testing::ElementsAre, testing::SizeIs;

namespace {

class PanelTest : public Battlefield {
protected:
    PhalanxInfo* addPanel(int teamId, Unit unit) { return addTroop(teamId, unit, {100, 100})->getPhalanxInfo(); }
};

TEST_F(PanelTest, ABarRunsToItsValueAndFadesWhenNothingHappens) {
    writePicture("fightUI/zdaInfoHp_1.png", 60, 6);
    PhalanxInfo* panel = addPanel(1, kInfantry);
    const HpBox* box = childrenOf<HpBox>(panel).at(0);
    const engine::Sprite* bar = showing(box, "fightUI/zdaInfoHp_1.png").at(0);

    panel->setBlood(1000, 400);
    step(30);
    // Half of the way from 1000 to 400 is 700, and 60 pixels * 0.7 = 42.
    EXPECT_NEAR(bar->getTextureRect().width, 42, 2) << "each step is rounded down to a whole unit";
    step(260);
    // The run is over: 60 * 400 / 1000 = 24 pixels.
    EXPECT_FLOAT_EQ(bar->getTextureRect().width, 24);
    EXPECT_EQ(bar->getDisplayedOpacity(), 255);
    // The same value again is no change and must not delay the fade, which is over 60 frames
    // later.
    panel->setBlood(1000, 400);
    step(60);
    EXPECT_EQ(bar->getDisplayedOpacity(), 0);

    panel->setBlood(0, 399);
    step(1);
    EXPECT_EQ(bar->getTextureRect().width, 60) << "without a maximum the bar is full";
    EXPECT_EQ(bar->getDisplayedOpacity(), 255);
}

TEST_F(PanelTest, ABarTakesAWholeSecondForAChangeThatFillsWholeSteps) {
    PhalanxInfo* panel = addPanel(1, kInfantry);
    const HpBox* box = childrenOf<HpBox>(panel).at(0);
    std::vector<int> shown;
    // Down and up again by 600, which is 10 units in each of 60 frames.
    for (const int value : {400, 1000}) {
        panel->setBlood(kFullBlood, value);
        shown.clear();
        // Stops early once the value is shown, so 60 entries mean that it did not arrive before
        // the last frame. The second round can only start with 410 if the first one reached 400.
        for (int frame = 0; frame < 60 && box->getShownNum() != value; ++frame) {
            step(1);
            shown.push_back(box->getShownNum());
        }
        EXPECT_THAT(shown, SizeIs(60)) << "to " << value;
        EXPECT_EQ(shown.at(0), value == 400 ? 990 : 410) << "a frame's step of exactly 10 is not cut to 11";
    }
}

TEST_F(PanelTest, ABarAtZeroShowsAgainAtEveryFurtherLoss) {
    PhalanxInfo* player = addPanel(1, kInfantry);  // No defeat effect, so the panel stays.
    PhalanxInfo* enemy = addPanel(21, kInfantry);
    const HpBox* blood = childrenOf<HpBox>(player).at(0);
    // The enemy's panel has two bars, and the second one shows the energy.
    const HpBox* energy = childrenOf<HpBox>(enemy).at(1);
    for (const int first : {0, -5}) {
        player->setBlood(kFullBlood, first);
        enemy->setEnergy(kFullBlood, first);
        // Long enough for the bar to run down, wait and fade out.
        step(6 * kFramesPerSecond);
        ASSERT_EQ(blood->getOpacity(), 0);
        ASSERT_EQ(energy->getOpacity(), 0);

        // The number shown is 0 before and after, so the bar has to compare the values it was
        // given to notice the loss.
        player->setBlood(kFullBlood, -9);
        enemy->setEnergy(kFullBlood, -9);
        step(1);
        EXPECT_EQ(int{blood->getOpacity()}, 255) << "after " << first;
        EXPECT_EQ(int{energy->getOpacity()}, 255) << "after " << first;
        EXPECT_EQ(blood->getShownNum(), 0);
    }
}

TEST_F(PanelTest, ABarRunsAtThePaceOfTheValueItWasGiven) {
    HpBox* box = HpBox::create(nullptr, nullptr, nullptr);
    scene->addChild(box);
    box->setNum(100, kFullBlood, false);
    box->setNum(-900, kFullBlood, true);
    step(1);
    // From 100 to -900 is 1000 units in 60 frames, or 16.67 a frame: 100 - 16.67 is shown as 83.
    EXPECT_EQ(box->getShownNum(), 83) << "a thousand units a second, not a hundred";
    step(5);
    // Six frames cover 100 units, and the number shown stops at 0 although the value is negative.
    EXPECT_EQ(box->getShownNum(), 0);
}

TEST_F(PanelTest, HasTheBarsOfItsKindAndSide) {
    // Adds a new troop at each call and gives the heights of its bars in the order of the
    // children.
    const auto barHeights = [&](int teamId, Unit unit) {
        std::vector<float> heights;
        for (const HpBox* box : childrenOf<HpBox>(addPanel(teamId, unit))) heights.push_back(box->getPosition().y);
        return heights;
    };
    // The player's field troop has one bar, the enemy's has two, and the tower below has one at
    // its centre.
    EXPECT_THAT(barHeights(1, kInfantry), ElementsAre(40));
    EXPECT_THAT(barHeights(21, kInfantry), ElementsAre(55, 40));

    writePicture("fightUI/zdaBuildHp_s_1.png");
    EXPECT_THAT(barHeights(22, kTower), ElementsAre(0));
    layer->roster->findTroop(22)->setFactionID(1);
    EXPECT_THAT(showing(layer->panels, "fightUI/zdaBuildHp_s_1.png").at(0)->getPosition(), IsAt(-52.5, 0));
}

TEST_F(PanelTest, OfAFieldTroopGoesAfterTheDefeatEffect) {
    writeEffect("2_104");
    PhalanxInfo* withoutEffect = addPanel(1, kInfantry);
    PhalanxInfo* defeated = addPanel(21, kInfantry);
    PhalanxInfo* building = addPanel(22, kTower);
    for (PhalanxInfo* panel : {withoutEffect, defeated, building}) panel->setBlood(1000, -5);
    // Leaves time for the bar's second and the effect's 0.2 s, which are 72 frames together.
    step(80);
    EXPECT_THAT(layer->roster->phalanxInfoManager, ElementsAre(withoutEffect, building));
    EXPECT_EQ(defeated->getParent(), nullptr);
}

TEST_F(PanelTest, NumbersThatArriveTogetherRiseOneAfterTheOther) {
    writePicture("common/num_31w_45h_r.png", 310, 45);
    writePicture("common/num_31w_45h_g.png", 310, 45);
    writePicture("fightlayer/Info/ssz116.png");
    PhalanxInfo* panel = addPanel(1, kInfantry);
    // Counted before any number is added, to show at the end that the numbers have left no node
    // behind.
    const size_t fixtures = panel->getChildren().size();
    // The amount is shown without its sign, and 2147483648 does not fit into an int, so negating
    // the int would overflow.
    panel->addEffectNumber(hit(INT_MIN));
    panel->addEffectNumber({.buffType = ChangedAttribute::kAttackRange});
    panel->addEffectNumber({.buffType = ChangedAttribute::kMaxTroops});
    panel->addEffectNumber(hit(7));
    panel->addEffectNumber({.buffType = ChangedAttribute::kAttack, .buffNum = -1});

    const auto labels = childrenOf<engine::LabelAtlas>(panel);
    // Only the two changes of troops become labels; the attack shows a picture instead.
    ASSERT_THAT(labels, SizeIs(2));
    EXPECT_EQ(labels[0]->getString(), "2147483648");
    EXPECT_EQ(labels[1]->getTexture(), engine::TextureCache::getInstance()->addImage("common/num_31w_45h_g.png"));
    step(30);
    EXPECT_THAT(labels[0]->getPosition(), IsAt(0, 60));
    // Turns are 18 frames apart. The second label is hidden at frame 35 and visible at 40, which
    // fits a start at 36, two turns after the first: one of the entries without a label also uses
    // a turn.
    step(5);
    EXPECT_EQ(labels[1]->getOpacity(), 0);
    step(5);
    EXPECT_GT(labels[1]->getOpacity(), 0);
    EXPECT_EQ(showing(panel, "fightlayer/Info/ssz116.png").at(0)->getOpacity(), 0);
    step(80);
    EXPECT_THAT(panel->getChildren(), SizeIs(fixtures));
}

TEST_F(PanelTest, AFloodOfNumbersKeepsItsTurnsWithFewNodes) {
    writePicture("common/num_31w_45h_g.png", 310, 45);
    PhalanxInfo* panel = addPanel(1, kInfantry);
    for (int number = 0; number < 1000; ++number) panel->addEffectNumber(hit(number));

    // Number 100 starts after 100 turns of 18 frames, at frame 1800.
    step(100 * 18 + 30);  // Number 100 is half a second into its rise.
    const auto labels = childrenOf<engine::LabelAtlas>(panel);
    // Labels exist only around their turn, not for the whole queue. Number 99, 18 frames ahead, is
    // still there and comes first.
    ASSERT_THAT(labels, SizeIs(testing::AllOf(testing::Gt(2), testing::Lt(10))));
    EXPECT_EQ(labels[1]->getString(), "100");
    EXPECT_THAT(labels[1]->getPosition(), IsAt(0, 60));
}

TEST_F(PanelTest, TextsStackUpAndGoOldestFirst) {
    writePicture("effect/1_5.png");
    PhalanxInfo* panel = addPanel(1, kInfantry);
    panel->addTextAnim(5);
    step(30);
    // There is no picture for 6, and it leaves no gap in the stack: the texts stand 20 apart.
    for (const int id : {6, 5, 5}) panel->addTextAnim(id);
    const auto heights = [&] {
        std::vector<float> found;
        for (const auto* text : showing(panel, "effect/1_5.png")) found.push_back(text->getPosition().y);
        return found;
    };
    EXPECT_THAT(heights(), ElementsAre(30, 50, 70));
    step(65);
    // The first text has gone after 95 frames, and the others keep their heights instead of moving
    // down.
    EXPECT_THAT(heights(), ElementsAre(50, 70));
}

TEST_F(PanelTest, GlidesToItsPlaceAndPointsAtItsTroop) {
    PhalanxInfo* panel = addPanel(1, kInfantry);
    const auto* line = childrenOf<engine::ColorLayer>(panel).at(0);
    // Starts from the same place each time, 200 below the goal, so that the results can be
    // compared.
    const auto glide = [&] {
        panel->setPosition({100, 100});
        panel->adjustPost(0, {100, 300}, {140, 90}, true);
        return panel->getPosition();
    };
    EXPECT_FALSE(line->isVisible());
    // A tenth of the 200 units in one call; in a fight it is a hundredth, which gives 102.
    EXPECT_THAT(glide(), IsAt(100, 120));
    EXPECT_TRUE(line->isVisible());
    EXPECT_THAT(line->convertToWorldSpace({line->getContentSize().width, 1}), IsAt(140, 90));

    panel->setEnemyID(21);
    // The second round comes 31 frames after the fight and is still calm. After 62 frames the calm
    // is over, so repeating the enemy id 0 did not start the second anew.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT(glide(), IsAt(100, 102)) << "calmer in a fight, and for a second after it";
        panel->setEnemyID(0);
        step(31);
    }
    EXPECT_THAT(glide(), IsAt(100, 120));
    panel->setTimeScale(1000);
    // A huge time scale takes the panel to its goal but not past it.
    EXPECT_THAT(glide(), IsAt(100, 300));
}

}  // namespace
