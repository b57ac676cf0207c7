/*
 * Holds the loading tips in a vector that `readRows` replaces as a whole; callers reach the shared
 * instance through `getInstance`, which passes its static pointer to `loadOnce`.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"

/// One tip for the loading screen.
struct LoadingInfo {
    int32_t id = 0;
    std::string str;

    void clear() { *this = {}; }
};

/// The tips for the loading screen.
class LoadingConfig final : public BaseConfig {
public:
    static LoadingConfig* getInstance() { return loadOnce(m_loadingConfig); }

    LoadingConfig() : BaseConfig("config/loadingTxt.xml") {}

    const LoadingInfo& getLoadingInfoById(int id) const;
    // Counts rows, so tips that repeat an id are counted separately.
    int getCount() const { return static_cast<int>(tips_.size()); }

private:
    void readRows(const TiXmlElement& root) override;

    static inline LoadingConfig* m_loadingConfig = nullptr;

    std::vector<LoadingInfo> tips_;
};
