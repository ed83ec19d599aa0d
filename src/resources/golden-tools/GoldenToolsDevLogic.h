// The developer command "tools" ("<amount> <tool name>"), developer mode only: changes a golden-tool counter
// with the change's fly effect and answers what it did. The command is registered while the component lives
// and its handler holds the component.
#pragma once

#include "resources/golden-tools/GoldenToolsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace GoldenTools {

class GoldenToolsDevLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* ConsoleCommand = "tools";

    GoldenToolsDevLogic();
    ~GoldenToolsDevLogic() override;

    // The command: "<amount> <tool name>"; the reply.
    std::string AddItemToChest(const std::string& args);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<GoldenToolsFeature> _feature{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace GoldenTools
