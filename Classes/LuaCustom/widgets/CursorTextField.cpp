#include "LuaCustom/widgets/CursorTextField.h"

#include <limits>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

using namespace engine;

namespace {

constexpr const char* kDefaultFont = "fonts/xiaoli.ttf";
constexpr const char* kCursorPicture = "common/blank.png";
constexpr float kCursorWidth = 4;
constexpr float kBlinkFadeSeconds = 0.25F;

Image whitePixel() {
    constexpr Color3 kWhite;
    return {.width = 1, .height = 1, .hasAlpha = false, .pixels = {kWhite.r, kWhite.g, kWhite.b}};
}

}  // namespace

CursorTextField* CursorTextField::create(Size inputContentSize) {
    auto* field = makeAutoreleased<CursorTextField>();
    field->setInputContentSize(inputContentSize);
    return field;
}

CursorTextField* CursorTextField::create(const std::string& placeHolder, const std::string& fontName, float fontSize,
                                         Color3 color, Size inputContentSize) {
    CursorTextField* field = create(inputContentSize);
    field->setTextFront(fontName);
    field->setTextSize(fontSize);
    field->setTextColor(color);
    field->setPlaceHolder(placeHolder);
    return field;
}

CursorTextField::CursorTextField()
    : textField_(TextField::create("", kDefaultFont, kDefaultTextSize)),
      cursor_(Sprite::create()),
      blink_(RepeatForever::create(
          Sequence::create({FadeOut::create(kBlinkFadeSeconds), FadeIn::create(kBlinkFadeSeconds)}))) {
    addChild(textField_, std::numeric_limits<int>::min());
    cursor_->initWithFile(kCursorPicture);
    addChild(cursor_);
}

CursorTextField::~CursorTextField() {
    textField_->setDelegate(nullptr);
}

void CursorTextField::initCursorSprite(int height) {
    if (height < 1) return;
    cursor_->initWithTexture(Texture::create(whitePixel(), {kCursorWidth, static_cast<float>(height)}));
    cursor_->runAction(blink_);
}

void CursorTextField::setClickPriority(int priority) {
    setTouchMode(TouchMode::Targeted);
    setTouchPriority(priority);
    setTouchEnabled(true);
}

void CursorTextField::openIME() {
    showCursor();
    textField_->attachWithIME();
}

void CursorTextField::closeIME() {
    dismissCursor();
    textField_->detachWithIME();
}

void CursorTextField::setPlaceHolder(const std::string& placeHolder) {
    textField_->setPlaceHolder(placeHolder);
    textField_->setHorizontalAlignment(TextAlignment::Center);
}

void CursorTextField::setTextSize(float size) {
    textSize_ = truncate(size);
    textField_->setFontSize(size);
}

void CursorTextField::onEnter() {
    Layer::onEnter();
    textField_->setDelegate(this);
}

void CursorTextField::onExit() {
    Layer::onExit();
    setTouchEnabled(false);
}

bool CursorTextField::onTouchBegan(Touch& touch) {
    return touchRect_.contains(touch.getLocation());
}

void CursorTextField::onTouchEnded(Touch& touch) {
    if (touchRect_.contains(touch.getLocation())) {
        openIME();
    } else {
        closeIME();
    }
}

bool CursorTextField::onTextFieldAttachWithIME(TextField& /*field*/) {
    if (!inputText_.empty()) moveCursorToEnd();
    return true;
}

bool CursorTextField::onTextFieldDetachWithIME(TextField& /*field*/) {
    LOG_INFO("输入法关闭时调用 CursorTextField::onTextFieldDetachWithIME");
    return true;
}

bool CursorTextField::onTextFieldInsertText(TextField& field, std::string_view text) {
    LOG_INFO("Width: %f", field.getContentSize().width);
    LOG_INFO("Text: %s", std::string(text).c_str());
    LOG_INFO("Length: %d", static_cast<int>(text.size()));
    if (!text.starts_with('\n')) {
        inputText_ += text;
        moveCursorToEnd();
        showInputText();
    }
    return false;
}

bool CursorTextField::onTextFieldDeleteBackward(TextField& /*field*/, std::string_view deleted) {
    LOG_INFO("当用户删除文字时的回调函数 CursorTextField::onTextFieldDeleteBackward");
    LOG_INFO(" delText ---> %s", std::string(deleted).c_str());
    return false;
}

void CursorTextField::moveCursorToEnd() {
    cursor_->setPosition({getContentSize().width, cursor_->getPosition().y});
}

void CursorTextField::showInputText() {
    if (std::cmp_greater(inputText_.size(), maxLength_)) {
        textField_->setString("");
        textField_->setPlaceHolder(format("不能超过%d个字符,请重输!", maxLength_));
        return;
    }
    textField_->setDimensions({maxWidth_, inputContentSize_.height});
    textField_->setHorizontalAlignment(alignment_);
    textField_->setVerticalAlignment(verticalAlignment_);
    textField_->setString(inputText_);
}
