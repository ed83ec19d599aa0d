/*
 * Assembles the wallet, energy, golden tools and collect effects as components of one root object,
 * plus view references placed on the top bar's counters. Each feature component is added ahead of
 * the logics that work on it, and the shop, energy and collectables features are filled with their
 * packaged settings right after they are added. Board objects are found by path at build time and
 * kept as pointers, so the board's object names are part of the contract here. BuildCollectables
 * comes near the end, and the logics that start or finish the flights follow it.
 */
#include "resources/ResourcesBuilder.h"

#include "resources/collectables/CollectCurrencyLogic.h"
#include "resources/collectables/CollectEnergyLogic.h"
#include "resources/collectables/CollectExperienceLogic.h"
#include "resources/collectables/CollectItemsToChestsLogic.h"
#include "resources/collectables/CollectToolsLogic.h"
#include "resources/collectables/CollectableRefs.h"
#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/EnergyLogic.h"
#include "resources/energy/EnergySaveAndLoadDataLogic.h"
#include "resources/energy/EnergyViewRefs.h"
#include "resources/golden-tools/GoldenToolsDevLogic.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "resources/golden-tools/ToolsAtStorageViewLogic.h"
#include "resources/golden-tools/ToolsCoreLogic.h"
#include "resources/golden-tools/ToolsInitializationLogic.h"
#include "resources/golden-tools/ToolsSaveLogic.h"

#include "shop/commands/CurrencyTransactionCommand.h"
#include "shop/logic/MoneyAndEmeraldsLogic.h"
#include "shop/logic/ShopFeature.h"
#include "shop/logic/ShopSaveAndLoadDataLogic.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "shop/views/EmeraldsViewRefs.h"
#include "shop/views/MoneyViewRefs.h"

#include "items/views/TopBarLogic.h"

#include "core/commands/CommandRegistry.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Resources {

