// Creates the cloud account's objects once per run, right after the first scene has loaded: the object
// "PlayFab", kept across scene loads, with PlayFabFeature, PlayFabInitializationLogic, the three facades
// and their logics, and the developer console commands. The logics are announced for initialisation as
// they are added, so they are initialised last added first: request queue, virtual currency, user data.
#pragma once

#include "platform/core/Object.h"

namespace platform {
class Engine;
class GameObject;
} // namespace platform

namespace PlayFab {

class PlayFabFeature;

class PlayFabActivationLogic {
public:
    static constexpr const char* ObjectName = "PlayFab";

    // Creates everything unless it already exists; returns the feature either way.
    static PlayFabFeature& Initialize(platform::Engine& engine);
    // The feature while it lives, else nullptr.
    static PlayFabFeature* Feature() { return _playFab.Get(); }

private:
    static platform::Ref<platform::GameObject> _playFabObject;
    static platform::Ref<PlayFabFeature> _playFab;
};

} // namespace PlayFab
