#pragma once

#include <cstdint>
#include <iosfwd>

#include "fight/record/FightRecord.h"

class CFightLog;

/// Writes the frames of a live step, one piece per line. With `wholeDocument` they stand inside a `battle` element,
/// after the list of units.
void writeLiveRecord(const stOutFightDataToGS& record, int32_t mapID, bool wholeDocument, CFightLog& log);

/// Writes a battle as a replay file.
void writeRecordFile(const stOutFightDataToGS& record, int32_t mapID, std::ostream& file);
