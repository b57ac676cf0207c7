#pragma once

#include <cstdint>

class CGeneralObj;

/// Picks one unit out of a row by its score. Ties and starting values decide battles, so each rule has its name.
class BestPick {
public:
    /// The lowest score; the first among equals.
    static BestPick lowest() { return {Rule::Lower, kOutOfReach}; }
    /// The highest score above 0; the first among equals.
    static BestPick highest() { return {Rule::Higher, 0}; }
    /// The highest score from `floor` up; the last among equals.
    static BestPick lastHighest(int32_t floor) { return {Rule::NotLower, floor}; }

    void offer(CGeneralObj* unit, int32_t score) { offer(unit, score, rule_ == Rule::NotLower); }

    /// For units that do not come in their order: the caller decides a tie.
    void offer(CGeneralObj* unit, int32_t score, bool winsTie) {
        if (score == score_ ? !winsTie : (score < score_) != (rule_ == Rule::Lower)) return;
        unit_ = unit;
        score_ = score;
    }

    /// Null when no unit qualified.
    CGeneralObj* unit() const { return unit_; }

private:
    enum class Rule { Lower, Higher, NotLower };
    static constexpr int32_t kOutOfReach = 0xffffff;

    BestPick(Rule rule, int32_t score) : rule_(rule), score_(score) {}

    Rule rule_;
    int32_t score_;
    CGeneralObj* unit_ = nullptr;
};
