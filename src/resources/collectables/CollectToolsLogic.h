// Shows golden-tool gains as pieces that carry the tool's picture from the change's start zone to the main
// board's destination. Like the other effects it makes at most 50 pieces, however large the gain; the
// counters themselves have already changed, so nobody applies the landed pieces.
#pragma once

#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace Collectables {

class CollectToolsLogic : public framework::SingleBehaviour {
public:
    CollectToolsLogic();
    ~CollectToolsLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnToolAmountAnimate(GoldenTools::Data::EnumTool tool, int32_t delta);

    framework::Inject<CollectablesFeature> _collectables{this};
    framework::Inject<CollectablesCoreLogic> _core{this};
    framework::Inject<GoldenTools::GoldenToolsFeature> _tools{this};
    framework::Inject<GoldenTools::ToolsCoreLogic> _toolsCore{this};
    framework::Connection _onAnimate;
};

} // namespace Collectables
