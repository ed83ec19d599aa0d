/*
 * Assembles a small running game for the tutorial tests and lets them drive it by hand. Start
 * registers a scene builder, loads the scene, gives it two frames to wake and then queues the
 * layout on the board, so the test gets the items in place. From there time moves when the test
 * asks: Frame ticks the engine, Advance shifts the clock and Touch feeds the pointer. The
 * accessors search the loaded scene on each call, so they need Start to have run first.
 */
#include "tutorial/TutorialTestSupport.h"

#include "common/RandomHelper.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "events/astronomy/AstronomyFeature.h"
#include "items/BoardBuilder.h"
#include "items/data/ItemSpawnData.h"
#include "items/inventory/StorageFeature.h"
#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "meta/dialogs/DialogsFeature.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "tutorial/TutorialBuilder.h"
#include "views/ViewsBuilder.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/storage/PackagedData.h"
#include "support/HeadlessEngine.h"

#include <stdexcept>

namespace tutorialtest {

using Items::Settings::ItemSettings;
using Items::Settings::ItemsSettings;
using Items::Settings::StoredItemsSettings;

namespace {

// Fills in the least an item type needs to live on the main board. Callers that want another board
// replace fields afterwards, as the flake and the machine do.
ItemSettings Chain(EnumItemType type, const std::string& id, int32_t maxLevel) {
    ItemSettings item;
    item.type = type;
    item.id = id;
    item.maxLevel = maxLevel;
    item.fields = {Items::Data::EnumField::Main};
    // One sprite name for each level, all the same: "apple" with 3 levels gets three times
    // "item_apple". The list has to be as long as maxLevel.
    item.sprites.assign(static_cast<size_t>(maxLevel), "item_" + id);
    return item;
}

ItemsSettings BoardSettings() {
    ItemsSettings settings;
    settings.gridSize = {7, 9};
    settings.coinsForSellingItems = {1, 2, 3};
    settings.coinsForSellingEmptyItems = {1};
    settings.generatorSkipCooldownCostInEmeralds = {1};
    // As in the game: until level 3 two opened twins merge only once no locked twin is left.
    settings.minLevelForMatchNotOnlyOpenedItems = 3;
    settings.items.push_back(Chain(EnumItemType::Elixir, "elixir", 5));
    settings.items.push_back(Chain(EnumItemType::Herb, "herb", 5));
    settings.items.push_back(Chain(EnumItemType::Apple, "apple", 3));
    settings.items.push_back(Chain(EnumItemType::Bean, "bean", 5));
    settings.items.push_back(Chain(EnumItemType::Mortar, "mortar", 6));
    ItemSettings caldron = Chain(EnumItemType::Caldron, "caldron", 2);
    // The group lists have to agree in length: two quantities go with two item counts, and the 2
    // in quantityGroupsCountAtCooldownGroup takes both under the single cooldown.
    StoredItemsSettings table(1);
    table.cooldowns = {60};
    table.quantities = {3, 2};
    table.itemsCountAtQuantityGroup = {1, 1};
    table.quantityGroupsCountAtCooldownGroup = {2};
    table.items = {{EnumItemType::Elixir, 1}, {EnumItemType::Herb, 1}};
    // Runs parallel to items, one weight for each entry; 1 and 1 favour neither the Elixir nor the
    // Herb.
    table.itemWeights = {1, 1};
    caldron.storedItems.push_back(table);
    settings.items.push_back(caldron);
    // The record repeats the key it is stored under, so the two have to name the same board.
    settings.fields[Items::Data::EnumField::Main].field = Items::Data::EnumField::Main;
    settings.fields[Items::Data::EnumField::Main].closedItemSprites = {"item_fog_cloud"};
    // The Christmas board, for its own steps: snowflakes and the snow machine that makes them.
    settings.activeFields = {Items::Data::EnumField::Main, Items::Data::EnumField::Xmas};
    ItemSettings flake = Chain(EnumItemType::Flake, "flake", 4);
    // Replaces the Main that Chain has put in, so the flake belongs to the Christmas board alone.
    flake.fields = {Items::Data::EnumField::Xmas};
    settings.items.push_back(flake);
    ItemSettings machine = Chain(EnumItemType::Machine, "snowmachine", 1);
    machine.fields = {Items::Data::EnumField::Xmas};
    StoredItemsSettings snow(1);
    snow.cooldowns = {30};
    snow.quantities = {12};
    snow.itemsCountAtQuantityGroup = {1};
    snow.quantityGroupsCountAtCooldownGroup = {1};
    snow.items = {{EnumItemType::Flake, 1}};
    snow.itemWeights = {1};
    machine.storedItems.push_back(snow);
    settings.items.push_back(machine);
    settings.fields[Items::Data::EnumField::Xmas].field = Items::Data::EnumField::Xmas;
    return settings;
}

} // namespace

TutorialStepSettings Step(EnumTutorialStep step, EnumTutorialStepType type) {
    TutorialStepSettings record;
    record.step = step;
    record.type = type;
    record.startConditions.enabled = true;
    return record;
}

TutorialStepTypeSettings Type(EnumTutorialStepType type) {
    TutorialStepTypeSettings record;
    record.type = type;
    return record;
}

// Read straight from the packaged data: a second engine beside a test's own is not allowed.
TutorialSettings Authored() {
    return TutorialSettings::FromPackage(platform::PackagedData());
}

TutorialTest::TutorialTest() : engine(testsupport::HeadlessEngineOptions()) {
    engine.MountDataFolder(folder.Path() / "data");
    framework::GameFrameworkHandler::Initialize(engine);
    // The helper gets the address of a member of this fixture, so draws repeat from the same seed
    // in each test.
    Helpers::RandomHelper::SetSource(&random);
}

TutorialTest::~TutorialTest() {
    // Members are destroyed after this body, so the helper lets go of random while it still
    // exists.
    Helpers::RandomHelper::SetSource(nullptr);
}

// The layout is not part of the scene builder: it goes to the board after the scene has woken,
// while settings and restored state are written into the tutorial during the build, before it
// starts.
void TutorialTest::Start(std::vector<Placed> layout, std::optional<TutorialSettings> settings, Restored restored) {
    // The builder keeps copies, as it must not depend on the parameters of this call. realScreens
    // and moreScene are copied here too, so a test has to set them before Start; a later change
    // does not reach the scene.
    engine.RegisterScene("Game", [settings, restored, real = realScreens, more = moreScene](platform::Scene& scene) {
        Items::BuildBoard(scene, BoardSettings());
        if (real)
            ::Views::BuildViews(scene);
        else
            scene.CreateRoot("Screens")->AddComponent<testsupport::FakeViews>();
        scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
        scene.CreateRoot("Dialogs")->AddComponent<Dialogs::DialogsFeature>();
        scene.CreateRoot("Save")->AddComponent<SaveAndLoadData::SaveAndLoadDataFeature>();
        scene.CreateRoot("Energy")->AddComponent<Energy::EnergyFeature>()->energyVisible = 10;
        scene.CreateRoot("Experience")->AddComponent<Experience::ExperienceFeature>();
        auto* storage = scene.CreateRoot("Storage")->AddComponent<Storage::StorageFeature>();
        platform::GameObject* storageButton = scene.CreateRoot("StorageButton");
        // The refs and the button share one object and are wired by hand, which stands in for what
        // a designed scene would already hold. The shop button below is done the same way.
        storage->openBtn = storageButton->AddComponent<Storage::Refs::OpenStorageBtnRefs>();
        storage->openBtn->btn = storageButton->AddComponent<platform::ui::Button>();
        auto* shop = scene.CreateRoot("Shop")->AddComponent<Shop::Logic::ShopFeature>();
        platform::GameObject* shopButton = scene.CreateRoot("ShopButton");
        auto* shopButtonRefs = shopButton->AddComponent<Shop::Views::OpenShopBtnRefs>();
        shopButtonRefs->btn = shopButton->AddComponent<platform::ui::Button>();
        shop->openShopBtns.emplace_back(shopButtonRefs);
        scene.CreateRoot("Astronomy")->AddComponent<Astronomy::AstronomyFeature>();
        scene.CreateRoot("Solitaire")->AddComponent<Solitaire::SolitaireFeature>();
        scene.CreateRoot("Subscription")->AddComponent<Subscription::SubscriptionFeature>();
        ::Tutorial::BuildTutorial(scene);
        // Looked up by name, so the object that BuildTutorial creates has to be called "Tutorial".
        auto* tutorial = scene.Find("Tutorial")->GetComponent<::Tutorial::TutorialFeature>();
        if (settings)
            tutorial->settings = *settings;
        // As the save restores it before the tutorial's components start.
        tutorial->completeSteps.insert(restored.completeSteps.begin(), restored.completeSteps.end());
        tutorial->currentStep = restored.currentStep;
        tutorial->currentStepType = restored.currentStepType;
        if (more)
            more(scene);
    });
    engine.LoadScene("Game");
    // The first batch wakes and starts over two frames; the board binds its slots when it wakes.
    Frames(2);
    for (const Placed& item : layout) {
        auto data = std::make_shared<Items::Data::ItemData>(ItemTypeAndLevel(item.type, item.level), item.field,
                                                            item.cell, item.state);
        Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(data, item.reason, 0.0f));
    }
    // The items are only queued so far; these frames let the board place them before the test
    // looks.
    Frames(3);
}

