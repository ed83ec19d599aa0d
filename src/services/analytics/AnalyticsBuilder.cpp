#include "services/analytics/AnalyticsBuilder.h"

#include "services/analytics/AnalyticsFeature.h"
#include "services/analytics/AnalyticsLogics.h"
#include "services/analytics/GlobalParametersLogic.h"
#include "services/analytics/ProfilesLogic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Analytics {

void BuildAnalytics(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("Analytics");
    object->AddComponent<AnalyticsFeature>();
    object->AddComponent<AnalyticsSaveAndLoadDataLogic>();
    object->AddComponent<AnalyticsInitLogic>();
    object->AddComponent<AnalyticsAbGroupsLogic>();
    object->AddComponent<GlobalParametersLogic>();
    object->AddComponent<ProfilesLogic>();
}

} // namespace Analytics
