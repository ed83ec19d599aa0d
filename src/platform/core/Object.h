// The base of everything the engine owns (game objects and components): a name and a lifetime token.
// `Ref<T>` is the only way to keep a reference across frames: it reads as none once the object is
// destroyed, so nothing ever dangles.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace platform {

class Object;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Lifetime {
    std::atomic<Object*> object;
    explicit Lifetime(Object* o) : object(o) {}
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The name shown in logs: a game object's own name, a component's "Object (Type)".
    virtual std::string ObjectName() const = 0;
    // True from the moment destruction of this object was carried out.
    bool IsDestroyed() const { return _lifetime->object.load(std::memory_order_acquire) == nullptr; }
    const std::shared_ptr<Lifetime>& LifetimeToken() const { return _lifetime; }

protected:
    // Marks the object destroyed for every Ref; the memory itself is freed by the owner.
    void MarkDestroyed() { _lifetime->object.store(nullptr, std::memory_order_release); }

private:
    std::shared_ptr<Lifetime> _lifetime;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _lifetime(object ? object->LifetimeToken() : nullptr), _raw(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _lifetime(other.Token()), _raw(other.Get()) {}

    // The object, or nullptr once it was destroyed.
    T* Get() const {
        if (!_lifetime || _lifetime->object.load(std::memory_order_acquire) == nullptr)
            return nullptr;
        return _raw;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    const std::shared_ptr<Lifetime>& Token() const { return _lifetime; }

private:
    std::shared_ptr<Lifetime> _lifetime;
    T* _raw = nullptr;
};

} // namespace platform
