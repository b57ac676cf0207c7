#include <algorithm>

#include "fight/general/CGeneralObj.h"

namespace {

/// A melee troop likes to stand just over one diagonal cell from another troop.
constexpr int32_t kCloseCombatFrom = 68;
constexpr int32_t kCloseCombatTo = 93;

/// The cells within a radius of one cell, as far as the grid goes.
struct CellSquare {
    CellSquare(const CSupFightMap& map, Points centre, int64_t radius)
        : first{std::max(saturate(centre.x - radius), 0), std::max(saturate(centre.y - radius), 0)},
          last{std::min(saturate(centre.x + radius), map.rows() - 1),
               std::min(saturate(centre.y + radius), map.columns() - 1)} {}

    Points first;
    Points last;
};

}  // namespace

/// Stops before an enemy that would be in reach from the point.
void CGeneralObj::FightFormationOperater(Points point, const CGeneralObj& enemy) {
    const Points destination = CSupFightMap::PointPixelChangePoint(point);
    if (destination == cell()) return;
    if (map_.GetMapCellWalkType(destination) && !enemy.IsDied() && planShortPathTo(destination)) return;
    moveToCell(destination);
}

/// Moves to the free cell next to `position` that keeps the enemy just within reach; the later cell wins a tie.
bool CGeneralObj::PlayerFormationOperaterByCell(Points position, const CGeneralObj& enemy, int32_t reach, bool ranged,
                                                bool keepIfBetter) {
    const auto distanceFrom = [&](Points place) {
        return CSupFightMap::GetDistanceByPixel(enemy.stPos, CSupFightMap::PointChangePointPixel(place));
    };
    const Points centre = CSupFightMap::PointPixelChangePoint(position);
    const CellSquare square(map_, centre, 1);

    std::optional<Points> farthest;
    std::optional<Points> closeCombat;
    int32_t farthestDistance = 0;
    for (int32_t x = square.first.x; x <= square.last.x; ++x) {
        for (int32_t y = square.first.y; y <= square.last.y; ++y) {
            const Points place{x, y};
            if (place == centre || !map_.GetCanWalk(place, true)) continue;
            const int32_t distance = distanceFrom(place);
            if (distance > reach) continue;
            if (distance >= kCloseCombatFrom && distance <= kCloseCombatTo) closeCombat = place;
            if (distance >= farthestDistance) {
                farthest = place;
                farthestDistance = distance;
            }
        }
    }

    if (!farthest || (ranged && keepIfBetter && distanceFrom(centre) >= farthestDistance)) return false;
    jumpTo(closeCombat && !ranged && enemy.CheckIsRealMonster() ? *closeCombat : *farthest);
    return true;
}

std::optional<Points> CGeneralObj::FormationOperaterByCell(const CGeneralObj& other, int32_t radius,
                                                           bool strict) const {
    const CellSquare square(map_, other.cell(), radius);
    const auto isFree = [&](int32_t x, int32_t y) {
        return x < square.first.x || x > square.last.x || map_.GetCanWalk({x, y}, true);
    };
    for (int32_t x = square.first.x; x <= square.last.x; ++x) {
        for (int32_t y = square.first.y; y <= square.last.y; ++y) {
            if (Points{x, y} == other.cell() || !isFree(x, y)) continue;
            if (!strict || (isFree(x - 1, y) && isFree(x + 1, y))) return Points{x, y};
        }
    }
    return std::nullopt;
}
