/*
 * Builds the shop's part of the scene in code: the shop window with its two tabs, the subscription
 * window, the extended shop, the coin conversion popup and the button on the top bar. BuildShop
 * drives it all and needs the ShopFeature that must already stand on the root "Resources". Each
 * window builder creates its widgets, stores them in a refs component and hands that to the
 * feature, which is how the logic components reach them. Offers start mostly as blank tiles with
 * some parts hidden, since their texts and states are filled in elsewhere. The small helpers at
 * the top fix the tile and card layouts that the windows share.
 */
#include "shop/ShopBuilder.h"

#include "shop/views/EnergyAtShopBuilder.h"

#include "shop/conversion/ConvertCoinsToEmeraldsLogic.h"
#include "shop/goods/BoxesOffersLogic.h"
#include "shop/goods/DailyDealsOffersLogic.h"
#include "shop/goods/FlashSalesLogic.h"
#include "shop/goods/MoneyOffersLogic.h"
#include "shop/logic/EmeraldsOffersLogic.h"
#include "shop/logic/ShopDebugConsoleLogic.h"
#include "shop/logic/ShopFeature.h"
#include "shop/offers/SpecialOfferAtExtendedShopLogic.h"
#include "shop/offers/SpecialOffersLogic.h"
#include "shop/purchases/PurchaseWaitLogic.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/purchases/PurchasesLogic.h"
#include "shop/purchases/PurchasesSaveAndLoadDataLogic.h"
#include "shop/subscription/SubscriptionCoreLogic.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "shop/subscription/SubscriptionSaveAndLoadDataLogic.h"
#include "shop/subscription/SubscriptionViewLogic.h"
#include "shop/subscription/SubscriptionViewRefs.h"
#include "shop/views/BoxOfferRefs.h"
#include "shop/views/ConvertCoinsToEmeraldsViewRefs.h"
#include "shop/views/ExtendedShopRefs.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "shop/views/PurchaseMessagesLogic.h"
#include "shop/views/ScrollShopRefs.h"
#include "shop/views/ShopViewLogic.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SpecialOffersRefs.h"
#include "shop/views/SubscribeAtShopRefs.h"

#include "core/localization/LocalizedText.h"
#include "items/views/BoardWidgets.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Shop {

using namespace ::Views::ScreenWidgets;
using Data::EnumShopPart;
using platform::GameObject;
using ViewId = ::Views::Data::EnumView;

namespace {

using platform::json::ReadPackagedSettings;

constexpr const char* PurchasesSettingsPath = "shop/purchases.json";
constexpr const char* StoreSettingsPath = "shop/store.json";
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color White{1, 1, 1, 1};
constexpr float ListWidth = ShopListWidth;
// With the gap of 45 that the tile builders add, columns start at 0, 315 and 630, so a row of
// three ends at 900.
constexpr float TileWidth = 270;
constexpr float TileHeight = ShopTileHeight;
// Room for the whole box tile: its buy button runs from 255 to 335, which leaves 10 below it.
constexpr float BoxTileHeight = 345;
// The number of all flash-sale tiles in the shop window, not of one row: they are laid out as two
// rows of three.
constexpr int FlashSaleRowTiles = 6;
// The cards are made once, up front, and start hidden, so the special-offers tab can show at most
// this many offers at a time.
constexpr int SpecialOfferCards = 3;
// Cards are placed 450 apart, this height and a gap of 30. Three of them end at 2 * 450 + 420 =
// 1320, just inside the list's 1330.
constexpr float CardHeight = 420;
// Above the screens' canvas.
constexpr int ShopPopupsSortingOrder = 110;

// The common way to put text on a tile or window. A key makes it a fixed caption that
// LocalizedText fills in; an empty key leaves it blank for code that writes the text itself, such
// as amounts, prices and countdowns.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Rect rect, const std::string& key,
                          float size, platform::Color color = Ink) {
    GameObject* object = Items::Widgets::Box(parent, name, rect);
    platform::ui::Text* label = AddText(*object, size, color);
    // Labels often lie over a button or a tile's panel. Not being a raycast target, the text
    // leaves taps and drags to what is under it.
    label->raycastTarget = false;
    if (!key.empty())
        object->AddComponent<Localization::LocalizedText>()->key = key;
    return label;
}

// A fixed caption in the current language.
void Localized(platform::ui::Text* text, const std::string& key) {
    if (text)
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
}

// The info button in a tile's top right corner, which opens the item info panel for the item it shows.
Common::MyButton* InfoButton(GameObject& tile) {
    // Starts at 270 - 64 = 206 and is 52 wide, so it ends at 258, 12 short of the tile's right
    // edge and as far from the top.
    return AddButton(*Items::Widgets::Box(tile, "Info", {TileWidth - 64, 12, 52, 52}), "hint", 0);
}

// An offer tile: its picture, what it gives, and under it the buy button with one price layout per way of
// paying (real money, emeralds, coins, free), the sold-out mark beside it, and the red point.
Views::ShopOfferRefs* BuildOfferTile(GameObject& row, int index, const std::string& sprite, std::string name = {},
                                     bool forRealMoney = false) {
    // The index is the column, not the offer's number, so tiles in a second row would repeat
    // names. Callers with several rows pass a name of their own.
    if (name.empty())
        name = "Tile" + std::to_string(index);
    GameObject* object = Items::Widgets::Box(row, name, {index * (TileWidth + 45), 0, TileWidth, TileHeight});
    // The panel takes the pointer, so a drag that starts on a tile scrolls the list.
    Items::Widgets::Picture(*object, "panel_small", true);
    auto* tile = object->AddComponent<Views::ShopOfferRefs>();
    GameObject* picture = Items::Widgets::Box(*object, "Picture", {75, 20, 120, 120});
    tile->spriteImage = Items::Widgets::Picture(*picture, sprite);
    // What the player buys flies out from the picture, so the zone is the picture's own object and
    // moves with it.
    tile->collectableSpawnZone = picture;
    tile->amountText = Label(*object, "Amount", {10, 145, TileWidth - 20, 60}, "", 40);
    GameObject* price = Items::Widgets::Box(*object, "Buy", {25, 220, TileWidth - 50, 90});
    Common::MyButton* button = AddButton(*price, "button", 0);
    tile->getBtn = button;
    const float width = TileWidth - 50;
    // The real-money layout exists only on tiles asked for with forRealMoney; on the others
    // forRealMoneyObj and realMoneyText stay empty. It is also the one price layout that is not
    // hidden below, so such a tile starts out showing it.
    if (forRealMoney) {
        GameObject* realMoney = Items::Widgets::Layer(*price, "RealMoney");
        tile->forRealMoneyObj = realMoney;
        tile->realMoneyText = Label(*realMoney, "Label", {0, 0, width, 90}, "", 38, White);
    }
    // The price layouts are layers that cover the same button, so no more than one should be
    // active at a time.
    GameObject* forEmeralds = Items::Widgets::Layer(*price, "Emeralds");
    Items::Widgets::Picture(*Items::Widgets::Box(*forEmeralds, "Icon", {15, 15, 60, 60}), "gem");
    tile->emeraldsText = Label(*forEmeralds, "Price", {75, 0, width - 85, 90}, "", 40, White);
    tile->forEmeraldsObj = forEmeralds;
    GameObject* forCoins = Items::Widgets::Layer(*price, "Coins");
    Items::Widgets::Picture(*Items::Widgets::Box(*forCoins, "Icon", {15, 15, 60, 60}), "coin");
    tile->coinsText = Label(*forCoins, "Price", {75, 0, width - 85, 90}, "", 40, White);
    tile->forCoinsObj = forCoins;
    GameObject* free = Items::Widgets::Layer(*price, "Free");
    Label(*free, "Caption", {0, 0, width, 90}, "free", 40, White);
    tile->forFreeObj = free;
    // Hidden until the logic knows how the offer is paid for; otherwise the emerald, coin and free
    // layouts would be drawn on top of each other.
    for (GameObject* layout : {forEmeralds, forCoins, free})
        layout->SetActive(false);
    // Takes exactly the buy button's place, so the sold-out mark and the button are meant to be
    // shown in turn.
    GameObject* sold = Items::Widgets::Box(*object, "Sold", {25, 220, TileWidth - 50, 90});
    Label(*sold, "Caption", {0, 0, width, 90}, "sold_out", 40);
    sold->SetActive(false);
    tile->soldObj = sold;
    // The mark overhangs the corner on purpose: it starts at 230 and is 44 wide, so it ends 4
    // beyond the tile's edge at 270, and it begins 8 above the top.
    GameObject* point = Items::Widgets::Box(*object, "RedPoint", {TileWidth - 40, -8, 44, 44});
    Items::Widgets::Picture(*point, "badge");
    point->SetActive(false);
    tile->pointObj = point;
    return tile;
}

