// Debug-console commands around the screens: "deactivate" and "activate" switch scene objects off and on by
// name ("_" in the argument stands for a blank), and "open_view" opens a screen by its id's name for scripted
// runs. The commands are registered while this component lives.
#pragma once

#include "views/ViewsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"
#include "platform/core/Object.h"

#include <map>
#include <string>

namespace platform {
class GameObject;
}

namespace Views::Logic {

class ViewsConsoleLogic : public framework::SingleBehaviour {
public:
    // "deactivate": the active object of that name is switched off and remembered.
    std::string SetActiveFalse(const std::string& objName);
    // "activate": an object switched off by "deactivate" is switched on again.
    std::string SetActiveTrue(const std::string& objName);
    // "open_view": the screen of that id name is opened.
    std::string OpenView(const std::string& viewName);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<ViewsFeature> _viewsFeature{this};
    framework::Inject<framework::DevFeature> _dev{this};
    std::map<std::string, platform::Ref<platform::GameObject>> _dict;
};

} // namespace Views::Logic
