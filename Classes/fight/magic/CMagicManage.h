#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "fight/base/FightTypes.h"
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
    /// A unit's skills in ascending id, kept in the unit itself. A unit holds one skill per slot at most, and its
    /// skills are looked up in every one of its turns: a tree of them cost an allocation per skill of every unit of
    /// every battle, and a walk through scattered nodes at each look-up. They are walked in ascending id as the tree
    /// walked them, so the passive skills of the first frame still act in the same order.
    class HeldSkills {
    public:
        using Entry = std::pair<int32_t, stMagic>;
        using const_iterator = std::array<Entry, kSkillSlotCount>::const_iterator;

        const_iterator begin() const { return held_.begin(); }
        const_iterator end() const { return held_.begin() + static_cast<std::ptrdiff_t>(count_); }

        bool contains(int32_t skillID) const { return find(skillID) != end(); }

        /// Iterator conventions of a map, so that `findRecord` reads it as it reads the tables.
        /// A walk, not a search by halves: there are at most four skills, and a turn looks up several of them.
        const_iterator find(int32_t skillID) const {
            return std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == skillID; });
        }

        /// False when the skill is held already. A unit is given at most the skills of its slots, so the room never
        /// runs out; were it to, the skill is refused rather than written past the end.
        bool try_emplace(int32_t skillID, stMagic skill) {
            const auto place = lowerBound(skillID);
            if ((place != end() && place->first == skillID) || count_ == held_.size()) return false;
            const auto at = static_cast<size_t>(place - begin());
            std::move_backward(held_.begin() + static_cast<std::ptrdiff_t>(at),
                               held_.begin() + static_cast<std::ptrdiff_t>(count_),
                               held_.begin() + static_cast<std::ptrdiff_t>(count_ + 1));
            held_[at] = {skillID, skill};
            ++count_;
            return true;
        }

    private:
        const_iterator lowerBound(int32_t skillID) const {
            return std::lower_bound(begin(), end(), skillID,
                                    [](const Entry& entry, int32_t id) { return entry.first < id; });
        }

        std::array<Entry, kSkillSlotCount> held_{};
        size_t count_ = 0;
    };

    /// False when the skill is held already or unknown.
    bool AddSkill(int32_t skillID) {
        const std::optional<stMagic> skill = stMagic::CreateSkill(skillID);
        return skill && mapSkill.try_emplace(skillID, *skill);
    }

    bool FindSkill(int32_t skillID) const { return mapSkill.contains(skillID); }

    /// The record of a held skill, or null.
    const stOtherMagicDataUse* FindSkillByID(int32_t skillID) const {
        const auto found = skillID == 0 ? mapSkill.end() : mapSkill.find(skillID);
        return found == mapSkill.end() ? nullptr : found->second.pSkillData;
    }

    HeldSkills mapSkill;
};
