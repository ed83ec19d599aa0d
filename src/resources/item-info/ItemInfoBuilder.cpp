/*
 * Assembles the pop-up window for an item, its sell question and the logic components behind them,
 * wholly in code. BuildItemInfo makes both screens on the pop-ups canvas with the shared Screen
 * helper, then passes one ItemInfoViewRefs through Header, Tabs and BuildItemInfoPages, and the
 * first two store the widgets they create in it. The finished refs objects are handed to
 * ItemInfoFeature on a separate root object, which links the logic to the layout. Widgets are
 * therefore found through refs fields, so a new widget that logic must reach needs a field filled
 * here.
 */
#include "resources/item-info/ItemInfoBuilder.h"

#include "resources/item-info/ItemInfoBaseLogic.h"
#include "resources/item-info/ItemInfoChainLogic.h"
#include "resources/item-info/ItemInfoChestContentLogic.h"
#include "resources/item-info/ItemInfoContentLogic.h"
#include "resources/item-info/ItemInfoDragonRecipesLogic.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "resources/item-info/ItemInfoHowToUseLogic.h"
#include "resources/item-info/ItemInfoPagesBuilder.h"
#include "resources/item-info/ItemInfoRecipesLogic.h"
#include "resources/item-info/ItemInfoViewRefs.h"
#include "resources/item-info/ItemInfoWhereToGetLogic.h"
#include "resources/item-info/ItemInfoWidgets.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace ItemInfo {

