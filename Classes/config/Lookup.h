/*
 * Searches maps by key and vectors by predicate or member, then turns the resulting pointer into a
 * reference, so that a table's getter can chain the two steps.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Log.h"

/// The steps that the tables' lookups are made of. Each `find` gives null on a miss.
namespace config {

template <class Row>
const Row* find(const std::map<int, Row>& rows, int key) {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

// The result points into the vector's own storage and dangles once the vector grows or is
// replaced.
template <class Row, class Predicate>
const Row* findIf(const std::vector<Row>& rows, Predicate matches) {
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? nullptr : &*found;
}

template <class Row>
const Row* find(const std::vector<Row>& rows, int32_t Row::*member, int key) {
    return findIf(rows, [&](const Row& row) { return row.*member == key; });
}

template <class Row>
const Row& orCleared(const Row* row) {
    // One default row per `Row` type, shared by all misses.
    static const Row cleared;
    return row ? *row : cleared;
}

template <class Row>
const Row& orClearedAndLogged(const Row* row) {
    if (!row) LOG_INFO("没有");
    return orCleared(row);
}

}  // namespace config
