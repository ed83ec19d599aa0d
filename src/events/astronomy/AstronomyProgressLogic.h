// Puts the astronomy progress gates on the board (AstronomyProgressRules): the generate veto of the sphere and
// the three match vetoes, in that order; and the upgrades button of the event's screen, usable from 12
// completed tasks and the dialog "a-06" on. When the dialog "astronomy-000-01" completes, the board's arrow
// points at the astronomy door for a moment.
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/astronomy/AstronomyProgressRules.h"
#include "events/astronomy/IAstronomyLogics.h"
#include "events/monthly-event/MonthlyEventFeature.h"

#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "views/message-box/MessageBoxFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include "platform/tween/Tween.h"

namespace Astronomy {

class AstronomyProgressLogic : public framework::SingleBehaviour,
                               public Items::Logic::IGenerateVeto,
                               public Items::Logic::IMatchVeto {
public:
    static constexpr int32_t TasksForUpgrades = 12;
    static constexpr const char* UpgradesDialogId = "a-06";
    static constexpr const char* StartDialogId = "astronomy-000-01";

    bool GenerateItemCheck(Items::Refs::ItemRefs* item) const;
    bool FirstTasksCheck(const Items::Logic::ItemsFeature::ItemDataPtr& item1,
                         const Items::Logic::ItemsFeature::ItemDataPtr& item2, bool isShakeCheck) const;
    bool SecondTasksCheck(const Items::Logic::ItemsFeature::ItemDataPtr& item1,
                          const Items::Logic::ItemsFeature::ItemDataPtr& item2, bool isShakeCheck) const;
    bool UpgradeCheck(const Items::Logic::ItemsFeature::ItemDataPtr& item1,
                      const Items::Logic::ItemsFeature::ItemDataPtr& item2, bool isShakeCheck) const;

    // The board's vetoes: the sphere's generate check; the three match checks in order, the first refusal
    // stopping the others.
    bool AllowsGenerate(Items::Refs::ItemRefs* generator) override { return GenerateItemCheck(generator); }
    bool AllowsMatch(const Items::Logic::ItemsFeature::ItemDataPtr& item1,
                     const Items::Logic::ItemsFeature::ItemDataPtr& item2, bool isShakeCheck) override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    bool Answer(const AstronomyVeto& veto, bool isShakeCheck) const;
    void SetUpgradesButtonInteractable(bool interactable);
    void DialogComplete(const std::string& id);
    void ShowPointerAtDoor();

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<MessageBox::MessageBoxFeature> _messageBox{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<IAstronomyTutorial> _tutorial{this};
    framework::Inject<MonthlyEvent::MonthlyEventFeature> _monthlyEvent{this};
    framework::Connection _generateVeto;
    framework::Connection _matchVeto;
    framework::Connection _onDialogComplete;
    framework::Connection _onTaskComplete;
    platform::tween::Tween _sequence;
};

} // namespace Astronomy
