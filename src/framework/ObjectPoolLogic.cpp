/*
 * Keeps one pool per concrete component class and moves instances between users and that pool.
 * InitializePoolOfType registers a template, a copier and optional ready-made instances;
 * GetObjectOfType hands out an idle instance, or copies the template when none is left; PutObject
 * parks the instance again. All of them meet in _objectPools, keyed by the runtime class, so a
 * pool must be set up before the first get or put of its class. Instances in use are not tracked.
 */
#include "framework/ObjectPoolLogic.h"

#include "framework/PoolObject.h"
#include "framework/TypeNames.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace framework {

namespace {
// Being noreturn, it lets callers use the iterator right after the failed-lookup check without a
// return of their own.
[[noreturn]] void ThrowNotInitialized(const std::string& typeName) {
    throw std::runtime_error(fmt::format("The pool of type \"{0}\" has not been initialized", typeName));
}
} // namespace

void ObjectPoolLogic::Initialize(platform::Engine& engine) {
    platform::GameObject* featureObject = engine.CreateGameObject("ObjectPoolFeature");
    featureObject->AddComponent<ObjectPoolFeature>();
    engine.DontDestroyOnLoad(featureObject);
    platform::GameObject* logicObject = engine.CreateGameObject("ObjectPoolLogic");
    logicObject->AddComponent<ObjectPoolLogic>();
    engine.DontDestroyOnLoad(logicObject);
}

void ObjectPoolLogic::InitializePoolOfType(DefaultBehaviour& templ, TemplateCopier copy,
                                           const std::vector<DefaultBehaviour*>* prefill) {
    // typeid on a reference yields the runtime class, so a template passed as a base reference
    // still gets the pool of its concrete class. PutObject derives its key the same way.
    const std::type_index type(typeid(templ));
    auto existing = _objectPools.find(type);
    if (existing != _objectPools.end()) {
        // While the old template lives, a second call changes nothing: the new copier and the
        // prefill list are ignored too.
        if (existing->second.templ) {
            platform::Log::Warning(fmt::format("Pool of type \"{0}\" already initialized", templ.TypeName()));
            return;
        }
        // The pools outlive scenes: a reloaded scene brings a new template for a pool whose old one went
        // with the scene it was in. The pool starts again from the new one; any instance still idle keeps
        // being handed out.
        platform::Log::Info(
            fmt::format("Pool of type \"{0}\" takes the template of a reloaded scene", templ.TypeName()));
    }
    Pool& pool = _objectPools[type];
    pool.templ = &templ;
    pool.copy = std::move(copy);
    if (!prefill)
        return;
    for (DefaultBehaviour* instance : *prefill) {
        if (!instance)
            continue;
        pool.idle.emplace_back(instance);
        Park(*instance);
        Bind(*instance);
    }
}

DefaultBehaviour* ObjectPoolLogic::GetObjectOfType(const TypeKey& type, bool disabledByDefault) {
    auto it = _objectPools.find(type.type);
    if (it == _objectPools.end())
        ThrowNotInitialized(type.fullName());
    Pool& pool = it->second;
    while (!pool.idle.empty()) {
        // Taken from the back: after putting A and then B, the next get returns B.
        DefaultBehaviour* instance = pool.idle.back().Get();
        pool.idle.pop_back();
        // An idle instance someone destroyed is dropped rather than handed out.
        if (!instance)
            continue;
        // Park left the instance inactive, so with disabledByDefault there is nothing to do. It
        // also stays under this object, since only its activity changes here.
        if (!disabledByDefault)
            instance->GetGameObject().SetActive(true);
        return instance;
    }
    const DefaultBehaviour* templ = pool.templ.Get();
    if (!templ)
        throw std::runtime_error(
            fmt::format("The template of the pool of type \"{0}\" was destroyed", type.fullName()));
    const platform::GameObject& templObject = templ->GetGameObject();
    platform::GameObject* object = GetEngine().CreateGameObject(templObject.Name(), false);
    DefaultBehaviour* copy = pool.copy(*templ, *object);
    // A fresh copy follows its template: an inactive template gives an inactive instance even when
    // disabledByDefault is false, whereas a reused one is activated.
    object->SetActive(templObject.ActiveSelf());
    if (disabledByDefault)
        object->SetActive(false);
    if (copy)
        Bind(*copy);
    return copy;
}

void ObjectPoolLogic::PutObject(DefaultBehaviour& instance) {
    auto it = _objectPools.find(std::type_index(typeid(instance)));
    if (it == _objectPools.end())
        ThrowNotInitialized(instance.TypeName());
    std::vector<platform::Ref<DefaultBehaviour>>& idle = it->second.idle;
    // An instance that is already idle would be handed out twice, to two users at once.
    const bool alreadyIdle =
        std::any_of(idle.begin(), idle.end(), [&](const auto& held) { return held.Get() == &instance; });
    // The assert stops builds that keep asserts; with NDEBUG the check below logs and leaves the
    // pool unchanged.
    assert(!alreadyIdle && "an idle instance was put into its pool again");
    if (alreadyIdle) {
        platform::Log::Error(fmt::format("An idle {0} was put into its pool again", instance.TypeName()), &instance);
        return;
    }
    idle.emplace_back(&instance);
    Park(instance);
}

bool ObjectPoolLogic::IsPoolInitialized(const DefaultBehaviour* instance) const {
    // Must come before the lookup, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    if (!instance) {
        platform::Log::Error("Input value cant be null");
        return false;
    }
    return _objectPools.count(std::type_index(typeid(*instance))) > 0;
}

// A class without a pool counts as empty instead of throwing. Destroyed instances count as idle
// until a get drops them, so false does not promise that the next get reuses one.
bool ObjectPoolLogic::IsEmpty(std::type_index type) const {
    auto it = _objectPools.find(type);
    return it == _objectPools.end() || it->second.idle.empty();
}

void ObjectPoolLogic::Park(DefaultBehaviour& instance) {
    instance.GetGameObject().SetActive(false);
    // This object is kept across scene loads, so instances parked under it do not go away with the
    // scene they were used in.
    instance.GetGameObject().SetParent(&GetGameObject());
}

void ObjectPoolLogic::Bind(DefaultBehaviour& instance) {
    // Other classes can be pooled as well; they just get no facade to put themselves back through.
    if (auto* poolObject = dynamic_cast<PoolObject*>(&instance))
        poolObject->Initialize(_feature.Get());
}

} // namespace framework
