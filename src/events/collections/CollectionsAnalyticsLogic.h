// "collections" when a collection advances: its item type's id, the level collected, the type's last level
// and whether the collection is whole.
#pragma once

#include "events/collections/CollectionsFeature.h"

#include "services/analytics/AnalyticsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace platform {
class Scene;
}

namespace Collections {

// Adds the collections' reporter to the scene.
void BuildCollectionsAnalytics(platform::Scene& scene);

class CollectionsAnalyticsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Report(const Data::ShortCollectionData& collection, int32_t level);

    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<CollectionsFeature> _collections{this};
    framework::Connection _onAdvance;
};

} // namespace Collections