void TutorialTest::StartWithScreens(std::vector<Placed> layout) {
    // Has to come before Start, which copies the flag into the scene builder.
    realScreens = true;
    Start(std::move(layout));
}

void TutorialTest::Frame(double seconds) {
    engine.Tick(seconds);
    // Waits for the worker pool, so background work begun in this tick is done before the test
    // checks anything and results do not depend on thread timing.
    engine.Pool().WaitIdle();
}

void TutorialTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

// Throws when there is no board, so a test that forgot Start fails with a message instead of
// following a null pointer.
Items::Logic::ItemsFeature& TutorialTest::Items() const {
    auto* items = engine.FindObjectOfType<Items::Logic::ItemsFeature>(true);
    if (!items)
        throw std::runtime_error("the board is not in the scene");
    return *items;
}

Tutorial::TutorialFeature& TutorialTest::Tutorial() const {
    auto* tutorial = engine.FindObjectOfType<::Tutorial::TutorialFeature>(true);
    if (!tutorial)
        throw std::runtime_error("the tutorial is not in the scene");
    return *tutorial;
}

testsupport::FakeViews& TutorialTest::Views() const {
    return *engine.FindObjectOfType<testsupport::FakeViews>(true);
}

Quests::QuestsFeature& TutorialTest::Quests() const {
    return *engine.FindObjectOfType<Quests::QuestsFeature>(true);
}

