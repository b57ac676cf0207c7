/*
 * Empties a battle frame's effect records and logs them, one entry per effect between an opening
 * and a closing one.
 */
#include "battlebase/BattleRecords.h"

#include "engine/base/Log.h"

void SkillBuffInfo::toString() const {
    // effectTimeLeft is left out, so records that differ only in it look alike in the log.
    LOG_INFO(
        "SkillBuffInfo skillType = %d, teamID = %d, buffType = %d, buffNum = %d, skillId = %d, casterId = %d, "
        "teamEnergy = %d, casterEnergy = %d",
        skillType, teamID, buffType, buffNum, skillId, casterId, teamEnergy, casterEnergy);
}

void SkillBuffFrame::clear() {
    isHaveBuff = false;
    buffs.clear();
}

void SkillBuffFrame::toString() const {
    LOG_INFO("<SimpBuffFrame isHaveBuff=%d>", isHaveBuff);
    for (const SkillBuffInfo& buff : buffs) buff.toString();
    LOG_INFO("</SimpBuffFrame>");
}
