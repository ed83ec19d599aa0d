// The golden tools' facade: the three counters (axe, flute, key) and their lookups by tool, the tools'
// settings, and where the fly effect of the latest animated change starts. Counters change only through
// ToolsCoreLogic, which raises the change events.
#pragma once

#include "wallet/golden-tools/EnumTool.h"
#include "resources/golden-tools/ToolData.h"
#include "items/golden-tools/ToolSettings.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <map>
#include <memory>
#include <vector>

namespace GoldenTools {

class ToolsAtStorageViewLogic;
class ToolsCoreLogic;
class ToolsInitializationLogic;

class GoldenToolsFeature : public framework::SingleBehaviour {
public:
    GoldenToolsFeature();
    ~GoldenToolsFeature() override;

    // Every tool's settings, read from the packaged data at start-up.
    std::vector<Settings::ToolSettings> settings;
    // The counters, persisted; the map holds the same records.
    std::vector<std::shared_ptr<Data::ToolData>> toolsDatas;
    std::map<Data::EnumTool, std::shared_ptr<Data::ToolData>> typeToToolData;
    std::map<Data::EnumTool, Settings::ToolSettings> typeToToolSettings;
    // Where the latest animated change's pieces start; none = the effect's default zone.
    platform::Ref<platform::GameObject> spawnZone;
    // The feature's components.
    framework::Inject<ToolsInitializationLogic> initialization{this};
    framework::Inject<ToolsCoreLogic> core{this};
    framework::Inject<ToolsAtStorageViewLogic> atStorageView{this};
};

} // namespace GoldenTools

// The components' classes, complete wherever the facade is: its injected fields need them. They include this
// header themselves, so they come after the facade's definition.
#include "resources/golden-tools/ToolsAtStorageViewLogic.h"
#include "resources/golden-tools/ToolsCoreLogic.h"
#include "resources/golden-tools/ToolsInitializationLogic.h"
