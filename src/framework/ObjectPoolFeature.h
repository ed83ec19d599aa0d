// Pools of reusable components, one per concrete class: a template from which new copies are made and a
// stack of idle instances (inactive children of the pool logic's object, kept across scene loads). Every
// caller goes through this facade, which hands each call on to IObjectPool (ObjectPoolLogic, found by
// injection); with none on the scene each operation logs once and has no effect (gets return nullptr,
// IsEmpty and IsPoolInitialized answer true and false).
//
// There is no engine-wide copy of objects, so a pool is given, with its template, the function that makes a
// copy: it attaches to a new inactive root object a component of the template's class set up like the
// template, and returns it.
//
//     pools->InitializeObjectPool<ItemRefs>(templateView, BuildItemView, prefilledViews);
//     ItemRefs* view = pools->GetObject<ItemRefs>(true);
//     pools->PutObject(view);
#pragma once

#include "framework/IObjectPool.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "framework/TypeKey.h"

#include <functional>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform {
class GameObject;
}

namespace framework {

class ObjectPoolFeature : public SingleBehaviour {
public:
    using TemplateCopier = IObjectPool::TemplateCopier;

    // Creates the pool of the instance's class with the instance as template; the prefilled instances become
    // its first idle ones.
    template <class T>
    void InitializeObjectPool(T* instance,
                              std::type_identity_t<std::function<T*(const T&, platform::GameObject&)>> copy,
                              const std::vector<T*>& prefill = {});
    // An instance of class T: an idle one, else a new copy of the template. Active unless disabledByDefault.
    template <class T> T* GetObject(bool disabledByDefault);
    // The same; the template argument is not used.
    template <class T> T* GetObject(T* templ, bool disabledByDefault) {
        (void)templ;
        return GetObject<T>(disabledByDefault);
    }
    // Returns an instance to the pool of its class. It must not be idle in the pool already.
    void PutObject(DefaultBehaviour* instance);
    bool IsPoolInitialized(const DefaultBehaviour* instance) const;
    // True when the pool of T has no idle instance, or there is no such pool.
    template <class T> bool IsEmpty() const {
        const IObjectPool* pool = Pool("IsEmpty");
        return !pool || pool->IsEmpty(std::type_index(typeid(T)));
    }

private:
    IObjectPool* Pool(const char* operation) const { return _missing.Find(_pool, operation, "IObjectPool", this); }

    Inject<IObjectPool> _pool{this};
    MissingImplementation _missing{"ObjectPoolFeature"};
};

template <class T>
void ObjectPoolFeature::InitializeObjectPool(
    T* instance, std::type_identity_t<std::function<T*(const T&, platform::GameObject&)>> copy,
    const std::vector<T*>& prefill) {
    static_assert(std::is_base_of_v<DefaultBehaviour, T>, "pools hold framework components");
    IObjectPool* pool = Pool("InitializeObjectPool");
    if (!pool || !instance)
        return;
    TemplateCopier erased = [copy = std::move(copy)](const DefaultBehaviour& templ, platform::GameObject& object) {
        return static_cast<DefaultBehaviour*>(copy(static_cast<const T&>(templ), object));
    };
    std::vector<DefaultBehaviour*> items(prefill.begin(), prefill.end());
    pool->InitializePoolOfType(*instance, std::move(erased), prefill.empty() ? nullptr : &items);
}

template <class T> T* ObjectPoolFeature::GetObject(bool disabledByDefault) {
    IObjectPool* pool = Pool("GetObject");
    if (!pool)
        return nullptr;
    return dynamic_cast<T*>(pool->GetObjectOfType(TypeKeyOf<T>(), disabledByDefault));
}

} // namespace framework
