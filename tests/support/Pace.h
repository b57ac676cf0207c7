#pragma once

#include "engine/scene/Director.h"

namespace support {

/// The director and its scheduler are the process's: undoes a pause, a stopped animation or a time scale that a test
/// before has left.
inline void resetPace() {
    engine::Scheduler::main().setTimeScale(1);
    engine::Director::getInstance()->resume();
    engine::Director::getInstance()->startAnimation();
}

}  // namespace support
