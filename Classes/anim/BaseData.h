#pragma once

#include "engine/base/Object.h"

/// Base for data objects that set themselves up after they are made.
class BaseData : public engine::Object {
public:
    virtual bool init() = 0;
};
