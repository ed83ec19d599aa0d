// Something the loading screen waits for before it asks for consent: it starts when asked and reports once
// whether its start went well. The game registers none today.
#pragma once

#include "framework/Event.h"

namespace Loader {

class ILoaderInitializable {
public:
    virtual ~ILoaderInitializable() = default;

    framework::Event<bool, ILoaderInitializable*> OnInitializationAttemptComplete;
    virtual void Initialize() = 0;
};

} // namespace Loader
