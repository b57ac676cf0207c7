/*
 * Reads the sounds into a map by id, in which the first row of an id stays, and logs each lookup
 * that misses.
 */
#include "config/VideoConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"
#include "engine/base/Numbers.h"

void VideoConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<VideoInfo> format{
        .unknownLabel = "VideoConfig attribute->Name() = ",
        .attributes =
            {
                {"id", &VideoInfo::id},
                {"type", &VideoInfo::type},
                {"url", &VideoInfo::url},
                {"spacing", &VideoInfo::spacing},
                {"random", config::narrowedDouble<&VideoInfo::random>},
                {"vol", config::narrowedDouble<&VideoInfo::vol>},
            },
    };
    sounds_ = format.readMap(config::childrenOf(root), &VideoInfo::id, config::Keep::First);
}

const VideoInfo& VideoConfig::getVideoInfo(int id) const {
    return config::orClearedAndLogged(config::find(sounds_, id));
}

// An unknown id still prints its line, with the id that was asked for and the values of the
// cleared record, after the miss itself was logged.
void VideoConfig::showVideoInfo(int id) const {
    const VideoInfo& sound = getVideoInfo(id);
    // `random` is a fraction cut to fit `%d`, so 0.75 shows as 0.
    LOG_INFO("Video info:id=%d,type=%d,url=%s,spacing=%d,random=%d", id, sound.type, sound.url.c_str(), sound.spacing,
             engine::truncate(sound.random));
}
