// The astronomy upgrade tutorial: after the astronomy dialog "a-06" it points at the button that opens the
// upgrade screen (OpenAstronomyUpgrades), then, in that screen, at the first upgrade's purchase button with
// the list held still (MakeAstronomyUpgrade) until any upgrade completes. It resumes whenever the player
// enters the astronomy board after that dialog, until the upgrade is done. It also tells the astronomy
// event's rules which tutorial step runs (IAstronomyTutorial).
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/astronomy/IAstronomyLogics.h"
#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Tutorial::Logic {

class TutorialAstronomyUpgradeLogic : public framework::SingleBehaviour, public Astronomy::IAstronomyTutorial {
public:
    Astronomy::AstronomyTutorialStep CurrentStep() const override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    bool IsFinished() const;
    void StepComplete(Data::EnumTutorialStep step);
    void FieldChanged(Items::Data::EnumField currentField);
    void StartOpenUpgradesStep();
    void CompleteOpenUpgradesStep(Views::Data::EnumView view, bool isActive);
    void CompleteMakeUpgradeStep();
    void SetOpenButtonRaised(bool raised);
    // The first upgrade entry's purchase button raised and the list held, or the reverse.
    void HoldFirstUpgrade(bool hold);

    framework::Inject<Astronomy::AstronomyFeature> _astronomy{this};
    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};

    framework::Connection _onStepComplete;
    framework::Connection _onSetActive;
    framework::Connection _onUpgradeCompleted;
    framework::Connection _onFieldChanged;
};

} // namespace Tutorial::Logic
