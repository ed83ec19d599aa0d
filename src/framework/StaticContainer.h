// The service locator: which registered component serves a type (a class, a base class or an interface),
// for code that cannot wait for injection. `StaticContainer::GetObjectOfType<ItemsFeature>()` returns the
// earliest registered live component of the first class, in registration order, that is one; nullptr when
// none is registered (the registry logs "Object {0} not found" then).
#pragma once

#include "framework/TypeKey.h"

#include <vector>

namespace framework {

class DefaultBehaviour;

class StaticContainer {
public:
    template <class T> static T* GetObjectOfType() { return dynamic_cast<T*>(Find(TypeKeyOf<T>())); }
    // Every registered component that is a T: class by class in first-registration order, each class's
    // components in registration order. Empty (with a warning) when there is none.
    template <class T> static std::vector<T*> GetObjectsOfType() {
        std::vector<T*> out;
        for (DefaultBehaviour* behaviour : FindAll(TypeKeyOf<T>()))
            out.push_back(dynamic_cast<T*>(behaviour));
        return out;
    }

private:
    static DefaultBehaviour* Find(const TypeKey& type);
    static std::vector<DefaultBehaviour*> FindAll(const TypeKey& type);
};

} // namespace framework

// The lookups convert from DefaultBehaviour, so users of this header get the full class.
#include "framework/DefaultBehaviour.h"
