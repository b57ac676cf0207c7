#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "config/BaseConfig.h"
#include "engine/base/Color.h"

/// One battle message.
struct ItemMsgInfo {
    int32_t id = -1;
    engine::Color3 color;
    std::string message;
};

/// The battle messages of one type, by id.
struct BattleMsgInfo {
    int32_t type = -1;
    int32_t size = -1;
    engine::Color3 defcolor;
    std::map<int, ItemMsgInfo> items;
};

/// The battle messages. The last group of a type counts, and in it the last message of an id.
class BattleMsgConfig final : public BaseConfig {
public:
    /// Reads the file anew; null when it does not load. The caller holds the only reference.
    static engine::Ref<BattleMsgConfig> create() { return load<BattleMsgConfig>(); }

    BattleMsgConfig() : BaseConfig("config/battleMsg.xml") {}

    /// Reads "#RRGGBB", whatever the first character is. A text too short to hold the red is white.
    static engine::Color3 getColorByString(const char* text);

    /// Null for an unknown type.
    const BattleMsgInfo* getMessageByType(int type) const;
    const std::map<int, BattleMsgInfo>& getAllBattleMsg() const { return groups_; }

private:
    void readRows(const TiXmlElement& root) override;

    std::map<int, BattleMsgInfo> groups_;
};