// A tile that sells an item: an offer tile with its info button.
Views::ShopOfferRefs* BuildItemTile(GameObject& row, int index, const std::string& sprite, std::string name = {}) {
    Views::ShopOfferRefs* tile = BuildOfferTile(row, index, sprite, std::move(name));
    tile->infoBtn = InfoButton(tile->GetGameObject());
    return tile;
}

// A label that also counts down. Label returns only the text, so the object is found again by its
// name to receive the TimeText. The name must not be in use by another child of the parent, or
// Find could return that one.
Common::TimeText* Countdown(GameObject& parent, const std::string& name, platform::Rect rect, float size) {
    Label(parent, name, rect, "", size);
    return parent.Find(name)->AddComponent<Common::TimeText>();
}

// A resource block of a card: a picture per size (the larger the picture, the more it gives), the amount and
// the resource's name.
Views::SpecialOfferResourceRefs ResourceBlock(GameObject& card, const std::string& name, platform::Rect rect,
                                              const std::string& sprite) {
    Views::SpecialOfferResourceRefs block;
    GameObject* object = Items::Widgets::Box(card, name, rect);
    block.obj = object;
    const float sizes[] = {60, 80, 100, 120};
    const Data::EnumResourcesSize kinds[] = {Data::EnumResourcesSize::Tiny, Data::EnumResourcesSize::Small,
                                             Data::EnumResourcesSize::Medium, Data::EnumResourcesSize::Large};
    // The pictures share one centre, whatever their size. In a block 180 wide, the picture of 60
    // stands at (60, 40) and that of 120 at (30, 10), both centred on (90, 70). The largest ends
    // at 130, above the amount at 135.
    for (int i = 0; i < 4; ++i) {
        const float side = sizes[i];
        GameObject* picture = Items::Widgets::Box(*object, "Picture" + std::to_string(i),
                                                  {(rect.width - side) / 2, 10 + (120 - side) / 2, side, side});
        Items::Widgets::Picture(*picture, sprite);
        // The kind is stored with its picture, so the drawing code picks by kind and not by
        // position. The two arrays above must stay in the same order and of the same length as the
        // loop.
        block.sizes.push_back({kinds[i], picture});
    }
    block.amountText = Label(*object, "Amount", {0, 135, rect.width, 50}, "", 40);
    block.typeText = Label(*object, "Type", {0, 185, rect.width, 36}, "", 28);
    block.resourcesSpawnZone = object;
    // The whole block is hidden, not the single pictures: code that shows the block also has to
    // choose which of the four pictures remains.
    object->SetActive(false);
    return block;
}

// An item slot on an offer card, with its multiplier in the bottom right corner and an info button
// in the top right. Both are placed from the slot's own size: in a slot of 90 the multiplier
// stands at (30, 50), in one of 70 at (10, 30). The slot starts hidden, so an offer with fewer
// items leaves no empty squares.
Items::Refs::ItemWithMultiplierRefs* ItemView(GameObject& parent, const std::string& name, platform::Rect rect) {
    GameObject* object = Items::Widgets::Box(parent, name, rect);
    auto* view = object->AddComponent<Items::Refs::ItemWithMultiplierRefs>();
    view->itemImage = Items::Widgets::Picture(*object, "white");
    view->spawnZone = object;
    GameObject* multiplier = Items::Widgets::Box(*object, "Multiplier", {rect.width - 60, rect.height - 40, 60, 40});
    view->multiplierText = Label(*multiplier, "Text", {0, 0, 60, 40}, "", 30);
    GameObject* info = Items::Widgets::Box(*object, "Info", {rect.width - 36, 0, 36, 36});
    // The button sits in a holder of its own, so the view keeps the button while the holder gives
    // the place.
    view->infoBtn = AddButton(*Items::Widgets::Box(*info, "Button", {0, 0, 36, 36}), "button_blue", 0);
    object->SetActive(false);
    return view;
}

// The characters who may present an offer, with their pictures of the sprite table.
struct OfferCharacter {
    Room::Data::EnumCharacter character;
    const char* sprite;
};
// A character missing from this table has no picture on any card. Each entry adds three pictures
// to every card, so the six here make 18 hidden objects per card.
constexpr OfferCharacter OfferCharacters[] = {
    {Room::Data::EnumCharacter::Girl, "character_girl"},    {Room::Data::EnumCharacter::Cat, "character_cat"},
    {Room::Data::EnumCharacter::Woman1, "character_woman"}, {Room::Data::EnumCharacter::Meg, "character_meg"},
    {Room::Data::EnumCharacter::Baker, "character_baker"},  {Room::Data::EnumCharacter::Santa, "character_santa"},
};

