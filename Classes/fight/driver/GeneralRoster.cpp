#include "fight/driver/GeneralRoster.h"

#include "fight/general/CGeneralObj.h"

namespace {

auto placeOf(const CGeneralObj& unit, std::vector<CGeneralObj*>& ordered) {
    return std::ranges::lower_bound(ordered, unit.nGeneralID, {}, &CGeneralObj::nGeneralID);
}

}  // namespace

bool GeneralRoster::insert(CGeneralObj& unit) {
    if (find(unit.nGeneralID)) return false;
    const auto slot = static_cast<size_t>(unit.nGeneralID);
    if (slot >= byID_.size()) byID_.resize(slot + 1);
    byID_[slot] = {&unit, districtOf(unit.stPos)};
    districts_[byID_[slot].district].push_back(&unit);
    ordered_.insert(placeOf(unit, ordered_), &unit);
    if (!unit.bFixed || unit.CheckIsRealMonster()) troops_.insert(placeOf(unit, troops_), &unit);
    return true;
}

bool GeneralRoster::erase(const CGeneralObj& unit) {
    if (find(unit.nGeneralID) != &unit) return false;
    Entry& entry = byID_[static_cast<size_t>(unit.nGeneralID)];
    std::erase(districts_[entry.district], &unit);
    entry = {};
    ordered_.erase(placeOf(unit, ordered_));
    std::erase(troops_, &unit);
    return true;
}

void GeneralRoster::noteMove(CGeneralObj& unit) {
    if (find(unit.nGeneralID) != &unit) return;
    size_t& district = byID_[static_cast<size_t>(unit.nGeneralID)].district;
    if (district == districtOf(unit.stPos)) return;
    std::erase(districts_[district], &unit);
    district = districtOf(unit.stPos);
    districts_[district].push_back(&unit);
}
