#include "items/inventory/StorageTestSupport.h"

#include "items/inventory/StorageBuilder.h"
#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "meta/quests/QuestsFeature.h"
#include "views/ViewsBuilder.h"

#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace storagetest {

namespace {

template <class T> T& Find(const platform::Engine& engine) {
    T* found = engine.FindObjectOfType<T>(true);
    if (!found)
        throw std::runtime_error("missing from the scene");
    return *found;
}

} // namespace

void StorageTest::StartStorage(ItemsSettings settings, BoardSceneOptions options, SceneBuilder more) {
    StartWith(
        std::move(settings),
        [more](platform::Scene& scene) {
            Views::BuildViews(scene);
            scene.CreateRoot("Shop")->AddComponent<Shop::Logic::ShopFeature>();
            platform::GameObject* gameEvents = scene.CreateRoot("GameEvents");
            gameEvents->AddComponent<GameEvents::GameEventsFeature>();
            gameEvents->AddComponent<GameEvents::GameEventsBaseLogic>();
            scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
            scene.CreateRoot("Tutorial")->AddComponent<Tutorial::TutorialFeature>();
            // A test's own components are added before the inventory is built, so they already
            // exist when BuildStorage runs.
            if (more)
                more(scene);
            Storage::BuildStorage(scene);
        },
        options);
    Shop::Logic::ShopFeature& shop = Shop();
    _wallet = shop.OnTransactionCreated.Subscribe([this, &shop](const Shop::Data::CurrencyTransactionPtr& t) {
        transactions.push_back(t);
        if (!t->success) {
            shop.FailTransaction(t);
            return;
        }
        // The balance changes before the transaction completes, so whoever reacts to the
        // completion sees the new amount. A purchase has a negative delta: 100 with -20 leaves 80.
        shop.money += t->delta;
        shop.CompleteTransaction(t);
    });
    // The stand-in is the wallet: it is awake now.
    shop.TakeWaitingTransactions();
}

StorageFeature& StorageTest::Storage() const {
    return Find<StorageFeature>(engine);
}

Storage::StorageViewLogic& StorageTest::ViewLogic() const {
    return Find<Storage::StorageViewLogic>(engine);
}

Shop::Logic::ShopFeature& StorageTest::Shop() const {
    return Find<Shop::Logic::ShopFeature>(engine);
}

GameEvents::GameEventsFeature& StorageTest::GameEvents() const {
    return Find<GameEvents::GameEventsFeature>(engine);
}

GameEvents::GameEventsBaseLogic& StorageTest::GameEventsRegistry() const {
    return Find<GameEvents::GameEventsBaseLogic>(engine);
}

Tutorial::TutorialFeature& StorageTest::Tutorial() const {
    return Find<Tutorial::TutorialFeature>(engine);
}

void StorageTest::DragAndRelease(ItemRefs* view, bool overButton) {
    ItemsFeature& items = Items();
    items.draggingItem = view;
    Frame();
    const platform::Rect zone = platform::ui::RectTransform::WorldRect(*Storage().openBtn->zone);
    const platform::Vector2 centre{zone.x + zone.width / 2, zone.y + zone.height / 2};
    // Two widths from the centre is well outside the zone: with x 0 and width 10, the centre is 5,
    // the right edge 10 and this point 25.
    const platform::Vector2 at = overButton ? centre : platform::Vector2{centre.x + zone.width * 2, centre.y};
    // The pointer move is queued before the drop is posted, so the frame below handles the release
    // with the pointer already in its final place.
    engine.GetInput().QueuePointer({platform::PointerEvent::Type::Move, at});
    items.draggingItem = nullptr;
    items.PostDrop(view);
    Frame();
}

void StorageTest::SetEventState(FakeGameEvent& gameEvent, GameEvents::Data::EnumEventState state) {
    gameEvent.SetState(state);
}

} // namespace storagetest
