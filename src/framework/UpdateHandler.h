// The framework's frame: once per frame the engine updates this component, which activates the newly
// injected components (and starts the next injection pass), then runs the UpdateSystems. Created before
// the first scene loads, so it runs ahead of every scene component.
#pragma once

#include "framework/FrameworkController.h"

namespace framework {

class UpdateHandler final : public FrameworkController {
protected:
    void Update() override;
};

} // namespace framework
