#include "LuaCustom/widgets/LuaTextField.h"

#include "engine/base/Log.h"

using namespace engine;

LuaTextField* LuaTextField::textFieldWithPlaceHolder(const std::string& placeHolder, Size dimensions,
                                                     TextAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    return makeAutoreleased<LuaTextField>(placeHolder, fontName, fontSize, dimensions, alignment);
}

LuaTextField* LuaTextField::textFieldWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeHolder, {}, TextAlignment::Center, fontName, fontSize);
}

void LuaTextField::registerLuaTextFieldScriptHandler(int function, int kind) {
    handlers_[kind] = ScriptFunction(function);
}

int LuaTextField::getLuaTextFieldScriptHandler(int kind) const {
    const ScriptFunction* handler = handlerOf(kind);
    return handler ? handler->reference() : 0;
}

const ScriptFunction* LuaTextField::handlerOf(int kind) const {
    const auto found = handlers_.find(kind);
    return found != handlers_.end() && found->second ? &found->second : nullptr;
}

bool LuaTextField::canAttachWithIME() {
    const ScriptFunction* handler = handlerOf(canAttachWithIME_Func);
    return handler ? (*handler)("") != 0 : TextField::canAttachWithIME();
}

bool LuaTextField::canDetachWithIME() {
    const ScriptFunction* handler = handlerOf(canDetachWithIME_Func);
    return handler ? (*handler)("") != 0 : TextField::canDetachWithIME();
}

void LuaTextField::insertText(std::string_view text) {
    const Ref<LuaTextField> keptAlive = this;
    const ScriptFunction* handler = handlerOf(insertText_Func);
    if (!handler || (*handler)(std::string(text), text.size()) == 0) append(text);
}

void LuaTextField::keyboardWillHide(const KeyboardInfo& /*info*/) {
    LOG_INFO("LuaTextField::keyboardWillHide");
}
