// A SingleBehaviour that the framework updates once per frame (OnUpdate), in priority order, while it is
// activated, enabled and alive. Enabling schedules it into the update loop and disabling out of it; both
// take effect at the start of the next frame's update. An exception from OnUpdate is logged and the system
// is called again next frame.
#pragma once

#include "framework/SingleBehaviour.h"

#include <string>

namespace framework {

class UpdateSystemsHandler;

class UpdateSystem : public SingleBehaviour {
public:
    ~UpdateSystem() override;

    // True between the engine's enable and disable of the component.
    bool IsSystemActiveAndEnabled() const { return _isSystemActiveAndEnabled; }

protected:
    UpdateSystem();

    virtual void OnSystemEnabled() {}
    virtual void OnSystemDisabled() {}
    // The per-frame work.
    virtual void OnUpdate() = 0;

    // Engine enable and disable: scheduling. Final so no subclass can skip them.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class DefaultBehaviour;
    friend class UpdateSystemsHandler;

    void HandleUpdate();

    bool _isSystemActiveAndEnabled = false;
    // "Update {0}" with the full class name, built once when the system is first scheduled.
    std::string _profilerLabel;
};

} // namespace framework
