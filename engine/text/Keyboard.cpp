#include "engine/text/Keyboard.h"

#include "engine/text/TextField.h"

namespace engine {

Keyboard* Keyboard::getInstance() {
    static auto* instance = new Keyboard;
    return instance;
}

bool Keyboard::attach(TextField& field) {
    if (attached_ == &field) return true;

    const Ref<TextField> next = &field;
    if (const Ref<TextField> previous = attached_.get(); previous && !previous->canDetachWithIME()) return false;
    if (!next->canAttachWithIME()) return false;
    attached_ = &field;
    return true;
}

bool Keyboard::detach(TextField& field) {
    const Ref<TextField> keptAlive = &field;
    if (attached_ != &field || !field.canDetachWithIME()) return false;
    dismiss(field);
    return true;
}

void Keyboard::dismiss(TextField& field) {
    if (attached_ != &field) return;
    attached_ = nullptr;
    field.keyboardWillHide({});
}

TextField* Keyboard::getAttachedField() const {
    return attached_;
}

bool Keyboard::isWanted() const {
    return attached_ != nullptr;
}

void Keyboard::insertText(std::string_view text) {
    if (const Ref<TextField> field = attached_.get()) field->insertText(text);
}

void Keyboard::deleteBackward() {
    if (const Ref<TextField> field = attached_.get()) field->deleteBackward();
}

}  // namespace engine
