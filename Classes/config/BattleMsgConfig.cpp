#include "config/BattleMsgConfig.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "config/ConfigValues.h"
#include "config/Lookup.h"
#include "config/Shapes.h"
#include "engine/files/Xml.h"

namespace {

constexpr engine::Color3 kWhite;
constexpr size_t kChannelDigits = 2;
constexpr int kHexadecimal = 16;

/// One element below a group's sheets, read attribute by attribute in the file's order. "size" and "defcolor" change
/// the group at once, so that a default colour counts for the colours read after it and not before; an element with a
/// "size" sets the group up and is no message. Other attributes are passed over without a word.
void readEntry(const TiXmlElement& element, BattleMsgInfo& group) {
    ItemMsgInfo item;
    bool isSettings = false;
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string_view name = attribute->Name();
        const char* text = attribute->Value();
        if (name == "size") {
            group.size = config::toInt(text);
            isSettings = true;
        } else if (name == "defcolor") {
            group.defcolor = BattleMsgConfig::getColorByString(text);
        } else if (name == "id") {
            item.id = config::toInt(text);
        } else if (name == "color") {
            const engine::Color3 color = BattleMsgConfig::getColorByString(text);
            item.color = color == kWhite ? group.defcolor : color;  // White stands for the group's colour so far.
        } else if (name == "message") {
            item.message = text;
        }
    }
    if (!isSettings) group.items[item.id] = std::move(item);
}

BattleMsgInfo readGroup(const TiXmlElement& element) {
    BattleMsgInfo group;
    const TiXmlAttribute* first = element.FirstAttribute();
    if (first && first->NameTStr() == "type") group.type = config::toInt(first->Value());
    for (const TiXmlElement* row : config::sheetRowsOf(element)) readEntry(*row, group);
    return group;
}

uint8_t readChannel(std::string_view digits, size_t channel) {
    const std::string pair(digits.substr(std::min(channel * kChannelDigits, digits.size()), kChannelDigits));
    return static_cast<uint8_t>(std::strtol(pair.c_str(), nullptr, kHexadecimal));
}

}  // namespace

void BattleMsgConfig::readRows(const TiXmlElement& root) {
    groups_.clear();
    for (const TiXmlElement* element : config::childrenOf(root)) {
        BattleMsgInfo group = readGroup(*element);
        const int type = group.type;
        groups_[type] = std::move(group);
    }
}

engine::Color3 BattleMsgConfig::getColorByString(const char* text) {
    if (!text || std::strlen(text) <= kChannelDigits) return kWhite;
    const std::string_view digits = text + 1;
    return {readChannel(digits, 0), readChannel(digits, 1), readChannel(digits, 2)};
}

const BattleMsgInfo* BattleMsgConfig::getMessageByType(int type) const {
    return config::find(groups_, type);
}