// The card's character frame beside the sale label: per character, a picture standing whole in the frame for
// a sale (and for an offer of no kind) and a larger close-up for a bonus, cut off at the bottom by the frame's
// mask. All start hidden; the drawn offer shows its own.
void CharacterPictures(GameObject& card, Views::SpecialOffersRefs& refs) {
    GameObject* frame = Items::Widgets::Box(card, "Character", {600, 75, 170, 115});
    auto* mask = frame->AddComponent<platform::ui::Mask>();
    mask->showMaskGraphic = false;
    // Starts switched off, which suits the pictures that fit the frame. The close-up is the one
    // that needs it: it runs from 15 to 175 in a frame 115 high, so without the mask its lower 60
    // would spill over the items.
    mask->SetEnabled(false);
    refs.characterMask = mask;
    for (const OfferCharacter& entry : OfferCharacters) {
        // The object's name joins the character and the pose, for example "GirlSale", so the
        // pictures within a frame have different names.
        const std::string name(Extensions::EnumName(entry.character));
        struct Pose {
            Data::EnumSpecialOffer offer;
            const char* suffix;
            platform::Rect rect;
        };
        // An offer that names no kind is drawn as a sale; it has its own copy of the sale's picture.
        for (const Pose& pose : {Pose{Data::EnumSpecialOffer::Sale, "Sale", {27.5f, 0, 115, 115}},
                                 Pose{Data::EnumSpecialOffer::None, "Plain", {27.5f, 0, 115, 115}},
                                 Pose{Data::EnumSpecialOffer::Bonus, "Bonus", {5, 15, 160, 160}}}) {
            GameObject* picture = Items::Widgets::Box(*frame, name + pose.suffix, pose.rect);
            Items::Widgets::Picture(*picture, entry.sprite);
            auto* character = picture->AddComponent<Views::CharacterAtSpecialOfferRefs>();
            // Character and offer kind together are the key by which the drawing code finds the
            // one picture to show.
            character->character = entry.character;
            character->offer = pose.offer;
            picture->SetActive(false);
        }
    }
}

// A special-offer card: its title and countdown, the sale label, the emerald, coin and energy blocks, a row of
// three items and the bonus item, and the buy button with the price and the full price struck through.
Views::SpecialOffersRefs* BuildOfferCard(GameObject& content, int index) {
    // The card is placed by its index and hidden at the end of this function, so the tab stays
    // empty until an offer is drawn on it.
    GameObject* object = Items::Widgets::Box(content, "Card" + std::to_string(index),
                                             {0, index * (CardHeight + 30), ListWidth, CardHeight});
    Items::Widgets::Picture(*object, "panel_small", true);
    auto* card = object->AddComponent<Views::SpecialOffersRefs>();
    card->rect = object;
    card->headerText = Label(*object, "Header", {20, 10, 560, 70}, "", 44);
    card->idText = Label(*object, "Id", {20, 75, 300, 40}, "", 26);
    card->timeLeftText = Countdown(*object, "TimeLeft", {600, 10, 280, 70}, 38);
    // The sale and the bonus marks share one place; an offer shows one or the other. The discount
    // text is a child of the sale mark and so appears and disappears with it.
    GameObject* sale = Items::Widgets::Box(*object, "Sale", {780, 80, 100, 100});
    Items::Widgets::Picture(*sale, "star");
    card->saleObjs.emplace_back(sale);
    GameObject* bonus = Items::Widgets::Box(*object, "Bonus", {780, 80, 100, 100});
    Items::Widgets::Picture(*bonus, "gift");
    card->bonusObjs.emplace_back(bonus);
    card->discountText = Label(*sale, "Discount", {0, 0, 100, 100}, "", 26);
    CharacterPictures(*object, *card);
    // The refs hold lists because a card may have several blocks of one resource; this layout puts
    // exactly one in each list.
    card->emeraldsPacks.push_back(ResourceBlock(*object, "Emeralds", {20, 120, 180, 220}, "gem"));
    card->coinsPacks.push_back(ResourceBlock(*object, "Coins", {210, 120, 180, 220}, "coin"));
    // Both layers are added to the coin block after its pictures and cover all of it. They let the
    // drawing code mark the coins as the main part of the offer or as an extra.
    card->coinsMainObj = Items::Widgets::Layer(*object->Find("Coins"), "Main");
    card->coinsBonusObj = Items::Widgets::Layer(*object->Find("Coins"), "Extra");
    card->energyPacks.push_back(ResourceBlock(*object, "Energy", {400, 120, 180, 220}, "energy"));
    GameObject* items = Items::Widgets::Box(*object, "Items", {590, 190, 300, 100});
    card->itemsObj = items;
    // Slots 90 wide at 0, 100 and 200, inside a holder 300 wide. The slots and their holder are
    // hidden separately, so both have to be activated for an item to be seen.
    for (int i = 0; i < 3; ++i)
        card->items.push_back(ItemView(*items, "Item" + std::to_string(i), {i * 100.0f, 0, 90, 90}));
    items->SetActive(false);
    GameObject* gnome = Items::Widgets::Box(*object, "GnomeNote", {590, 290, 300, 40});
    card->gnomeAtItemsText = Label(*gnome, "Text", {0, 0, 300, 40}, "", 24);
    card->gnomeAtItemsObj = gnome;
    gnome->SetActive(false);
    card->bonuses.push_back(ItemView(*object, "BonusItem", {20, 340, 70, 70}));
    card->bonusText = Label(*object, "BonusText", {95, 340, 300, 70}, "", 24);
    GameObject* buy = Items::Widgets::Box(*object, "Buy", {560, 330, 320, 80});
    card->getBtns.emplace_back(AddButton(*buy, "button", 0));
    card->costsTexts.emplace_back(Label(*buy, "Cost", {0, 0, 320, 80}, "", 38, White));
    // The full price is a child of the card, not of the buy button, because it stands to the left
    // of it, from 400 to 550, while the button starts at 560.
    card->costsWithoutDiscountTexts.emplace_back(Label(*object, "FullCost", {400, 340, 150, 60}, "", 28));
    object->SetActive(false);
    return card;
}

