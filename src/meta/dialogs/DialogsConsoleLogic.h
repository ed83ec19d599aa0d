// The developer command "dialogs": plays one dialog by id, or with "all" the whole table one dialog after
// another without recording any of them. Developer mode only; elsewhere it answers so and does nothing.
// The console finds the component through the static reference set when it wakes.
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

    static std::string ShowDialogs(const std::string& dialogId);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    static DialogsConsoleLogic* _instance;

    framework::Inject<DialogsFeature> _dialogs{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace Dialogs
