#include "config/BattleMsgConfig.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "config/Lookup.h"
#include "config/RowFormat.h"

namespace {

constexpr engine::Color3 kWhite;
constexpr size_t kChannelDigits = 2;
constexpr int kHexadecimal = 16;

/// One element below a group's sheets: a message, or settings for the group.
struct Entry {
    BattleMsgInfo* group = nullptr;
    ItemMsgInfo item;
    bool isSettings = false;
};

void readSize(Entry& entry, const char* text) {
    entry.group->size = config::toInt(text);
    entry.isSettings = true;
}

void readDefaultColor(Entry& entry, const char* text) {
    entry.group->defcolor = BattleMsgConfig::getColorByString(text);
}

/// White stands for the group's default colour as far as the file has been read.
void readColor(Entry& entry, const char* text) {
    const engine::Color3 color = BattleMsgConfig::getColorByString(text);
    entry.item.color = color == kWhite ? entry.group->defcolor : color;
}

BattleMsgInfo readGroup(const TiXmlElement& element) {
    static const config::RowFormat<Entry> format{
        .attributes = {
            {"size", readSize},
            {"defcolor", readDefaultColor},
            {"id", [](Entry& entry, const char* text) { entry.item.id = config::toInt(text); }},
            {"color", readColor},
            {"message", [](Entry& entry, const char* text) { entry.item.message = text; }},
        }};
    BattleMsgInfo group;
    const TiXmlAttribute* first = element.FirstAttribute();
    if (first && first->NameTStr() == "type") group.type = config::toInt(first->Value());
    for (const TiXmlElement* row : config::sheetRowsOf(element)) {
        const Entry entry = format.read(*row, {.group = &group, .item = {}});
        if (!entry.isSettings) group.items[entry.item.id] = entry.item;
    }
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
