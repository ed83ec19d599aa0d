// A logic of the cloud account that must be set up after the login: the initialisation chain calls
// Initialize and waits for OnInitializationComplete (true when it is ready, false when it could not be).
#pragma once

#include "framework/Event.h"

namespace PlayFab {

class IPlayFabInitializable {
public:
    virtual ~IPlayFabInitializable() = default;

    framework::Event<bool> OnInitializationComplete;

    virtual void Initialize() = 0;
};

} // namespace PlayFab
