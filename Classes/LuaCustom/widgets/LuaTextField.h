#pragma once

#include <map>

#include "engine/script/ScriptFunction.h"
#include "engine/text/TextField.h"

/// The scripts' text field. Their functions decide whether the keyboard may come and go and what becomes of typed text.
/// A line feed is text like any other.
class LuaTextField : public engine::TextField {
public:
    /// The kinds of handler. A result other than 0 allows for the first two, and swallows the text for the third.
    enum HandlerKind { canAttachWithIME_Func = 0, canDetachWithIME_Func = 1, insertText_Func = 2 };

    static LuaTextField* textFieldWithPlaceHolder(const std::string& placeHolder, engine::Size dimensions,
                                                  engine::TextAlignment alignment, const std::string& fontName,
                                                  float fontSize);
    static LuaTextField* textFieldWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                                  float fontSize);

    using TextField::TextField;

    /// Takes over the script function reference.
    void registerLuaTextFieldScriptHandler(int function, int kind);
    void unregisterLuaTextFieldScriptHandler(int kind) { handlers_.erase(kind); }
    /// 0 when there is none.
    int getLuaTextFieldScriptHandler(int kind) const;

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(std::string_view text) override;
    void keyboardWillHide(const engine::KeyboardInfo& info) override;

private:
    const engine::ScriptFunction* handlerOf(int kind) const;

    std::map<int, engine::ScriptFunction> handlers_;
};
