#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fight/base/FightTypes.h"

/// The paths that the searches crossing units found in one battle on one map. A search that crosses units depends on
/// the ground alone, which never changes once the map is read, so a path found once is the path found again; and the
/// units of a battle ask for the same ways again and again: from the gathering place to the enemy city, along a leg of
/// a road. A search that goes around units depends on where they stand, and is never kept. The paths lie in two flat
/// blocks, so that once these have grown, neither a search nor a new battle allocates.
class KnownPaths {
public:
    /// Forgets every path, keeping the room.
    void clear() {
        cells_.clear();
        count_ = 0;
        if (++battle_ == 0) {  // After four thousand million battles the numbers come round again.
            slots_.assign(slots_.size(), {});
            battle_ = 1;
        }
    }

    /// The path between two map indexes, from the start cell to the target, or an empty one when there is none; no
    /// answer when that search has not been made in this battle. It stays valid until the next `remember`.
    std::optional<std::span<const Points>> find(int32_t from, int32_t to) const {
        if (slots_.empty()) return std::nullopt;
        for (size_t slot = slotOf(from, to);; slot = (slot + 1) % kSlots) {
            const Entry& entry = slots_[slot];
            if (entry.battle != battle_) return std::nullopt;
            if (entry.from == from && entry.to == to) return std::span(cells_).subspan(entry.first, entry.size);
        }
    }

    /// Keeps the path of a search that `find` did not know.
    void remember(int32_t from, int32_t to, std::span<const Points> path) {
        if (slots_.empty()) slots_.resize(kSlots);
        // A battle that asks for very many ways, or very long ones, starts over rather than holding more memory.
        if (count_ == kMostPaths || cells_.size() + path.size() > kMostCells) clear();
        size_t slot = slotOf(from, to);
        while (slots_[slot].battle == battle_) slot = (slot + 1) % kSlots;
        slots_[slot] = {battle_, from, to, cells_.size(), path.size()};
        cells_.insert(cells_.end(), path.begin(), path.end());
        ++count_;
    }

private:
    struct Entry {
        uint32_t battle = 0;  ///< The battle whose search this is; any other is an empty slot.
        int32_t from = 0;
        int32_t to = 0;
        size_t first = 0;
        size_t size = 0;
    };

    /// Half the slots at most are taken, so that a look-up ends soon.
    static constexpr size_t kSlots = 2048;
    static constexpr size_t kMostPaths = kSlots / 2;
    static constexpr size_t kMostCells = size_t{1} << 17;

    static size_t slotOf(int32_t from, int32_t to) {
        const uint32_t mixed = static_cast<uint32_t>(from) * 0x9E3779B1U ^ static_cast<uint32_t>(to) * 0x85EBCA77U;
        return (mixed ^ (mixed >> 16)) % kSlots;
    }

    std::vector<Entry> slots_;
    std::vector<Points> cells_;
    uint32_t battle_ = 1;
    size_t count_ = 0;
};
