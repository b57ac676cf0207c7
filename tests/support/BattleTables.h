#pragma once

namespace support {

/// Reads the tables that a battle uses again, from the files that the search paths find now, as a process would on
/// their first use; a table whose file is missing becomes empty. The process reads each table once, so without this
/// an earlier test's rows would stand in for this one's. No troop may be left that holds a row.
void reloadBattleTables();

/// The same for the fight tables, which the first battle of a process reads. The simulation's generals point into
/// them: only a live battle, which begins with new generals, may follow.
void reloadFightTables();

}  // namespace support
