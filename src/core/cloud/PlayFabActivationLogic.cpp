/*
 * Builds the cloud account's object with all its components in one call and returns the facade. A
 * static reference to the facade outlives the call, so a later call finds the living facade and
 * adds nothing, while a call after its destruction builds a new object. Components that can be
 * initialised are also announced to the facade as they are added.
 */
#include "core/cloud/PlayFabActivationLogic.h"

#include "core/cloud/IPlayFabInitializable.h"
#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabInitializationLogic.h"
#include "core/cloud/PlayFabRequestsQueueFeature.h"
#include "core/cloud/PlayFabRequestsQueueLogic.h"
#include "core/cloud/PlayFabTransactionsFeature.h"
#include "core/cloud/PlayFabTransactionsLogic.h"
#include "core/cloud/PlayFabUnitTests.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "core/cloud/PlayFabUserDataLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace PlayFab {

platform::Ref<platform::GameObject> PlayFabActivationLogic::_playFabObject;
platform::Ref<PlayFabFeature> PlayFabActivationLogic::_playFab;

namespace {

template <class T> void Add(platform::GameObject& object, PlayFabFeature& feature) {
    T* component = object.AddComponent<T>();
    // Decided at compile time: for a T that is not an IPlayFabInitializable the call is dropped,
    // as its pointer would not convert to the parameter.
    if constexpr (std::is_base_of_v<IPlayFabInitializable, T>)
        feature.AddInitializationListener(component);
}

} // namespace

PlayFabFeature& PlayFabActivationLogic::Initialize(platform::Engine& engine) {
    if (PlayFabFeature* existing = _playFab.Get())
        return *existing;

    platform::GameObject* object = engine.CreateGameObject(ObjectName);
    engine.DontDestroyOnLoad(object);
    _playFabObject = object;
    PlayFabFeature* feature = object->AddComponent<PlayFabFeature>();
    _playFab = feature;
    // It binds itself on the facade when the object wakes; the logics announced before are kept till then.
    object->AddComponent<PlayFabInitializationLogic>();

    Add<PlayFabUserDataFeature>(*object, *feature);
    Add<PlayFabTransactionsFeature>(*object, *feature);
    Add<PlayFabRequestsQueueFeature>(*object, *feature);
    // The order of these three lines is the order of the chain in reverse, because the
    // initialisation logic takes listeners from the back of its list; swapping two lines changes
    // which starts first.
    Add<PlayFabUserDataLogic>(*object, *feature);
    Add<PlayFabTransactionsLogic>(*object, *feature);
    Add<PlayFabRequestsQueueLogic>(*object, *feature);
    object->AddComponent<PlayFabUnitTests>();
    return *feature;
}

} // namespace PlayFab