namespace {

using platform::json::ReadPackagedSettings;

constexpr const char* ShopSettingsPath = "shop/shop.json";
constexpr const char* EnergySettingsPath = "resources/energy.json";
constexpr const char* CollectablesSettingsPath = "resources/collectables.json";
// Width and height of every piece made from a Piece template, the item pieces included.
constexpr float PieceSize = 64;

// Gives null both when the "Value" object is missing and when it carries no Text. The coin and
// emerald views store that null as it is, while the energy view leaves the entry out.
platform::ui::Text* CounterText(platform::Scene& scene, const char* name) {
    platform::GameObject* value = scene.Find(std::string("Board/TopBar/") + name + "/Value");
    return value ? value->GetComponent<platform::ui::Text>() : nullptr;
}

// The counter's whole panel takes the tap.
platform::ui::Button* CounterButton(platform::Scene& scene, const char* name) {
    // A button already on the panel is reused, so the panel does not get a second one. Null comes
    // back only when the panel is missing, and BuildResources calls this after it has found the
    // same panel.
    platform::GameObject* group = scene.Find(std::string("Board/TopBar/") + name);
    if (!group)
        return nullptr;
    auto* button = group->GetComponent<platform::ui::Button>();
    return button ? button : group->AddComponent<platform::ui::Button>();
}

// A piece: a small picture, hidden until its flight starts.
platform::ObjectTemplate Piece(const std::string& name, const std::string& sprite) {
    // The template holds a function that fills in the object when one is made from it, after this
    // call has returned, so the sprite name is captured by copy and not by reference.
    return {name, false, [sprite](platform::GameObject& object) {
                object.GetTransform().size = {PieceSize, PieceSize};
                platform::GameObject* picture = object.CreateChild("Image");
                // Anchors from 0 to 1 on both axes tie the picture to the piece's own rectangle,
                // so only the parent's size has to be set.
                picture->GetTransform().anchorMin = {0, 0};
                picture->GetTransform().anchorMax = {1, 1};
                auto* image = picture->AddComponent<platform::ui::Image>();
                image->sprite = sprite;
                // Pieces fly above the whole board; an image that took raycasts would catch taps
                // meant for the buttons under it.
                image->raycastTarget = false;
            }};
}

// Registers where one kind of collectable flies to. Each call adds another CollectableRefs to the
// same root, so the root carries several of them, told apart by their type. The destination is
// stored even when it is null, as happens when the caller's lookup fails, and the field list stays
// empty unless the caller passes one.
void AddDestination(platform::GameObject& root, platform::GameObject& pieces,
                    Collectables::CollectablesFeature& feature, Collectables::EnumCollectable type,
                    platform::GameObject* destination, const std::string& sprite,
                    std::vector<Items::Data::EnumField> fields = {}) {
    auto* refs = root.AddComponent<Collectables::CollectableRefs>();
    refs->type = type;
    refs->fields = std::move(fields);
    refs->destination = destination;
    refs->piece = Piece("Piece", sprite);
    refs->parent = &pieces;
    feature.items.emplace_back(refs);
}

void BuildCollectables(platform::Scene& scene, platform::GameObject& root) {
    auto* feature = root.AddComponent<Collectables::CollectablesFeature>();
    const platform::PackagedData& package = scene.GetEngine().Packaged();
    feature->settings = ReadPackagedSettings<Collectables::CollectablesSettings>(package, CollectablesSettingsPath);
    // Has to follow the line above: reading the settings replaces the whole struct, and a template
    // set earlier would be lost.
    feature->settings.itemPiece = Piece("ItemPiece", "");
    platform::GameObject* board = scene.Find("Board");
    // Without a board the feature keeps its settings and item template but gets no destinations
    // and no spawn zone. BuildResources goes on and adds the collect logics all the same.
    if (!board) {
        platform::Log::Error("The collect effects found no board to fly over");
        return;
    }
    // Last of the board's children, so the pieces fly over everything on it.
    platform::GameObject* pieces = board->CreateChild("CollectPieces");
    // Stretches the layer over the whole board. It is the parent handed to every destination
    // below.
    pieces->GetTransform().anchorMin = {0, 0};
    pieces->GetTransform().anchorMax = {1, 1};
    platform::GameObject* zone = board->CreateChild("DefaultSpawnZone");
    zone->GetTransform().size = {200, 200};
    feature->defaultSpawnZone = zone;
    using Collectables::EnumCollectable;
    AddDestination(root, *pieces, *feature, EnumCollectable::Money, scene.Find("Board/TopBar/Coins/Icon"), "coin");
    AddDestination(root, *pieces, *feature, EnumCollectable::Emeralds, scene.Find("Board/TopBar/Emeralds/Icon"), "gem");
    AddDestination(root, *pieces, *feature, EnumCollectable::Energy, scene.Find("Board/TopBar/Energy/Icon"), "energy");
    AddDestination(root, *pieces, *feature, EnumCollectable::Experience, scene.Find("Board/TopBar/Level/Icon"), "star");
    // Items fly to the main board's chest button, and tools with them, while the board has no inventory
    // button; without a chest button they fly to the player level's counter.
    platform::GameObject* chest = scene.Find("Board/ChestButton");
    // The counter's icon may be missing too, in which case both entries below are registered with
    // a null destination.
    if (!chest)
        chest = scene.Find("Board/TopBar/Level/Icon");
    // Items and tools share one destination and are the only kinds tied to a field, the main one;
    // the four kinds above pass no field list.
    AddDestination(root, *pieces, *feature, EnumCollectable::Item, chest, "", {Items::Data::EnumField::Main});
    AddDestination(root, *pieces, *feature, EnumCollectable::Tool, chest, "", {Items::Data::EnumField::Main});
}

} // namespace