// A box tile: the box's picture and name, its content in a row of small pictures (three, four or five), and
// the coin price on the buy button.
Views::BoxOfferRefs* BuildBoxTile(GameObject& row, int index, const std::string& name) {
    // The index is the column within the row. The name comes from the caller, since boxes fill two
    // rows and the column alone would repeat.
    GameObject* object = Items::Widgets::Box(row, name, {index * (TileWidth + 45), 0, TileWidth, BoxTileHeight});
    // The panel takes the pointer, so a drag that starts on a tile scrolls the list.
    Items::Widgets::Picture(*object, "panel_small", true);
    auto* tile = object->AddComponent<Views::BoxOfferRefs>();
    GameObject* picture = Items::Widgets::Box(*object, "Picture", {75, 15, 120, 120});
    tile->spriteImage = Items::Widgets::Picture(*picture, "gift");
    tile->collectableSpawnZone = picture;
    tile->infoBtn = InfoButton(*object);
    // A box has no amount of its own, so the amount text carries its name.
    tile->amountText = Label(*object, "Name", {10, 135, TileWidth - 20, 50}, "", 28);
    struct Layout {
        const char* name;
        int count;
        platform::Ref<GameObject>* object;
        std::vector<platform::Ref<platform::ui::Image>>* images;
    };
    // Each entry points at the tile's own fields, so one loop can build the three layouts and
    // store each in its place. The pointers are used only within this function.
    const Layout layouts[] = {{"Three", 3, &tile->threeItemsContentObj, &tile->threeItemsContentImages},
                              {"Four", 4, &tile->fourItemsContentObj, &tile->fourItemsContentImages},
                              {"Five", 5, &tile->fiveItemsContentObj, &tile->fiveItemsContentImages}};
    for (const Layout& layout : layouts) {
        GameObject* content = Items::Widgets::Box(*object, layout.name, {10, 190, TileWidth - 20, 50});
        // The width of 250 is shared out evenly and each picture of 46 is centred in its share.
        // With five pictures the step is 50 and they start at 2, 52, 102, 152 and 202; with three
        // the step is about 83.3 and the first starts at about 18.7.
        const float step = (TileWidth - 20) / static_cast<float>(layout.count);
        for (int k = 0; k < layout.count; ++k)
            layout.images->emplace_back(Items::Widgets::Picture(
                *Items::Widgets::Box(*content, "Item" + std::to_string(k), {k * step + (step - 46) / 2, 2, 46, 46}),
                "white"));
        // All three layouts lie at the same place and start hidden; the one that matches the
        // number of items in the box is to be shown.
        content->SetActive(false);
        *layout.object = content;
    }
    GameObject* price = Items::Widgets::Box(*object, "Buy", {25, 255, TileWidth - 50, 80});
    tile->getBtn = AddButton(*price, "button", 0);
    Items::Widgets::Picture(*Items::Widgets::Box(*price, "Icon", {15, 12, 56, 56}), "coin");
    tile->coinsText = Label(*price, "Price", {75, 0, TileWidth - 135, 80}, "", 38, White);
    return tile;
}

// The subscription's tile: its header, a button that opens the subscription window (on cooldown, and to
// subscribe), the play button and the countdown to the next game.
Views::SubscribeAtShopRefs* BuildSubscribeAtShop(GameObject& block) {
    // The block's title takes the first 80 and the tile runs from 90 to 250, which is why the
    // block is made 260 high.
    GameObject* object = Items::Widgets::Box(block, "Subscription", {0, 90, ListWidth, 160});
    // The panel takes the pointer, so a drag that starts on a tile scrolls the list.
    Items::Widgets::Picture(*object, "panel_small", true);
    auto* tile = object->AddComponent<Views::SubscribeAtShopRefs>();
    tile->canvas = object;
    tile->headerText = Label(*object, "Header", {20, 10, 420, 70}, "", 42);
    tile->timeLeftText = Label(*object, "TimeLeft", {20, 80, 420, 70}, "", 38);
    // The three buttons of this tile occupy the same place, one for each state of the
    // subscription. This one is left active and the other two are hidden below, so exactly one
    // shows when the tile itself is first activated.
    GameObject* cooldown = Items::Widgets::Box(*object, "OnCooldown", {480, 30, 400, 100});
    tile->onCooldownBtn = AddButton(*cooldown, "button_blue", 38);
    Localized(Caption(*cooldown), "subscription_more");
    Caption(*cooldown)->color = White;
    GameObject* subscribe = Items::Widgets::Box(*object, "Subscribe", {480, 30, 400, 100});
    tile->subscribeBtn = AddButton(*subscribe, "button", 38);
    Localized(Caption(*subscribe), "subscribe");
    Caption(*subscribe)->color = White;
    subscribe->SetActive(false);
    GameObject* play = Items::Widgets::Box(*object, "Play", {480, 30, 400, 100});
    tile->playBtn = AddButton(*play, "button", 38);
    Localized(Caption(*play), "play");
    Caption(*play)->color = White;
    play->SetActive(false);
    // The tile as a whole stays out of sight until the subscription's state is known.
    object->SetActive(false);
    return tile;
}

// A block of the shop list: a title and the room under it. Returns the block.
GameObject* Block(GameObject& content, const std::string& name, float top, float height, const std::string& icon,
                  const std::string& title) {
    GameObject* block = Items::Widgets::Box(content, name, {0, top, ListWidth, height});
    Items::Widgets::Picture(*Items::Widgets::Box(*block, "Icon", {10, 5, 70, 70}), icon);
    platform::ui::Text* label = Label(*block, "Title", {95, 0, ListWidth - 110, 80}, title, 48);
    label->alignment = platform::ui::TextAnchor::MiddleLeft;
    return block;
}

// A list that scrolls only up and down and stops at its ends. The viewport has a fixed size; the
// content, handed back through the last parameter, is where the caller puts the entries. Its
// height may be a first value only, to be replaced once the entries are known.
Common::MyScrollRect* List(GameObject& parent, const std::string& name, platform::Rect rect, float contentHeight,
                           GameObject*& content) {
    GameObject* viewport = Items::Widgets::Box(parent, name, rect);
    auto* scroll = viewport->AddComponent<Common::MyScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ui::MovementType::Clamped;
    content = Items::Widgets::Box(*viewport, "Content", {0, 0, rect.width, contentHeight});
    scroll->content = content;
    return scroll;
}

