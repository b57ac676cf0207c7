#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "fight/tables/CNewFightDataManage.h"

/// A skill that a unit holds.
struct stMagic {
    const stOtherMagicDataUse* pSkillData = nullptr;

    /// Nothing when the skill table lacks the id.
    static std::optional<stMagic> CreateSkill(int32_t skillID) {
        const stOtherMagicDataUse* record = CNewFightDataManage::MagicDataFindById(skillID);
        return record ? std::optional(stMagic{record}) : std::nullopt;
    }
};

/// The skills of one unit.
class CMagicManage {
public:
    /// False when the skill is held already or unknown.
    bool AddSkill(int32_t skillID) {
        const std::optional<stMagic> skill = stMagic::CreateSkill(skillID);
        return skill && mapSkill.try_emplace(skillID, *skill).second;
    }

    bool FindSkill(int32_t skillID) const { return mapSkill.contains(skillID); }

    /// The record of a held skill, or null.
    const stOtherMagicDataUse* FindSkillByID(int32_t skillID) const {
        const stMagic* skill = skillID == 0 ? nullptr : findRecord(mapSkill, skillID);
        return skill ? skill->pSkillData : nullptr;
    }

    std::map<int32_t, stMagic> mapSkill;
};
