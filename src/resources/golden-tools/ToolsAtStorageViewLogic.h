// The golden-tool counters of the inventory window: once the counters are ready and after every change,
// each entry of the window's tool row shows its tool's counter as a whole number.
#pragma once

#include "resources/golden-tools/GoldenToolsFeature.h"

#include "framework/Event.h"
#include "items/inventory/StorageFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace GoldenTools {

class ToolsAtStorageViewLogic : public framework::SingleBehaviour {
public:
    ToolsAtStorageViewLogic();
    ~ToolsAtStorageViewLogic() override;

    // Writes every entry's counter.
    void Draw();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<GoldenToolsFeature> _feature{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Connection _onInitialized;
    framework::Connection _onToolsAmountChanged;
};

} // namespace GoldenTools
