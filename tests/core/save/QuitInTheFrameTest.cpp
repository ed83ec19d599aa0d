// Whatever a feature asked for in the last frame is in the save a quit, a pause or a loss of focus writes:
// each kind of producer queues its change, the game saves before any update has applied it and stops, and
// the game started again on the same folder finds the change made (and made once).
#include "items/data/ItemData.h"
#include "items/data/ItemSpawnData.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/SelectionLogic.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "meta/events/EventsFeature.h"
#include "meta/events/EventsResultsLogic.h"
#include "meta/quests/QuestsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "wallet/energy/EnergyTransaction.h"
#include "wallet/energy/EnumEnergyChangeCategory.h"
#include "resources/experience/ExperienceFeature.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/logic/ShopFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include "support/GameRun.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Quests::Data::EnumQuestState;

class GameRun : public testsupport::GameRun {
public:
    using testsupport::GameRun::GameRun;

    Items::Logic::ItemsFeature& Board() const { return *Find<Items::Logic::ItemsFeature>(); }
    Quests::QuestsFeature& Quests() const { return *Find<Quests::QuestsFeature>(); }
    Energy::EnergyFeature& Energy() const { return *Find<Energy::EnergyFeature>(); }
    Experience::ExperienceFeature& Experience() const { return *Find<Experience::ExperienceFeature>(); }
    Shop::Logic::ShopFeature& Shop() const { return *Find<Shop::Logic::ShopFeature>(); }
    Events::EventsFeature& Story() const { return *Find<Events::EventsFeature>(); }

    // The game scene is loaded, its save installed and its board placed.
    bool Ready() const {
        auto* save = Find<SaveAndLoadData::SaveAndLoadDataFeature>();
        auto* board = Find<Items::Logic::ItemsFeature>();
        return save && save->dataLoaded && board && board->IsBoardPlaced() && Find<Quests::QuestsFeature>() &&
               Find<Shop::Logic::ShopFeature>() && Find<Events::EventsFeature>();
    }

    // The live items of the main board, in order of arrival.
    std::vector<Items::Refs::ItemRefs*> MainItems() const {
        std::vector<Items::Refs::ItemRefs*> found;
        for (Items::Refs::ItemRefs* view : Board().GetItems(EnumField::Main))
            if (view && view->record->data && !view->record->needToDestroy)
                found.push_back(view);
        return found;
    }
    // The first item of the main board the test matches, or none.
    Items::Refs::ItemRefs* FirstMain(const std::function<bool(const Items::Refs::ItemRefs&)>& wanted) const {
        for (Items::Refs::ItemRefs* view : MainItems())
            if (wanted(*view))
                return view;
        return nullptr;
    }

    size_t ChestCount(ItemTypeAndLevel item) const {
        size_t count = 0;
        for (const auto& entry : *Board().itemsInChests)
            count += entry.item == item ? 1 : 0;
        return count;
    }
};

// One kind of producer: what it asks for in the frame of the quit, and what the next start must find.
// `before` runs a frame or more ahead of the quit; `queue` runs in the frame of the quit, with no update
// between it and the quit; `check` runs on the game started again.
struct Producer {
    const char* name;
    std::function<void(GameRun&)> before;
    std::function<void(GameRun&)> queue;
    std::function<void(GameRun&)> check;
};

constexpr ItemTypeAndLevel Apple{EnumItemType::Apple, 1};

// Values read on the first run just before its producer queued, compared after the restart.
struct Before {
    int32_t energy = 0;
    int32_t experience = 0;
    int32_t money = 0;
    size_t apples = 0;
    Common::Vec2Int freeCell;
    size_t mainItems = 0;
    // The item the player carried or tapped, and its cell.
    ItemTypeAndLevel item;
    Common::Vec2Int cell;
};
Before before;

