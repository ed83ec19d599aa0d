// The astronomy event's authored settings, read once from data/events/astronomy/ and never changed: the gap
// and the length of a run (AstronomySettings), the tasks with their draw weights, the generator map and the
// star ladder (AstronomyTasksSettings), the generator upgrade packs (AstronomyUpgradesSettings) and the
// collections of the astronomy board (AstronomyCollectionsSettings).
#pragma once

#include "events/collections/CollectionData.h"
#include "events/collections/CollectionFieldReward.h"
#include "events/game-events/EventRewardData.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"

#include "common/SerializedDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Astronomy::Settings {

struct AstronomySettings {
    static constexpr const char* PackagedPath = "events/astronomy/AstronomySettings.json";

    // Seconds between the finish of the last finished game event and the placing of the door.
    int32_t lastEventDelayInSeconds = 3600;
    // Length of a run in seconds, counted from the moment the door spawned.
    int32_t durationInSeconds = 604800;

    template <class V> void Fields(V& v) {
        v("lastEventDelayInSeconds", lastEventDelayInSeconds);
        v("durationInSeconds", durationInSeconds);
    }
};

// One task entry: the generator it belongs to, the item asked for, what it pays and its weight in the pool.
struct AstronomyTaskSettings {
    Items::Data::ItemTypeAndLevel generator;
    Items::Data::ItemTypeAndLevel item;
    int32_t stars = 0;
    int32_t exp = 0;
    int32_t coins = 0;
    float quantity = 0.0f;

    template <class V> void Fields(V& v) {
        v("generator", generator);
        v("item", item);
        v("stars", stars);
        v("exp", exp);
        v("coins", coins);
        v("quantity", quantity);
    }
};

// What one generator level makes possible: its tasks and the items it brings.
struct AstronomyGeneratorTasksSettings {
    Items::Data::ItemTypeAndLevel generator;
    std::vector<AstronomyTaskSettings> tasks;
    std::vector<Items::Data::ItemTypeAndLevel> newItems;

    template <class V> void Fields(V& v) {
        v("generator", generator);
        v("tasks", tasks);
        v("newItems", newItems);
    }
};

// Per generator level a list of items (kept for the table tools; the game does not read it).
struct AstronomyStaticTaskSettings {
    Items::Data::ItemTypeAndLevel generator;
    std::vector<Items::Data::ItemTypeAndLevel> tasks;

    template <class V> void Fields(V& v) {
        v("generator", generator);
        v("tasks", tasks);
    }
};

struct GeneratorSpriteSettings {
    Items::Data::EnumItemType generator = Items::Data::EnumItemType::None;
    std::string sprite;

    template <class V> void Fields(V& v) {
        v("generator", generator);
        v("sprite", sprite);
    }
};

// The generator entries one table delivered, under the table's id.
struct AstronomyGeneratorsMapEntry {
    std::string id;
    std::vector<AstronomyGeneratorTasksSettings> generators;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("generators", generators);
    }
};

struct AstronomyTasksSettings {
    static constexpr const char* PackagedPath = "events/astronomy/AstronomyTasksSettings.json";
    using Weights = Common::SerializedDictionary<Items::Data::ItemTypeAndLevel, float>;

    int32_t maxActiveTasks = 5;
    std::vector<GeneratorSpriteSettings> generatorsSprites;
    // The n-th task of a run is entry n while n is below the list's length.
    std::vector<AstronomyTaskSettings> firstTasks;
    std::vector<AstronomyStaticTaskSettings> staticTasks;
    // The pool of random tasks.
    std::vector<AstronomyTaskSettings> task;
    // Per generator (type and level) its weight when the draw chooses between the generator lines.
    Weights weight;
    std::vector<AstronomyGeneratorsMapEntry> generatorsMap;
    std::vector<GameEvents::Data::EventRewardPtr> eventRewards;

    // Every list of generatorsMap, concatenated in the map's order; built on first use.
    const std::vector<AstronomyGeneratorTasksSettings>& Generators() const;
    // The first generator entry of that generator, or none.
    const AstronomyGeneratorTasksSettings* FindGenerator(Items::Data::ItemTypeAndLevel generator) const;
    const std::vector<GameEvents::Data::EventRewardPtr>& Rewards() const { return eventRewards; }
    // Table import: the pair of that id gets a copy of the list, or a new pair is appended.
    void InitializeGeneratorTasksFromConfig(const std::string& id,
                                            const std::vector<AstronomyGeneratorTasksSettings>& generators);
    void InitializeRewardsFromConfig(const std::vector<GameEvents::Data::EventRewardPtr>& rewards);

    template <class V> void Fields(V& v) {
        v("maxActiveTasks", maxActiveTasks);
        v("generatorsSprites", generatorsSprites);
        v("firstTasks", firstTasks);
        v("staticTasks", staticTasks);
        v("task", task);
        v("weight", weight);
        v("generatorsMap", generatorsMap);
        v("eventRewards", eventRewards);
    }

private:
    mutable std::vector<AstronomyGeneratorTasksSettings> _allGeneratorsBuffer;
    mutable bool _allGeneratorsBuilt = false;
};

// One resource of an upgrade pack: the board item, how many pieces and the emeralds per missing piece.
struct AstronomyUpgradeResourceData {
    Items::Data::ItemTypeAndLevel item;
    uint16_t quantity = 0;
    uint8_t priceForOne = 0;

    template <class V> void Fields(V& v) {
        v("item", item);
        v("quantity", quantity);
        v("priceForOne", priceForOne);
    }
};

// One upgrade step: the generator kind and level it leads to and the resources it asks for.
struct AstronomyUpgradePackSettings {
    Items::Data::ItemTypeAndLevel generator;
    std::vector<AstronomyUpgradeResourceData> resources;

    template <class V> void Fields(V& v) {
        v("generator", generator);
        v("resources", resources);
    }
};

struct AstronomyUpgradesSettings {
    static constexpr const char* PackagedPath = "events/astronomy/AstronomyUpgradesSettings.json";

    std::vector<AstronomyUpgradePackSettings> upgrades;

    template <class V> void Fields(V& v) { v("upgrades", upgrades); }
};

struct AstronomyCollectionsSettings {
    static constexpr const char* PackagedPath = "events/astronomy/AstronomyCollectionsSettings.json";

    std::vector<Collections::Data::CollectionData> collections;
    Collections::Data::CollectionFieldReward fieldReward;

    template <class V> void Fields(V& v) {
        v("collections", collections);
        v("fieldReward", fieldReward);
    }
};

} // namespace Astronomy::Settings
