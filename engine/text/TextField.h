#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"

namespace engine {

class TextField;

/// Has a say in what a text field does. True allows it.
class TextFieldDelegate {
public:
    virtual bool onTextFieldAttachWithIME(TextField& /*field*/) { return true; }
    virtual bool onTextFieldDetachWithIME(TextField& /*field*/) { return true; }
    virtual bool onTextFieldInsertText(TextField& /*field*/, std::string_view /*text*/) { return true; }
    virtual bool onTextFieldDeleteBackward(TextField& /*field*/, std::string_view /*deleted*/) { return true; }

protected:
    virtual ~TextFieldDelegate() = default;
};

/// The soft keyboard at the moment of an event.
struct KeyboardInfo {
    Rect area;  ///< What it covers, in points; nothing on a desktop.
};

/// A label that the player types into. While it is empty it shows its placeholder, in grey.
class TextField : public Label {
public:
    static TextField* create(const std::string& placeHolder, const std::string& fontName, float fontSize,
                             Size dimensions = {}, TextAlignment alignment = TextAlignment::Center);

    TextField(const std::string& placeHolder, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment alignment);

    /// The input text, never the placeholder or the bullets.
    const std::string& getString() const override { return inputText_; }
    void setString(const std::string& text) override;
    int getCharCount() const;

    void setPlaceHolder(const std::string& placeHolder);
    /// Shows a bullet for every byte of the input text.
    void setSecureTextEntry(bool secure);
    /// The delegate must outlive the field or be taken off it. Null is none.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    /// Ask for the keyboard and give it back; false when that was refused.
    bool attachWithIME();
    bool detachWithIME();

    // For the keyboard.
    virtual bool canAttachWithIME();
    virtual bool canDetachWithIME();
    /// A line feed ends the input: the field detaches and drops the rest.
    virtual void insertText(std::string_view text);
    /// Takes off the last character.
    virtual void deleteBackward();
    virtual const std::string& getContentText() const { return inputText_; }
    virtual void keyboardWillHide(const KeyboardInfo& /*info*/) {}

    /// A field that leaves the scene loses the keyboard.
    void onExit() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    /// Adds to the input text unless the delegate refuses.
    void append(std::string_view text);

private:
    bool allowsInsertion(std::string_view text);
    void showInput();

    std::string inputText_;
    std::string placeHolder_;
    TextFieldDelegate* delegate_ = nullptr;
    bool secure_ = false;
};

/// The bytes of a UTF-8 text that start a character.
int countUtf8Chars(std::string_view text);

}  // namespace engine
