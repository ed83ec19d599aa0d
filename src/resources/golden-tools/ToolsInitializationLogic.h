// Gets the golden tools ready: when it wakes it reads every tool's settings from the packaged data
// ("resources/golden-tools/*.json") and indexes them; once the saved counters are loaded it completes the
// counters (axe, flute, key, each kept from the save or new at 0, in that order), indexes them and raises
// OnInitialized.
#pragma once

#include "resources/golden-tools/GoldenToolsFeature.h"

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace GoldenTools {

class ToolsInitializationLogic : public framework::SingleBehaviour {
public:
    ToolsInitializationLogic();
    ~ToolsInitializationLogic() override;

    framework::Event<> OnInitialized;

    // Completes and indexes the counters.
    void InitializeCounters();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void ReadSettings();

    framework::Inject<GoldenToolsFeature> _feature{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onAllDataLoaded;
    bool _initialized = false;
};

} // namespace GoldenTools
