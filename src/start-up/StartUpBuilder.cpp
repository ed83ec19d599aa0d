/*
 * Puts the start-up queue's component on a root object of its own in the given scene.
 */
#include "start-up/StartUpBuilder.h"

#include "start-up/StartOrderShowUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Views {

void BuildStartUpQueue(platform::Scene& scene) {
    scene.CreateRoot("StartOrderShowUI")->AddComponent<Logic::StartOrderShowUI>();
}

} // namespace Views
