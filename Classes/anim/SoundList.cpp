/*
 * Looks up the table entries once, at construction, and rolls a fresh random number for each sound
 * it considers.
 */
#include "anim/SoundList.h"

#include "anim/Cosmetics.h"
#include "battlebase/MusicPlayer.h"

SoundList::SoundList(std::span<const int32_t> ids) {
    for (const int32_t id : ids) sounds_.push_back(VideoConfig::getInstance()->getVideoInfo(id));
}

void SoundList::playEach(const engine::Node& source, float rarity) const {
    for (const VideoInfo& sound : sounds_) {
        if (sound.random / rarity > randomFraction()) playSoundAt(sound, source);
    }
}

void SoundList::playFirst(const engine::Node& source) const {
    for (const VideoInfo& sound : sounds_) {
        // The order of the ids matters: with two sounds at 0.5 each, the first plays half the time
        // and the second a quarter.
        if (sound.random > randomFraction()) return playSoundAt(sound, source);
    }
}

void playSoundAt(const VideoInfo& sound, const engine::Node& source) {
    MusicPlayer::sharedEngine()->playingActionMusic(sound, source.convertToWorldSpace({}));
}
