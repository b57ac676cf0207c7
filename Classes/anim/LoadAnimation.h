#pragma once

#include <deque>
#include <string>

#include "engine/render/Texture.h"

/// Loads animations into the shared cache ahead of their use, at once or from a queue in the background.
///
/// A frame format is a frame's name with one "%d", or "%0Nd", in place of its number.
class LoadAnimation {
public:
    /// The first call loads the animations of the skill buttons and the preview.
    static LoadAnimation* getInstance();

    /// Queues an animation whose frames count from `start`, unless one of that name is cached.
    void addForAnim(const char* sheet, const char* texture, const char* format, int start, float delay,
                    const char* name);
    /// Works the queue off, one texture at a time. Each entry empties the shared frame cache.
    void startLoadingAnim();
    bool isLoading() const { return loading_; }

    /// Loads an animation now.
    void addAnim(const char* sheet, const char* texture, const char* format, int start, float delay, const char* name);

private:
    struct Entry {
        std::string sheet;
        std::string texture;
        std::string format;
        int start = 0;
        float delay = 0;
        std::string name;
    };

    LoadAnimation();

    void loadNext();
    static void build(const Entry& entry, engine::Texture* texture, int lastFrame);

    std::deque<Entry> queue_;
    bool loading_ = false;
};
