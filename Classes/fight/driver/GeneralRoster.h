#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "fight/map/CSupFightMap.h"

class CGeneralObj;

/// The units of one side, in ascending id. It does not own them.
///
/// A map may put a building on every cell, so what each building does in a frame must not walk the whole roster:
/// `troops`, `forEachWithin` and `findNear` are the shorter ways.
class GeneralRoster {
public:
    auto begin() const { return ordered_.begin(); }
    auto end() const { return ordered_.end(); }
    size_t size() const { return ordered_.size(); }

    /// The generals, and any main city that its camp has given the arms type of a troop; in ascending id.
    const std::vector<CGeneralObj*>& troops() const { return troops_; }

    CGeneralObj* find(int32_t id) const {
        return static_cast<size_t>(id) < byID_.size() ? byID_[static_cast<size_t>(id)].unit : nullptr;
    }

    /// The unit with the lowest id that is at least `id`, or null.
    CGeneralObj* firstFrom(int32_t id) const {
        for (auto slot = static_cast<size_t>(id); slot < byID_.size(); ++slot) {
            if (byID_[slot].unit) return byID_[slot].unit;
        }
        return nullptr;
    }

    /// The unit with the lowest id above `id`, or null: `firstFrom(id + 1)`. A side of buildings has long runs of ids
    /// that nobody holds, so when a unit holds `id` the answer is the one after it in order, without a walk.
    CGeneralObj* firstAfter(int32_t id) const {
        const auto slot = static_cast<size_t>(id);
        if (slot >= byID_.size() || !byID_[slot].unit) return firstFrom(wrapAdd(id, 1));
        const size_t place = byID_[slot].place + 1;
        return place < ordered_.size() ? ordered_[place] : nullptr;
    }

    /// The first unit that passes a test, or null.
    template <class Test>
    CGeneralObj* findIf(Test test) const {
        for (CGeneralObj* unit : ordered_) {
            if (test(*unit)) return unit;
        }
        return nullptr;
    }

    /// Whether a unit around a position passes a test. Every unit within `range` pixels is put to it and so are some
    /// beyond, in no useful order.
    template <class Test>
    bool anyNear(Points position, int32_t range, Test test) const {
        if (ordered_.size() <= kFewUnits) return findIf(test) != nullptr;
        const int64_t reach = int64_t{range} + range / kRangePerPixelOfError + 1;
        const size_t firstColumn = districtOf(position.y - reach);
        const size_t lastColumn = districtOf(position.y + reach);
        const size_t lastRow = districtOf(position.x + reach);
        for (size_t row = districtOf(position.x - reach); row <= lastRow; ++row) {
            for (size_t column = firstColumn; column <= lastColumn; ++column) {
                for (CGeneralObj* unit : districts_[row * kDistrictsPerRow + column]) {
                    if (test(*unit)) return true;
                }
            }
        }
        return false;
    }

    /// The first unit in ascending id within `range` pixels of a position that passes a test, or null.
    template <class Test>
    CGeneralObj* findWithin(Points position, int32_t range, Test test) const {
        if (walksWhole(range)) return firstWithin(position, range, test);
        return findIf([&](CGeneralObj& unit) { return isWithin(position, unit, range) && test(unit); });
    }

    /// Visits every unit within `range` pixels of a position, and no other, in ascending id.
    template <class Visit>
    void forEachWithin(Points position, int32_t range, Visit visit) const {
        findWithin(position, range, [&](CGeneralObj& unit) {
            visit(unit);
            return false;
        });
    }

    /// Visits what `forEachWithin` visits, in an order of no use in a large side, for what does not depend on it.
    template <class Visit>
    void forEachWithinAnyOrder(Points position, int32_t range, Visit visit) const {
        if (walksWhole(range)) {
            forEachWithin(position, range, visit);
            return;
        }
        anyNear(position, range, [&](CGeneralObj& unit) {
            if (isWithin(position, unit, range)) visit(unit);
            return false;
        });
    }

    /// The first unit in ascending id that passes a test, when the test holds only within `range` of a position.
    template <class Test>
    CGeneralObj* findNear(Points position, int32_t range, Test test) const {
        return walksWhole(range) ? firstWithin(position, range, test) : findIf(test);
    }

    /// False when the unit's id is taken.
    bool insert(CGeneralObj& unit);

    /// False when the unit is not listed.
    bool erase(const CGeneralObj& unit);

    /// Takes note of a unit's new position, if it is listed.
    void noteMove(CGeneralObj& unit);

private:
    /// The field is divided into square districts; those at its edge also hold whoever stands outside it.
    static constexpr int32_t kDistrictCells = 6;
    static constexpr int32_t kDistrictPixels = kDistrictCells * CSupFightMap::kCellPixels;
    static constexpr size_t kDistrictsPerRow = CSupFightMap::kGridCells / kDistrictCells;

    /// A side of no more units than this is quicker to walk whole than the districts around a point, which are
    /// mostly empty: that is every battle of generals alone.
    static constexpr size_t kFewUnits = 32;

