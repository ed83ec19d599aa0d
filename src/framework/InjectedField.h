// The base of the injected members, Inject<T> and InjectList<T>. Each one registers itself with the component
// that owns it while that component is constructed, so the injection pass finds a class's injected members
// without reflection. The pass resolves a member on the worker thread into a pending slot; the framework
// stores the pending value on the main thread, before the batch's first activation pass, so a member is
// only ever written on the main thread.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "framework/Field.h"
#include "framework/TypeKey.h"

#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace framework {

// A class's own injected members are filled whatever their access; one that its class keeps Private is
// left alone on instances of subclasses (as the non-private ones are not).
enum class MemberAccess { Inherited, Private };

struct InjectOptions {
    const char* name = nullptr; // shown in warnings; the member's type name when not given
    Field flags = Field::None;
    MemberAccess access = MemberAccess::Inherited;
};

// The registry's lookups as the injected members use them during the pass, the registry lock held.
class TypeResolver {
public:
    // The earliest registered live component of the first class that is a `type`; nullptr, after the
    // registry's warning, when there is none.
    virtual DefaultBehaviour* Find(const TypeKey& type) = 0;
    // Every registered live component that is a `type`, class by class; false, after the warning, when none.
    virtual bool FindAll(const TypeKey& type, std::vector<DefaultBehaviour*>& out) = 0;

protected:
    ~TypeResolver() = default;
};

// A reference to a component that reads as none once the component is destroyed.
template <class T> struct HeldReference {
    std::shared_ptr<platform::Lifetime> token; // none for a value that is not an engine object
    T* value = nullptr;

    static HeldReference Of(T* value) {
        auto* object = dynamic_cast<platform::Object*>(value);
        return {object ? object->LifetimeToken() : nullptr, value};
    }
    T* Get() const {
        if (!value || (token && token->object.load(std::memory_order_acquire) == nullptr))
            return nullptr;
        return value;
    }
};

class InjectedField {
public:
    InjectedField(const InjectedField&) = delete;
    InjectedField& operator=(const InjectedField&) = delete;
    virtual ~InjectedField() = default;

    Field Flags() const { return _flags; }
    // The name warnings show.
    std::string Label() const;

protected:
    template <class C>
    InjectedField(C* owner, const InjectOptions& options) : InjectedField(*owner, typeid(C), options) {
        static_assert(std::is_base_of_v<DefaultBehaviour, C>, "injected members belong to framework components");
    }

    // The type under which an unresolved member waits.
    virtual const TypeKey& DeclaredType() const = 0;
    // True when the member holds a value (an author-set one included).
    virtual bool HasValue() const = 0;
    // Worker side: looks the value up into the pending slot; false when nothing serves it.
    virtual bool Resolve(TypeResolver& resolver) = 0;
    // Main thread: stores the pending value unless the member got a value meanwhile.
    virtual void ApplyPending() = 0;

private:
    friend class BehavioursHandler;

    InjectedField(DefaultBehaviour& owner, const std::type_info& declaringClass, const InjectOptions& options);
    bool IsInjectedOn(const DefaultBehaviour& instance) const;

    std::type_index _declaringClass;
    const char* _name;
    Field _flags;
    MemberAccess _access;
};

} // namespace framework
