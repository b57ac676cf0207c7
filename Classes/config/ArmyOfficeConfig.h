#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"

/// The values of one office building at one level.
struct Military {
    int32_t MilitaryLevel = 0;
    int32_t MilitaryType = 0;
    int32_t MilitaryAttract = 0;
    int32_t MilitaryDefense = 0;
    int32_t MilitaryNumber = 0;
    int32_t MilitaryCost = 0;
    int32_t deleted = -1;

    void clear() { *this = {}; }
};

/// The buildings of the military office.
class ArmyOfficeConfig final : public BaseConfig {
public:
    static constexpr int kMaxType = 5;
    static constexpr int kMaxLevel = 101;

    static ArmyOfficeConfig* getInstance() { return loadOnce(m_armConfig); }

    ArmyOfficeConfig() : BaseConfig("config/Military.xml") {}

    /// Arguments above the limits are reported, and looked up all the same.
    const Military& getMilitaryInfo(int type, int level) const;

private:
    void readRows(const TiXmlElement& root) override;

    static inline ArmyOfficeConfig* m_armConfig = nullptr;

    std::vector<Military> offices_;
};
