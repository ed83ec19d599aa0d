/*
 * Puts all three clock components on a single root object named "Time", the clock itself first,
 * then the two logics that work on it.
 */
#include "core/time/TimeBuilder.h"

#include "core/time/TimeFeature.h"
#include "core/time/TimeLogic.h"
#include "core/time/TimeSaveAndLoadDataLogic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Time {

void BuildTimeObjects(platform::Scene& scene) {
    platform::GameObject* time = scene.CreateRoot("Time");
    time->AddComponent<TimeFeature>();
    time->AddComponent<Logic::TimeLogic>();
    time->AddComponent<Logic::TimeSaveAndLoadDataLogic>();
}

} // namespace Time
