/*
 * Registers an injected method with its owner and decides which instances it applies to. The name
 * and parameter keys are held as views, so their storage must outlive this object.
 */
#include "framework/InjectedMethod.h"

namespace framework {

InjectedMethod::InjectedMethod(DefaultBehaviour& owner, const std::type_info& declaringClass, std::string_view name,
                               std::span<const TypeKey* const> parameters, Invoker invoker,
                               const InjectMethodOptions& options)
    : _owner(owner), _declaringClass(declaringClass), _name(name), _parameters(parameters), _invoker(invoker),
      _order(options.order), _access(options.access) {
    owner.AddInjectedMethod(this);
}

bool InjectedMethod::IsInjectedOn(const DefaultBehaviour& instance) const {
    // Private needs an exact class match; an instance of a subclass answers false.
    return _access == MemberAccess::Inherited || std::type_index(typeid(instance)) == _declaringClass;
}

} // namespace framework
