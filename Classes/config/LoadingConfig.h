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
class LoadingConfig final : public SingletonConfig<LoadingConfig> {
public:
    LoadingConfig() : SingletonConfig("config/loadingTxt.xml") {}

    const LoadingInfo& getLoadingInfoById(int id) const;
    int getCount() const { return static_cast<int>(tips_.size()); }

private:
    void readRows(const TiXmlElement& root) override;

    std::vector<LoadingInfo> tips_;
};
