// Switches the in-game debug console's object on in developer mode and off otherwise, when it wakes.
#pragma once

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace framework {

class DevCoreLogic : public SingleBehaviour {
public:
    // The debug console's root object; may be none.
    platform::Ref<platform::GameObject> consoleObj;

protected:
    void OnAwake() override;

private:
    Inject<DevFeature> _dev{this};
};

} // namespace framework