Dialogs::DialogsFeature& TutorialTest::Dialogs() const {
    return *engine.FindObjectOfType<Dialogs::DialogsFeature>(true);
}

// The reason given here is the one used; item.reason counts only in a layout passed to Start.
void TutorialTest::Spawn(Placed item, EnumItemSpawnReason reason) {
    auto data = std::make_shared<Items::Data::ItemData>(ItemTypeAndLevel(item.type, item.level), item.field,
                                                        item.cell, item.state);
    Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(data, reason, 0.0f));
    Frames(2);
}

// Looks at the main board alone. An item placed with another field has to be fetched through
// Items().GetItem.
ItemRefs* TutorialTest::At(Common::Vec2Int cell) const {
    return Items().GetItem(Items::Data::EnumField::Main, cell);
}

// Press and release go into separate frames, so the game sees the pointer held for one frame
// rather than both events at once.
void TutorialTest::Touch() {
    engine.GetInput().QueuePointer({platform::PointerEvent::Type::Down, {5, 5}});
    Frame();
    engine.GetInput().QueuePointer({platform::PointerEvent::Type::Up, {5, 5}});
    Frame();
}

// Moves the clock without running a frame. Whatever waits for the time reacts in the next Frame,
// so callers follow this with one or more.
void TutorialTest::Advance(double seconds) {
    engine.Manual()->AdvanceSeconds(seconds);
}

} // namespace tutorialtest
