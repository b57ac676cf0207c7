#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "engine/base/Geometry.h"

/// Where one soldier of a formation stands, before scaling.
struct FormationItemPos {
    int32_t index = -1;
    float x = -1;
    float y = -1;

    void clear() { *this = {}; }
};

/// One way for the soldiers of a troop to stand.
struct FormationInfo {
    static constexpr size_t kMaxNameBytes = 19;

    int32_t id = 0;
    std::string name;
    int32_t max = 0;
    std::vector<FormationItemPos> slots;
};

/// Slot number to offset from the troop's centre.
using FormationSlots = std::map<int, engine::Point>;

/// The formations.
class FormationConfig final : public BaseConfig {
public:
    /// The formation that is computed, whatever the file says of it.
    static constexpr int kGridFormation = 21;

    static FormationConfig* getInstance() { return loadOnce(formationCon); }

    FormationConfig() : BaseConfig("config/formation.xml") {}

    /// The slots of the first formation with this id; none when there is no such formation.
    FormationSlots getItemPostionAndIndex(int formation, int scale) const;
    /// The slots of every formation with this id, in file order.
    std::vector<engine::Point> getItemPostion(int formation, int scale) const;
    /// Three rows of seven.
    static FormationSlots getItemPostionBy_3_7(int scale);

    const std::vector<FormationInfo>& getFormations() const { return formations_; }

private:
    void readRows(const TiXmlElement& root) override;

    static inline FormationConfig* formationCon = nullptr;

    std::vector<FormationInfo> formations_;
};
