#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"

/// One unit type: how its troops look, stand, shoot and sound.
struct CorpsUnit {
    static constexpr size_t kMaxNameBytes = 19;

    int32_t type = -1;
    std::string name;
    int32_t isBuilding = 0;  ///< The kind of unit; 0 is a field troop.
    int32_t formation = -1;  ///< This and the next two are ids in FormationConfig.
    int32_t zformation = -1;
    int32_t sformation = -1;
    bool rangedTroop = true;
    int32_t memberNum = -1;   ///< Soldiers at full strength.
    int32_t space = -1;       ///< The scale of the formation's slots.
    int32_t chartletID = -1;  ///< The soldiers' picture set.
    int32_t ammotype = 0;
    int32_t attactSpeed = -1;
    int32_t fireTime = -1;
    int32_t fireHeight = -1;
    int32_t ammoSpeed = -1;
    float coefficient = -1;
    int32_t icon = -1;
    std::vector<int32_t> VDie;  ///< This and the next two hold ids in VideoConfig.
    std::vector<int32_t> VAttact;
    std::vector<int32_t> VMove;
    float Magnification = 1;

    /// Keeps `name` and `isBuilding`.
    void clear();
};

/// The unit types.
class UnitConfig final : public BaseConfig {
public:
    static UnitConfig* getInstance() { return loadOnce(unitConfig); }

    UnitConfig() : BaseConfig("config/unitConfig.xml") {}

    /// An unknown type gets the file's first row, so that its troop can still be shown.
    const CorpsUnit& getItemUnit(int type) const;

private:
    void readRows(const TiXmlElement& root) override;

    static inline UnitConfig* unitConfig = nullptr;

    std::vector<CorpsUnit> units_;
};
