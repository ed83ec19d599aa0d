// A type as the registry's lookups see it: its identity, its full name for messages, and the "is a" test
// that decides whether a registered component serves it (answered by dynamic_cast on a live instance, so
// base classes and interfaces both work without reflection).
#pragma once

#include "framework/TypeNames.h"

#include <string>
#include <typeindex>

namespace framework {

class DefaultBehaviour;

struct TypeKey {
    std::type_index type;
    bool (*isA)(const DefaultBehaviour& behaviour);
    const std::string& (*fullName)();
};

template <class T> const TypeKey& TypeKeyOf() {
    static const TypeKey key{
        std::type_index(typeid(T)),
        [](const DefaultBehaviour& behaviour) { return dynamic_cast<const T*>(&behaviour) != nullptr; },
        []() -> const std::string& {
            static const std::string name = FullTypeName(typeid(T));
            return name;
        },
    };
    return key;
}

} // namespace framework
