#pragma once

// The parts of the sample's resources, a source file each, and the tidying up after them.
namespace sample {

void writeMap();
void writeFightTables();
void writeConfigTables();
void writeSoldiers();
void writeEffects();
void writePanels();
void writePortraits();
void writeSounds();
/// Fights the battle on the map and the fight tables written before.
void writeReplay();

/// Frees the caches that drawing text has filled. Nothing may be drawn after it.
void releaseFonts();

}  // namespace sample
