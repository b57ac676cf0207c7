#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextField.h"

/// One line of input with a blinking cursor and a limit on its bytes. Typed text can only be added to.
/// A touch that ends inside the touch rectangle opens the keyboard; one that is dragged out of it closes the keyboard.
class CursorTextField : public engine::Layer, public engine::TextFieldDelegate {
public:
    static CursorTextField* create(engine::Size inputContentSize);
    static CursorTextField* create(const std::string& placeHolder, const std::string& fontName, float fontSize,
                                   engine::Color3 color, engine::Size inputContentSize);

    CursorTextField();
    ~CursorTextField() override;

    /// Makes the cursor a white bar and lets it blink. A height below 1 does nothing.
    void initCursorSprite(int height);
    void showCursor() { cursor_->setVisible(true); }
    void dismissCursor() { cursor_->setVisible(false); }

    /// Has the field take touches, until it leaves the scene.
    void setClickPriority(int priority);
    /// In design points from the bottom left.
    void setTouchRect(const engine::Rect& rect) { touchRect_ = rect; }
    void openIME();
    void closeIME();
    void menuClick(engine::Object* /*sender*/) { openIME(); }

    // These take effect with the next typed text.
    void setHorizontalAlignment(engine::TextAlignment alignment) { alignment_ = alignment; }
    void setVerticalAlignment(engine::VerticalTextAlignment alignment) { verticalAlignment_ = alignment; }
    void setInputContentSize(engine::Size size) { inputContentSize_ = size; }
    void setMaxWidth(float width) { maxWidth_ = width; }
    void setMaxWords(int bytes) { maxLength_ = bytes; }

    void setPlaceHolder(const std::string& placeHolder);
    void setTextColor(engine::Color3 color) { textField_->setColor(color); }
    void setTextFront(const std::string& fontName) { textField_->setFontName(fontName); }
    void setTextSize(float size);
    int getTextSize() const { return textSize_; }
    /// The text that is shown, which the next typed text replaces by all that was typed.
    void setString(const std::string& text) { textField_->setString(text); }
    const std::string& getString() const { return textField_->getString(); }
    /// There is nothing to catch up on: every change shows at once.
    void updateTextField() {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    bool onTextFieldAttachWithIME(engine::TextField& field) override;
    bool onTextFieldDetachWithIME(engine::TextField& field) override;
    bool onTextFieldInsertText(engine::TextField& field, std::string_view text) override;
    bool onTextFieldDeleteBackward(engine::TextField& field, std::string_view deleted) override;

private:
    static constexpr int kDefaultTextSize = 20;
    static constexpr int kDefaultMaxLength = 10000;
    static constexpr float kDefaultMaxWidth = 400;

    void moveCursorToEnd();
    void showInputText();

    engine::Ref<engine::TextField> textField_;
    engine::Ref<engine::Sprite> cursor_;
    engine::Ref<engine::Action> blink_;
    std::string inputText_;
    engine::Size inputContentSize_;
    engine::Rect touchRect_;
    int textSize_ = kDefaultTextSize;
    int maxLength_ = kDefaultMaxLength;
    float maxWidth_ = kDefaultMaxWidth;
    engine::TextAlignment alignment_ = engine::TextAlignment::Center;
    engine::VerticalTextAlignment verticalAlignment_ = engine::VerticalTextAlignment::Center;
};
