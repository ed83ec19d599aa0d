/*
 * Keeps the astronomy collections and their hints up to date through event handlers that share two
 * redraws, RefreshHints and ShowCollections. OnAwake subscribes; OnStart then creates what is
 * missing and draws the hints once. Later completions, spawns and entries into the astronomy field
 * ask for the hints again, and events of other fields are dropped. Nothing is stored here besides
 * the subscriptions: whether a collection is ready is asked from _collections each time.
 */
#include "events/astronomy/views/AstronomyCollectionsLogic.h"


#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace Astronomy::Views {

using Items::Data::EnumField;

void AstronomyCollectionsLogic::OnAwake() {
    if (_collections) {
        _connections.push_back(_collections->OnCollectionComplete.Subscribe([this](const auto& collection) {
            if (collection.field == EnumField::Astronomy)
                RefreshHints();
        }));
        _connections.push_back(_collections->OnFieldCollectionComplete.Subscribe([this](EnumField field) {
            if (field == EnumField::Astronomy)
                RefreshHints();
        }));
    }
    if (_items) {
        _connections.push_back(_items->OnAfterItemSpawned.Subscribe([this](const Items::Data::BoardItem& item) {
            if (item.data && item.data->field == EnumField::Astronomy)
                RefreshHints();
        }));
        _connections.push_back(_items->OnFieldChanged.Subscribe([this](EnumField, EnumField current) {
            if (current == EnumField::Astronomy)
                RefreshHints();
        }));
    }
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe([this](::Views::Data::EnumView view, bool) {
            // The bool is ignored, so opening and closing the tasks window are handled alike:
            // hints first, then the page.
            if (view != ::Views::Data::EnumView::AstronomyTasks)
                return;
            RefreshHints();
            ShowCollections();
        }));
    AstronomyTasksViewRefs* window = _astronomy ? _astronomy->tasksView.Get() : nullptr;
    // AstronomyTasksViewLogic listens to this same button and swaps the pages; this listener only
    // fills the collections page.
    if (window && window->tasksPage && window->tasksPage->collectionsBtn)
        window->tasksPage->collectionsBtn->onClick.AddListener([this] { ShowCollections(); });
}

void AstronomyCollectionsLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
}

void AstronomyCollectionsLogic::OnStart() {
    CreateCollections();
    RefreshHints();
}

void AstronomyCollectionsLogic::CreateCollections() {
    if (!_collections || !_astronomy)
        return;
    const Settings::AstronomyCollectionsSettings& settings = _astronomy->collectionsSettings;
    // An existing collection is recognised by its type and field alone, so an authored entry whose
    // other values have changed does not replace the one already made.
    for (const Collections::Data::CollectionData& collection : settings.collections)
        if (!_collections->HasCollection({collection.collectionType, collection.field}))
            _collections->CreateCollection(collection);
    // With EnumField::None in the settings no field reward is made.
    if (settings.fieldReward.field != EnumField::None && !_collections->HasFieldReward(settings.fieldReward.field))
        _collections->CreateCollectionsFieldReward(settings.fieldReward);
}

void AstronomyCollectionsLogic::RefreshHints() {
    AstronomyTasksViewRefs* window = _astronomy ? _astronomy->tasksView.Get() : nullptr;
    if (!window || !_collections)
        return;
    // One answer drives all the dots and is set both ways, so a claim that leaves nothing ready
    // also turns them off.
    const bool ready = _collections->IsAnyCollectionReadyToCollectOnField(EnumField::Astronomy);
    for (const auto& point : window->collectionsNotificationPoints)
        if (point)
            point->SetActive(ready);
}

void AstronomyCollectionsLogic::ShowCollections() {
    AstronomyTasksViewRefs* window = _astronomy ? _astronomy->tasksView.Get() : nullptr;
    if (window && window->collectionsPage && window->collectionsPage->rect && _collections)
        _collections->Show(*window->collectionsPage->rect, EnumField::Astronomy);
}

} // namespace Astronomy::Views
