#include "fight/record/RecordText.h"

#include <ostream>
#include <string_view>

#include "fight/base/TextLine.h"
#include "fight/record/CFightLog.h"

namespace {

constexpr int32_t kFrameTime = 1000;

/// The record counts sides from 1.
int32_t factionOf(uint8_t side) {
    return side + 1;
}

template <class Ending>
auto unitLine(const stFightDataInit& unit, const Ending& ending) {
    return TextLine("<battleInitUnit id=\"", unit.btGeneralID, "\" playerID=\"", factionOf(unit.btSide), "\" type=\"",
                    unit.btArmsType, "\" leader=\"", unit.nMonsterID, "\" nSkillID=\"", unit.nSkillID,
                    "\" nSkillLvl=\"", unit.btSkillLevel, "\" nFormationID=\"", unit.btFormationID, "\" nQuality=\"",
                    unit.btQuality, ending);
}

template <class Ending>
auto frameLine(const stFightDataMsg& frame, const Ending& ending) {
    return TextLine("<battleFrame frameIndex=\"", frame.nFrameIndex, ending);
}

template <class Ending>
auto teamLine(const stGeneralFightDataInfo& team, const Ending& ending) {
    // The server writes two blanks before "Index".
    return TextLine("<battleTeam teamID=\"", team.btGeneralID, "\" target=\"", team.btTargetID, "\" kill=\"", team.kill,
                    "\" total=\"", team.total, "\" maxtotal=\"", team.maxtotal, "\" killID=\"", team.killID,
                    "\"  Index=\"", team.Index, "\" skillID=\"", team.skillID, "\" SmallSkillID=\"", team.SmallSkillID,
                    "\" btFactionID=\"", factionOf(team.btSide), "\" nActionState=\"", team.nActionState,
                    "\" nSkillDistance=\"", team.nSkillDistance, "\" nX=\"", team.nX, "\" nY=\"", team.nY,
                    "\" skillpoint=\"", team.skillpoint, ending);
}

/// The record as the scene reads it during a battle.
struct LiveForm {
    CFightLog& log;

    void write(std::string_view line) const { log.FightDataInput(line); }
    void write(const stFightDataInit& unit) const { write(unitLine(unit, "\"/>\n")); }
    void write(const stFightDataMsg& frame) const { write(frameLine(frame, "\">\n")); }
    void write(const stGeneralFightDataInfo& team) const { write(teamLine(team, "\"/>\n")); }
};

/// The record as a replay file, which also holds the skill effects and what each unit decided.
struct FileForm {
    std::ostream& file;

    void write(std::string_view text) const { file << text; }
    void write(const stFightDataInit& unit) const { write(unitLine(unit, "\" />\n")); }

    void write(const stFightDataMsg& frame) const {
        write(frameLine(frame, "\" szBuffData=\""));
        file << frame.szBuffData << "\">\n";
    }

    void write(const stGeneralFightDataInfo& team) const {
        write(teamLine(team, "\" szDebugName=\""));
        file << team.szDebugName << "\" />\n";
    }
};

template <class Form>
void writeFrames(const stOutFightDataToGS& record, const Form& form) {
    for (const stFightDataMsg& frame : record.listFrame) {
        form.write(frame);
        for (const stGeneralFightDataInfo& team : frame.listTeam) form.write(team);
        form.write("</battleFrame>\n");
    }
}

template <class Form>
void writeDocument(const stOutFightDataToGS& record, int32_t mapID, const Form& form) {
    form.write(TextLine("<battle frameTime=\"", kFrameTime, "\" map=\"", mapID, "\">\n"));
    form.write("<battleInit>\n");
    for (const stFightDataInit& unit : record.listInitUnit) form.write(unit);
    form.write("</battleInit>\n");
    writeFrames(record, form);
    form.write("</battle>\n");
}

}  // namespace

void writeLiveRecord(const stOutFightDataToGS& record, int32_t mapID, bool wholeDocument, CFightLog& log) {
    if (wholeDocument) {
        writeDocument(record, mapID, LiveForm{log});
    } else {
        writeFrames(record, LiveForm{log});
    }
}

void writeRecordFile(const stOutFightDataToGS& record, int32_t mapID, std::ostream& file) {
    writeDocument(record, mapID, FileForm{file});
}
