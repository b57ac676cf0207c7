/*
 * Describes the values of a level and the shared table that holds them, open to callers as a whole
 * list or row by row.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"

/// What one level takes and brings.
struct nLevelExp {
    int32_t nLevel = 0;
    // Holds 32 bits whatever the prefix says, so nothing above 2147483647 fits.
    int32_t i64NeedExp = -1;
    int32_t i64GeneralNeedExp = -1;
    int32_t nSpirit = -1;
    int32_t nCommand = -1;
    int32_t nFriendNum = -1;
    int32_t nProvideExp = -1;
    int32_t nRevenue = -1;
    int32_t deleted = -1;

    void clear() { *this = {}; }
};

/// The levels.
class ExpConfig final : public BaseConfig {
public:
    static ExpConfig* getInstance() { return loadOnce(m_expConfig); }

    ExpConfig() : BaseConfig("config/exp.xml") {}

    // Refers to the table's own list, whose contents a later loadXml on this instance would
    // replace.
    const std::vector<nLevelExp>& getLvlExp() const { return levels_; }
    const nLevelExp& getNLevelExp(int level) const;

private:
    void readRows(const TiXmlElement& root) override;

    static inline ExpConfig* m_expConfig = nullptr;

    std::vector<nLevelExp> levels_;
};
