// Holds the pools behind ObjectPoolFeature: the facade's IObjectPool. Initialize, run
// once after the first scene has loaded, creates the objects "ObjectPoolFeature" and "ObjectPoolLogic"
// with their components, kept across scene loads; they register with the framework like any component.
// Getting from or putting into a class without a pool raises "The pool of type \"{0}\" has not been
// initialized" to the caller.
#pragma once

#include "framework/Inject.h"
#include "framework/ObjectPoolFeature.h"
#include "framework/SingleBehaviour.h"

#include "platform/core/Object.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {
class Engine;
}

namespace framework {

class ObjectPoolLogic : public SingleBehaviour, public IObjectPool {
public:
    static void Initialize(platform::Engine& engine);

    void InitializePoolOfType(DefaultBehaviour& templ, TemplateCopier copy,
                              const std::vector<DefaultBehaviour*>* prefill) override;
    DefaultBehaviour* GetObjectOfType(const TypeKey& type, bool disabledByDefault) override;
    void PutObject(DefaultBehaviour& instance) override;
    bool IsPoolInitialized(const DefaultBehaviour* instance) const override;
    bool IsEmpty(std::type_index type) const override;

private:
    struct Pool {
        platform::Ref<DefaultBehaviour> templ;
        TemplateCopier copy;
        std::vector<platform::Ref<DefaultBehaviour>> idle; // the most recently returned on top
    };

    // Idle: inactive, under this object, bound to the facade when it is a PoolObject.
    void Park(DefaultBehaviour& instance);
    void Bind(DefaultBehaviour& instance);

    Inject<ObjectPoolFeature> _feature{this};
    std::unordered_map<std::type_index, Pool> _objectPools;
};

} // namespace framework