    /// Distances are rounded down from single precision, so they can come out a little short.
    static constexpr int32_t kRangePerPixelOfError = 1024;

    static constexpr size_t kMaskBits = 64;
    static constexpr size_t kLanes = 4;

    struct Entry {
        CGeneralObj* unit = nullptr;
        size_t district = 0;
        size_t place = 0;  ///< In `ordered_`.
    };

    /// Numbers the places of the units from `first` on in `ordered_`, after one came or went there.
    void renumberFrom(size_t first);

    /// Read through a template, since a unit is not complete here.
    template <class Unit>
    static bool isWithin(Points position, const Unit& unit, int32_t range) {
        return CSupFightMap::isWithinPixels(position, unit.stPos, range);
    }

    bool walksWhole(int32_t range) const {
        return ordered_.size() <= kFewUnits && CSupFightMap::comparesSquares(range);
    }

    /// For a side that `walksWhole`. The distances of the side are measured first, without branches and four units at
    /// a time from the positions kept side by side: most units are out of range, and testing them one by one is the
    /// most of the work of a battle of many units that look about them every frame. Since every answer is taken before
    /// the first test, the test must not move a unit or change the roster.
    template <class Test>
    CGeneralObj* firstWithin(Points position, int32_t range, Test test) const {
        static_assert(kFewUnits + kLanes - 1 < kMaskBits, "a side that is walked whole is measured in one mask");
        const float bound = squaredBound(range);
        uint64_t within = 0;  // Bit i for the unit `ordered_[i]`.
        const size_t count = ordered_.size();
        // The last four may run into the spare positions, whose answers are dropped.
        for (size_t i = 0; i < count; i += kLanes) within |= uint64_t{nearLanes(position, i, bound)} << i;
        within &= (uint64_t{1} << count) - 1;
        for (; within != 0; within &= within - 1) {
            CGeneralObj* unit = ordered_[static_cast<size_t>(std::countr_zero(within))];
            if (test(*unit)) return unit;
        }
        return nullptr;
    }

    /// `CSupFightMap::squaredBound`. Every unit looks about it in every frame, mostly with its view range, and for any
    /// range below 4096 pixels the bound is the whole square (range + 1)^2 itself, which single precision holds
    /// exactly; so it is taken in integers, and only longer ranges go the long way.
    static float squaredBound(int32_t range) {
        constexpr int32_t kLongestExactRange = (1 << 12) - 1;  // (range + 1)^2 is at most 2^24.
        if (range < 0 || range > kLongestExactRange) return CSupFightMap::squaredBound(range);
        const int32_t side = range + 1;
        return static_cast<float>(side * side);
    }

    /// `squaredPixels(position, unit) < bound` for the four units from `first`, as bits 0 to 3. Each lane does what
    /// `squaredPixels` does: the differences wrap as 32-bit integers, are rounded to single precision as a conversion
    /// rounds them, and are squared and summed in single precision without a fused step, so the answers are the same.
    unsigned nearLanes(Points position, size_t first, float bound) const {
        using Wrapping = uint32_t __attribute__((vector_size(16)));
        using Ints = int32_t __attribute__((vector_size(16)));
        using Floats = float __attribute__((vector_size(16)));
        Wrapping x;
        Wrapping y;
        std::memcpy(&x, &xs_[first], sizeof x);
        std::memcpy(&y, &ys_[first], sizeof y);
        const auto dx = __builtin_convertvector(std::bit_cast<Ints>(static_cast<uint32_t>(position.x) - x), Floats);
        const auto dy = __builtin_convertvector(std::bit_cast<Ints>(static_cast<uint32_t>(position.y) - y), Floats);
        const auto near = dx * dx + dy * dy < bound;  // -1 in a lane that holds, else 0.
#if defined(__SSE__)
        // The sign bits of the four lanes in one instruction, where picking the lanes out one by one takes a dozen.
        return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(near)));
#else
        return static_cast<unsigned>((near[0] & 1) | (near[1] & 2) | (near[2] & 4) | (near[3] & 8));
#endif
    }

    static size_t districtOf(int64_t pixel) {
        return static_cast<size_t>(std::clamp<int64_t>(pixel / kDistrictPixels, 0, kDistrictsPerRow - 1));
    }
    static size_t districtOf(Points position) {
        return districtOf(position.x) * kDistrictsPerRow + districtOf(position.y);
    }

    std::vector<CGeneralObj*> ordered_;
    /// The pixel rows and columns of the units of `ordered_`, in its order, kept as they move. Each ends in spare
    /// positions that no unit holds, so that a side whose units do not fill their last four is still measured four
    /// at a time; units come and go in front of them.
    std::vector<int32_t> xs_ = std::vector<int32_t>(kLanes - 1);
    std::vector<int32_t> ys_ = std::vector<int32_t>(kLanes - 1);
    std::vector<CGeneralObj*> troops_;
    std::vector<Entry> byID_;
    std::array<std::vector<CGeneralObj*>, kDistrictsPerRow * kDistrictsPerRow> districts_;
};
