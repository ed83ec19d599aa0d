#include "shop/ShopBuilder.h"

#include "shop/conversion/ConvertCoinsToEmeraldsLogic.h"
#include "shop/logic/EmeraldsOffersLogic.h"
#include "shop/logic/ShopDebugConsoleLogic.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchaseWaitLogic.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/purchases/PurchasesLogic.h"
#include "shop/purchases/PurchasesSaveAndLoadDataLogic.h"
#include "shop/views/ConvertCoinsToEmeraldsViewRefs.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "shop/views/ScrollShopRefs.h"
#include "shop/views/ShopViewLogic.h"
#include "shop/views/ShopViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "items/views/BoardWidgets.h"
#include "views/ScreenWidgets.h"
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
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>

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
constexpr float ListWidth = 900;
constexpr float TileWidth = 270;
constexpr float TileHeight = 330;
// Above the screens' canvas.
constexpr int ShopPopupsSortingOrder = 110;

platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Rect rect, const std::string& key,
                          float size, platform::Color color = Ink) {
    GameObject* object = Items::Widgets::Box(parent, name, rect);
    platform::ui::Text* label = AddText(*object, size, color);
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

// An emerald pack tile: its picture, the amount, and the price button.
Views::ShopOfferRefs* BuildPackTile(GameObject& row, int index, const std::string& sprite) {
    GameObject* object =
        Items::Widgets::Box(row, "Tile" + std::to_string(index), {index * (TileWidth + 45), 0, TileWidth, TileHeight});
    Items::Widgets::Picture(*object, "panel_small");
    auto* tile = object->AddComponent<Views::ShopOfferRefs>();
    GameObject* picture = Items::Widgets::Box(*object, "Picture", {75, 20, 120, 120});
    tile->spriteImage = Items::Widgets::Picture(*picture, sprite);
    tile->collectableSpawnZone = picture;
    tile->amountText = Label(*object, "Amount", {10, 145, TileWidth - 20, 60}, "", 46);
    GameObject* price = Items::Widgets::Box(*object, "Buy", {25, 220, TileWidth - 50, 90});
    tile->forRealMoneyObj = price;
    Common::MyButton* button = AddButton(*price, "button", 38);
    tile->getBtn = button;
    tile->realMoneyText = Caption(*price);
    if (tile->realMoneyText)
        tile->realMoneyText->color = White;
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

    // The shop tab: one list of blocks, the emerald packs first under the energy block.
    const platform::Rect listRect{40, 270, ListWidth, 1330};
    GameObject* shopObj = Items::Widgets::Box(*panel, "Shop", {0, 0, 980, 1640});
    view->shopObj = shopObj;
    GameObject* content = nullptr;
    const float blockHeight = 460;
    view->shopScroll = List(*shopObj, "List", listRect, 4 * blockHeight + 200, content);
    auto* scrollRefs = content->AddComponent<Views::ScrollShopRefs>();
    logic._scrollShopRefs = scrollRefs;
    struct BlockLayout {
        EnumShopPart part;
        const char* name;
        const char* icon;
        const char* title;
    };
    const BlockLayout blocks[] = {{EnumShopPart::Energy, "EnergyBlock", "energy", "energy"},
                                  {EnumShopPart::EmeraldsPacks, "EmeraldsPacksBlock", "gem", "emeralds_packs"},
                                  {EnumShopPart::MoneyPacks, "MoneyPacksBlock", "coin", "coins_packs"},
                                  {EnumShopPart::Boxes, "BoxesBlock", "gift", "boxes"}};
    float top = 0;
    for (const BlockLayout& layout : blocks) {
        const float height = layout.part == EnumShopPart::EmeraldsPacks ? blockHeight : 180;
        GameObject* block = Block(*content, layout.name, top, height, layout.icon, layout.title);
        view->shopParts.push_back({layout.part, block});
        scrollRefs->_mainShopObjects.emplace_back(block);
        if (layout.part == EnumShopPart::EmeraldsPacks) {
            GameObject* row = Items::Widgets::Box(*block, "Packs", {0, 100, ListWidth, TileHeight});
            const auto& sprites = shop.settings.emeraldsOffersSprites;
            const size_t tiles = shop.settings.emeraldsAtPacks.empty() ? 0 : shop.settings.emeraldsAtPacks.size() - 1;
            for (size_t i = 0; i < tiles && i < 3; ++i)
                view->emeraldsOffers.emplace_back(
                    BuildPackTile(*row, static_cast<int>(i), i < sprites.size() ? sprites[i] : "gem"));
        }
        top += height + 20;
    }
    content->GetTransform().size = {ListWidth, top + 900};

    // The special-offers tab: the cards' list, empty until special offers are in the game.
    GameObject* offersObj = Items::Widgets::Box(*panel, "SpecialOffers", {0, 0, 980, 1640});
    offersObj->SetActive(false);
    view->specialOffersObj = offersObj;
    GameObject* offersContent = nullptr;
    view->specialOffersScroll = List(*offersObj, "List", listRect, listRect.height, offersContent);
    shop.shopView = view;
}

void BuildShopButton(platform::Scene& scene, Logic::ShopFeature& shop) {
    GameObject* topBar = scene.Find("Board/TopBar");
    if (!topBar) {
        platform::Log::Error("The shop found no top bar for its button");
        return;
    }
    // Under the emerald counter, at the right edge of the bar.
    GameObject* object = Items::Widgets::Box(*topBar, "ShopButton", {860, 122, 160, 90});
    Items::Widgets::Picture(*object, "topbar_panel", true);
    Items::Widgets::Picture(*Items::Widgets::Box(*object, "Icon", {45, 5, 80, 80}), "shop");
    auto* refs = object->AddComponent<Views::OpenShopBtnRefs>();
    refs->field = Items::Data::EnumField::Main;
    refs->btn = object->AddComponent<platform::ui::Button>();
    GameObject* redPoint = Items::Widgets::Box(*object, "RedPoint", {122, -8, 44, 44});
    Items::Widgets::Picture(*redPoint, "badge");
    redPoint->SetActive(false);
    refs->redPointObj = redPoint;
    GameObject* sale = Items::Widgets::Box(*object, "Sale", {-10, -8, 44, 44});
    Items::Widgets::Picture(*sale, "star");
    sale->SetActive(false);
    refs->saleObj = sale;
    shop.openShopBtns.emplace_back(refs);
}

void BuildConversion(platform::Scene& scene, Logic::ShopFeature& shop) {
    // Shown directly, not by the screen manager, over whatever screen holds the spend that failed.
    GameObject* canvas = scene.CreateRoot("ShopPopups");
    canvas->AddComponent<platform::ui::Canvas>()->sortingOrder = ShopPopupsSortingOrder;
    canvas->AddComponent<platform::ui::CanvasScaler>();
    GameObject* root = Stretched(*canvas, "ConvertCoinsToEmeralds");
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
    refs->coinsSpawnZone = convert;
    shop.convertCoinsToEmeraldsView = refs;
}

} // namespace

