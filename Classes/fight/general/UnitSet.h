#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Some of a battle's units, by their place among all that it has made.
class UnitSet {
public:
    /// Empties the set and makes room for that many units.
    void reset(size_t unitCount) { words_.assign(unitCount / kWordBits + 1, 0); }

    void insert(size_t index) { words_[index / kWordBits] |= bitOf(index); }

    bool contains(size_t index) const {
        return index / kWordBits < words_.size() && (words_[index / kWordBits] & bitOf(index)) != 0;
    }

    template <class Test>
    bool any(Test test) const {
        for (size_t word = 0; word < words_.size(); ++word) {
            for (uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
                if (test(word * kWordBits + static_cast<size_t>(std::countr_zero(bits)))) return true;
            }
        }
        return false;
    }

private:
    static constexpr size_t kWordBits = 64;

    static uint64_t bitOf(size_t index) { return uint64_t{1} << (index % kWordBits); }

    std::vector<uint64_t> words_;
};
