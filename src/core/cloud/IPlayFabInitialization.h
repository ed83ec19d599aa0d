// The cloud account's start as its facade hands it on (implemented by PlayFabInitializationLogic, which binds
// itself on PlayFabFeature when it wakes and unbinds when destroyed). The meaning of each call is the
// facade's operation of the same name.
#pragma once

#include "core/cloud/PlayFabStatus.h"

#include <functional>

namespace PlayFab {

class IPlayFabInitializable;

class IPlayFabInitialization {
public:
    // An Initialize has set the status to Initializing: find the country, log in, start the logics.
    virtual void StartInitialization() = 0;
    virtual void AddInitializationListener(IPlayFabInitializable& initializable) = 0;
    virtual void InvokeAfterInitialize(const std::function<void()>& action) = 0;
    virtual void InvokeAfterInitializationAttempt(const std::function<void()>& action) = 0;
    // An attempt ended with this status; told before the facade's OnInitializationCompleteCallback is raised,
    // so the actions that waited for it have run when the other listeners hear of it.
    virtual void AttemptEnded(PlayFabStatus status) = 0;

protected:
    ~IPlayFabInitialization() = default;
};

} // namespace PlayFab
