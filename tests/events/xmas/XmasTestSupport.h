// The scene of the Christmas tests: the resources' scene (board with the Christmas board, wallet, collect
// effects) with a screen manager without screens, the pending rewards, the game events' registry and ladder,
// the dialogs' facade with the packaged dialogs (dialogs are queued, never played), the dungeons' facade
// holding the record the test gives it, and the Christmas event as the game builds it.
#pragma once

#include "events/dungeons/DungeonsFeature.h"
#include "events/game-events/GameEventsBuilder.h"
#include "events/game-events/GameEventsFeature.h"
#include "events/xmas/XmasBuilder.h"
#include "events/xmas/XmasEventStartAndFinishLogic.h"
#include "events/xmas/XmasFeature.h"
#include "events/xmas/XmasRecipesLogic.h"
#include "events/xmas/XmasViewLogic.h"
#include "items/cooldowns/ItemsCooldownsLogic.h"
#include "items/inventory/StorageBuilder.h"
#include "meta/dialogs/DialogsFeature.h"
#include "resources/ResourcesTestSupport.h"
#include "resources/rewards/RewardsBuilder.h"
#include "support/FakeViews.h"
#include "tutorial/TutorialFeature.h"

#include "platform/core/Clock.h"

#include <memory>
#include <string>
#include <vector>

namespace xmastest {

using GameEvents::Data::EnumEventState;
using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

class XmasTest : public resourcestest::ResourcesTest {
protected:
    XmasTest() {
        // 1 December, a finished dungeon event two days before.
        Stop();
        MakeEngine(platform::DateToTicks(2026, 12, 1, 8));
        dungeon->state = Dungeons::Data::EnumDungeonEventState::Finished;
        dungeon->eventsPassed = 1;
        dungeon->finishedTicks = platform::DateToTicks(2026, 11, 29, 8);
    }

    SceneTweak XmasScene() {
        return [this](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            Rewards::BuildRewards(scene);
            auto* dialogs = scene.CreateRoot("Dialogs")->AddComponent<Dialogs::DialogsFeature>();
            dialogs->settings = Dialogs::Settings::DialogsSettings::FromPackage(scene.GetEngine().Packaged());
            scene.CreateRoot("Tutorial")->AddComponent<Tutorial::TutorialFeature>();
            scene.CreateRoot("Dungeons")->AddComponent<Dungeons::DungeonsFeature>()->dungeonData = dungeon;
            // The rest of the board the event leans on: cooldowns count the cooking down, and the inventory.
            scene.Find("Items")->AddComponent<Items::Logic::ItemsCooldownsLogic>();
            Storage::BuildStorage(scene);
            Xmas::BuildXmas(scene);
            GameEvents::BuildGameEvents(scene);
        };
    }
    void StartXmas() { Start(XmasScene()); }
    // Saves, ends the run and starts the game again `seconds` later.
    void RestartXmas(double seconds = 60) { Restart(seconds, XmasScene()); }

    Xmas::XmasFeature& Event() { return Get<Xmas::XmasFeature>(); }
    Xmas::XmasTasksCaretaker& Tasks() { return Event().tasksCaretaker; }
    Xmas::XmasEventStartAndFinishLogic& Lifecycle() { return Get<Xmas::XmasEventStartAndFinishLogic>(); }
    Dialogs::DialogsFeature& Dialogs() { return Get<Dialogs::DialogsFeature>(); }
    int64_t Now() { return engine->Clock().UtcNowTicks(); }

    std::vector<Items::Refs::ItemRefs*> ItemsOf(EnumField field, EnumItemType type) {
        std::vector<Items::Refs::ItemRefs*> found;
        for (Items::Refs::ItemRefs* item : Board().GetItems(field))
            if (item && item->record->data && !item->record->needToDestroy &&
                item->record->data->typeAndLevel.type == type)
                found.push_back(item);
        return found;
    }
    // Plays a dialog to its end, as the dialog window does.
    void CompleteDialog(const std::string& id) {
        Dialogs().CompleteDialog(id);
        Frame();
    }
    std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const auto& task : Tasks().ActiveTasks())
            ids.push_back(task->id);
        return ids;
    }
    // Enters the Christmas board through the event (its start layout is placed then).
    void Enter() {
        Event().SetIsActive(true);
        Frames(3);
    }
    // Leaves it with the screen's back button.
    void Leave() {
        Get<Xmas::XmasViewLogic>().HideView();
        Frames(2);
    }

    std::shared_ptr<Dungeons::Data::DungeonData> dungeon = std::make_shared<Dungeons::Data::DungeonData>();
};

} // namespace xmastest
