/*
 * Lays out the shop's three energy tiles in code and hands their parts to the logics that fill
 * them. Each tile function takes the common frame from Tile, adds its own texts, button and state
 * boxes, and stores them in a refs component, which BuildEnergyAtShop keeps on the shop view. A
 * text with a localization key gets its words from LocalizedText, while one made with an empty key
 * stays blank until a logic writes it. State boxes such as the cooldowns and the red point start
 * hidden, so a tile shows no state before its logic has run.
 */
#include "shop/views/EnergyAtShopBuilder.h"

#include "shop/views/ShopViewRefs.h"

#include "wallet/energy/views/GetMoreEnergyOfferRefs.h"
#include "wallet/energy/views/LotteryViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "items/views/BoardWidgets.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Shop::Views {

namespace {

using namespace ::Views::ScreenWidgets;
using Items::Widgets::Box;
using Items::Widgets::Picture;
using platform::GameObject;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color White{1, 1, 1, 1};
constexpr float TileWidth = 270;
constexpr float TileHeight = 330;
constexpr float Gap = 45;
// 270 - 50 = 220, so a button placed at x 25 leaves 25 free on both sides of the tile.
constexpr float ButtonWidth = TileWidth - 50;

// An empty key adds no LocalizedText, which leaves the returned text free for amounts, prices and
// times. The label gives up the pointer, so a tap or a drag reaches the panel or button under it.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Rect rect, const std::string& key,
                          float size, platform::Color color = Ink) {
    GameObject* object = Box(parent, name, rect);
    platform::ui::Text* label = AddText(*object, size, color);
    label->raycastTarget = false;
    if (!key.empty())
        object->AddComponent<Localization::LocalizedText>()->key = key;
    return label;
}

// The caption of a button made by AddButton, in the current language.
void Localized(GameObject& button, const std::string& key) {
    if (platform::ui::Text* caption = Caption(button))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
}

GameObject* Tile(GameObject& row, int index, const std::string& name, const std::string& sprite,
                 const std::string& captionKey) {
    // One step is 270 + 45 = 315, so the tiles start at 0, 315 and 630, and the last one ends at
    // 900, the width of the row.
    GameObject* tile = Box(row, name, {index * (TileWidth + Gap), 0, TileWidth, TileHeight});
    // The panel takes the pointer, so a drag that starts on a tile scrolls the list.
    Picture(*tile, "panel_small", true);
    Label(*tile, "Caption", {10, 10, TileWidth - 20, 50}, captionKey, 32);
    Picture(*Box(*tile, "Icon", {85, 60, 100, 100}), sprite);
    return tile;
}

Lottery::LotteryOfferRefs* LotteryTile(GameObject& row) {
    GameObject* tile = Tile(row, 0, "Lottery", "gift", "lottery_free_energy");
    auto* refs = tile->AddComponent<Lottery::LotteryOfferRefs>();
    // Ready and OnCooldown share one rectangle, so at most one of them may be active at a time.
    GameObject* ready = Box(*tile, "Ready", {10, 165, TileWidth - 20, 50});
    refs->readyTimeLeftText = Label(*ready, "Text", {0, 0, TileWidth - 20, 50}, "", 28);
    ready->SetActive(false);
    refs->readyObj = ready;
    GameObject* cooldown = Box(*tile, "OnCooldown", {10, 165, TileWidth - 20, 50});
    refs->cooldownText = Label(*cooldown, "Text", {0, 0, TileWidth - 20, 50}, "", 28);
    cooldown->SetActive(false);
    refs->onCooldownObj = cooldown;
    GameObject* open = Box(*tile, "Get", {25, 220, ButtonWidth, 90});
    refs->getBtn = AddButton(*open, "button", 38);
    Localized(*open, "lottery_open");
    // The point hangs over the tile's corner: 270 - 40 + 44 = 274, 4 past the right edge.
    GameObject* point = Box(*tile, "RedPoint", {TileWidth - 40, -8, 44, 44});
    Picture(*point, "badge");
    point->SetActive(false);
    refs->redPointObj = point;
    return refs;
}

Energy::Views::GetMoreEnergyOfferRefs* ForAdTile(GameObject& row) {
    GameObject* tile = Tile(row, 1, "ForAd", "energy", "energy_for_ad");
    auto* refs = tile->AddComponent<Energy::Views::GetMoreEnergyOfferRefs>();
    // Found by the name that Tile gives the picture; renaming it there would break the start of
    // the flying energy.
    refs->collectableSpawnZone = tile->Find("Icon");
    refs->amountText = Label(*tile, "Amount", {10, 165, TileWidth - 20, 50}, "", 40);
    GameObject* watch = Box(*tile, "Get", {25, 220, ButtonWidth, 90});
    refs->getBtn = AddButton(*watch, "button_blue", 36);
    Localized(*watch, "energy_watch");
    GameObject* mark = Box(*watch, "AdMark", {8, 22, 46, 46});
    Picture(*mark, "item_ad");
    refs->forAdObj = mark;
    // The cooldown box has the same rectangle as the watch button and is added after it, so it
    // takes the button's place while it is active.
    GameObject* cooldown = Box(*tile, "OnCooldown", {25, 220, ButtonWidth, 90});
    Picture(*cooldown, "skip_button_wait");
    GameObject* wait = Box(*cooldown, "Wait", {0, 0, ButtonWidth, 90});
    AddText(*wait, 36, Ink)->raycastTarget = false;
    refs->cooldownLeftTexts.emplace_back(wait->AddComponent<Common::TimeText>());
    cooldown->SetActive(false);
    refs->onCooldownObj = cooldown;
    // Both fields point to one box, so the cooldown looks the same with or without a subscription.
    // If a logic sets the two differently, the later call decides.
    refs->onCooldownObjWithSubscription = cooldown;
    return refs;
}

Energy::Views::GetMoreEnergyOfferRefs* ForEmeraldsTile(GameObject& row) {
    GameObject* tile = Tile(row, 2, "ForEmeralds", "energy", "energy_for_emeralds");
    auto* refs = tile->AddComponent<Energy::Views::GetMoreEnergyOfferRefs>();
    refs->collectableSpawnZone = tile->Find("Icon");
    refs->amountText = Label(*tile, "Amount", {10, 165, TileWidth - 20, 50}, "", 40);
    GameObject* buy = Box(*tile, "Get", {25, 220, ButtonWidth, 90});
    refs->getBtn = AddButton(*buy, "button", 0);
    // The gem ends at 15 + 60 = 75, where the price begins; the price is 220 - 85 = 135 wide and
    // stops 10 short of the button's edge.
    Picture(*Box(*buy, "Icon", {15, 15, 60, 60}), "gem");
    refs->emeraldsText = Label(*buy, "Price", {75, 0, ButtonWidth - 85, 90}, "", 40, White);
    return refs;
}

} // namespace

// A second call would add another row and point the view at the new tiles, so a block is built
// once.
void BuildEnergyAtShop(GameObject& block, float top, ShopViewRefs& view) {
    GameObject* row = Box(block, "Tiles", {0, top, 3 * TileWidth + 2 * Gap, TileHeight});
    view.lotteryOffer = LotteryTile(*row);
    view.energyForAdOffer = ForAdTile(*row);
    view.energyForEmeraldsOffer = ForEmeraldsTile(*row);
}

} // namespace Shop::Views
