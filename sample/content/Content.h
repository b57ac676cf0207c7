#pragma once

// The parts of the sample's resources, a source file each.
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

}  // namespace sample