// Fills one ShopViewRefs with every widget of the shop window and hands it to the feature at the
// very end, when it is complete. The order of the block calls is the order of the parts in the
// list.
void BuildWindow(platform::Scene& scene, Logic::ShopFeature& shop, Views::ShopViewLogic& logic) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* window = Stretched(canvas, "ShopWindow", false);
    auto* record = window->AddComponent<::Views::ViewRefs>();
    record->type = ViewId::Shop;
    record->settings = ::Views::Data::ViewSettings{
        ViewId::Shop,
        20,
        {::Views::Data::EnumViewProperty::HidesField, ::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*window));
    AddImage(*Stretched(*window, "Shade"), "shade");
    GameObject* panel = Centered(*window, "Panel", {980, 1640});
    AddImage(*panel, "panel");
    auto* view = window->AddComponent<Views::ShopViewRefs>();
    view->view = record;
    Label(*panel, "Title", {40, 30, 900, 90}, "shop", 64);
    // Kept in the shop's own refs, while the subscription window and the extended shop give their
    // close buttons to the screen record.
    view->closeBtn = AddButton(*Items::Widgets::Box(*panel, "Close", {860, 30, 96, 96}), "close");

    GameObject* shopTab = Items::Widgets::Box(*panel, "ShopTab", {40, 140, 440, 100});
    view->shopTabBtn = AddButton(*shopTab, "button_blue", 40);
    Localized(Caption(*shopTab), "shop");
    Caption(*shopTab)->color = White;
    GameObject* offersTab = Items::Widgets::Box(*panel, "SpecialOffersTab", {500, 140, 440, 100});
    view->specialOffersTabBtn = AddButton(*offersTab, "button_blue", 40);
    Localized(Caption(*offersTab), "special_offers");
    Caption(*offersTab)->color = White;
    GameObject* cover = Items::Widgets::Layer(*offersTab, "Cover");
    Items::Widgets::Picture(*cover, "white", true)->color = {1, 0.96f, 0.9f, 0.6f};
    view->coverObj = cover;

    // The shop tab: one list of blocks, the subscription tile and then the emerald packs under the energy block.
    const platform::Rect listRect{40, 270, ListWidth, 1330};
    GameObject* shopObj = Items::Widgets::Box(*panel, "Shop", {0, 0, 980, 1640});
    view->shopObj = shopObj;
    GameObject* content = nullptr;
    view->shopScroll = List(*shopObj, "List", listRect, 1330, content);
    auto* scrollRefs = content->AddComponent<Views::ScrollShopRefs>();
    // The view logic receives the scroll refs directly, which is why BuildShop creates it before
    // calling this function.
    logic._scrollShopRefs = scrollRefs;
    const Settings::ShopSettings& settings = shop.settings;
    float top = 0;
    // Adds a block below the previous one and moves the running top past it. A block with a part
    // can be reached through shopParts, as a place the shop may open at; one with None is only in
    // the list of main objects. For example, the subscription block moves top on by 260 and one
    // spacing.
    const auto block = [&](EnumShopPart part, const char* name, const char* icon, const char* title, float height) {
        GameObject* object = Block(*content, name, top, height, icon, title);
        if (part != EnumShopPart::None)
            view->shopParts.push_back({part, object});
        scrollRefs->_mainShopObjects.emplace_back(object);
        top += height + Views::ShopListSpacing;
        return object;
    };
    // The blocks stand one under the other, closing up over a block that is hidden.
    auto* column = content->AddComponent<platform::ui::VerticalLayoutGroup>();
    // The same spacing as in the block helper, so the total height reckoned from top agrees with
    // what the layout group produces.
    column->spacing = Views::ShopListSpacing;
    // The group only places the blocks. With size control and expansion off, they keep the heights
    // given to them here.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    // Joins a block with the tiles in it, so that a block can be judged by its tiles, for instance
    // hidden when none is shown. Empty tile references are left out of the list.
    const auto section = [&](GameObject* object, const auto& tiles) {
        Views::ShopSectionRefs refs{object, {}};
        for (const auto& tile : tiles)
            if (tile)
                refs.tiles.emplace_back(&tile->GetGameObject());
        view->sections.push_back(std::move(refs));
    };
    const auto row = [](GameObject& parent, const char* name, float y) {
        return Items::Widgets::Box(parent, name, {0, y, ListWidth, TileHeight});
    };
    GameObject* energy = block(EnumShopPart::Energy, "EnergyBlock", "energy", "energy", 100 + TileHeight + 30);
    // The energy tiles are made by their own builder, which receives the view to store them in;
    // 100 is the height at which the row starts, below the title.
    Views::BuildEnergyAtShop(*energy, 100, *view);
    // The subscription tile stays in sight of the energy part, where the shop opens while the tutorial points
    // at the tile (the list does not scroll during a tutorial step).
    GameObject* subscription = block(EnumShopPart::None, "SubscriptionBlock", "star", "subscription", 260);
    view->subscribeAtShop = BuildSubscribeAtShop(*subscription);

    GameObject* emeralds =
        block(EnumShopPart::EmeraldsPacks, "EmeraldsPacksBlock", "gem", "emeralds_packs", 100 + TileHeight + 30);
    {
        GameObject* packs = row(*emeralds, "Packs", 100);
        // One tile fewer than there are amounts, at most three: four amounts give three tiles, one
        // amount gives none. The check for an empty list matters because the size is unsigned and
        // 0 - 1 would wrap round to a huge number.
        const size_t tiles = settings.emeraldsAtPacks.empty() ? 0 : settings.emeraldsAtPacks.size() - 1;
        for (size_t i = 0; i < tiles && i < 3; ++i)
            view->emeraldsOffers.emplace_back(BuildOfferTile(
                *packs, static_cast<int>(i),
                i < settings.emeraldsOffersSprites.size() ? settings.emeraldsOffersSprites[i] : "gem", {}, true));
    }
    GameObject* money =
        block(EnumShopPart::MoneyPacks, "MoneyPacksBlock", "coin", "coins_packs", 100 + TileHeight + 30);
    {
        GameObject* packs = row(*money, "Packs", 100);
        // Packs with an emerald cost come first. With three packs and two emerald costs, tiles 0
        // and 1 have no real-money layout and tile 2 gets one, because its index is not below 2.
        for (size_t i = 0; i < settings.moneyAtPacks.size() && i < 3; ++i)
            view->moneyOffers.emplace_back(
                BuildOfferTile(*packs, static_cast<int>(i),
                               i < settings.coinsOffersSprites.size() ? settings.coinsOffersSprites[i] : "coin", {},
                               i >= settings.moneyPacksCostsInEmeralds.size()));
    }
    // Two rows of three are all the block has room for; further boxes in the settings get no tile.
    const size_t boxes = std::min<size_t>(settings.boxesOffers.size(), 6);
    // The height depends on the number of boxes. Up to three need one row, 100 + 365 = 465; four
    // to six need two, 100 + 730 = 830.
    GameObject* boxesBlock =
        block(EnumShopPart::Boxes, "BoxesBlock", "gift", "boxes", 100 + (boxes > 3 ? 2 : 1) * (BoxTileHeight + 20));
    {
        GameObject* first = Items::Widgets::Box(*boxesBlock, "Boxes", {0, 100, ListWidth, BoxTileHeight});
        // The second row is created even when no box falls into it, so boxesOffersSecondLine
        // always refers to an object.
        GameObject* second =
            Items::Widgets::Box(*boxesBlock, "Boxes2", {0, 120 + BoxTileHeight, ListWidth, BoxTileHeight});
        view->boxesOffersSecondLine = second;
        // Box 4, for example, goes to the second row at column 1 and is named "Tile4".
        for (size_t i = 0; i < boxes; ++i)
            view->boxesOffers.emplace_back(
                BuildBoxTile(i < 3 ? *first : *second, static_cast<int>(i % 3), "Tile" + std::to_string(i)));
    }
    GameObject* powerUps = block(EnumShopPart::None, "PowerUpsBlock", "star", "power_ups", 100 + TileHeight + 30);
    {
        GameObject* tiles = row(*powerUps, "PowerUps", 100);
        // Always three tiles, independent of the settings, unlike the packs above and the daily
        // deals below.
        for (int i = 0; i < 3; ++i)
            view->powerUpsOffers.emplace_back(BuildItemTile(*tiles, i, "star"));
    }
    GameObject* deals = block(EnumShopPart::None, "DailyDealsBlock", "gift", "daily_deals", 100 + TileHeight);
    view->dailyDealsTimeLeft = Label(*deals, "TimeLeft", {ListWidth - 260, 0, 250, 80}, "", 40);
    GameObject* dealsRow = row(*deals, "Deals", 100);
    // The number of tiles is fixed here, when the scene is built: one for each configured deal, up
    // to three.
    for (size_t i = 0; i < settings.dailyDealsOffers.size() && i < 3; ++i)
        view->dailyDealsOffers.emplace_back(BuildItemTile(*dealsRow, static_cast<int>(i), "gift"));

    GameObject* flash = block(EnumShopPart::None, "FlashSalesBlock", "star", "flash_sales", 100 + 2 * TileHeight + 150);
    view->flashSaleTimeLeft = Label(*flash, "TimeLeft", {ListWidth - 260, 0, 250, 80}, "", 40);
    for (int i = 0; i < FlashSaleRowTiles; ++i) {
        // The first tile of each row creates the row and the next two find it by name. Tile 3
        // creates "Offers2" one tile height and 20 lower, and tiles 4 and 5 join it at columns 1
        // and 2. The two names must stay the same in both branches, since the result of Find is
        // used unchecked.
        GameObject* line = i % 3 == 0 ? row(*flash, i == 0 ? "Offers" : "Offers2", 100.0f + (i / 3) * (TileHeight + 20))
                                      : flash->Find(i < 3 ? "Offers" : "Offers2");
        view->flashSaleOffers.emplace_back(BuildItemTile(*line, i % 3, "gift", "Tile" + std::to_string(i)));
    }
    // Starts where the second row ends: 100, two tile heights and the gap of 20. The button is 110
    // high, which leaves 20 of the block's height below it.
    GameObject* refresh = Items::Widgets::Box(*flash, "Refresh", {60, 120 + 2 * TileHeight, 360, 110});
    view->flashSaleRefreshBtn = AddButton(*refresh, "button", 0);
    Items::Widgets::Picture(*Items::Widgets::Box(*refresh, "Icon", {40, 20, 70, 70}), "gem");
    view->flashSaleRefreshCostText = Label(*refresh, "Cost", {120, 0, 220, 110}, "", 44, White);
    GameObject* more = Items::Widgets::Box(*flash, "SeeMore", {480, 120 + 2 * TileHeight, 360, 110});
    view->flashSalesSeeMoreButton = AddButton(*more, "button_blue", 40);
    Localized(Caption(*more), "see_more");
    Caption(*more)->color = White;

    // Has to follow the last block, because only then does top hold the sum of all heights and
    // spacings. The 1330 given when the list was made was just the height of the viewport.
    content->GetTransform().size = {ListWidth, top + Views::ShopListBottomRoom};
    // The helper expects a range of references, so the single subscription tile is wrapped in a
    // list of one.
    section(subscription, std::vector<platform::Ref<Views::SubscribeAtShopRefs>>{view->subscribeAtShop});
    section(emeralds, view->emeraldsOffers);
    section(money, view->moneyOffers);
    section(boxesBlock, view->boxesOffers);
    section(powerUps, view->powerUpsOffers);
    section(deals, view->dailyDealsOffers);
    section(flash, view->flashSaleOffers);

    // The special-offers tab: the cards' list, empty until special offers are in the game.
    GameObject* offersObj = Items::Widgets::Box(*panel, "SpecialOffers", {0, 0, 980, 1640});
    // The window starts on the shop tab. Both tabs' contents fill the same panel, so switching
    // tabs means hiding one and showing the other.
    offersObj->SetActive(false);
    view->specialOffersObj = offersObj;
    GameObject* offersContent = nullptr;
    view->specialOffersScroll = List(*offersObj, "List", listRect, listRect.height, offersContent);
    for (int i = 0; i < SpecialOfferCards; ++i)
        view->specialOffersViews.emplace_back(&BuildOfferCard(*offersContent, i)->GetGameObject());
    shop.shopView = view;
}

