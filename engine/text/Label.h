#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/FontDefinition.h"

namespace engine {

/// A sprite that shows a UTF-8 text in a TrueType font. Its content size is its dimensions, or else that of the text.
class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                         TextAlignment alignment = TextAlignment::Center,
                         VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    static Label* createWithFontDefinition(const std::string& text, const FontDefinition& definition);

    Label() = default;
    Label(std::string text, FontDefinition definition);
    Label(std::string text, std::string fontName, float fontSize, Size dimensions, TextAlignment alignment,
          VerticalTextAlignment verticalAlignment);

    virtual const std::string& getString() const { return shownText_; }
    virtual void setString(const std::string& text);
    /// What is on the screen, which in a text field need not be its string.
    const std::string& getShownText() const { return shownText_; }

    const FontDefinition& getFontDefinition() const { return definition_; }
    void setFontName(const std::string& fontName) { restyle(definition_.fontName, fontName); }
    void setFontSize(float fontSize) { restyle(definition_.fontSize, fontSize); }
    void setDimensions(Size dimensions) { restyle(definition_.dimensions, dimensions); }
    void setHorizontalAlignment(TextAlignment alignment) { restyle(definition_.alignment, alignment); }
    void setVerticalAlignment(VerticalTextAlignment alignment) { restyle(definition_.verticalAlignment, alignment); }

    // Without `redrawNow` the change shows with the next one that redraws.
    void enableShadow(Size offset, float opacity, float blur, bool redrawNow = true);
    void disableShadow(bool redrawNow = true);
    void enableStroke(Color3 color, float size, bool redrawNow = true);
    void disableStroke(bool redrawNow = true);
    /// The colour of the glyphs alone; the node's colour tints the stroke as well.
    void setFontFillColor(Color3 color, bool redrawNow = true);

private:
    template <class T>
    void restyle(T& member, const T& value) {
        if (member == value) return;
        member = value;
        redraw();
    }
    void redraw();

    std::string shownText_;
    FontDefinition definition_;
};

}  // namespace engine
