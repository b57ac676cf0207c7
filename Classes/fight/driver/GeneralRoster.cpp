#include "fight/driver/GeneralRoster.h"

#include <algorithm>

#include "fight/general/CGeneralObj.h"

bool GeneralRoster::insert(CGeneralObj& unit) {
    if (find(unit.nGeneralID)) return false;
    const auto slot = static_cast<size_t>(unit.nGeneralID);
    if (slot >= byID_.size()) byID_.resize(slot + 1);
    byID_[slot] = &unit;
    ordered_.insert(std::ranges::upper_bound(ordered_, unit.nGeneralID, {}, &CGeneralObj::nGeneralID), &unit);
    return true;
}

bool GeneralRoster::erase(const CGeneralObj& unit) {
    if (find(unit.nGeneralID) != &unit) return false;
    byID_[static_cast<size_t>(unit.nGeneralID)] = nullptr;
    std::erase(ordered_, &unit);
    return true;
}
