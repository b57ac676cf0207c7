#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "config/BaseConfig.h"

/// One battle sound.
struct VideoInfo {
    int32_t id = 0;
    int32_t type = 0;
    std::string url;       ///< The sound file's name.
    int32_t spacing = -1;  ///< Limits how often the sound repeats.
    float random = -1;     ///< The chance that it plays.
    float vol = 1;

    void clear() { *this = {}; }
};

/// The battle sounds. The first row of an id counts.
class VideoConfig final : public BaseConfig {
public:
    static VideoConfig* getInstance() { return loadOnce(_videoConfig); }

    VideoConfig() : BaseConfig("config/voiceConfig.xml") {}

    const VideoInfo& getVideoInfo(int id) const;
    /// Writes the row to the verbose log.
    void showVideoInfo(int id) const;

private:
    void readRows(const TiXmlElement& root) override;

    static inline VideoConfig* _videoConfig = nullptr;

    std::map<int, VideoInfo> sounds_;
};
