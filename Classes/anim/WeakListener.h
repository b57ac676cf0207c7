#pragma once

#include <concepts>

#include "engine/base/Object.h"

/// A listener that is also a reference-counted object, and is forgotten when that object dies.
template <class Interface>
class WeakListener {
public:
    /// Keeps the listener alive while it is being called.
    class Held {
    public:
        Held(engine::Object* object, Interface* listener) : object_(object), listener_(listener) {}

        explicit operator bool() const { return object_ != nullptr; }
        Interface* operator->() const { return listener_; }

    private:
        engine::Ref<engine::Object> object_;
        Interface* listener_;
    };

    WeakListener() = default;
    template <std::derived_from<engine::Object> Listener>
    WeakListener(Listener* listener) : object_(listener), listener_(listener) {}

    Held lock() const { return {object_, listener_}; }

private:
    engine::WeakRef<engine::Object> object_;
    Interface* listener_ = nullptr;
};