// The subscription window: what the subscription gives, its weekly price, the subscribe button, the pages
// on privacy and terms, and the store's "secured with" mark.
void BuildSubscriptionWindow(platform::Scene& scene, Subscription::SubscriptionFeature& subscription) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "SubscriptionWindow", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ViewId::Subscription;
    // It covers the board, as the shop does: opened from the shop's tile, it comes up over the shop.
    record->settings = ::Views::Data::ViewSettings{
        ViewId::Subscription,
        40,
        {::Views::Data::EnumViewProperty::HidesField, ::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    GameObject* shade = Stretched(*screen, "Shade");
    AddImage(*shade, "shade");
    // The shade is a close button too, so a tap beside the window closes it, just as the cross
    // does.
    record->closeBtns.emplace_back(shade->AddComponent<platform::ui::Button>());
    GameObject* window = Centered(*screen, "Window", {900, 1300});
    AddImage(*window, "panel");
    // The refs sit on an object beside the window, not on the window, so switching the window off
    // leaves them alone.
    auto* refs = canvas.CreateChild("SubscriptionRefs")->AddComponent<Subscription::Views::SubscriptionViewRefs>();
    refs->view = record;
    Label(*window, "Title", {40, 30, 820, 90}, "subscription", 60);
    record->closeBtns.emplace_back(AddButton(*Items::Widgets::Box(*window, "Close", {780, 30, 96, 96}), "close"));
    refs->solitaireText = Label(*window, "Solitaire", {60, 180, 780, 80}, "", 42);
    refs->freeEnergyOnTimeText = Label(*window, "FreeEnergy", {60, 280, 780, 80}, "", 42);
    refs->onceEveryText = Label(*window, "OnceEvery", {60, 380, 780, 80}, "", 42);
    Label(*window, "MaxEnergy", {60, 480, 780, 80}, "subscription_max_energy", 42);
    refs->price = Label(*window, "Price", {60, 640, 780, 100}, "", 60);
    GameObject* subscribe = Items::Widgets::Box(*window, "Subscribe", {200, 780, 500, 130});
    refs->subscribeBtn = AddButton(*subscribe, "button", 48);
    Localized(Caption(*subscribe), "subscribe");
    Caption(*subscribe)->color = White;
    GameObject* secured = Items::Widgets::Box(*window, "SecuredWithGooglePlay", {60, 950, 780, 70});
    refs->securedWithGooglePlay = Label(*secured, "Text", {0, 0, 780, 70}, "", 36);
    refs->securedWithGooglePlayObj = secured;
    // Stands in the same place as the Google Play note above, so only one of the two may be
    // visible; this one starts hidden.
    GameObject* appStore = Items::Widgets::Box(*window, "SecuredWithAppStore", {60, 950, 780, 70});
    Label(*appStore, "Text", {0, 0, 780, 70}, "", 36);
    appStore->SetActive(false);
    refs->securedWithAppStoreObj = appStore;
    GameObject* privacy = Items::Widgets::Box(*window, "Privacy", {60, 1060, 380, 90});
    refs->privacyPolicyBtns.emplace_back(AddButton(*privacy, "button_blue", 34));
    Localized(Caption(*privacy), "privacy_policy");
    GameObject* terms = Items::Widgets::Box(*window, "Terms", {460, 1060, 380, 90});
    refs->termsOfServiceBtns.emplace_back(AddButton(*terms, "button_blue", 34));
    Localized(Caption(*terms), "terms_of_service");
    GameObject* info = Items::Widgets::Box(*window, "Info", {400, 1170, 100, 100});
    refs->infoBtn = AddButton(*info, "button_blue", 40);
    // A plain sign, the same in every language, so it is written directly and gets no
    // LocalizedText.
    if (platform::ui::Text* caption = Caption(*info))
        caption->text = "?";
    subscription.view = refs;
}

// The extended shop: every flash-sale offer in a scrolling list; its tiles are made as they are needed.
void BuildExtendedShop(platform::Scene& scene, Logic::ShopFeature& shop) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "ExtendedShop", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ViewId::ExtendedShop;
    record->settings = ::Views::Data::ViewSettings{
        ViewId::ExtendedShop,
        21,
        {::Views::Data::EnumViewProperty::HidesField, ::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* panel = Centered(*screen, "Panel", {980, 1640});
    AddImage(*panel, "panel");
    auto* refs = canvas.CreateChild("ExtendedShopRefs")->AddComponent<Views::ExtendedShopRefs>();
    refs->view = record;
    Label(*panel, "Title", {40, 30, 900, 90}, "flash_sales", 64);
    record->closeBtns.emplace_back(AddButton(*Items::Widgets::Box(*panel, "Close", {860, 30, 96, 96}), "close"));
    GameObject* content = nullptr;
    refs->scroll = List(*panel, "List", {40, 150, ListWidth, 1300}, 1300, content);
    refs->contentHandle = content;
    // Called with the list's content and the offer's number to make one tile. It captures nothing,
    // so it can safely be kept and called long after this function has returned. Every call
    // creates a new tile; asking twice for a number does not return the first one.
    refs->offerRefsTemplate = [](GameObject& parent, int index) {
        // Three tiles to a row: offer 7 goes to "Row2" at column 1 and is named "Tile7". Its row
        // is created by the first tile that needs it.
        const int line = index / 3;
        GameObject* row = parent.Find("Row" + std::to_string(line));
        if (!row)
            row = Items::Widgets::Box(parent, "Row" + std::to_string(line),
                                      {0, line * (TileHeight + 30), ListWidth, TileHeight});
        // The height follows the number just made, so tiles have to be requested in rising order,
        // or the content would end above rows that already exist. It never falls below 1300, the
        // height of the viewport.
        parent.GetTransform().size = {ListWidth, std::max(1300.0f, (line + 1) * (TileHeight + 30))};
        return BuildOfferTile(*row, index % 3, "gift", "Tile" + std::to_string(index));
    };
    GameObject* refresh = Items::Widgets::Box(*panel, "Refresh", {310, 1480, 360, 110});
    refs->refreshButton = AddButton(*refresh, "button", 0);
    Items::Widgets::Picture(*Items::Widgets::Box(*refresh, "Icon", {40, 20, 70, 70}), "gem");
    refs->refreshCostLabel = Label(*refresh, "Cost", {120, 0, 220, 110}, "", 44, White);
    // The holder of a special offer, beside the refresh button.
    GameObject* holderObj = Items::Widgets::Box(*panel, "SpecialOffer", {40, 1480, 260, 140});
    Items::Widgets::Picture(*holderObj, "panel_small", true);
    auto* holder = holderObj->AddComponent<Views::SpecialOfferHolderRefs>();
    holder->amountText = Label(*holderObj, "Amount", {10, 0, 240, 40}, "", 30);
    holder->timeLeftText = Countdown(*holderObj, "TimeLeft", {10, 40, 240, 30}, 24);
    holder->fullCostText = Label(*holderObj, "FullCost", {10, 70, 240, 26}, "", 22);
    GameObject* buy = Items::Widgets::Box(*holderObj, "Buy", {20, 96, 220, 40});
    holder->buyBtn = AddButton(*buy, "button", 0);
    holder->costText = Label(*buy, "Cost", {0, 0, 220, 40}, "", 26, White);
    holder->spawnZone = holderObj;
    // Hidden until there is a special offer to put into it.
    holderObj->SetActive(false);
    refs->specialOffer = holder;
    shop.extendedShopView = refs;
}

// The special offers' place in the screens' queue: an empty screen that, when its turn comes, opens the shop
// window at the special-offers tab and stays open under it until the window closes.
void BuildSpecialOffersScreen(platform::Scene& scene) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "SpecialOffersScreen", false);
    // The record is all there is: no panel, no properties and no refs for the feature, because the
    // shop window does the drawing.
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ViewId::SpecialOffers;
    record->settings = ::Views::Data::ViewSettings{ViewId::SpecialOffers, 19, {}};
}

