// A late-game save root of about 200 KB for the save and game-scene benchmarks: four full boards, the item
// history of 135 chains, a full inventory, a thousand quests, sixty story packs and three hundred dialogs.
#pragma once

#include "game/save/StoredDataRecords.h"

#include <memory>
#include <string>

namespace lategame {

using SaveAndLoadData::Data::StoredData;
namespace ItemsData = Items::Data;

constexpr int64_t Ticks = 639'338'688'000'000'000;

// --- a late-game root ------------------------------------------------------------------------------------

inline ItemsData::ItemTypeAndLevel Item(int type, int level) {
    ItemsData::ItemTypeAndLevel item;
    item.type = static_cast<ItemsData::EnumItemType>(type);
    item.level = level;
    return item;
}

inline std::shared_ptr<ItemsData::ItemData> BoardItem(int i, ItemsData::EnumField field) {
    auto item = std::make_shared<ItemsData::ItemData>();
    item->typeAndLevel = Item(1 + i % 130, 1 + i % 9);
    item->field = field;
    item->position = Common::Vec2Int(i % 7, (i / 7) % 9);
    item->accessState = i % 4 == 0 ? ItemsData::EnumItemAccessState::Closed : ItemsData::EnumItemAccessState::Opened;
    item->spawnReason = ItemsData::EnumItemSpawnReason::Match;
    item->spawnTimeTicks = Ticks + i * 123'456'789LL;
    item->closedSpriteId = i % 4 == 0 ? 1 + i % 3 : 0;
    if (i % 5 == 0) {
        item->storedCreditItemsCountLeft = 3 + i % 4;
        item->storedBalanceItemsCountLeft = i % 3 - 1;
        item->lastEmptyfiedTicks = Ticks - i * 1'000'000LL;
        item->lastUseTicks = Ticks + i * 7'777'777LL;
        item->usagesCount = 100 + i;
        item->cooldownTimeTotalInMinutes = 60.5f;
        item->cooldownTimeLeftInMinutes = static_cast<float>(i % 60) / 7.0f;
        item->openedAtPlayerLevel = 3 + i % 20;
        item->givenItemsCount = {i % 5, i % 3, 2, 0, 1};
        item->direction = Common::Vec2Int(-1, 0);
    }
    return item;
}

inline void FillBoardHistory(StoredData& root);

// The items of the event boards (bakery, astronomy, Christmas) beside a board already there.
inline void FillOtherBoards(StoredData& root) {
    if (!root.items)
        root.items = std::make_shared<ItemsData::ItemsStoredData>();
    int i = 63;
    for (auto field : {ItemsData::EnumField::Bakery, ItemsData::EnumField::Astronomy, ItemsData::EnumField::Xmas})
        for (int cell = 0; cell < 63; ++cell)
            root.items->items.push_back(BoardItem(i++, field));
}

inline void FillBoard(StoredData& root) {
    root.items = std::make_shared<ItemsData::ItemsStoredData>();
    int i = 0;
    for (auto field : {ItemsData::EnumField::Main, ItemsData::EnumField::Bakery, ItemsData::EnumField::Astronomy,
                       ItemsData::EnumField::Xmas})
        for (int cell = 0; cell < 63; ++cell)
            root.items->items.push_back(BoardItem(i++, field));
    FillBoardHistory(root);
}

// What a long game adds to the board record beside the items: the item history, the chest and the inventory.
inline void FillBoardHistory(StoredData& root) {
    for (int type = 1; type <= 135; ++type) {
        auto meta = std::make_shared<ItemsData::ItemMetaData>();
        meta->type = static_cast<ItemsData::EnumItemType>(type);
        meta->openedTimes = type * 3;
        meta->maxSpawnedLevel = 1 + type % 9;
        meta->maxKnownLevel = 2 + type % 9;
        for (int level = 1; level <= 9; ++level)
            meta->spawnedTimesByLevels.push_back({level, type * level});
        root.items->itemsMetaDatas.push_back(meta);
    }
    for (int c = 0; c < 12; ++c)
        root.items->itemsInChests.push_back({Item(40 + c, 1 + c % 3), ItemsData::EnumField::Main});

    root.storage = std::make_shared<Storage::Data::StorageStoredData>();
    for (int s = 0; s < 80; ++s) {
        auto stored = BoardItem(1000 + s, ItemsData::EnumField::Main);
        stored->moveToStorageTicks = Ticks + s;
        root.storage->items.push_back(stored);
    }
    root.storage->openedCellsCount = 80;
    root.storage->purchasedAdditionalCells = 12;
}

inline void FillStory(StoredData& root) {
    using Room::Data::EnumCharacter;
    root.quests = std::make_shared<Quests::Data::QuestsStoredData>();
    for (int q = 0; q < 1000; ++q)
        root.quests->quests.push_back({"q_" + std::to_string(q), static_cast<Quests::Data::EnumQuestState>(1 + q % 3)});
    root.quests->lastRefreshDailyQuestsTicks = Ticks;
    for (int d = 0; d < 60; ++d)
        root.quests->completeDailyQuestsPacksIds.push_back("daily_d" + std::to_string(d));

    root.events = std::make_shared<Events::Data::EventsStoredData>();
    for (int p = 0; p < 60; ++p) {
        auto pack = std::make_shared<Events::Data::EventsPackData>();
        pack->id = "d" + std::to_string(100 + p) + "-m";
        pack->activeTicks = Ticks - p * 1'000'000'000LL;
        pack->completeTicks = p < 44 ? Ticks - p * 500'000'000LL : 0;
        if (p >= 44) {
            for (int e = 0; e < 8; ++e) {
                auto event = std::make_shared<Events::Settings::EventSettings>();
                event->id = pack->id + "_e" + std::to_string(e);
                event->conditions.tasks = {"task_" + std::to_string(e), "task_" + std::to_string(e + 1)};
                event->conditions.level = 10 + e;
                event->results.tasks = {"task_" + std::to_string(e + 2)};
                event->results.dialog = "dialog_" + std::to_string(p) + "_" + std::to_string(e);
                event->results.bubbles = {static_cast<EnumCharacter>(1 + e), EnumCharacter::Riveron};
                event->results.appearCharacters = {static_cast<EnumCharacter>(2 + e)};
                pack->events.push_back(event);
            }
        }
        root.events->packs.push_back(pack);
    }
    for (int e = 0; e < 2200; ++e)
        root.events->completeEvents.push_back("d" + std::to_string(100 + e / 15) + "-m_e" + std::to_string(e % 15));

    root.dialogs = std::make_shared<Dialogs::Data::DialogsStoredData>();
    for (int d = 0; d < 300; ++d)
        root.dialogs->completeDialogs.push_back(std::to_string(100 + d / 10) + "-" + std::to_string(d % 10));
    root.room = std::make_shared<Room::Data::RoomStoredData>();
    root.room->activeBubbles = {EnumCharacter::Riveron, static_cast<EnumCharacter>(3)};
    root.room->activeCharacters = {static_cast<EnumCharacter>(5), static_cast<EnumCharacter>(7)};
}

inline void FillResources(StoredData& root) {
    root.experience = std::make_shared<Experience::Data::ExperienceStoredData>();
    root.experience->playerLevel = 42;
    root.experience->experience = 12'345;
    root.energy = std::make_shared<Energy::Data::EnergyStoredData>();
    root.energy->energy = 87;
    root.energy->lastEnergyGainTicks = Ticks;
    root.shop = std::make_shared<Shop::Data::ShopStoredData>();
    root.shop->money = 123'456;
    root.shop->emeralds = 789;
    root.time = std::make_shared<Time::Data::TimeStoredData>();
    root.time->startTimeUtcTicks = Ticks;
    root.time->realtimeSinceStartup = 1234.5f;
    root.sessionsCount = 812;
    root.buildVersion = "1.61.29";
}

// Every member record a feature would hold, as the features' state.
inline const StoredData& LateGameRoot() {
    static const StoredData root = [] {
        StoredData r;
        FillBoard(r);
        FillStory(r);
        FillResources(r);
        return r;
    }();
    return root;
}

// A copy of the records PassTime changes, so a root copied from LateGameRoot (which shares them) owns them.
inline void OwnTimedRecords(StoredData& root) {
    if (root.items) {
        root.items = std::make_shared<ItemsData::ItemsStoredData>(*root.items);
        for (auto& item : root.items->items)
            item = std::make_shared<ItemsData::ItemData>(*item);
    }
    if (root.storage) {
        root.storage = std::make_shared<Storage::Data::StorageStoredData>(*root.storage);
        for (auto& item : root.storage->items)
            item = std::make_shared<ItemsData::ItemData>(*item);
    }
    if (root.energy)
        root.energy = std::make_shared<Energy::Data::EnergyStoredData>(*root.energy);
}

// Time passing in the game, as between two real saves: every board and storage item's spawn time and the
// energy's last gain move on, so the save text changes all through its items, not in one digit. The root
// is to own those records (OwnTimedRecords).
inline void PassTime(StoredData& root, int64_t ticks) {
    if (root.items)
        for (auto& item : root.items->items)
            item->spawnTimeTicks += ticks;
    if (root.storage)
        for (auto& item : root.storage->items)
            item->spawnTimeTicks += ticks;
    if (root.energy)
        root.energy->lastEnergyGainTicks += ticks;
}

// The late-game root with its boards' items `times` over (each board filled again with other items), for a
// save of several megabytes made of the same kinds of records.
inline StoredData LargerRoot(int times) {
    StoredData root = LateGameRoot();
    OwnTimedRecords(root);
    const size_t count = root.items->items.size();
    for (int t = 1; t < times; ++t)
        for (size_t i = 0; i < count; ++i) {
            auto item = std::make_shared<ItemsData::ItemData>(*root.items->items[i]);
            item->typeAndLevel = Item(1 + (static_cast<int>(i) + t * 17) % 130, 1 + (static_cast<int>(i) + t) % 9);
            item->spawnTimeTicks += t * 1'000'000'000LL;
            root.items->items.push_back(item);
        }
    return root;
}

} // namespace lategame
