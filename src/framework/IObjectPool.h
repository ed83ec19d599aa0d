// The pools as the pool facade hands its calls on (implemented by ObjectPoolLogic, found by injection). A
// pool is keyed by the exact class of its template; the copier makes a new copy of the template on a given
// inactive root object.
#pragma once

#include "framework/TypeKey.h"

#include <functional>
#include <typeindex>
#include <vector>

namespace platform {
class GameObject;
}

namespace framework {

class DefaultBehaviour;

class IObjectPool {
public:
    using TemplateCopier =
        std::function<DefaultBehaviour*(const DefaultBehaviour& templ, platform::GameObject& object)>;

    // The prefilled instances, when there are any, become the pool's first idle ones.
    virtual void InitializePoolOfType(DefaultBehaviour& templ, TemplateCopier copy,
                                      const std::vector<DefaultBehaviour*>* prefill) = 0;
    virtual DefaultBehaviour* GetObjectOfType(const TypeKey& type, bool disabledByDefault) = 0;
    virtual void PutObject(DefaultBehaviour& instance) = 0;
    virtual bool IsPoolInitialized(const DefaultBehaviour* instance) const = 0;
    // True when the pool of that class has no idle instance, or there is no such pool.
    virtual bool IsEmpty(std::type_index type) const = 0;

protected:
    ~IObjectPool() = default;
};

} // namespace framework
