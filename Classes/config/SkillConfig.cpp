/*
 * Builds a map of skills from the first child element of the root and serves whole records or
 * single texts from it. A row's id comes from the digits in its element's name, not from an
 * attribute. On a miss the record lookup gives a cleared skill, while the two text lookups give
 * null.
 */
#include "config/SkillConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

void SkillConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<Skill> format{
        .keyFromName = &Skill::nSkillID,
        .unknownLabel = " attr->Name() = ",
        .attributes =
            {
                {"szSkillName", &Skill::szSkillName},
                {"nSkillType", &Skill::nSkillType},
                {"nSkillTarget", &Skill::nSkillTarget},
                {"nSkillFirstID", &Skill::nSkillFirstID},
                {"nSkillSecondID", &Skill::nSkillSecondID},
                {"nSkillThirdID", &Skill::nSkillThirdID},
                {"nSkillEffectType", &Skill::nSkillEffectType},
                {"nReducePoint", &Skill::nReducePoint},
                {"nSkillRadius", &Skill::nSkillRadius},
                {"nIconId", &Skill::nIconId},
                {"nPassiveProbability", &Skill::nPassiveProbability},
                {"nPassiveCondition", &Skill::nPassiveCondition},
                {"nSpecialID", &Skill::nSpecialID},
                {"nUsePoint", &Skill::nUsePoint},
                {"szBuffID", &Skill::szBuffID},
                {"szDescribe", &Skill::szDescribe},
                {"nturn", &Skill::nturn},
            },
    };
    const TiXmlElement* sheet = root.FirstChildElement();
    // Later sheets are not read. Without a sheet the row list is empty, and so is the map.
    const config::Elements rows = sheet ? config::childrenOf(*sheet) : config::Elements{};
    skills_ = format.readMap(rows, &Skill::nSkillID, config::Keep::First);
}

const Skill& SkillConfig::getSkillInfo(int id) const {
    return config::orCleared(config::find(skills_, id));
}

// A known skill with an empty name gives "", so null means only that the id is unknown. The text
// belongs to the map entry and must not outlive it.
const char* SkillConfig::getSkillName(int id) const {
    const Skill* skill = config::find(skills_, id);
    return skill ? skill->szSkillName.c_str() : nullptr;
}

const char* SkillConfig::getSkillDes(int id) const {
    const Skill* skill = config::find(skills_, id);
    return skill ? skill->szDescribe.c_str() : nullptr;
}
