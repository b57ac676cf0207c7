/*
 * Feeds battle records to FightingData and compares the frames, armies and effects that it hands
 * out. A record comes as a file, as a text or as one step of a live battle; for the first two,
 * each loadData() moves on by one frame, and the getters then tell of that frame. A reader keeps
 * its state from load to load, so tests that go through several records take a fresh one for each.
 */
#include <gmock/gmock.h>

#include "Records.h"
#include "battle/FightingData.h"
#include "support/Sandbox.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class RecordReader : public testing::Test {
protected:
    RecordReader() { sandbox.write("config/unitConfig.xml", kUnitTable); }

    const BattleFrame& load() {
        data.loadData();
        return data.getBattleFrame();
    }
    /// One digit per load: whether the battle is over after it.
    static std::string endings(const Replay& replay) {
        FightingData reader;
        reader.initReplay(replay.text());
        std::string digits;
        for (size_t i = 0; i < replay.frames.size(); ++i) {
            reader.loadData();
            digits += reader.isOver() ? '1' : '0';
        }
        return digits;
    }

    Sandbox sandbox;
    FightingData data;
};

auto isTeam(int id) {
    return Field(&BattleTeamInfo::teamID, id);
}

// Each attribute of an element has a number of its own, so that swapped fields show. The eighth
// field of a team comes from `lenght`; `length` with its 99 is passed over, like `odd`.
TEST_F(RecordReader, ReadsEveryAttribute) {
    sandbox.write("replay.xml", R"(<battle frameTime="500" map="7" odd="?"><battleInit>
        <battleInitUnit id="1" playerID="2" type="3" leader="4" nSkillID="5" nSkillLvl="6" nFormationID="7" nQuality="8"/>
        </battleInit><battleFrame frameIndex="1" nMyCommandPoint="3" nEnemyCommandPoint="4">
        <battleTeam teamID="1" target="2" kill="3" killID="4" maxtotal="5" total="6" pathID="7" lenght="8" skillID="9"
            SmallSkillID="10" btFactionID="11" btDirection="12" nActionState="13" nSkillDistance="14" Index="15" nX="16"
            nY="17" skillpoint="18" length="99"/>
        </battleFrame></battle>)");
    data.initData("replay.xml", {});
    EXPECT_EQ(data.m_MapId, 7);
    EXPECT_EQ(data.m_FrameTime, 0.5F);
    EXPECT_EQ(data.m_AllFrameNumber, 1000);

    const BattleFrame& frame = load();
    EXPECT_EQ(frame.nMyCommandPoint, 3);
    EXPECT_EQ(frame.nEnemyCommandPoint, 4);
    EXPECT_THAT(frame.teams,
                ElementsAre(BattleTeamInfo{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(data.getArmyInfo(1), (ArmyInfo{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(data.getArmyInfo(2), ArmyInfo{});
    EXPECT_EQ(data.getRangeSize(1), 14);
    EXPECT_EQ(data.getRangeSize(2), -1);
}

// Loads go by frameIndex from 1 on, not by the place in the text: frame 1 stands after a frame 2
// and is shown first, the two frames 2 are joined, and frame 0 is not shown. A `stop` element ends
// the list it stands in, so no team 9 is seen.
TEST_F(RecordReader, AReplayShowsFramesByTheirIndex) {
    data.initReplay(R"(<battle><battleInit><battleInitUnit id="1"/></battleInit>
        <battleFrame frameIndex="0"><battleTeam teamID="9"/></battleFrame>
        <battleFrame frameIndex="2"><battleTeam teamID="2"/><stop/><battleTeam teamID="9"/></battleFrame>
        <battleFrame frameIndex="1" szBuffData="1;"><battleTeam teamID="1"/></battleFrame>
        <battleFrame frameIndex="2"><battleTeam teamID="3"/></battleFrame>
        <stop/><battleFrame frameIndex="3"><battleTeam teamID="9"/></battleFrame></battle>)");

    EXPECT_THAT(load().teams, ElementsAre(isTeam(1)));
    EXPECT_THAT(load().teams, ElementsAre(isTeam(2), isTeam(3)));
    EXPECT_THAT(data.getSkillBuffFrame().buffs, IsEmpty());
    // Past the last frame the teams are empty, while the index stays at 2.
    EXPECT_THAT(load().teams, IsEmpty());
    EXPECT_EQ(data.getBattleFrame().frameIndex, 2);
    EXPECT_EQ(data.getArmiesInfo().size(), 1U);
}

TEST_F(RecordReader, ALiveStepReadsAllItsFramesAndEffects) {
    // A semicolon ends each effect, and underscores part its numbers. An empty effect still
    // counts, with default values; `x` reads as 0, `-7z` as -7, and a tenth number is dropped.
    data.readLiveStep(R"(<battleFrame frameIndex="4"><battleTeam teamID="1"/></battleFrame>
                         <battleFrame frameIndex="5"><battleTeam teamID="2"/></battleFrame>)",
                      "1_5_2_30;;2_x_-7z;1_2_3_4_5_6_7_8_9_10;");
    EXPECT_EQ(data.getBattleFrame().frameIndex, 5);
    EXPECT_THAT(data.getBattleFrame().teams, ElementsAre(isTeam(1), isTeam(2)));
    EXPECT_THAT(data.getSkillBuffFrame().buffs,
                ElementsAre(SkillBuffInfo{1, 5, 2, 30}, SkillBuffInfo{}, SkillBuffInfo{2, 0, -7},
                            SkillBuffInfo{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RecordReader, LongRecordsArriveWhole) {
    constexpr size_t kCount = 100'000;
    std::string effects;
    std::string teams;
    for (size_t i = 0; i < kCount; ++i) {
        effects += blow(1, 21, 1);
        teams += "<battleTeam/>";
    }
    data.initReplay("<battle><battleFrame frameIndex='1' szBuffData='" + effects + "'>" + teams +
                    "</battleFrame></battle>");
    EXPECT_EQ(load().teams.size(), kCount);
    EXPECT_EQ(data.getSkillBuffFrame().buffs.size(), kCount);
}

TEST_F(RecordReader, WhatIsNoRecordGivesEmptyFrames) {
    // Reading 100,000 levels by recursion could exhaust the stack. The map number 3 in these texts
    // shows whether anything was taken from a record that is torn, nested or under another root:
    // the id must stay 0.
    std::string nested;
    for (int i = 0; i < 100'000; ++i) nested += "<battle map='3'>";
    for (const std::string& text :
         {std::string(), std::string("<battle map='3'><battleInit"), nested,
          std::string("<war map='3'><battleFrame frameIndex='1'><battleTeam/></battleFrame></war>")}) {
        FightingData reader;
        reader.initReplay(text);
        reader.loadData();
        EXPECT_EQ(reader.m_MapId, 0);
        EXPECT_THAT(reader.getBattleFrame().teams, IsEmpty());
        EXPECT_FALSE(reader.isOver());
    }
}

TEST_F(RecordReader, AReplayEndsWithACityASideOrTheLastFrame) {
    // Gives three frames in which the troop stands, has a total of 0, and stands again. So `011`
    // is an ending that lasts, and `010` one that is taken back.
    const auto fallingOnce = [](int id) {
        Replay replay = skirmish();
        replay.addTeam(22, 0, 0, kCity);
        replay.addTeam(23, 0, 0, kGate);
        replay.addFrame();
        replay.team(id).total = 0;
        replay.addFrame();
        replay.team(id).total = 1;
        return endings(replay);
    };
    EXPECT_EQ(fallingOnce(22), "011") << "a city stays lost";
    EXPECT_EQ(fallingOnce(21), "010") << "a side is beaten only while none of its troops stands";
    EXPECT_EQ(fallingOnce(1), "000");
    EXPECT_EQ(fallingOnce(23), "000");

    Replay stalemate = skirmish();
    // With the skirmish's own frame this makes 1000, the length that a record without one gets, so
    // the first `1` is the digit at index 999.
    stalemate.addFrames(999);
    EXPECT_EQ(endings(stalemate).find('1'), 999U);
}

}  // namespace
