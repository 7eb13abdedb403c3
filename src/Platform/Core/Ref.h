#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

#include "Platform/Core/Object.h"

namespace Platform {
namespace Detail {
[[noreturn]] void ThrowMissing(const std::type_info& pointerType);
}

template <class T>
class Pin;

/// The everyday handle: false when its object is missing or destroyed, and using a false one throws.
/// It keeps nothing alive and is as cheap to copy as a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), handle(object ? object->GetHandle() : Handle{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : pointer(&object), handle(object.GetHandle()) {}
    /// An interface, or a member, of `owner`.
    Ref(T* part, const Object& owner) : pointer(part), handle(part ? owner.GetHandle() : Handle{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.pointer), handle(other.handle) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Pin<U>& pin) : pointer(pin.pointer), handle(pin.owner ? pin.owner->GetHandle() : Handle{}) {}

    explicit operator bool() const { return handle.IsAlive(); }
    /// Null when false. Good for this frame only.
    T* Get() const { return *this ? pointer : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) [[unlikely]]
            Detail::ThrowMissing(typeid(T*));
        return *pointer;
    }

    /// The same object as a `U`; false when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast.pointer = dynamic_cast<U*>(Get());
        if (cast.pointer) cast.handle = handle;
        return cast;
    }

    Handle GetHandle() const { return handle; }
    /// Whether both name the same object, destroyed or not.
    bool operator==(const Ref& other) const { return handle == other.handle; }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// Also false once its object is destroyed, but the object's plain data stays readable through it.
/// Only for owners that work in flight must still consult, always pointing upward so that no cycle forms.
template <class T>
class Pin {
public:
    Pin() = default;
    Pin(std::nullptr_t) {}
    Pin(T* object) : Pin(object, object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Pin(U& object) : Pin(&object, &object) {}
    /// An interface of `owner`.
    Pin(T* part, const Object* owner) : pointer(part), owner(owner) {
        if (owner) owner->Retain();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Pin(const Ref<U>& ref) : Pin(ref.Get(), ref.Get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Pin(const Pin<U>& other) : Pin(other.pointer, other.owner) {}
    Pin(const Pin& other) : Pin(other.pointer, other.owner) {}
    Pin(Pin&& other) noexcept
        : pointer(std::exchange(other.pointer, nullptr)), owner(std::exchange(other.owner, nullptr)) {}
    Pin& operator=(Pin other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(owner, other.owner);
        return *this;
    }
    ~Pin() {
        if (owner) owner->Release();
    }

    explicit operator bool() const { return owner && !owner->IsDestroyed(); }
    /// Null only when nothing was ever pinned.
    T* Get() const { return pointer; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!pointer) [[unlikely]]
            Detail::ThrowMissing(typeid(T*));
        return *pointer;
    }
    bool operator==(const Pin& other) const { return owner == other.owner; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Pin;

    T* pointer = nullptr;
    const Object* owner = nullptr;
};

}  // namespace Platform
