// One framework-invoked call as the hook events report it: the pass, the component and, for injected
// methods, the method's name. Two records are equal when all three are.
#pragma once

#include "framework/ExecuteType.h"

#include <string>
#include <string_view>

namespace framework {

class DefaultBehaviour;

struct InternalMethodMetadata {
    ExecuteType executeType = ExecuteType::Awake;
    // The component the call runs on. It may have destroyed itself by the time the after-event is raised,
    // so handlers of that event compare it but never dereference it.
    const DefaultBehaviour* context = nullptr;
    std::string methodName; // empty for the component hooks

    std::string_view MethodName() const { return methodName.empty() ? ExecuteTypeName(executeType) : methodName; }
    bool operator==(const InternalMethodMetadata& other) const = default;
};

} // namespace framework
