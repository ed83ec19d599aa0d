/*
 * Listens for collection advances and sends each one to analytics, taking the name and the last
 * level from the settings of the collection's item type.
 */
#include "events/collections/CollectionsAnalyticsLogic.h"

#include "items/settings/ItemSettings.h"
#include "items/settings/ItemsSettings.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Collections {

void BuildCollectionsAnalytics(platform::Scene& scene) {
    scene.CreateRoot("CollectionsAnalytics")->AddComponent<CollectionsAnalyticsLogic>();
}

void CollectionsAnalyticsLogic::OnAwake() {
    // Subscribes only when both features are present, which is why Report can use _analytics
    // without checking it.
    if (_analytics && _collections)
        _onAdvance = _collections->OnCollectionAdvance.Subscribe(
            [this](const Data::ShortCollectionData& collection, int32_t level) { Report(collection, level); });
}

void CollectionsAnalyticsLogic::OnDestroyed() {
    _onAdvance.Disconnect();
}

void CollectionsAnalyticsLogic::Report(const Data::ShortCollectionData& collection, int32_t level) {
    if (!_items)
        return;
    // The first settings entry of the type is used; a type without settings sends nothing.
    for (const auto& settings : _items->settings.items) {
        if (settings.type != collection.item)
            continue;
        // With a maxLevel of 10, level 4 is reported as not fully collected and level 10 as fully
        // collected.
        _analytics->SendEvent("collections",
                              {{"collection_name", settings.id},
                               {"collected_elements_number", level},
                               {"all_elements_number", settings.maxLevel},
                               {"is_fully_collected", level == settings.maxLevel}},
                              false);
        return;
    }
}

} // namespace Collections
