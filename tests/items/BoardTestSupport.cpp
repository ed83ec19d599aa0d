/*
 * Builds a headless game around an items board so that tests can drive it frame by frame.
 * BoardTest sets up the engine and the random source, Start registers and loads a scene with the
 * board, and Frame moves the game on. Tests then queue items, look at cells, answer the board's
 * questions through TestVetoes, or have EventRecorder write its events down as text. Start has to
 * come before the board is looked up.
 */
#include "items/BoardTestSupport.h"

#include "items/BoardBuilder.h"
#include "items/data/ItemMetaData.h"
#include "items/data/ItemSpawnData.h"

#include "common/RandomHelper.h"
#include "core/EntryPoint.h"
#include "core/time/TimeBuilder.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/ObjectPoolLogic.h"
#include "game/save/SaveAndLoadDataBuilder.h"
#include "platform/core/Clock.h"
#include "resources/experience/ExperienceBuilder.h"

#include "support/HeadlessEngine.h"

#include <fmt/format.h>

#include <stdexcept>

namespace boardtest {

using Items::Settings::ItemSettings;
using Items::Settings::ItemsSettings;
using Items::Settings::StoredItemsSettings;

int64_t StartTicks() {
    return testsupport::TestStartTicks();
}

// Each listener lives on the heap, because add hands the board a reference to it; moving the
// pointer into _kept doesn't move the listener. The connection is stored beside it so that both
// last until Clear or the end of this object.
TestVetoes::Listener& TestVetoes::Keep(std::function<framework::Connection(Listener&)> add) {
    auto listener = std::make_unique<Listener>();
    Listener& kept = *listener;
    framework::Connection connection = add(kept);
    _kept.push_back({std::move(listener), std::move(connection)});
    return kept;
}

// The listener is registered first and gets its answer afterwards, through the reference Keep
// returns. Capturing items by reference is enough, as Keep calls the lambda at once.
void TestVetoes::Generate(ItemsFeature& items, std::function<bool(ItemRefs*)> answer) {
    Keep([&items](Listener& l) { return items.AddGenerateItemResultListener(l); }).onItem = std::move(answer);
}

void TestVetoes::Match(ItemsFeature& items, std::function<bool(const ItemDataPtr&, const ItemDataPtr&, bool)> answer) {
    Keep([&items](Listener& l) { return items.AddMatchResultListener(l); }).onPair = std::move(answer);
}

void TestVetoes::Claim(ItemsFeature& items, std::function<bool(ItemRefs*)> answer) {
    Keep([&items](Listener& l) { return items.AddDropClaimListener(l); }).onItem = std::move(answer);
}

void TestVetoes::Clear() {
    _kept.clear();
}

ItemSettings Chain(EnumItemType type, const std::string& id, int32_t maxLevel) {
    ItemSettings item;
    item.type = type;
    item.id = id;
    item.maxLevel = maxLevel;
    item.fields = {EnumField::Main};
    item.sprites.assign(static_cast<size_t>(maxLevel), "item_" + id);
    return item;
}

ItemsSettings SmallSettings(int width, int rows) {
    ItemsSettings settings;
    settings.gridSize = {width, rows};
    settings.coinsForSellingItems = {1, 2, 3};
    settings.coinsForSellingEmptyItems = {1};
    settings.generatorSkipCooldownCostInEmeralds = {1};
    settings.items.push_back(Chain(EnumItemType::Apple, "apple", 5));
    settings.items.push_back(Chain(EnumItemType::Herb, "herb", 5));
    ItemSettings caldron = Chain(EnumItemType::Caldron, "caldron", 2);
    // Three items, three weights and three quantity groups of one item each: the counts 1, 1, 1
    // add up to the list of items. A new item changes these together.
    StoredItemsSettings table(1);
    table.cooldowns = {60, 120};
    table.quantities = {3, 2, 4};
    table.itemsCountAtQuantityGroup = {1, 1, 1};
    table.quantityGroupsCountAtCooldownGroup = {2};
    table.items = {{EnumItemType::Apple, 1}, {EnumItemType::Herb, 1}, {EnumItemType::Apple, 2}};
    table.itemWeights = {1, 1, 1};
    caldron.storedItems.push_back(table);
    settings.items.push_back(caldron);
    settings.fields[EnumField::Main].field = EnumField::Main;
    settings.fields[EnumField::Main].closedItemSprites = {"item_fog_cloud", "item_fog_mist"};
    return settings;
}

BoardTest::BoardTest() : engine(testsupport::HeadlessEngineOptions()) {
    engine.MountDataFolder(folder.Path() / "data");
    framework::GameFrameworkHandler::Initialize(engine);
    Helpers::RandomHelper::SetSource(&random);
}

BoardTest::~BoardTest() {
    // The helper's source is shared by the whole process and points at this fixture's own member,
    // so it is taken back before that member is gone.
    Helpers::RandomHelper::SetSource(nullptr);
}

void BoardTest::Start(ItemsSettings settings, BoardSceneOptions options) {
    // The scene callback stays registered after Start returns, so it shares ownership of the
    // settings instead of pointing at the parameter.
    auto shared = std::make_shared<ItemsSettings>(std::move(settings));
    engine.RegisterScene("Game", [shared, options](platform::Scene& scene) {
        if (options.withSave) {
            SaveAndLoadData::BuildSaveObjects(scene);
            Core::BuildEntryPointObjects(scene);
            Time::BuildTimeObjects(scene);
            Experience::BuildExperience(scene);
        }
        // Runs after the save objects and before the board, so a test can add what the board
        // should find in the scene.
        if (options.before)
            options.before(scene);
        Items::BuildBoard(scene, *shared);
    });
    engine.LoadScene("Game");
    if (options.withPools)
        framework::ObjectPoolLogic::Initialize(engine);
    Frames(2);
}

void BoardTest::Frame(double seconds) {
    engine.Tick(seconds);
    // Waits for the engine's worker jobs, so that tests don't depend on how fast those finish.
    engine.Pool().WaitIdle();
}

void BoardTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

ItemsFeature& BoardTest::Items() const {
    // Searched for on each call, so no pointer is kept across scene loads; without a board the
    // test gets an exception.
    auto* items = engine.FindObjectOfType<ItemsFeature>(true);
    if (!items)
        throw std::runtime_error("the board is not in the scene");
    return *items;
}

SaveAndLoadData::SaveAndLoadDataFeature& BoardTest::Save() const {
    auto* save = engine.FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true);
    if (!save)
        throw std::runtime_error("the save system is not in the scene");
    return *save;
}

