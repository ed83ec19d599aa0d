// Two story dialogs of the bakery: "b-10" when the tenth ladder step is paid, and "b-11" when the ladder
// runs out during the run (once).
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "meta/dialogs/DialogsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Bakery {

class BakeryDialogsLogic : public framework::UpdateSystem {
public:
    static constexpr const char* TenStepsDialogId = "b-10";
    static constexpr const char* AllStepsDialogId = "b-11";

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    size_t _tasksRewardsCount = 0;
    bool _allRewardsComplete = false;
};

} // namespace Bakery
