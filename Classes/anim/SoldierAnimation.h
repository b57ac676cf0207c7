#pragma once

#include <string>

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

    void loadFigure(const std::string& figure);
    engine::Animation* build(const std::string& key);
};
