/*
 * Puts the facade and its logics on one root object, so they share its lifetime. The packaged
 * script is stored in the facade before the first logic is added.
 */
#include "meta/events/EventsBuilder.h"

#include "meta/events/EventParametersResolveLogic.h"
#include "meta/events/EventsFeature.h"
#include "meta/events/EventsSaveAndLoadDataLogic.h"

#include "core/worlds/WorldsCaretaker.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Events {

void BuildEvents(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("Events");
    auto* feature = object->AddComponent<EventsFeature>();
    feature->settings = Settings::EventsSettings::FromPackage(scene.GetEngine().Packaged());
    object->AddComponent<Logic::EventsSearchLogic>();
    object->AddComponent<Logic::EventsSaveAndLoadDataLogic>();
    object->AddComponent<Logic::PacksActivationAndCompletionLogic>();
    object->AddComponent<Logic::EventsResultsLogic>();
    object->AddComponent<Logic::EventsConditionsLogic>();
    // The caretaker is passed as a plain pointer to the packaged instance, not owned by the logic;
    // left null, completed packs would not change the world.
    object->AddComponent<Logic::EventParametersResolveLogic>()->worldsCaretaker =
        &Worlds::WorldsCaretaker::Packaged(scene.GetEngine().Packaged());
    object->AddComponent<Logic::EventsAtStartLogic>();
}

} // namespace Events