std::vector<Producer> Producers() {
    return {
        {"a quest completed",
         [](GameRun& run) {
             run.Quests().ChangeQuests({{"d001_dust", EnumQuestState::InProgress}});
         },
         [](GameRun& run) {
             run.Quests().ChangeQuests({{"d001_dust", EnumQuestState::Complete}});
         },
         [](GameRun& again) {
             EXPECT_EQ(again.Quests().GetQuestState("d001_dust"), EnumQuestState::Complete);
             // Its reward, an Apple in the chest, is paid with it, once.
             EXPECT_EQ(again.ChestCount(Apple), before.apples + 1);
         }},
        {"a story event's results", nullptr,
         [](GameRun& run) { run.Story().results->CompleteEvent("d001-m", "first-chores"); },
         [](GameRun& again) {
             EXPECT_EQ(again.Quests().GetQuestState("d001_dust"), EnumQuestState::InProgress)
                 << "the quest the event hands out";
         }},
        {"an item queued to spawn", nullptr,
         [](GameRun& run) {
             Items::Refs::CellRefs* cell = run.Board().GetFreeCell(EnumField::Main);
             ASSERT_NE(cell, nullptr);
             before.freeCell = cell->position;
             auto item = std::make_shared<Items::Data::ItemData>(Apple, EnumField::Main, cell->position,
                                                                 Items::Data::EnumItemAccessState::Opened);
             run.Board().AddItemInSpawnOrder(
                 std::make_shared<Items::Data::ItemSpawnData>(item, Items::Data::EnumItemSpawnReason::None, 0.0f));
         },
         [](GameRun& again) {
             Items::Refs::ItemRefs* item = again.Board().GetItem(EnumField::Main, before.freeCell);
             ASSERT_NE(item, nullptr) << "the spawned item is on its cell";
             EXPECT_EQ(item->record->data->typeAndLevel, Apple);
         }},
        {"an energy transaction", nullptr,
         [](GameRun& run) {
             run.Energy().PostTransaction(std::make_shared<Energy::Data::EnergyTransaction>(
                 "quit-test", Energy::Data::EnumEnergyChangeCategory::None, -3, true));
         },
         [](GameRun& again) { EXPECT_EQ(again.Energy().energy, before.energy - 3); }},
        {"a wallet transaction", nullptr,
         [](GameRun& run) {
             run.Shop().CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
                 "quit-test", Shop::Data::EnumCurrencyChangeCategory::None, Shop::Data::EnumCurrencyType::Coins, 40,
                 true, false));
         },
         [](GameRun& again) { EXPECT_EQ(again.Shop().money, before.money + 40); }},
        {"an experience gain", nullptr,
         [](GameRun& run) {
             run.Experience().AddExperience(Experience::Data::ExperienceTransaction(
                 "quit-test", Experience::Data::EnumExperienceChangeCategory::None, 2, std::nullopt));
         },
         [](GameRun& again) { EXPECT_EQ(again.Experience().experience, before.experience + 2); }},
        {"a generator tapped", nullptr,
         [](GameRun& run) {
             Items::Refs::ItemRefs* generator = run.FirstMain([](const Items::Refs::ItemRefs& view) {
                 // One that gives an item for energy now, with no rest to wait for.
                 return view.record->canGenerate && view.record->storedSettings &&
                        view.record->storedSettings->energyForReleasing > 0 &&
                        view.record->data->cooldownTimeLeftInMinutes <= 0;
             });
             ASSERT_NE(generator, nullptr) << "the first board has a generator";
             before.mainItems = run.MainItems().size();
             Items::Refs::CellRefs* cell = run.Board().GetCell(EnumField::Main, generator->record->data->position);
             // The first tap selects it, the second gives an item and takes its energy.
             auto* selection = run.Find<Items::Logic::SelectionLogic>();
             ASSERT_NE(selection, nullptr);
             selection->SelectCell(cell);
             selection->SelectCell(cell);
         },
         [](GameRun& again) {
             EXPECT_EQ(again.MainItems().size(), before.mainItems + 1) << "the item it gave is on the board";
             EXPECT_LT(again.Energy().energy, before.energy) << "and was paid for";
         }},
        {"a drop released", nullptr,
         [](GameRun& run) {
             Items::Refs::ItemRefs* carried = run.FirstMain([](const Items::Refs::ItemRefs& view) {
                 return !view.record->storedSettings && !view.record->movingDisabled &&
                        view.record->data->accessState == Items::Data::EnumItemAccessState::Opened;
             });
             ASSERT_NE(carried, nullptr);
             Items::Refs::CellRefs* free = run.Board().GetFreeCell(EnumField::Main);
             ASSERT_NE(free, nullptr);
             before.mainItems = run.MainItems().size();
             before.item = carried->record->data->typeAndLevel;
             before.cell = carried->record->data->position;
             run.Board().PostDrop(carried, free);
         },
         [](GameRun& again) {
             // Not judged before the save: the item is where it lay, once, and nothing else went.
             Items::Refs::ItemRefs* item = again.Board().GetItem(EnumField::Main, before.cell);
             ASSERT_NE(item, nullptr);
             EXPECT_EQ(item->record->data->typeAndLevel, before.item);
             EXPECT_EQ(again.MainItems().size(), before.mainItems);
         }},
        {"a chest batch", nullptr,
         [](GameRun& run) {
             run.Board().PostChestBatch(Items::Data::ItemsToChestTransaction(
                 std::vector<ItemTypeAndLevel>{Apple, Apple}, EnumField::Main, std::vector<platform::Rect>{}));
         },
         [](GameRun& again) { EXPECT_EQ(again.ChestCount(Apple), before.apples + 2); }},
    };
}

// The forced saves between frames; after each the game is stopped without another save, as a phone stops a
// paused app. A quit also ends as the game's process ends it, leaving the memory to the process's exit.
struct Stop {
    const char* name;
    std::function<void(platform::Engine&)> save;
    bool endsWithProcess = false;
};

TEST(QuitInTheFrame, WhatEachProducerQueuedInTheFrameOfAForcedSaveIsThereAfterARestart) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Exception);
    const Stop stops[] = {
        {"quit", [](platform::Engine& engine) { engine.Quit(); }},
        {"quit at the process's end", [](platform::Engine& engine) { engine.Quit(); }, true},
        {"pause", [](platform::Engine& engine) { engine.SendPause(true); }},
        {"focus lost", [](platform::Engine& engine) { engine.SendFocus(false); }},
    };
    for (const Stop& stop : stops) {
        for (const Producer& producer : Producers()) {
            SCOPED_TRACE(std::string(producer.name) + ", then " + stop.name);
            TempFolder folder;
            const std::string dataDir = folder.File("data");
            const std::string cloudDir = folder.File("cloud");
            int64_t ticks = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
            {
                GameRun run(dataDir, cloudDir, ticks, stop.endsWithProcess);
                ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 900));
                for (int frame = 0; frame < 30; ++frame)
                    run.Frame();
                if (producer.before) {
                    producer.before(run);
                    for (int frame = 0; frame < 10; ++frame)
                        run.Frame();
                }
                before = {
                    run.Energy().energy, run.Experience().experience, run.Shop().money, run.ChestCount(Apple), {}};
                producer.queue(run);
                ticks = run.engine->Clock().UtcNowTicks();
                stop.save(*run.engine);
                run.engine.reset();
            }
            GameRun again(dataDir, cloudDir, ticks);
            ASSERT_TRUE(again.RunUntil([&] { return again.Ready(); }, 900));
            again.Frame();
            producer.check(again);
        }
    }
}

} // namespace
