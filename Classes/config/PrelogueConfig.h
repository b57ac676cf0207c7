#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "config/BaseConfig.h"

/// What a general says in battle. A voice id of 0 is silence.
struct PrelogueInfo {
    int32_t baseid = 0;
    std::string desTitle;
    std::string description;
    int32_t start = 0;
    int32_t skill = 0;
    int32_t die = 0;
    int32_t win = 0;

    /// Keeps every field.
    void clear() {}
};

/// The generals' voices, by `MonsterInfo::nGeneralSign`. The last row of an id counts.
class PrelogueConfig final : public BaseConfig {
public:
    static PrelogueConfig* getInstance() { return loadOnce(_prelogueConfig); }

    PrelogueConfig() : BaseConfig("config/prelogue.xml") {}

    const PrelogueInfo& getPrelogueInfo(int baseid) const;

private:
    void readRows(const TiXmlElement& root) override;

    static inline PrelogueConfig* _prelogueConfig = nullptr;

    std::map<int, PrelogueInfo> prologues_;
};
