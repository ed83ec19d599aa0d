#include "items/views/BoardFeaturesBuilder.h"

#include "items/logic/ItemsFeature.h"
#include "items/logic/SelectionLogic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <string>

namespace Items {

namespace {

platform::GameObject* FindRoot(platform::Scene& scene, const std::string& name) {
    for (const auto& root : scene.Roots())
        if (root->Name() == name)
            return root.get();
    return nullptr;
}

} // namespace

void BuildBoardFeatures(platform::Scene& scene) {
    platform::GameObject* logic = FindRoot(scene, "Items");
    Logic::ItemsFeature* items = logic ? logic->GetComponent<Logic::ItemsFeature>() : nullptr;
    if (!items) {
        platform::Log::Error("The board's features need the board: build it first");
        return;
    }
    logic->AddComponent<Logic::SelectionLogic>();
}

} // namespace Items
