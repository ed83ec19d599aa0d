// The developer command "dialogs": plays one dialog by id, or with "all" the whole table one dialog after
// another without recording any of them. Developer mode only; elsewhere it answers so and does nothing.
// The component registers the command when it wakes and removes it when destroyed.
#pragma once

#include "meta/dialogs/DialogsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Dialogs {

class DialogsConsoleLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* ConsoleCommand = "dialogs";

    std::string ShowDialogs(const std::string& dialogId);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<DialogsFeature> _dialogs{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace Dialogs