void BuildShop(platform::Scene& scene) {
    platform::GameObject* resources = scene.Find("Resources");
    auto* shop = resources ? resources->GetComponent<Logic::ShopFeature>() : nullptr;
    if (!shop) {
        platform::Log::Error("The shop found no wallet facade; the shop is left out of the scene");
        return;
    }
    const platform::PackagedData& package = scene.GetEngine().Packaged();
    GameObject* root = scene.CreateRoot("Shop");
    auto* viewLogic = root->AddComponent<Views::ShopViewLogic>();
    BuildWindow(scene, *shop, *viewLogic);
    BuildShopButton(scene, *shop);
    BuildConversion(scene, *shop);
    root->AddComponent<Logic::ShopDebugConsoleLogic>();
    root->AddComponent<Logic::ConvertCoinsToEmeraldsLogic>();
    root->AddComponent<Logic::EmeraldsOffersLogic>();

    GameObject* purchasesRoot = scene.CreateRoot("Purchases");
    auto* purchases = purchasesRoot->AddComponent<Purchases::PurchasesFeature>();
    purchases->settings = ReadPackagedSettings<Purchases::Settings::PurchasesSettings>(package, PurchasesSettingsPath);
    auto* logic = purchasesRoot->AddComponent<Purchases::Logic::PurchasesLogic>();
    logic->storeSettings = ReadPackagedSettings<Purchases::Settings::StoreSettings>(package, StoreSettingsPath);
    purchasesRoot->AddComponent<Purchases::Logic::PurchasesSaveAndLoadDataLogic>();
    purchasesRoot->AddComponent<Purchases::Logic::PurchaseWaitLogic>();
}

} // namespace Shop
