#pragma once

#include <cstdint>
#include <iosfwd>

#include "fight/record/FightRecord.h"

class CFightLog;

/// A live step's text, one piece per line. It is written while the step records its units rather than from records
/// kept of them: a step writes a line for every unit, and only the replay file needs a record of each, so the live
/// step built and copied one per unit only to format it afterwards.
class LiveRecordText {
public:
    /// Opens the frame. With `wholeDocument` it stands inside a `battle` element, after the list of units of `record`.
    void open(const stOutFightDataToGS& record, int32_t mapID, bool wholeDocument, const stFightDataMsg& frame,
              CFightLog& log);

    /// Writes the next unit's line of the open frame.
    void writeTeam(const stTeamFrameData& team) const;

    /// Closes the frame, and the document when the frame was opened with one.
    void close() const;

private:
    CFightLog* log_ = nullptr;
    bool wholeDocument_ = false;
};

/// Writes a battle as a replay file.
void writeRecordFile(const stOutFightDataToGS& record, int32_t mapID, std::ostream& file);
