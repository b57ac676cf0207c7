#pragma once

#include "CJsonSerialize/CJsonSerialize.h"

/// One 64-bit id, as the element of an array of ids.
struct Int64VO : CJsonSerialize {
    int64_t i64Value = 0;

    void SetPropertys() override { field("i64Value", i64Value); }
};
