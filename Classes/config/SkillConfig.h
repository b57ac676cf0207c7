#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "config/BaseConfig.h"

/// One skill's name and presentation values.
struct Skill {
    int32_t nSkillID = 0;
    std::string szSkillName;
    int32_t nSkillType = 0;
    int32_t nSkillTarget = 0;
    int32_t nSkillFirstID = 0;  ///< This and the next two are ids in EffectNumConfig.
    int32_t nSkillSecondID = 0;
    int32_t nSkillThirdID = 0;
    int32_t nSkillEffectType = 0;
    int32_t nReducePoint = 0;
    int32_t nSkillRadius = 0;
    int32_t nIconId = 0;
    int32_t nPassiveProbability = 0;
    int32_t nPassiveCondition = 0;
    int32_t nSpecialID = 0;
    int32_t nUsePoint = 0;
    std::string szBuffID;
    std::string szDescribe;
    int32_t nturn = 0;

    void clear() { *this = {}; }
};

/// The skills of the file's first sheet. The first row of an id counts.
class SkillConfig final : public BaseConfig {
public:
    static SkillConfig* getInstance() { return loadOnce(m_nSkillConfig); }

    SkillConfig() : BaseConfig("config/skill.xml") {}

    const Skill& getSkillInfo(int id) const;
    /// Both are null for an unknown skill.
    const char* getSkillName(int id) const;
    const char* getSkillDes(int id) const;

private:
    void readRows(const TiXmlElement& root) override;
    bool needsSheet() const override { return true; }

    static inline SkillConfig* m_nSkillConfig = nullptr;

    std::map<int, Skill> skills_;
};
