#include "engine/base/Object.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

/// Far from 0, so that a destructor may take and drop references to its own object.
constexpr int kDying = std::numeric_limits<int>::max() / 2;

std::vector<Ref<Object>>& pool() {
    static auto* instance = new std::vector<Ref<Object>>;
    return *instance;
}

}  // namespace

Object::~Object() {
    announceDeath();  // Again, for whoever met the object while its destructors ran.
}

void Object::destroy() {
    references_ = kDying;
    announceDeath();
    delete this;
}

void Object::announceDeath() {
    if (alive_) *alive_ = false;
    if (deathListener_) std::exchange(deathListener_, nullptr)(this);
}

const std::shared_ptr<bool>& Object::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(references_ < kDying);
    return alive_;
}

void autorelease(Ref<Object> object) {
    pool().push_back(std::move(object));
}

void drainAutoreleasePool() {
    while (!pool().empty()) {
        // A destructor may auto-release more.
        const std::vector<Ref<Object>> expired = std::exchange(pool(), {});
    }
}

}  // namespace engine
