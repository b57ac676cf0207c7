/*
 * Keeps one side's views in step as units join, leave and move: an id table, a list in ascending
 * id with coordinates beside it, a troop list and the districts of the field. Each table entry
 * remembers the unit's district and place, so a unit needs its id and position before `insert`,
 * and `noteMove` must follow a move.
 */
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
    const auto place = placeOf(unit, ordered_);
    // An offset outlives the insertions, while `place` dies with the one into `ordered_`. With ids
    // 3, 7 and 9 listed, id 8 gets offset 2, and 9 is renumbered to 3.
    const auto offset = place - ordered_.begin();
    xs_.insert(xs_.begin() + offset, unit.stPos.x);
    ys_.insert(ys_.begin() + offset, unit.stPos.y);
    ordered_.insert(place, &unit);
    renumberFrom(static_cast<size_t>(offset));
    if (!unit.bFixed || unit.CheckIsRealMonster()) troops_.insert(placeOf(unit, troops_), &unit);
    return true;
}

bool GeneralRoster::erase(const CGeneralObj& unit) {
    if (find(unit.nGeneralID) != &unit) return false;
    Entry& entry = byID_[static_cast<size_t>(unit.nGeneralID)];
    // The remembered district is used, so this must come before the entry is cleared.
    std::erase(districts_[entry.district], &unit);
    entry = {};
    const auto offset = placeOf(unit, ordered_) - ordered_.begin();
    xs_.erase(xs_.begin() + offset);
    ys_.erase(ys_.begin() + offset);
    ordered_.erase(ordered_.begin() + offset);
    renumberFrom(static_cast<size_t>(offset));
    // Does nothing for a unit that was never among the troops.
    std::erase(troops_, &unit);
    return true;
}

void GeneralRoster::noteMove(CGeneralObj& unit) {
    if (find(unit.nGeneralID) != &unit) return;
    Entry& entry = byID_[static_cast<size_t>(unit.nGeneralID)];
    xs_[entry.place] = unit.stPos.x;
    ys_[entry.place] = unit.stPos.y;
    size_t& district = entry.district;
    if (district == districtOf(unit.stPos)) return;
    std::erase(districts_[district], &unit);
    district = districtOf(unit.stPos);
    districts_[district].push_back(&unit);
}

void GeneralRoster::renumberFrom(size_t first) {
    for (size_t place = first; place < ordered_.size(); ++place) {
        byID_[static_cast<size_t>(ordered_[place]->nGeneralID)].place = place;
    }
}
