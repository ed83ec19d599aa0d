// The base of injected methods (InjectMethod<&Class::Method>). Each one registers itself with the component
// that owns it while that component is constructed. The injection pass checks that every parameter type is
// served by a registered component (else the method waits for a component of exactly the first missing
// type); the activation pass of the method's mark then calls it with the components found at that moment.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "framework/ExecuteType.h"
#include "framework/InjectedField.h"
#include "framework/TypeKey.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace framework {

struct InjectMethodOptions {
    Execute order = Execute::BeforeAwake;
    MemberAccess access = MemberAccess::Inherited;
};

class InjectedMethod {
public:
    InjectedMethod(const InjectedMethod&) = delete;
    InjectedMethod& operator=(const InjectedMethod&) = delete;
    virtual ~InjectedMethod() = default;

    Execute ExecuteOrder() const { return _order; }
    std::string_view Name() const { return _name; }
    std::span<const TypeKey* const> Parameters() const { return _parameters; }

protected:
    using Invoker = void (*)(DefaultBehaviour& owner, DefaultBehaviour* const* arguments);

    template <class C>
    InjectedMethod(C* owner, std::string_view name, std::span<const TypeKey* const> parameters, Invoker invoker,
                   const InjectMethodOptions& options)
        : InjectedMethod(*owner, typeid(C), name, parameters, invoker, options) {
        static_assert(std::is_base_of_v<DefaultBehaviour, C>, "injected methods belong to framework components");
    }

private:
    friend class BehavioursHandler;

    InjectedMethod(DefaultBehaviour& owner, const std::type_info& declaringClass, std::string_view name,
                   std::span<const TypeKey* const> parameters, Invoker invoker, const InjectMethodOptions& options);
    bool IsInjectedOn(const DefaultBehaviour& instance) const;
    void Invoke(DefaultBehaviour* const* arguments) { _invoker(_owner, arguments); }

    DefaultBehaviour& _owner;
    std::type_index _declaringClass;
    std::string_view _name;
    std::span<const TypeKey* const> _parameters;
    Invoker _invoker;
    Execute _order;
    MemberAccess _access;
};

} // namespace framework
