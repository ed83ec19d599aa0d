/*
 * Puts the monthly event's components on one root object and then builds its screens. The order
 * matters: the feature comes first because the screens are built from it.
 */
#include "events/monthly-event/MonthlyEventBuilder.h"

#include "events/monthly-event/MonthlyEventFeature.h"
#include "events/monthly-event/MonthlyEventLogic.h"
#include "events/monthly-event/SaveAndLoadMonthlyEvent.h"
#include "events/monthly-event/views/MonthlyEventViewLogic.h"
#include "events/monthly-event/views/MonthlyEventViewsBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace MonthlyEvent {

void BuildMonthlyEvent(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot("MonthlyEvent");
    auto* feature = root->AddComponent<MonthlyEventFeature>();
    // Both configs are filled in before the other components are added, so those find them ready
    // whenever they first look.
    feature->settings = Settings::MonthlyEventsSettings::FromPackage(scene.GetEngine().Packaged());
    feature->skins = Settings::SkinMonthlyEventConfig::FromPackage(scene.GetEngine().Packaged());
    root->AddComponent<SaveAndLoadMonthlyEvent>();
    root->AddComponent<MonthlyEventLogic>();
    auto* views = root->AddComponent<Views::MonthlyEventViewLogic>();
    // Comes last, since it needs references to both the feature and the view logic.
    Views::BuildMonthlyEventViews(scene, *feature, *views);
}

} // namespace MonthlyEvent
