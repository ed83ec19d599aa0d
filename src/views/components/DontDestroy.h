// Keeps its object (a root object) alive across scene loads.
#pragma once

#include "platform/core/Component.h"

namespace Common {

class DontDestroy : public platform::Component {
protected:
    void Awake() override;
};

} // namespace Common
