#pragma once

#include <string_view>

#include "engine/base/Object.h"

namespace engine {

class TextField;

/// Carries what the player types from the shell to the one text field that is attached.
class Keyboard {
public:
    static Keyboard* getInstance();

    /// False when the field refuses, or the one attached now does not let go.
    bool attach(TextField& field);
    /// False when the field is not attached, or does not let go.
    bool detach(TextField& field);
    /// Detaches the field, if it is attached, without asking it.
    void dismiss(TextField& field);
    TextField* getAttachedField() const;

    /// The shell asks after each frame, and shows its keyboard for as long as this holds.
    bool isWanted() const;
    /// UTF-8; the return key is a line feed. Without an attached field these do nothing.
    void insertText(std::string_view text);
    void deleteBackward();

private:
    Keyboard() = default;

    WeakRef<TextField> attached_;
};

}  // namespace engine
