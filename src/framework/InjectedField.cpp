/*
 * Ties an injected member to its owner during construction and later decides, for a given
 * instance, whether it may be filled.
 */
#include "framework/InjectedField.h"

namespace framework {

InjectedField::InjectedField(DefaultBehaviour& owner, const std::type_info& declaringClass,
                             const InjectOptions& options)
    : _declaringClass(declaringClass), _name(options.name), _flags(options.flags), _access(options.access) {
    owner.AddInjectedField(this);
}

std::string InjectedField::Label() const {
    return _name ? std::string(_name) : ShortTypeName(DeclaredType().fullName());
}

bool InjectedField::IsInjectedOn(const DefaultBehaviour& instance) const {
    if (HasFlagFast(_flags, Field::DontInjectAtRuntime))
        return false;
    // typeid gives the instance's dynamic class: a Private member declared in A answers false on
    // an object of B, derived from A.
    return _access == MemberAccess::Inherited || std::type_index(typeid(instance)) == _declaringClass;
}

} // namespace framework
