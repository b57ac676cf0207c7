#include "engine/text/TextField.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/text/Keyboard.h"

namespace engine {
namespace {

constexpr std::string_view kBullet = "•";
constexpr Color3 kPlaceHolderColor{127, 127, 127};

std::string bullets(size_t count) {
    std::string text;
    while (count-- > 0) text += kBullet;
    return text;
}

}  // namespace

int countUtf8Chars(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !isUtf8Continuation(byte); }));
}

TextField* TextField::create(const std::string& placeHolder, const std::string& fontName, float fontSize,
                             Size dimensions, TextAlignment alignment) {
    return makeAutoreleased<TextField>(placeHolder, fontName, fontSize, dimensions, alignment);
}

TextField::TextField(const std::string& placeHolder, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment)
    : Label(placeHolder, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Top),
      placeHolder_(placeHolder) {}

void TextField::setString(const std::string& text) {
    inputText_ = text;
    showInput();
}

int TextField::getCharCount() const {
    return countUtf8Chars(inputText_);
}

void TextField::setPlaceHolder(const std::string& placeHolder) {
    placeHolder_ = placeHolder;
    showInput();
}

void TextField::setSecureTextEntry(bool secure) {
    secure_ = secure;
    showInput();
}

void TextField::showInput() {
    if (inputText_.empty()) {
        Label::setString(placeHolder_);
    } else {
        Label::setString(secure_ ? bullets(inputText_.size()) : inputText_);
    }
}

bool TextField::attachWithIME() {
    return Keyboard::getInstance()->attach(*this);
}

bool TextField::detachWithIME() {
    return Keyboard::getInstance()->detach(*this);
}

bool TextField::canAttachWithIME() {
    return !delegate_ || delegate_->onTextFieldAttachWithIME(*this);
}

bool TextField::canDetachWithIME() {
    return !delegate_ || delegate_->onTextFieldDetachWithIME(*this);
}

bool TextField::allowsInsertion(std::string_view text) {
    return !delegate_ || delegate_->onTextFieldInsertText(*this, text);
}

void TextField::append(std::string_view text) {
    if (!text.empty() && allowsInsertion(text)) setString(inputText_ + std::string(text));
}

void TextField::insertText(std::string_view text) {
    const size_t lineEnd = text.find('\n');
    append(text.substr(0, lineEnd));
    if (lineEnd != std::string_view::npos && allowsInsertion("\n")) detachWithIME();
}

void TextField::deleteBackward() {
    if (inputText_.empty()) return;
    const std::string kept(utf8Prefix(inputText_, inputText_.size() - 1));
    if (!delegate_ || delegate_->onTextFieldDeleteBackward(*this, inputText_.substr(kept.size()))) setString(kept);
}

void TextField::onExit() {
    Keyboard::getInstance()->dismiss(*this);
    Label::onExit();
}

void TextField::draw(Renderer& renderer, const Transform& toWorld) {
    const Color3 textColor = getColor();
    if (inputText_.empty()) setColor(kPlaceHolderColor);
    Label::draw(renderer, toWorld);
    setColor(textColor);
}

}  // namespace engine
