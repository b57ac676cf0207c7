#pragma once

#include <memory>

#include "engine/script/ScriptFunction.h"

namespace engine {

/// The script function of a reference as a copyable callback, which passes on whatever it is called with.
inline auto scriptCallback(int reference) {
    return [function = std::make_shared<ScriptFunction>(reference)](auto... arguments) { (*function)(arguments...); };
}

}  // namespace engine
