#pragma once

#include "CJsonSerialize/stCmdBase.h"

// The army's military buildings.

/// One military building.
struct MilitaryVO : CJsonSerialize {
    uint8_t btType = 0;
    uint8_t btLevel = 0;

    void SetPropertys() override {
        field("btType", btType);
        field("btLevel", btLevel);
    }
};

/// Asks for the army of a position.
struct SGetArmyInfo : Message<0x12, 0x01> {
    uint8_t btPosition = 0;

    void SetPropertys() override { field("btPosition", btPosition); }
};

/// The military buildings with their levels.
struct RGetArmyInfo : Message<0x12, 0x02> {
    RecordList<MilitaryVO> stMilitary;

    void SetPropertys() override { field("stMilitary", stMilitary); }
};

/// Builds up the military building of one type.
struct SArmyBuild : Message<0x12, 0x03> {
    uint8_t btMilitary = 0;

    void SetPropertys() override { field("btMilitary", btMilitary); }

    void toString() const override {
        LOG_INFO("=====SArmyBuild=====");
        LOG_INFO("     btMilitary  = %d", btMilitary);
        LOG_INFO("======1203 =SArmyBuild END=========");
    }
};

/// The result of building.
struct RArmyBuild : Message<0x12, 0x04> {
    uint8_t btArmyType = 0;
    uint8_t btLevel = 0;
    uint8_t btErrorCode = 0;

    void SetPropertys() override {
        field("btArmyType", btArmyType);
        field("btLevel", btLevel);
        field("btErrorCode", btErrorCode);
    }
};
