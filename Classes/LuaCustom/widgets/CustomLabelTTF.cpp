#include "LuaCustom/widgets/CustomLabelTTF.h"

using namespace engine;

CustomLabelTTF* CustomLabelTTF::create() {
    return makeAutoreleased<CustomLabelTTF>();
}

CustomLabelTTF* CustomLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                       Size dimensions, TextAlignment alignment) {
    return makeAutoreleased<CustomLabelTTF>(text, fontName, fontSize, dimensions, alignment,
                                            VerticalTextAlignment::Top);
}

CustomLabelTTF* CustomLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                       Size dimensions, int alignment, int verticalAlignment) {
    return makeAutoreleased<CustomLabelTTF>(text, fontName, fontSize, dimensions, TextAlignment{alignment},
                                            VerticalTextAlignment{verticalAlignment});
}

CustomLabelTTF* CustomLabelTTF::createWithFontDefinition(const std::string& text, const FontDefinition& definition) {
    return makeAutoreleased<CustomLabelTTF>(text, definition);
}
