#include "items/haptics/VibrationsBuilder.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/haptics/VibrationsFeature.h"
#include "items/haptics/VibrationsLogic.h"
#include "items/haptics/VibrationsSaveAndLoadDataLogic.h"
#include "items/logic/ItemsFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/haptics/LocalHaptics.h"

#include <utility>

namespace Vibrations {

namespace {

// The first component of the type in the scene under construction.
template <class T> T* FindInScene(const platform::Scene& scene) {
    for (const auto& root : scene.Roots())
        if (T* found = root->GetComponentInChildren<T>(true))
            return found;
    return nullptr;
}

} // namespace

void BuildVibrations(platform::Scene& scene) {
    BuildVibrations(scene, std::make_shared<platform::LocalHaptics>());
}

void BuildVibrations(platform::Scene& scene, std::shared_ptr<platform::IHaptics> haptics) {
    // Built inactive so that the feature and its list are complete before anything is initialised.
    platform::GameObject* object = scene.CreateRoot("Vibrations", false);
    auto* feature = object->AddComponent<VibrationsFeature>();
    feature->items = FindInScene<Items::Logic::ItemsFeature>(scene);
    feature->saveAndLoad = FindInScene<SaveAndLoadData::SaveAndLoadDataFeature>(scene);
    feature->haptics = std::move(haptics);
    feature->featureLogics.emplace_back(object->AddComponent<VibrationsLogic>());
    feature->featureLogics.emplace_back(object->AddComponent<VibrationsSaveAndLoadDataLogic>());
    object->SetActive(true);
}

} // namespace Vibrations