// Only hands the request to the board's spawn order. The caller gets the same ItemData object that
// the request was built with and can follow it through later frames.
std::shared_ptr<ItemData> BoardTest::Queue(EnumItemType type, int32_t level, Common::Vec2Int cell,
                                           EnumItemAccessState state, EnumItemSpawnReason reason) {
    auto data = std::make_shared<ItemData>(ItemTypeAndLevel(type, level), EnumField::Main, cell, state);
    Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(data, reason, 0.0f));
    return data;
}

ItemRefs* BoardTest::ViewAt(Common::Vec2Int cell, EnumField field) const {
    return Items().GetItem(field, cell);
}

std::vector<std::string> BoardTest::Occupancy(EnumField field) const {
    std::vector<std::string> cells;
    for (const ItemRefs* view : *Items().items)
        if (view->record->data && view->record->data->field == field)
            cells.push_back(fmt::format("{0},{1}", view->record->data->position.x, view->record->data->position.y));
    return cells;
}

EventRecorder::EventRecorder(ItemsFeature& items) {
    // Captured by value in the subscriptions, because this local is gone once the constructor
    // ends. It gives "none" for an item without data.
    auto name = [](const Items::Data::BoardItem& item) {
        return item.data ? item.data->ToString() : std::string("none");
    };
    // The handlers hold this, so the recorder must stay at its address as long as the connections
    // live.
    _connections.push_back(items.OnBeforeItemDestroyed.Subscribe([this, name](const Items::Data::BoardItem& item) {
        lines.push_back("OnBeforeItemDestroyed(" + name(item) + ")");
    }));
    _connections.push_back(items.OnItemDestroyed.Subscribe(
        [this, name](const Items::Data::BoardItem& item) { lines.push_back("OnItemDestroyed(" + name(item) + ")"); }));
    _connections.push_back(items.OnBeforeItemSpawned.Subscribe([this](Items::Data::ItemSpawnData& request) {
        lines.push_back("OnBeforeItemSpawned(" + request.data->ToString() + ")");
    }));
    _connections.push_back(items.OnAfterItemSpawned.Subscribe([this, name](const Items::Data::BoardItem& item) {
        lines.push_back("OnAfterItemSpawned(" + name(item) + ")");
    }));
    _connections.push_back(
        items.OnMaxKnownLevelChanged.Subscribe([this](const std::shared_ptr<Items::Data::ItemMetaData>& meta) {
            lines.push_back(fmt::format("OnMaxKnownLevelChanged({0})", meta->maxKnownLevel));
        }));
    _connections.push_back(items.OnItemKnownLevelUpdated.Subscribe(
        [this](const std::shared_ptr<ItemData>& data, int32_t from, int32_t to) {
            lines.push_back(fmt::format("OnItemKnownLevelUpdated({0}, {1}, {2})", data->ToString(), from, to));
        }));
    _connections.push_back(items.OnItemsListChanged.Subscribe([this] { lines.push_back("OnItemsListChanged"); }));
}

} // namespace boardtest
