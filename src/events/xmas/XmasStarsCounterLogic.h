// The Christmas screen's stars counter: the landed stars against the cost of the ladder's next step (the
// stars alone once the ladder is paid). The text is made again only when one of the two changed.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>

namespace Xmas {

class XmasStarsCounterLogic : public framework::UpdateSystem {
protected:
    void OnUpdate() override;

private:
    framework::Inject<XmasFeature> _xmas{this};
    int32_t _drawnStarsVisible = -1;
    int32_t _drawnStarsRequired = -2;
};

} // namespace Xmas
