#pragma once

#include "engine/text/Label.h"

/// The label under which the scripts reach shadow, stroke, fill colour and creation with alignments.
class CustomLabelTTF : public engine::Label {
public:
    static CustomLabelTTF* create();
    static CustomLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                  engine::Size dimensions = {},
                                  engine::TextAlignment alignment = engine::TextAlignment::Center);
    /// Takes the alignments as the numbers that scripts have.
    static CustomLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                  engine::Size dimensions, int alignment, int verticalAlignment);
    static CustomLabelTTF* createWithFontDefinition(const std::string& text, const engine::FontDefinition& definition);

    using Label::Label;
};
