// The base of the framework's four handler components. GameFrameworkHandler creates each one on its own
// object kept across scene loads and then calls Initialize once.
#pragma once

#include "platform/core/Component.h"

namespace framework {

class FrameworkController : public platform::Component {
public:
    void Initialize();

protected:
    virtual void OnInitialize() {}
};

} // namespace framework
