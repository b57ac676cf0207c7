#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "fight/tables/SkillRecords.h"

/// The magic states of one unit, at most 20, each under its own id and walked in ascending id. A stored state keeps
/// its place in memory until it is erased, because a hit holds on to its state while the skills that it sets off add
/// others. A unit looks at its states several times a turn, so they lie in one block rather than in a tree; the block
/// comes with the first state, as a map may have thousands of buildings that never get one.
class StateStore {
public:
    static constexpr size_t kCapacity = 20;

    /// Visits the states in ascending id.
    template <class Store, class State>
    class Walk {
    public:
        Walk(Store& store, size_t rank) : store_(&store), rank_(rank) {}
        State& operator*() const { return store_->slot(rank_); }
        Walk& operator++() {
            ++rank_;
            return *this;
        }
        bool operator==(const Walk& other) const { return rank_ == other.rank_; }

    private:
        Store* store_;
        size_t rank_;
    };

    auto begin() { return Walk<StateStore, stOtherMagicEffect>(*this, 0); }
    auto end() { return Walk<StateStore, stOtherMagicEffect>(*this, size_); }
    auto begin() const { return Walk<const StateStore, const stOtherMagicEffect>(*this, 0); }
    auto end() const { return Walk<const StateStore, const stOtherMagicEffect>(*this, size_); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool contains(int32_t id) const { return find(id) != nullptr; }

    stOtherMagicEffect* find(int32_t id) {
        const size_t rank = rankOf(id);
        return holds(rank, id) ? &slot(rank) : nullptr;
    }
    const stOtherMagicEffect* find(int32_t id) const {
        const size_t rank = rankOf(id);
        return holds(rank, id) ? &slot(rank) : nullptr;
    }

    /// For tests: the state of that id, which must be there.
    const stOtherMagicEffect& at(int32_t id) const {
        const stOtherMagicEffect* state = find(id);
        if (!state) throw std::out_of_range("no such state");
        return *state;
    }

    /// The state with the lowest id that is at least `id`, or null: a walk that changes the store goes on from there.
    stOtherMagicEffect* firstFrom(int32_t id) {
        const size_t rank = rankOf(id);
        return rank < size_ ? &slot(rank) : nullptr;
    }

    /// Stores a copy under its id, over the state of that id if there is one. Null when there is no room.
    stOtherMagicEffect* insert_or_assign(const stOtherMagicEffect& state) {
        const int32_t id = state.nEffectID;
        const size_t rank = rankOf(id);
        if (holds(rank, id)) return &(slot(rank) = state);
        if (size_ == kCapacity) return nullptr;
        if (!slots_) slots_ = std::make_unique<std::array<stOtherMagicEffect, kCapacity>>();

        const auto place = static_cast<uint8_t>(std::ranges::find(used_, false) - used_.begin());
        used_[place] = true;
        std::copy_backward(ids_.begin() + rank, ids_.begin() + size_, ids_.begin() + size_ + 1);
        std::copy_backward(slotOf_.begin() + rank, slotOf_.begin() + size_, slotOf_.begin() + size_ + 1);
        ids_[rank] = id;
        slotOf_[rank] = place;
        ++size_;
        return &((*slots_)[place] = state);
    }

    void erase(int32_t id) {
        const size_t rank = rankOf(id);
        if (!holds(rank, id)) return;
        used_[slotOf_[rank]] = false;
        std::copy(ids_.begin() + rank + 1, ids_.begin() + size_, ids_.begin() + rank);
        std::copy(slotOf_.begin() + rank + 1, slotOf_.begin() + size_, slotOf_.begin() + rank);
        --size_;
    }

    void clear() {
        used_.fill(false);
        size_ = 0;
    }

private:
    bool holds(size_t rank, int32_t id) const { return rank < size_ && ids_[rank] == id; }
    stOtherMagicEffect& slot(size_t rank) { return (*slots_)[slotOf_[rank]]; }
    const stOtherMagicEffect& slot(size_t rank) const { return (*slots_)[slotOf_[rank]]; }

    /// Where the id stands or would stand among the stored ids.
    size_t rankOf(int32_t id) const {
        return static_cast<size_t>(std::lower_bound(ids_.begin(), ids_.begin() + size_, id) - ids_.begin());
    }

    std::unique_ptr<std::array<stOtherMagicEffect, kCapacity>> slots_;
    std::array<bool, kCapacity> used_{};
    std::array<int32_t, kCapacity> ids_{};     ///< The stored ids, ascending.
    std::array<uint8_t, kCapacity> slotOf_{};  ///< The slot of each of them.
    size_t size_ = 0;
};