namespace {

using namespace ::Views::ScreenWidgets;
using namespace Widgets;
using platform::GameObject;
using platform::Vector2;
using ::Views::Data::EnumView;
using ::Views::Data::EnumViewProperty;

// Both colours are copied into the panel's refs by Tabs, so whoever switches tabs can recolour the
// labels without knowing these constants.
constexpr platform::Color TabActive{1, 1, 1, 1};
constexpr platform::Color TabInactive{0.45f, 0.38f, 0.3f, 1};

::Views::ViewRefs* Screen(GameObject& canvas, const std::string& name, EnumView type, float priority) {
    // The record sits on the screen object itself and carries the view type twice, on the record
    // and inside its settings; both come from the same argument, so they agree.
    GameObject* screen = Stretched(canvas, name, false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = type;
    record->settings = ::Views::Data::ViewSettings{type, priority, {EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    // The shade is created before the caller adds its window, so it comes first among the two as a
    // child of the screen. Its button goes into closeBtns, which makes a tap outside the window
    // count as a close.
    GameObject* shade = Stretched(*screen, "Shade");
    AddImage(*shade, "shade");
    record->closeBtns.emplace_back(shade->AddComponent<platform::ui::Button>());
    return record;
}

// Fills the header fields of the panel's refs. The parts are placed by offsets from the header's
// centre, with the picture on the left, the texts beside it and the two action buttons in a row of
// their own.
void Header(GameObject& window, ItemInfoViewRefs& panel) {
    GameObject* header = Centered(window, "Header", {940, 330}, {0, -560});
    // The backing does not take pointer events, as it is decoration only.
    AddImage(*Centered(*header, "PictureBack", {240, 240}, {-340, -10}), "cell")->raycastTarget = false;
    panel.itemSpriteImage = Picture(*header, "Picture", {200, 200}, {-340, -10}, "");
    panel.itemNameText = Label(*header, "Name", {600, 80}, {140, -110}, 50, platform::ui::TextAnchor::MiddleLeft);
    panel.itemLevelText = Label(*header, "Level", {600, 60}, {140, -45}, 36, platform::ui::TextAnchor::MiddleLeft);
    panel.itemLevelText->color = Muted;

    GameObject* sell = Centered(*header, "Sell", {330, 110}, {10, 80});
    panel.sellObj = sell;
    Common::MyButton* sellBtn = AddButton(*sell, "button", 0);
    panel.sellBtn = sellBtn;
    Caption(*sell, "Label", {160, 60}, {-70, 0}, 36, "sell");
    Picture(*sell, "Coin", {50, 50}, {40, 0}, "coin");
    panel.sellCostText = Label(*sell, "Cost", {90, 60}, {110, 0}, 36);

    GameObject* get = Centered(*header, "Get", {300, 110}, {340, 80});
    panel.getObj = get;
    // The refs component sits on the button's own object and gathers the icons and the amount, so
    // that logic can change the price through getBtn alone.
    auto* getBtn = get->AddComponent<ConsumableBtnRefs>();
    getBtn->btn = AddButton(*get, "button_blue", 0);
    Caption(*get, "Label", {130, 60}, {-70, 0}, 36, "get");
    // The four marks share one size and one place, so they would cover each other if more than one
    // were shown at a time.
    const Vector2 icon{50, 50}, at{30, 0};
    getBtn->coinsObj = Mark(*get, "Coins", icon, at, "coin");
    getBtn->emeraldsObj = Mark(*get, "Emeralds", icon, at, "gem");
    getBtn->energyObj = Mark(*get, "Energy", icon, at, "energy");
    getBtn->expObj = Mark(*get, "Experience", icon, at, "star");
    getBtn->amountText = Label(*get, "Amount", {80, 60}, {100, 0}, 36);
    panel.getBtn = getBtn;
}

// A bar of `count` tabs across the panel; each a button with its highlight and label.
void TabBar(GameObject& window, const std::string& name, int count, ObjectRef& bar, Refs<GameObject>& highlights,
            Refs<platform::ui::Text>& texts, Refs<platform::ui::Button>& buttons) {
    GameObject* object = Centered(window, name, {940, 90}, {0, -340});
    // Each bar starts hidden, because the single, double and triple bars occupy the same place in
    // the window.
    object->SetActive(false);
    bar = object;
    // The 940 units are split evenly and 470 is half of them, which turns a left-based position
    // into an offset from the centre. With two tabs the width is 470, the buttons are 460 wide and
    // their centres lie at -235 and 235; with three the centres are about -313, 0 and 313. The
    // count must be above zero.
    const float width = 940.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        GameObject* tab = Centered(*object, "Tab" + std::to_string(i), {width - 10, 84},
                                   {(static_cast<float>(i) + 0.5f) * width - 470, 0});
        // Button, highlight and label are appended once per pass, so index i means the same tab in
        // all three lists. Skipping one of them for a tab would shift the later entries.
        buttons.emplace_back(AddButton(*tab, "panel_small", 0));
        GameObject* highlight = Stretched(*tab, "Highlight");
        // The highlight stretches over the button, so it must not catch the tap meant for it.
        AddImage(*highlight, "button")->raycastTarget = false;
        highlight->SetActive(false);
        highlights.emplace_back(highlight);
        texts.emplace_back(Label(*tab, "Label", {width - 20, 70}, {0, 0}, 34));
    }
}

// Prepares one bar for each case of one, two or three tabs. The single bar is a plain caption with
// no button, since there is nothing to switch to, and its text has the active colour from the
// start.
void Tabs(GameObject& window, ItemInfoViewRefs& panel) {
    panel.tabTextActiveColor = TabActive;
    panel.tabTextInactiveColor = TabInactive;
    GameObject* single = Centered(window, "TabsSingle", {940, 90}, {0, -340});
    single->SetActive(false);
    AddImage(*single, "button")->raycastTarget = false;
    panel.tabsSingleObj = single;
    panel.tabsSingleText = Label(*single, "Label", {900, 70}, {0, 0}, 34);
    panel.tabsSingleText->color = TabActive;
    TabBar(window, "TabsDouble", 2, panel.tabsDoubleObj, panel.tabsDoubleTabs, panel.tabsDoubleTexts,
           panel.tabsDoubleBtns);
    TabBar(window, "TabsTriple", 3, panel.tabsTripleObj, panel.tabsTripleTabs, panel.tabsTripleTexts,
           panel.tabsTripleBtns);
}

// Builds the question as a screen of its own, with its own shade and view record, so it can open
// and close apart from the item panel.
SureToSellViewRefs* BuildSureToSell(GameObject& canvas) {
    ::Views::ViewRefs* record = Screen(canvas, "SureToSell", EnumView::SureToSell, 36);
    GameObject* window = Centered(record->GetGameObject(), "Window", {820, 520});
    AddImage(*window, "panel");
    auto* sure = window->AddComponent<SureToSellViewRefs>();
    sure->view = record;
    sure->text = Label(*window, "Text", {720, 240}, {0, -80}, 40);
    sure->yesBtn = AddButton(*Centered(*window, "Yes", {300, 110}, {-180, 150}), "button", 40);
    // The caption is looked up on the finished button and may be missing, hence the check. Setting
    // a key on LocalizedText, and not a fixed string, leaves the wording to localization.
    if (platform::ui::Text* caption = ::Views::ScreenWidgets::Caption(sure->yesBtn->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "yes";
    Common::MyButton* no = AddButton(*Centered(*window, "No", {300, 110}, {180, 150}), "button_blue", 40);
    if (platform::ui::Text* caption = ::Views::ScreenWidgets::Caption(no->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "no";
    // The same button is kept in noBtn and also listed in closeBtns.
    sure->noBtn = no;
    // Declining only closes the question.
    record->closeBtns.emplace_back(no);
    return sure;
}

} // namespace

void BuildItemInfo(platform::Scene& scene) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    ::Views::ViewRefs* record = Screen(canvas, "ItemsInfo", EnumView::ItemsInfo, 34);
    // The panel covers the lower part of the screen, under the board's top rows.
    GameObject* window = Centered(record->GetGameObject(), "Window", {1000, 1500}, {0, 160});
    // The vertical offsets keep the parts apart inside the window's -750 to 750: the header spans
    // -725 to -395, the tab bars -385 to -295 and the page area -270 to 730. Changing one height
    // means checking its neighbours.
    AddImage(*window, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {440, -690}), "close"));
    auto* panel = window->AddComponent<ItemInfoViewRefs>();
    panel->view = record;
    Header(*window, *panel);
    Tabs(*window, *panel);
    GameObject* area = Centered(*window, "Pages", {940, 1000}, {0, 230});
    BuildItemInfoPages(*area, *panel);
    SureToSellViewRefs* sure = BuildSureToSell(canvas);

    // The logic lives on a root object outside the canvas. The feature gets both views right after
    // it is added and before the page logics join it on the same object.
    GameObject* root = scene.CreateRoot("ItemInfo");
    auto* feature = root->AddComponent<ItemInfoFeature>();
    feature->infoView = panel;
    feature->sureToSellView = sure;
    root->AddComponent<ItemInfoBaseLogic>();
    root->AddComponent<ItemInfoHowToUseLogic>();
    root->AddComponent<ItemInfoChainLogic>();
    root->AddComponent<ItemInfoWhereToGetLogic>();
    root->AddComponent<ItemInfoContentLogic>();
    root->AddComponent<ItemInfoChestContentLogic>();
    root->AddComponent<ItemInfoDragonRecipesLogic>();
    root->AddComponent<ItemInfoRecipesLogic>();
}

} // namespace ItemInfo