// Each board lookup is checked, so a scene that lacks a counter still gets the root, the features
// and their logics, and only that counter's view is left out.
void BuildResources(platform::Scene& scene) {
    // Before the command log is read at load, so the logged wallet changes come back.
    ::Commands::CommandRegistry::Register<Shop::Commands::CurrencyTransactionCommand>(
        Shop::Commands::CurrencyTransactionCommand::KindId);
    const platform::PackagedData& package = scene.GetEngine().Packaged();
    platform::GameObject* root = scene.CreateRoot("Resources");

    auto* shop = root->AddComponent<Shop::Logic::ShopFeature>();
    shop->settings = ReadPackagedSettings<Shop::Settings::ShopSettings>(package, ShopSettingsPath);
    // The view sits on the counter object itself, while the feature on the root keeps a pointer to
    // it. If the counter is not found, that pointer is not set here.
    if (platform::GameObject* counter = scene.Find("Board/TopBar/Coins")) {
        auto* view = counter->AddComponent<Shop::Views::MoneyViewRefs>();
        view->moneyText = CounterText(scene, "Coins");
        view->btn = CounterButton(scene, "Coins");
        shop->moneyView = view;
    }
    if (platform::GameObject* counter = scene.Find("Board/TopBar/Emeralds")) {
        auto* view = counter->AddComponent<Shop::Views::EmeraldsViewRefs>();
        view->emeraldsText = CounterText(scene, "Emeralds");
        view->btn = CounterButton(scene, "Emeralds");
        shop->emeraldsView = view;
    }
    root->AddComponent<Subscription::SubscriptionFeature>();

    auto* energy = root->AddComponent<Energy::EnergyFeature>();
    energy->settings = ReadPackagedSettings<Energy::EnergySettings>(package, EnergySettingsPath);
    if (platform::GameObject* counter = scene.Find("Board/TopBar/Energy")) {
        auto* view = counter->AddComponent<Energy::EnergyViewRefs>();
        if (platform::ui::Text* text = CounterText(scene, "Energy"))
            view->energyTexts.emplace_back(text);
        // The time to the next point, under the counter while energy is below the maximum.
        platform::GameObject* cooldown = counter->CreateChild("Cooldown");
        platform::Transform& t = cooldown->GetTransform();
        // With both anchors and the pivot at (0, 0), the position is measured from the counter's
        // own (0, 0) corner and does not depend on the counter's size. The box then covers 96 to
        // 230 across (96 + 134) and 80 to 110 along the other axis (80 + 30).
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.localPosition = {96, 80};
        t.size = {134, 30};
        auto* text = cooldown->AddComponent<platform::ui::Text>();
        text->fontSize = 24;
        text->color = {0.2f, 0.15f, 0.1f, 1.0f};
        // Keeps the label from taking taps that belong to the counter's panel.
        text->raycastTarget = false;
        // The object and its text are appended together, so the same index in both lists means the
        // same cooldown label.
        view->cooldownObjs.emplace_back(cooldown);
        view->cooldownTexts.emplace_back(text);
        energy->energyView = view;
    }

    // The board's stand-in stops writing the counters these features now own.
    if (platform::GameObject* items = scene.Find("Items"))
        if (auto* topBar = items->GetComponent<Items::Views::TopBarLogic>()) {
            topBar->coinsText = nullptr;
            topBar->emeraldsText = nullptr;
            topBar->energyText = nullptr;
        }

    // The wallet takes over, when it wakes, the transactions created before it.
    root->AddComponent<Shop::Logic::ShopSaveAndLoadDataLogic>();
    root->AddComponent<Shop::Logic::MoneyAndEmeraldsLogic>();
    root->AddComponent<Energy::EnergySaveAndLoadDataLogic>();
    root->AddComponent<Energy::EnergyLogic>();

    root->AddComponent<GoldenTools::GoldenToolsFeature>();
    root->AddComponent<GoldenTools::ToolsCoreLogic>();
    root->AddComponent<GoldenTools::ToolsSaveLogic>();
    root->AddComponent<GoldenTools::ToolsInitializationLogic>();
    root->AddComponent<GoldenTools::ToolsAtStorageViewLogic>();
    root->AddComponent<GoldenTools::GoldenToolsDevLogic>();

    BuildCollectables(scene, *root);
    // These follow BuildCollectables because they work on the feature it adds. The currency and
    // energy logics, for instance, subscribe to its OnCollected when they wake, and only if the
    // feature is found by then.
    root->AddComponent<Collectables::CollectablesCoreLogic>();
    root->AddComponent<Collectables::CollectCurrencyLogic>();
    root->AddComponent<Collectables::CollectEnergyLogic>();
    root->AddComponent<Collectables::CollectExperienceLogic>();
    root->AddComponent<Collectables::CollectToolsLogic>();
    root->AddComponent<Collectables::CollectItemsToChestsLogic>();
}

} // namespace Resources
