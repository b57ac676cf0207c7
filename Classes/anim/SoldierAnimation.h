#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/actions/Action.h"
#include "engine/scene/Animation.h"

/// Builds the soldiers' animations from their sheets on first use and keeps them in the shared cache.
class SoldierAnimation {
public:
    static SoldierAnimation* getInstance();

    /// A new action that plays the animation once with this frame delay; null when there is no such animation.
    engine::IntervalAction* getSoldierAnima(int faction, int pictureId, int direction, int action, float delay);
    /// Only what is cached. A key reads like "b12_3_02": colour and picture, direction, action.
    engine::Animation* getAnimaByName(const std::string& key) const;

private:
    SoldierAnimation();

    const std::string& keyOf(char colour, int pictureId, int direction, int action);
    void loadFigure(char colour, int pictureId);
    engine::Animation* build(const std::string& key);

    /// Each is formatted once: hundreds of soldiers change their animation in one battle frame.
    std::map<std::tuple<char, int, int, int>, std::string> keys_;
};
