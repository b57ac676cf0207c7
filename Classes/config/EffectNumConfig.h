#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "config/BaseConfig.h"

/// How one effect of a skill is presented.
struct EffectNumInfo {
    int32_t ID = 0;
    int32_t TypeNum = 0;
    int32_t action = 0;
    int32_t nSkillEffectType = 0;
    int32_t nturn = 0;
    int32_t voice = 0;
    int32_t speed = 8;
    int32_t ahead = 0;

    /// The file and the scripts know the fields by the same names.
    static constexpr std::pair<const char*, int32_t EffectNumInfo::*> kFields[] = {
        {"ID", &EffectNumInfo::ID},         {"TypeNum", &EffectNumInfo::TypeNum},
        {"action", &EffectNumInfo::action}, {"nSkillEffectType", &EffectNumInfo::nSkillEffectType},
        {"nturn", &EffectNumInfo::nturn},   {"voice", &EffectNumInfo::voice},
        {"speed", &EffectNumInfo::speed},   {"ahead", &EffectNumInfo::ahead},
    };

    void clear() { *this = {}; }

    /// Adds the fields to an `engine::ScriptTable`. A template, so that the tables need no script host.
    template <class Table>
    void getLuaDic(Table& table) const {
        for (const auto& [name, member] : kFields) table.emplace_back(name, this->*member);
    }
};

/// The presentation values of skill effects. The last row of an id counts.
class EffectNumConfig final : public BaseConfig {
public:
    static EffectNumConfig* getInstance() { return loadOnce(_config); }

    EffectNumConfig() : BaseConfig("config/EffectNum.xml") {}

    const EffectNumInfo& getEffectNumInfo(int id) const;

private:
    void readRows(const TiXmlElement& root) override;

    static inline EffectNumConfig* _config = nullptr;

    std::map<int, EffectNumInfo> effects_;
};
