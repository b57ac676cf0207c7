/*
 * Builds the byte form of a battle from the roster: each side, in turn order, gets the same number
 * of generals, copied field by field into a builder::Input that is then serialised.
 */
#include "content/Battle.h"

#include "battle-builder/Battle.h"

namespace sample {

std::vector<uint8_t> battleInput(int32_t playerId, size_t generalsPerSide) {
    builder::Input input{.playerID = playerId, .sceneID = kSceneId, .type = FightType::Commanded};
    for (const int side : kSidesInTurnOrder) {
        for (size_t i = 0; i < generalsPerSide; ++i) {
            // Wraps around by this side's own army size, so the two may differ; with five
            // generals, index 7 takes the one at 2.
            const General& general = kArmies[side][i % kArmies[side].size()];
            // Everyone starts at full strength: troops equals maxTroops.
            input.sides[side].generals.push_back({.monster = general.id,
                                                  .armsType = static_cast<uint8_t>(general.arms),
                                                  .troops = general.troops,
                                                  .maxTroops = general.troops,
                                                  .defence = general.defence,
                                                  .attack = general.attack,
                                                  .startLine = static_cast<uint8_t>(general.line),
                                                  .powerPoints = general.energy,
                                                  .npc = static_cast<uint8_t>(general.conduct)});
        }
    }
    return input.bytes();
}

}  // namespace sample
