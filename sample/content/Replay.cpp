#include "battle-sim/BattleRunner.h"
#include "content/Battle.h"
#include "content/Content.h"
#include "content/Output.h"

namespace sample {

void writeReplay() {
    // The simulation names the record for the player.
    constexpr int32_t kNobody = 0;
    const std::filesystem::path record = "File/battle_" + std::to_string(kNobody) + ".xml";

    // With its input beside them, the resources are also a folder that battle-sim can fight.
    writeFile("input.bin", battleInput(kNobody));
    BattleFiles files;
    if (!files.readFrom(".").empty()) fail(record);
    BattleRunner runner(files);
    stSendFightDataMsg input;
    if (!runner.manager().ReadFightDataInit(files.input, input)) fail(record);

    makeFolderOf(record);
    std::filesystem::remove(record);
    stReturnData outcome;
    outcome.nFightType = FightType::Automatic;
    runner.manager().SysFightDataPrepare(input, outcome, {.bRecord = true});
    if (!std::filesystem::exists(record)) fail(record);
}

}  // namespace sample