void BuildShopButton(platform::Scene& scene, Logic::ShopFeature& shop) {
    GameObject* topBar = scene.Find("Board/TopBar");
    // Without the bar only the button is missing; the shop's windows are built all the same and
    // the caller carries on.
    if (!topBar) {
        platform::Log::Error("The shop found no top bar for its button");
        return;
    }
    // Under the emerald counter, at the right edge of the bar.
    GameObject* object = Items::Widgets::Box(*topBar, "ShopButton", {860, 122, 160, 90});
    // The panel picture takes the pointer for the Button added to the same object below.
    Items::Widgets::Picture(*object, "topbar_panel", true);
    Items::Widgets::Picture(*Items::Widgets::Box(*object, "Icon", {45, 5, 80, 80}), "shop");
    auto* refs = object->AddComponent<Views::OpenShopBtnRefs>();
    refs->field = Items::Data::EnumField::Main;
    refs->btn = object->AddComponent<platform::ui::Button>();
    // Both marks overhang the button's upper corners, the red point on the right (122 + 44 is 6
    // beyond the width of 160) and the sale star on the left, so they do not cover the icon's
    // middle.
    GameObject* redPoint = Items::Widgets::Box(*object, "RedPoint", {122, -8, 44, 44});
    Items::Widgets::Picture(*redPoint, "badge");
    redPoint->SetActive(false);
    refs->redPointObj = redPoint;
    GameObject* sale = Items::Widgets::Box(*object, "Sale", {-10, -8, 44, 44});
    Items::Widgets::Picture(*sale, "star");
    sale->SetActive(false);
    refs->saleObj = sale;
    // Added to a list, so the feature can treat several shop buttons alike.
    shop.openShopBtns.emplace_back(refs);
}

