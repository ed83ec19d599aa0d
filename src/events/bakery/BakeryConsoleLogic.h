// The developer command "menu": sets the bakery's menu level (1 to 5) for trying out its orders. It changes
// progress, so it works only in developer mode.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Bakery {

class BakeryConsoleLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* MenuCommand = "menu";

    // The command's rule on the facade: menuLevel = n - 1 clamped to 0..4.
    static std::string SetMenuLevel(BakeryFeature& bakery, int64_t n);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    std::string Run(const std::string& text);

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<framework::DevFeature> _dev{this};
    bool _registered = false;
};

} // namespace Bakery
