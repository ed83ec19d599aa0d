// A field filled by type: `Inject<EnergyFeature> _energy{this};` receives the earliest registered component
// that is an EnergyFeature before the owner's OnAwake runs. A value the author set first is kept; a field
// that found nothing waits and is filled when a component of exactly its type is injected. The field reads
// as none once the component it holds is destroyed.
//
//     Inject<IViews> _views{this, {.name = "_views"}};
//     Inject<DevFeature> _dev{this, {.flags = Field::DontInjectAtRuntime}};
#pragma once

#include "framework/InjectedField.h"

namespace framework {

template <class T> class Inject final : public InjectedField {
public:
    template <class C> explicit Inject(C* owner, const InjectOptions& options = {}) : InjectedField(owner, options) {}

    T* Get() const { return _held.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // An author-set value; the injection pass keeps it.
    Inject& operator=(T* value) {
        _held = HeldReference<T>::Of(value);
        return *this;
    }

private:
    const TypeKey& DeclaredType() const override { return TypeKeyOf<T>(); }
    bool HasValue() const override { return Get() != nullptr; }
    bool Resolve(TypeResolver& resolver) override {
        // Checked here rather than on the class, so a field may name a class that is only declared yet.
        static_assert(std::is_polymorphic_v<T>, "injected types are components or interfaces with virtual functions");
        // Only framework components register for injection: an engine component of another kind is never
        // found, so naming one is an error here rather than a field that silently stays empty.
        static_assert(!std::is_base_of_v<platform::Component, T> || std::is_base_of_v<DefaultBehaviour, T>,
                      "engine components that are not framework components cannot be injected; hand them over");
        DefaultBehaviour* found = resolver.Find(TypeKeyOf<T>());
        if (!found)
            return false;
        _pending = HeldReference<T>::Of(dynamic_cast<T*>(found));
        return true;
    }
    void ApplyPending() override {
        if (!HasValue())
            _held = _pending;
        _pending = {};
    }

    HeldReference<T> _held;
    HeldReference<T> _pending;
};

} // namespace framework
