#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CGeneralObj;

/// The units of one side, in ascending id. It does not own them.
class GeneralRoster {
public:
    auto begin() const { return ordered_.begin(); }
    auto end() const { return ordered_.end(); }
    size_t size() const { return ordered_.size(); }

    CGeneralObj* find(int32_t id) const {
        return static_cast<size_t>(id) < byID_.size() ? byID_[static_cast<size_t>(id)] : nullptr;
    }

    /// The unit with the lowest id that is at least `id`, or null.
    CGeneralObj* firstFrom(int32_t id) const {
        for (auto slot = static_cast<size_t>(id); slot < byID_.size(); ++slot) {
            if (byID_[slot]) return byID_[slot];
        }
        return nullptr;
    }

    /// The first unit that passes a test, or null.
    template <class Test>
    CGeneralObj* findIf(Test test) const {
        for (CGeneralObj* unit : ordered_) {
            if (test(*unit)) return unit;
        }
        return nullptr;
    }

    /// False when the unit's id is taken.
    bool insert(CGeneralObj& unit);

    /// False when the unit is not listed.
    bool erase(const CGeneralObj& unit);

private:
    std::vector<CGeneralObj*> ordered_;
    std::vector<CGeneralObj*> byID_;
};