void BuildConversion(platform::Scene& scene, Logic::ShopFeature& shop) {
    // Shown directly, not by the screen manager, over whatever screen holds the spend that failed.
    GameObject* canvas = scene.CreateRoot("ShopPopups");
    // A canvas of its own is needed for the sorting order: the popup must lie above the canvas
    // that carries the other shop windows.
    canvas->AddComponent<platform::ui::Canvas>()->sortingOrder = ShopPopupsSortingOrder;
    canvas->AddComponent<platform::ui::CanvasScaler>();
    GameObject* root = Stretched(*canvas, "ConvertCoinsToEmeralds");
    // The refs are on the root, which is not hidden here; the shade and the window below it each
    // have their own fading panel and can come and go separately.
    auto* refs = root->AddComponent<Views::ConvertCoinsToEmeraldsViewRefs>();
    GameObject* shade = Stretched(*root, "Shade", false);
    AddImage(*shade, "shade");
    refs->shade = AddFadingPanel(*shade);
    refs->tapCatcher = shade->AddComponent<Common::SpriteTapCatcher>();
    GameObject* window = Centered(*root, "Window", {860, 700}, {0, 0});
    window->SetActive(false);
    refs->view = AddFadingPanel(*window);
    AddImage(*window, "panel");
    refs->infoText = AddText(*Centered(*window, "Info", {760, 260}, {0, -150}), 46, Ink);
    refs->closeBtn = AddButton(*Centered(*window, "Close", {96, 96}, {360, -290}), "close");
    GameObject* convert = Centered(*window, "Convert", {420, 130}, {0, 190});
    refs->convertBtn = AddButton(*convert, "button", 0);
    Items::Widgets::Picture(*Items::Widgets::Box(*convert, "Icon", {60, 25, 80, 80}), "gem");
    refs->emeraldsText = AddText(*Items::Widgets::Box(*convert, "Emeralds", {150, 0, 230, 130}), 56, White);
    refs->emeraldsText->raycastTarget = false;
    // Converted goods fly out from the button that was tapped.
    refs->coinsSpawnZone = convert;
    shop.convertCoinsToEmeraldsView = refs;
}

} // namespace

// Gives builders outside this file the same block frame. It is placed at the top of the content,
// so when several blocks share a content, the caller or a layout group has to move them apart.
platform::GameObject* BuildShopBlock(platform::GameObject& content, const std::string& name, float height,
                                     const std::string& icon, const std::string& titleKey) {
    return Block(content, name, 0, height, icon, titleKey);
}

platform::GameObject* BuildShopRow(platform::GameObject& block, const std::string& name, float y) {
    return Items::Widgets::Box(block, name, {0, y, ListWidth, TileHeight});
}

// The same tile as in the shop window, with the info button as an option. An empty name becomes
// "Tile" and the column, so rows that share a parent for lookups should pass names.
Views::ShopOfferRefs* BuildShopOfferTile(platform::GameObject& row, int index, const std::string& sprite,
                                         const std::string& name, bool forRealMoney, bool withInfo) {
    Views::ShopOfferRefs* tile = BuildOfferTile(row, index, sprite, name, forRealMoney);
    if (withInfo)
        tile->infoBtn = InfoButton(tile->GetGameObject());
    return tile;
}

// Must run after the part of the scene that creates "Resources" with the wallet facade and, for
// its button, after the board's top bar. Without the facade nothing is created, not even the
// purchases; without the subscription facade only the subscription is left out.
void BuildShop(platform::Scene& scene) {
    platform::GameObject* resources = scene.Find("Resources");
    auto* shop = resources ? resources->GetComponent<Logic::ShopFeature>() : nullptr;
    if (!shop) {
        platform::Log::Error("The shop found no wallet facade; the shop is left out of the scene");
        return;
    }
    const platform::PackagedData& package = scene.GetEngine().Packaged();
    GameObject* root = scene.CreateRoot("Shop");
    // Created before the windows, because BuildWindow stores the scroll refs in it.
    auto* viewLogic = root->AddComponent<Views::ShopViewLogic>();
    BuildWindow(scene, *shop, *viewLogic);
    BuildExtendedShop(scene, *shop);
    BuildSpecialOffersScreen(scene);
    BuildShopButton(scene, *shop);
    BuildConversion(scene, *shop);
    // The logic components come after the windows, so the feature already holds its views and the
    // shop button when they look for them.
    root->AddComponent<Logic::ShopDebugConsoleLogic>();
    root->AddComponent<Logic::ConvertCoinsToEmeraldsLogic>();
    root->AddComponent<Logic::EmeraldsOffersLogic>();
    root->AddComponent<Logic::MoneyOffersLogic>();
    root->AddComponent<Logic::BoxesOffersLogic>();
    root->AddComponent<Logic::PowerUpsOffersLogic>();
    root->AddComponent<Logic::DailyDealsOffersLogic>();
    root->AddComponent<Logic::FlashSalesLogic>();
    root->AddComponent<Logic::SpecialOffersLogic>();
    root->AddComponent<Views::PurchaseMessagesLogic>();
    root->AddComponent<Logic::SpecialOfferAtExtendedShopLogic>();

    if (auto* subscription = resources->GetComponent<Subscription::SubscriptionFeature>()) {
        BuildSubscriptionWindow(scene, *subscription);
        GameObject* subscriptionRoot = scene.CreateRoot("Subscription");
        // The solitaire's facade, when the mini-game's own scene part (built before, on its root "Solitaire")
        // did not bring it.
        platform::GameObject* solitaire = scene.Find("Solitaire");
        // Added only when the mini-game has not brought one, so that the scene does not end up
        // with two of these facades.
        if (!solitaire || !solitaire->GetComponent<Solitaire::SolitaireFeature>())
            subscriptionRoot->AddComponent<Solitaire::SolitaireFeature>();
        subscriptionRoot->AddComponent<Subscription::Logic::SubscriptionCoreLogic>();
        subscriptionRoot->AddComponent<Subscription::Logic::SubscriptionViewLogic>();
        subscriptionRoot->AddComponent<Subscription::Logic::SubscriptionSaveAndLoadDataLogic>();
    } else {
        platform::Log::Error("The shop found no subscription facade; the subscription is left out of the scene");
    }

    // Outside the branches above, so purchases work for the shop even when there is no
    // subscription.
    GameObject* purchasesRoot = scene.CreateRoot("Purchases");
    auto* purchases = purchasesRoot->AddComponent<Purchases::PurchasesFeature>();
    // Two separate files: the purchase settings belong to the feature, the store settings to the
    // logic that uses them.
    purchases->settings = ReadPackagedSettings<Purchases::Settings::PurchasesSettings>(package, PurchasesSettingsPath);
    auto* logic = purchasesRoot->AddComponent<Purchases::Logic::PurchasesLogic>();
    logic->storeSettings = ReadPackagedSettings<Purchases::Settings::StoreSettings>(package, StoreSettingsPath);
    purchasesRoot->AddComponent<Purchases::Logic::PurchasesSaveAndLoadDataLogic>();
    purchasesRoot->AddComponent<Purchases::Logic::PurchaseWaitLogic>();
}

} // namespace Shop
