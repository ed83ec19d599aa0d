// The developer commands of experience: "level" sets the player level (no rewards, experience unchanged)
// and "exp" adds experience as a developer grant. They grant progress, so they exist only in developer
// mode. The component registers the commands when it wakes and removes them when destroyed.
#pragma once

#include "resources/experience/ExperienceFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Experience::Logic {

class ExperienceConsoleLogic : public framework::SingleBehaviour {
public:
    std::string SetLevel(const std::string& text);
    std::string AddExperience(const std::string& text);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<ExperienceFeature> _experience{this};
    framework::Inject<framework::DevFeature> _dev{this};
    bool _registered = false;
};

} // namespace Experience::Logic
