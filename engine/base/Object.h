#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;

/// Base of everything that is reference counted. Main thread only.
///
/// Make one with `makeRef` or `makeAutoreleased`, never on the stack. `Object` must be the first base of a class that
/// scripts see: the bindings pass one address for the object and all its bases.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int referenceCount() const { return references_; }

    /// Has `listener` called when the object starts to die; the script host uses this to disarm a script's handle.
    void setDeathListener(void (*listener)(Object*)) { deathListener_ = listener; }

protected:
    Object() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void retain() { ++references_; }
    void release() {
        if (--references_ == 0) destroy();
    }
    void destroy();
    void announceDeath();
    const std::shared_ptr<bool>& aliveFlag();

    int references_ = 1;
    std::shared_ptr<bool> alive_;
    void (*deathListener_)(Object*) = nullptr;
};

/// A strong reference: the object lives at least as long as this does. Converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) static_cast<Object*>(object_)->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (object_) static_cast<Object*>(object_)->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over the reference that a newly constructed object starts with.
    static Ref adopt(T* fresh) {
        Ref ref;
        ref.object_ = fresh;
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// A pointer that turns null when its object dies.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), alive_(object ? static_cast<Object*>(object)->aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Keeps the object until the end of the frame.
void autorelease(Ref<Object> object);
/// Ends the frame for everything that was auto-released in it.
void drainAutoreleasePool();

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// What every `create` is built on: an object that dies with the frame unless someone keeps a `Ref` to it.
template <class T, class... Arguments>
T* makeAutoreleased(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    autorelease(Ref<Object>::adopt(object));
    return object;
}

}  // namespace engine
