/*
 * Creates one root object in the given scene and puts the dispatcher and the components that
 * report through it on that object. The service locator is not among them: it sits on its own
 * object that outlives the scene.
 */
#include "services/analytics/AnalyticsBuilder.h"

#include "services/analytics/AdsAnalyticsLogic.h"
#include "services/analytics/AnalyticsFeature.h"
#include "services/analytics/AnalyticsLogics.h"
#include "services/analytics/BalloonsAnalyticsLogic.h"
#include "services/analytics/GameAnalyticsLogic.h"
#include "services/analytics/GlobalParametersLogic.h"
#include "services/analytics/ProfilesLogic.h"
#include "services/analytics/PurchasesAnalyticsLogic.h"
#include "services/analytics/QuestsAnalyticsLogic.h"
#include "services/analytics/StartUpAnalyticsLogics.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Analytics {

void BuildAnalytics(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("Analytics");
    // The components below reach the dispatcher by injection, and those that find none at start-up
    // return without subscribing or sending.
    object->AddComponent<AnalyticsFeature>();
    // Without this component the launch time, the A/B group and the other saved fields would
    // neither be stored nor restored.
    object->AddComponent<AnalyticsSaveAndLoadDataLogic>();
    object->AddComponent<AnalyticsInitLogic>();
    object->AddComponent<AnalyticsAbGroupsLogic>();
    object->AddComponent<GlobalParametersLogic>();
    object->AddComponent<ProfilesLogic>();
    object->AddComponent<GlobalAnalyticsLogic>();
    object->AddComponent<ConversionAnalyticsLogic>();
    object->AddComponent<GameAnalyticsLogic>();
    object->AddComponent<QuestsAnalyticsLogic>();
    object->AddComponent<AdsAnalyticsLogic>();
    object->AddComponent<PurchasesAnalyticsLogic>();
    object->AddComponent<SpecialOffersAnalyticsLogic>();
    object->AddComponent<BalloonsAnalyticsLogic>();
}

} // namespace Analytics
