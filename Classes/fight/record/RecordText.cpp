/*
 * Writes battle records as tagged text in two forms, the live channel and the replay file. Both
 * share the writers of the unit, frame and team lines, which hand the parts of a line to the form
 * and take its ending from the caller, for the endings are where the forms differ. A live frame is
 * written in steps, `open`, then `writeTeam` for each unit, then `close`, and the later steps use
 * the log and the flag that `open` stored. The file form writes a whole record in one call.
 */
#include "fight/record/RecordText.h"

#include <ostream>
#include <string_view>

#include "fight/base/TextLine.h"
#include "fight/record/CFightLog.h"

namespace {

constexpr int32_t kFrameTime = 1000;

/// The record counts sides from 1.
int32_t factionOf(uint8_t side) {
    // The sum is an int, so side 0 gives 1 and side 255 gives 256 instead of wrapping round to 0.
    return side + 1;
}

// Each line goes to a form as its parts, so that the live form writes it in place.

template <class Form, class Ending>
void writeUnitLine(const Form& form, const stFightDataInit& unit, const Ending& ending) {
    // The parts stop inside the value of the last attribute, so each ending has to begin with the
    // quote that closes it. The same holds for the frame and team lines below.
    form.line("<battleInitUnit id=\"", unit.btGeneralID, "\" playerID=\"", factionOf(unit.btSide), "\" type=\"",
              unit.btArmsType, "\" leader=\"", unit.nMonsterID, "\" nSkillID=\"", unit.nSkillID, "\" nSkillLvl=\"",
              unit.btSkillLevel, "\" nFormationID=\"", unit.btFormationID, "\" nQuality=\"", unit.btQuality, ending);
}

template <class Form, class Ending>
void writeFrameLine(const Form& form, const stFightDataMsg& frame, const Ending& ending) {
    form.line("<battleFrame frameIndex=\"", frame.nFrameIndex, ending);
}

template <class Form, class Ending>
void writeTeamLine(const Form& form, const stTeamFrameData& team, const Ending& ending) {
    // The server writes two blanks before "Index".
    form.line("<battleTeam teamID=\"", team.btGeneralID, "\" target=\"", team.btTargetID, "\" kill=\"", team.kill,
              "\" total=\"", team.total, "\" maxtotal=\"", team.maxtotal, "\" killID=\"", team.killID, "\"  Index=\"",
              team.Index, "\" skillID=\"", team.skillID, "\" SmallSkillID=\"", team.SmallSkillID, "\" btFactionID=\"",
              factionOf(team.btSide), "\" nActionState=\"", team.nActionState, "\" nSkillDistance=\"",
              team.nSkillDistance, "\" nX=\"", team.nX, "\" nY=\"", team.nY, "\" skillpoint=\"", team.skillpoint,
              ending);
}

/// The record as the scene reads it during a battle: each line is one piece of the channel.
struct LiveForm {
    CFightLog& log;

    template <class... Parts>
    void line(const Parts&... parts) const {
        log.writePiece(parts...);
    }
    void write(std::string_view line) const { log.FightDataInput(line); }
    void write(const stFightDataInit& unit) const { writeUnitLine(*this, unit, "\"/>\n"); }
    void write(const stFightDataMsg& frame) const { writeFrameLine(*this, frame, "\">\n"); }
};

/// The record as a replay file, which also holds the skill effects and what each unit decided.
struct FileForm {
    std::ostream& file;

    template <class... Parts>
    void line(const Parts&... parts) const {
        // The temporary TextLine lives until the whole statement ends, so the view of it that
        // `write` receives stays valid during the call.
        write(TextLine(parts...));
    }
    void write(std::string_view text) const { file << text; }
    void write(const stFightDataInit& unit) const { writeUnitLine(*this, unit, "\" />\n"); }

    void write(const stFightDataMsg& frame) const {
        // This ending leaves the tag open with a further attribute begun; the next statement
        // writes its value and closes the tag.
        writeFrameLine(*this, frame, "\" szBuffData=\"");
        file << frame.szBuffData << "\">\n";
    }

    void write(const stGeneralFightDataInfo& team) const {
        // The record is passed as its base, which has no name field, so the name is added after
        // the shared part.
        writeTeamLine(*this, team, "\" szDebugName=\"");
        // The cast is needed: the stream operator for string views is a template, and it does not
        // consider NodeName's own conversion.
        file << std::string_view(team.szDebugName) << "\" />\n";
    }
};

constexpr std::string_view kFrameEnd = "</battleFrame>\n";
constexpr std::string_view kDocumentEnd = "</battle>\n";

/// The opening of the document, up to its first frame.
template <class Form>
void writeHead(const stOutFightDataToGS& record, int32_t mapID, const Form& form) {
    form.line("<battle frameTime=\"", kFrameTime, "\" map=\"", mapID, "\">\n");
    form.write("<battleInit>\n");
    // With no units the battleInit element is still written, just empty.
    for (const stFightDataInit& unit : record.listInitUnit) form.write(unit);
    form.write("</battleInit>\n");
}

}  // namespace

void LiveRecordText::open(const stOutFightDataToGS& record, int32_t mapID, bool wholeDocument,
                          const stFightDataMsg& frame, CFightLog& log) {
    // Only the address is kept, so the log must outlive the frame, up to the call of `close`.
    log_ = &log;
    wholeDocument_ = wholeDocument;
    const LiveForm form{log};
    // Without the whole document, `record` and `mapID` are not used at all.
    if (wholeDocument) writeHead(record, mapID, form);
    form.write(frame);
}

void LiveRecordText::writeTeam(const stTeamFrameData& team) const {
    // log_ is null until `open` has run, so a frame must be opened before the first unit is
    // written.
    writeTeamLine(LiveForm{*log_}, team, "\"/>\n");
}

void LiveRecordText::close() const {
    const LiveForm form{*log_};
    form.write(kFrameEnd);
    // The flag from `open` decides, so the closing tag appears exactly when the head was written.
    if (wholeDocument_) form.write(kDocumentEnd);
}

void writeRecordFile(const stOutFightDataToGS& record, int32_t mapID, std::ostream& file) {
    const FileForm form{file};
    writeHead(record, mapID, form);
    for (const stFightDataMsg& frame : record.listFrame) {
        form.write(frame);
        // The team lines stand between the opening and the end of their own frame; a frame without
        // teams still gets both.
        for (const stGeneralFightDataInfo& team : frame.listTeam) form.write(team);
        form.write(kFrameEnd);
    }
    form.write(kDocumentEnd);
}
