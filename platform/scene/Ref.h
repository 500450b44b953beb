#pragma once
#include <memory>
#include <stdexcept>

namespace Platform {

// Using a reference to an object or component that has been destroyed.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak reference to a scene object or a component: reads as null once the target is destroyed
// (at the end of the frame in which Destroy was called). Hold these across frames, never raw
// pointers; a raw pointer from Get() stays valid until that frame's deferred destroys.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    T* Get() const noexcept { return weak.expired() ? nullptr : raw; }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset(T* target = nullptr) {
        raw = target;
        if (target)
            weak = std::shared_ptr<T>(target->weak_from_this().lock(), target);
        else
            weak.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    T& Checked() const {
        T* p = Get();
        if (!p) throw NullReferenceError("reference to a missing or destroyed scene object");
        return *p;
    }
    T* raw = nullptr;
    std::weak_ptr<T> weak;
};

} // namespace Platform
