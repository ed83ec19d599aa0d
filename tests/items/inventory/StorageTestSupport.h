// The inventory tests' scene: the board, the screens, the inventory with its button and window, and the
// neighbours it asks (the wallet's facade with a stand-in wallet that applies coin transactions at once,
// the game events, the quests, the tutorial), plus helpers to drag an item onto the button and to run a
// timed game event.
#pragma once

#include "items/SpecialsTestSupport.h"

#include "events/game-events/GameEventBase.h"
#include "events/game-events/GameEventsBaseLogic.h"
#include "events/game-events/GameEventsFeature.h"
#include "items/inventory/StorageFeature.h"
#include "items/inventory/StorageViewLogic.h"
#include "shop/logic/ShopFeature.h"
#include "tutorial/TutorialFeature.h"

#include <memory>
#include <vector>

namespace storagetest {

using namespace specialstest;
using Storage::StorageFeature;

// A timed game event whose state the test sets.
class FakeGameEvent final : public GameEvents::GameEventBase {
public:
    explicit FakeGameEvent(GameEvents::Data::EnumGameEventType type) : type(type) {}
    GameEvents::Data::EnumGameEventType EventType() const override { return type; }
    GameEvents::Data::EnumEventState EventState() const override { return state; }
    float EventTimeLeftInSeconds() const override { return timeLeft; }
    int64_t EventFinishDate() const override { return completeTicks; }
    Collectables::EnumCollectable CollectableType() const override { return Collectables::EnumCollectable::None; }
    void SetIsActive(bool) override {}
    int32_t CompleteTasksCount() const override { return 0; }
    Items::Data::EnumField EventField() const override { return Items::Data::EnumField::None; }
    void SetState(GameEvents::Data::EnumEventState newState) {
        state = newState;
        RaiseStateChanged(newState);
    }

    GameEvents::Data::EnumGameEventType type;
    GameEvents::Data::EnumEventState state = GameEvents::Data::EnumEventState::None;
    float timeLeft = 0.0f;
    int64_t completeTicks = 0;

protected:
    Collectables::CollectablesFeature* StarsCollectables() const override { return nullptr; }
};

class StorageTest : public SpecialsTest {
protected:
    void StartStorage(ItemsSettings settings = SpecialSettings(), BoardSceneOptions options = {},
                      SceneBuilder more = {});

    StorageFeature& Storage() const;
    Storage::StorageViewLogic& ViewLogic() const;
    Shop::Logic::ShopFeature& Shop() const;
    GameEvents::GameEventsFeature& GameEvents() const;
    GameEvents::GameEventsBaseLogic& GameEventsRegistry() const;
    Tutorial::TutorialFeature& Tutorial() const;

    // Drags the view and lets go over the inventory button (or beside it), as the board's dragging does:
    // one frame dragging, then the release, then the frame that sees it.
    void DragAndRelease(ItemRefs* view, bool overButton = true);
    // Puts the event in the given state and announces it.
    void SetEventState(FakeGameEvent& gameEvent, GameEvents::Data::EnumEventState state);

    // Every transaction the stand-in wallet was given.
    std::vector<Shop::Data::CurrencyTransactionPtr> transactions;

private:
    framework::Connection _wallet;
};

} // namespace storagetest
