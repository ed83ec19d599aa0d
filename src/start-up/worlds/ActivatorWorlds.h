// Opens the dialog that starts a world once its rule holds: the player has reached the rule's level,
// finished its story pack long enough ago, and not yet started the world's own pack. It checks every frame
// once the start-up pop-up queue has reached its step (TryActivateOnStart), and only while the main world
// (or none) is current. While a rule keeps holding the dialog is asked for again every frame; the dialogs
// ignore a dialog already queued, shown or stopped.
#pragma once

#include "core/worlds/RulesActivateWorld.h"
#include "core/worlds/WorldsCaretaker.h"

#include "core/time/TimeFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsFeature.h"
#include "resources/experience/ExperienceFeature.h"

namespace Worlds::Logic {

class ActivatorWorlds : public framework::UpdateSystem {
public:
    // Scene references.
    Settings::RulesActivateWorld _rulesConfig;
    WorldsCaretaker* _worldsCaretaker = nullptr;

    // The start-up queue's step: marks the start-up check done and tries the rules; true when a dialog was
    // asked for.
    bool TryActivateOnStart();
    bool TryActivate();

protected:
    void OnUpdate() override;

private:
    framework::Inject<Dialogs::DialogsFeature> _dialogsFeature{this};
    framework::Inject<Experience::ExperienceFeature> _experienceFeature{this};
    framework::Inject<Events::EventsFeature> _eventsFeature{this};
    framework::Inject<Time::TimeFeature> _time{this};
    bool _finishedStartCheck = false;
};

} // namespace Worlds::Logic
