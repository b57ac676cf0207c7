/*
 * Builds small battle recordings in memory, one frame after another, and turns them into the XML
 * text of a replay. addTeam writes to two places: the army list, which goes once into the head of
 * the text, and the last frame. addFrame copies that frame on, so a change made through team()
 * lasts into the frames added later.
 */
#include "Records.h"

#include <algorithm>

#include "engine/base/Text.h"

using engine::format;

namespace support {

// Ids 1 to 20 fall to side 1, 21 and above to side 2. The reference points into the last frame's
// vector, so adding another team may leave it dangling.
BattleTeamInfo& Replay::addTeam(int id, int x, int y, UnitType type) {
    const int side = id <= 20 ? 1 : 2;
    armies.push_back({.id = id, .playerID = side, .type = type, .leader = 100 + id, .nSkillID = 7});
    return frames.back().teams.emplace_back(
        BattleTeamInfo{.teamID = id, .maxtotal = kStrength, .total = kStrength, .btFactionID = side, .nX = x, .nY = y});
}

void Replay::addFrames(int count) {
    for (; count > 0; --count) addFrame();
}

void Replay::addFrame(const std::string& effects) {
    frames.push_back(frames.back());
    frames.back().szBuffData = effects;
    // A skill belongs to one frame: unlike troops and positions it is not carried on.
    for (BattleTeamInfo& info : frames.back().teams) info.skillID = 0;
}

// The id must have been added before, as the search result is used unchecked.
BattleTeamInfo& Replay::team(int id) {
    return *std::ranges::find(frames.back().teams, id, &BattleTeamInfo::teamID);
}

std::string Replay::text() const {
    std::string xml = format("<battle frameTime='1000' map='%d'><battleInit>", kMapId);
    for (const ArmyInfo& army : armies) {
        xml += format("<battleInitUnit id='%d' playerID='%d' type='%d' leader='%d' nSkillID='%d'/>", army.id,
                      army.playerID, army.type, army.leader, army.nSkillID);
    }
    xml += "</battleInit>";
    int index = 0;
    for (const BattleFrame& frame : frames) {
        xml += format("<battleFrame frameIndex='%d' szBuffData='%s'>", ++index, frame.szBuffData.c_str());
        for (const BattleTeamInfo& t : frame.teams) {
            xml += format(
                "<battleTeam teamID='%d' target='%d' total='%d' maxtotal='%d' Index='%d' skillID='%d' btFactionID='%d' "
                "nX='%d' nY='%d' skillpoint='%d' lenght='%d'/>",
                t.teamID, t.target, t.total, t.maxtotal, t.Index, t.skillID, t.btFactionID, t.nX, t.nY, t.skillpoint,
                t.length);
        }
        xml += "</battleFrame>";
    }
    return xml + "</battle>";
}

Replay skirmish() {
    Replay replay;
    replay.addTeam(1, 2200, 2200);
    replay.addTeam(2, 2000, 2400);
    replay.addTeam(3, 2400, 2000);
    replay.addTeam(21, 1900, 1900);
    return replay;
}

std::string blow(int caster, int target, int damage) {
    // The damage is written as a negative change: blow(21, 2, 10) gives "1_2_2_-10_0_21_0_0_0;".
    return format("1_%d_2_%d_0_%d_0_0_0;", target, -damage, caster);
}

}  // namespace support
