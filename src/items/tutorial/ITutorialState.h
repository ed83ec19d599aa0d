// What the features below the tutorial ask of it (implemented by TutorialFeature, found by injection): the
// running step and its type, the steps already done, the items a match step lets the player merge, whether
// the out-of-energy pop-up is up, and the two moments a step is set or completed. A logic that finds no
// tutorial on the scene treats it as having no running step.
#pragma once

#include "framework/Event.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/tutorial/EnumTutorialStep.h"
#include "items/tutorial/EnumTutorialStepType.h"

#include <optional>
#include <vector>

namespace Tutorial {

class ITutorialState {
public:
    virtual Data::EnumTutorialStep CurrentStep() const = 0;
    virtual Data::EnumTutorialStepType CurrentStepType() const = 0;
    // The type of the step that ran before the current one.
    virtual Data::EnumTutorialStepType PrevStepType() const = 0;
    virtual bool IsComplete(Data::EnumTutorialStep step) const = 0;
    // The items the running step lets the player merge; none when the step has no settings.
    virtual std::vector<Items::Data::ItemTypeAndLevel> CurrentStepItemsToMatch() const = 0;
    // Whether the out-of-energy pop-up's screen is shown; none when the scene has no such pop-up.
    virtual std::optional<bool> IsEnergyRequiredPopupShown() const = 0;
    // Raised when a step becomes the running one, and with a step once it is completed.
    virtual framework::Event<>& StepSetEvent() = 0;
    virtual framework::Event<Data::EnumTutorialStep>& StepCompleteEvent() = 0;

protected:
    ~ITutorialState() = default;
};

} // namespace Tutorial
