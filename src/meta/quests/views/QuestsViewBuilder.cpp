/*
 * Builds the quests window, the board's button that opens it and the orders' reward pop-up as
 * object trees, and stores the finished references in the quests facade. Helpers make the repeated
 * parts: slots, cards, columns and scroll lists. Each list gets one template card, and the view
 * gets two factory functions from which QuestsView later fills its card pools. The facade must
 * already sit on the "Quests" root, and the components that run the window are added last, because
 * they work on the references set before them.
 */
#include "meta/quests/views/QuestsViewBuilder.h"

#include "core/localization/LocalizedText.h"
#include "meta/quests/OrdersRewardViewRefs.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/quests/QuestsViewRefs.h"
#include "meta/quests/views/CheckMarkRefs.h"
#include "meta/quests/views/OpenQuestsBtnRefs.h"
#include "meta/quests/views/QuestContainerCover.h"
#include "meta/quests/views/QuestHolderSizeControl.h"
#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "meta/quests/views/QuestsView.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace Quests::Views {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;
using platform::ui::TextAnchor;

namespace {

// The text follows the game's language by its key.
void Localized(platform::ui::Text* text, const std::string& key) {
    // Only the key is set here, not the words; a null text is skipped, so the result of Caption
    // can be passed in directly.
    if (text)
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
}

// Above the pop-ups and the tutorial's hints over them: a button a quest hint switches to its own sorting.
constexpr int RaisedButtonSortingOrder = 110;
// The window's panel: as tall as its content needs for a new player, nearly the screen's height from level 3.
constexpr int32_t FullScreenFromLevel = 3;
// Space left free above and below the panel: 110 on each side before the full-screen level, 40 on
// each side from it.
constexpr float WindowTopInset = 110.0f;
constexpr float WindowBottomInset = 110.0f;
constexpr float FullScreenInset = 40.0f;

// Only prepares the button: the order is stored, while switching the canvas to its own sorting is
// left to the hint.
platform::ui::Canvas* RaisableCanvas(GameObject& button) {
    auto* canvas = button.AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = RaisedButtonSortingOrder;
    return canvas;
}

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color Green{0.30f, 0.69f, 0.31f, 1};
constexpr platform::Color Gray{0.62f, 0.62f, 0.62f, 1};
constexpr platform::Color White{1, 1, 1, 1};
constexpr float CardWidth = 900.0f;
constexpr float CardHeight = 300.0f;
// Each card gets its slots once, when it is built; nothing in this builder adds more later.
constexpr int ItemSlots = 3;

// Returns its argument, so an object can be created, hidden and stored in a single expression.
// Parts can still be added to it while it is inactive.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// A child of that size at the parent's top left corner (layout groups place it further).
GameObject* TopLeft(GameObject& parent, const std::string& name, platform::Vector2 size) {
    GameObject* object = parent.CreateChild(name);
    platform::Transform& t = object->GetTransform();
    // Zero is the top left corner, so y grows downwards in all the offsets here: the close button
    // at -790 is near the panel's top, and the sale button at 690 is near its page's bottom.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = size;
    return object;
}

// Places the children but leaves their sizes alone, so a card keeps its 900 by 300. With a spacing
// of 12 the tops of neighbouring cards are 312 apart.
platform::ui::VerticalLayoutGroup* Column(GameObject& object, float spacing) {
    auto* layout = object.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    layout->childControlWidth = false;
    layout->childForceExpandWidth = false;
    layout->childAlignment = TextAnchor::UpperCenter;
    return layout;
}

// The green and gray holders share one place and only one is meant to show, gray at first. The
// progress text is a sibling created after both, so it lies over whichever is visible and does not
// vanish with either.
Refs::ItemAtQuestViewRefs* BuildSlot(GameObject& parent, int index) {
    GameObject* object = Centered(parent, "Item" + std::to_string(index), {120, 150});
    auto* slot = object->AddComponent<Refs::ItemAtQuestViewRefs>();
    AddImage(*Centered(*object, "Back", {120, 120}, {0, -15}), "cell");
    slot->itemImage = AddImage(*Centered(*object, "Picture", {100, 100}, {0, -15}), "white");
    slot->greenProgressHolder = Hidden(Centered(*object, "Green", {110, 40}, {0, 55}));
    AddImage(*slot->greenProgressHolder, "panel_small", Green);
    slot->grayProgressHolder = Centered(*object, "Gray", {110, 40}, {0, 55});
    AddImage(*slot->grayProgressHolder, "panel_small", Gray);
    slot->progressText = AddText(*Centered(*object, "Progress", {110, 40}, {0, 55}), 30, White);
    slot->itemInfoBtn = AddButton(*Centered(*object, "Info", {36, 36}, {44, -62}), "hint");
    return slot;
}

// The parts every card has: portrait, text, item slots, rewards, the complete buttons and the talk parts.
void BuildCardParts(GameObject& object, Refs::QuestPreviewViewRefs& card) {
    // The background goes on the object itself and the parts are its children, so they are drawn
    // over it. Several parts share a position on purpose, as alternatives to be switched: the two
    // rewards at (170, 50) and the two complete buttons at (345, 60).
    AddImage(object, "quest_card");
    card.portraitImage = AddImage(*Centered(object, "Portrait", {170, 170}, {-345, -40}), "circle");
    card.text = AddText(*Centered(object, "Text", {640, 80}, {90, -95}), 30, Ink, TextAnchor::MiddleLeft);
    card.cannotBeCompleteText = AddText(*Hidden(Centered(object, "NoItemsText", {640, 160}, {90, 0})), 32, Ink);
    card.canBeCompleteObj = Centered(object, "Decoration", {10, 10}, {-345, 90});
    card.itemsObject = Centered(object, "Items", {420, 150}, {-30, 45});
    // The row must not resize its children: three slots of 120 take 360 of its 420 width and keep
    // their own proportions.
    auto* row = card.itemsObject->AddComponent<platform::ui::HorizontalLayoutGroup>();
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleLeft;
    card.layoutGroup = row;
    for (int i = 0; i < ItemSlots; ++i)
        card.items.emplace_back(BuildSlot(*card.itemsObject, i));

    card.rewardObj = Hidden(Centered(object, "Reward", {100, 100}, {170, 50}));
    // Drawn at half opacity, while the reward to collect at the same place is fully opaque.
    card.rewardSprite = AddImage(*card.rewardObj, "white", {1, 1, 1, 0.5f});
    card.rewardToCollectObj = Hidden(Centered(object, "RewardToCollect", {100, 100}, {170, 50}));
    card.rewardToCollectSprite = AddImage(*card.rewardToCollectObj, "white");
    card.collectablesSpawnZone = Centered(object, "RewardsFrom", {100, 100}, {170, 50});

    card.grayCompleteBtn = Centered(object, "GrayComplete", {170, 90}, {345, 60});
    AddImage(*card.grayCompleteBtn, "button", Gray);
    // Grey until the quest is ready: the same word as the green button it turns into.
    Localized(AddText(*Centered(*card.grayCompleteBtn, "Label", {160, 80}), 30, White), "done");
    // Starts hidden over the gray button, which is a plain picture with a label and takes no
    // clicks of its own.
    GameObject* green = Hidden(Centered(object, "GreenComplete", {170, 90}, {345, 60}));
    card.greenCompleteBtn = AddButton(*green, "button", 30);
    card.completeBtnCanvas = RaisableCanvas(card.greenCompleteBtn->GetGameObject());
    card.completeButtonBackImage = green->GetComponent<platform::ui::Image>();
    if (platform::ui::Text* caption = Caption(*green))
        Localized(caption, "done");
    card.blueSmallButtonSprite = "button_blue";
    card.greenSmallButtonSprite = "button";
    card.questInfoBtn = AddButton(*Centered(object, "QuestInfo", {40, 40}, {-270, 115}), "hint");
    // Hidden from the start; when shown, it completes the quest through the same handler as the
    // green button.
    card.completeDebugBtn = AddButton(*Hidden(Centered(object, "DebugComplete", {60, 60}, {410, -115})), "check");
    card.talkBtn = AddButton(*Hidden(Centered(object, "Talk", {220, 90}, {320, 60})), "button_blue", 30);
    if (platform::ui::Text* caption = Caption(card.talkBtn->GetGameObject()))
        Localized(caption, "talk");
    // The talk text and the talk button overlap the areas of the quest text, items and complete
    // buttons, so they start hidden and stand in for those parts on a talk card.
    card.talkText = AddText(*Hidden(Centered(object, "TalkText", {520, 120}, {30, 0})), 36, Ink);
    card.dungeonEventObj = Hidden(Centered(object, "DungeonBadge", {50, 50}, {-420, -120}));
    card.bakeryEventObj = Hidden(Centered(object, "BakeryBadge", {50, 50}, {-420, -120}));
    AddImage(*card.bakeryEventObj, "bread");
}

// Serves both as the maker of the template and, through MakeWorldCard, of the later cards, so they
// are all built alike. The name takes the number of children before the card is added: the first
// in an empty holder is "Card0", while in the parallel list the title comes first and the template
// is "Card1".
Refs::NewQuestPreviewViewRefs* BuildWorldCard(GameObject& parent) {
    GameObject* object = TopLeft(parent, "Card" + std::to_string(parent.ChildCount()), {CardWidth, CardHeight});
    auto* card = object->AddComponent<Refs::NewQuestPreviewViewRefs>();
    // The green frame pieces sit behind the card's own panel.
    card->CompleteGreenBackIfOnlyOneQuest = Hidden(Centered(*object, "GreenOnly", {CardWidth + 16, CardHeight + 16}));
    // The pieces differ in where they stick out. This one is 308 high and shifted up by 4, so it
    // shows 8 above the card and ends flush below. The middle piece is flush at both ends, the
    // last one shows 8 below, and the piece for a single card shows 8 all round.
    card->CompleteGreenBackIfFirst = Hidden(Centered(*object, "GreenFirst", {CardWidth + 16, CardHeight + 8}, {0, -4}));
    card->CompleteGreenBackIfMiddleOneQuest = Hidden(Centered(*object, "GreenMiddle", {CardWidth + 16, CardHeight}));
    card->CompleteGreenBackIfLastQuest =
        Hidden(Centered(*object, "GreenLast", {CardWidth + 16, CardHeight + 8}, {0, 4}));
    for (auto* piece : {card->CompleteGreenBackIfOnlyOneQuest.Get(), card->CompleteGreenBackIfFirst.Get(),
                        card->CompleteGreenBackIfMiddleOneQuest.Get(), card->CompleteGreenBackIfLastQuest.Get()})
        AddImage(*piece, "quest_card", Green);
    // Added after the green pieces, so it covers them up to the rim that sticks out.
    GameObject* body = Stretched(*object, "Body");
    BuildCardParts(*body, *card);
    card->PointLineDivider = Hidden(Centered(*object, "Divider", {CardWidth - 80, 4}, {0, -CardHeight / 2}));
    AddImage(*card->PointLineDivider, "white", Gray);
    // Handed back inactive, so neither the template nor the extra cards show before they are
    // filled.
    object->SetActive(false);
    return card;
}

// An order stands alone in its list, so a single green frame with a rim of 8 all round is enough,
// with no variants by position and no divider.
Refs::QuestPreviewViewRefs* BuildOrderCard(GameObject& parent) {
    GameObject* object = TopLeft(parent, "Order" + std::to_string(parent.ChildCount()), {CardWidth, CardHeight});
    auto* card = object->AddComponent<Refs::QuestPreviewViewRefs>();
    card->GreenCompleteBack = Hidden(Centered(*object, "GreenBack", {CardWidth + 16, CardHeight + 16}));
    AddImage(*card->GreenCompleteBack, "quest_card", Green);
    GameObject* body = Stretched(*object, "Body");
    BuildCardParts(*body, *card);
    object->SetActive(false);
    return card;
}

// A vertical scroll list filling `size` at `offset`, whose content lays its children out in a column.
platform::ui::ScrollRect* BuildScroll(GameObject& parent, const std::string& name, platform::Vector2 size,
                                      platform::Vector2 offset, GameObject*& content) {
    // The content is handed back through the reference parameter because the caller still has to
    // add the column layout and the cards to it. Its height of 2400 is only a starting value,
    // while its width equals the viewport's.
    GameObject* viewport = Centered(parent, name, size, offset);
    auto* scroll = viewport->AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ui::MovementType::Clamped;
    content = TopLeft(*viewport, "Content", {size.x, 2400});
    scroll->content = content;
    return scroll;
}

void BuildOpenButton(platform::Scene& scene, QuestsFeature& quests, GameObject& fallback) {
    GameObject* board = scene.Find("Board");
    // Without a "Board" in the scene the button hangs under the quests root, so it is built in
    // either case.
    GameObject* object = Centered(board ? *board : fallback, "QuestsButton", {180, 180}, {-200, 760});
    auto* button = object->AddComponent<Refs::OpenQuestsBtnRefs>();
    button->btn = AddButton(*object, "badge", 30);
    // In the player's language: the tutorial's hint names this button by its caption.
    Localized(Caption(*object), "quests_button");
    AddButtonPicture(*object, "button_quests");
    // The green and blue marks share the upper right corner and stand for alternative states. The
    // red point sits in the lower right corner, so it can show together with either mark.
    GameObject* green = Hidden(Centered(*object, "GreenCheckMark", {56, 56}, {62, -62}));
    AddImage(*green, "check_green");
    button->greenCheckMark = green->AddComponent<Refs::CheckMarkRefs>();
    GameObject* blue = Hidden(Centered(*object, "BlueCheckMark", {56, 56}, {62, -62}));
    AddImage(*blue, "check_blue");
    button->blueCheckMark = blue->AddComponent<Refs::CheckMarkRefs>();
    button->canvas = RaisableCanvas(*object);
    button->redPointObj = Hidden(Centered(*object, "RedPoint", {40, 40}, {62, 62}));
    AddImage(*button->redPointObj, "circle", {0.9f, 0.2f, 0.2f, 1});
    // QuestsView connects the button's click when it wakes, so this reference must be set before
    // that component is added.
    quests.openQuestsBtn = button;
}

void BuildOrdersRewardPopUp(GameObject& canvas, QuestsFeature& quests) {
    GameObject* popUp = Hidden(Stretched(canvas, "OrdersRewardPopUp", false));
    auto* refs = popUp->AddComponent<Refs::OrdersRewardViewRefs>();
    refs->views.emplace_back(popUp);
    // Created before the reward, so it fills the screen behind the picture and takes the taps that
    // fall beside it.
    refs->tapCatcher = AddButton(*Stretched(*popUp, "Tap"), "shade");
    refs->rewardObj = Centered(*popUp, "Reward", {240, 240});
    refs->rewardImage = AddImage(*refs->rewardObj, "white");
    // A tap on the reward itself collects it too: the picture lets it through to the catcher behind.
    refs->rewardImage->raycastTarget = false;
    // The same object as rewardObj, so the collected reward starts from where the picture is
    // shown.
    refs->rewardSource = refs->rewardObj;
    quests.ordersRewardView = refs;
}

} // namespace

// The facade is the one hard requirement: without it an error is logged and nothing is built, not
// even the board's button. A missing root is created, but that does not supply the facade.
void BuildQuestsView(platform::Scene& scene) {
    GameObject* root = scene.Find("Quests");
    if (!root)
        root = scene.CreateRoot("Quests");
    auto* quests = root->GetComponent<QuestsFeature>();
    if (!quests) {
        platform::Log::Error("The quests window needs the quests' facade; it is not built");
        return;
    }
    BuildOpenButton(scene, *quests, *root);

    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* window = Stretched(canvas, "QuestsWindow", false);
    auto* record = window->AddComponent<::Views::ViewRefs>();
    record->type = ::Views::Data::EnumView::Quests;
    record->settings = ::Views::Data::ViewSettings{
        ::Views::Data::EnumView::Quests, 10, {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*window));
    AddImage(*Stretched(*window, "Shade"), "shade");
    // The panel spans the screen's height less its insets, which the holder's size control sets by level.
    GameObject* panel = Centered(*window, "Panel", {1000, 0});
    // With the anchors at 0 and 1 the height follows the parent's, and the 0 in the size above
    // means no difference from it. The insets set next then shorten the panel from both ends.
    panel->GetTransform().anchorMin.y = 0;
    panel->GetTransform().anchorMax.y = 1;
    // Starting values; QuestHolderSizeControl, added at the end, replaces them according to the
    // player's level.
    QuestHolderSizeControl::SetVerticalInsets(*panel, FullScreenInset, FullScreenInset);
    AddImage(*panel, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*panel, "Close", {96, 96}, {440, -790}), "close"));
    auto* view = window->AddComponent<Refs::QuestsViewRefs>();
    view->view = record;
    // Takes the close button added last, so this must run before another one joins the list.
    view->closeBtnCanvas = RaisableCanvas(record->closeBtns.back()->GetGameObject());

    // The two tabs.
    GameObject* tasksTab = Centered(*panel, "TasksTab", {380, 100}, {-200, -722});
    view->openQuestsBtn = AddButton(*tasksTab, "button", 40);
    view->questsImage = tasksTab->GetComponent<platform::ui::Image>();
    view->questsText = Caption(*tasksTab);
    view->questsText->text = "Quests";
    GameObject* ordersTab = Centered(*panel, "OrdersTab", {380, 100}, {200, -722});
    view->openOrdersBtn = AddButton(*ordersTab, "button_blue", 40);
    view->ordersImage = ordersTab->GetComponent<platform::ui::Image>();
    view->ordersText = Caption(*ordersTab);
    view->ordersText->text = "Orders";

    // The tasks page: the main-world list, the parallel-world list and the "to be continued" marker.
    GameObject* tasksPage = Centered(*panel, "TasksPage", {960, 1500}, {0, 90});
    // Objects in enableWithQuests belong to the tasks page and those in enableWithOrders to the
    // orders page. The tasks page starts visible and the orders page hidden.
    view->enableWithQuests.emplace_back(tasksPage);
    GameObject* tasksContent = nullptr;
    // The list is 1360 high and centred at -70, so it runs from -750 to 610 in a page that ends at
    // 750. The remaining 140 hold the sale separator at 625 and the sale button from 640 to 740.
    view->tasksScroll = BuildScroll(*tasksPage, "Scroll", {960, 1360}, {0, -70}, tasksContent);
    view->tasksScrollContentRect = tasksContent;
    Column(*tasksContent, 20)->padding.top = 20;
    // The running game events come first in the list; the game events put their previews there.
    GameObject* mainHolder = TopLeft(*tasksContent, "MainWorldQuests", {960, 1600});
    view->MainWorldQuestsHolder = mainHolder;
    view->MainWorldQuestHolderVirticalLayoutGroup = Column(*mainHolder, 12);
    // QuestsView takes the template's parent as the place for further cards, so the template has
    // to sit directly in the holder whose column should arrange them.
    view->MainWorldQuestPreviewViewTemplate = BuildWorldCard(*mainHolder);
    // Hidden together with its title, so an empty parallel list takes no room in the tasks column.
    GameObject* parallelHolder = Hidden(TopLeft(*tasksContent, "ParallelWorldQuests", {960, 1000}));
    view->ParallelWorldQuestsHolder = parallelHolder;
    Column(*parallelHolder, 12);
    // The list's title: the world's picture and name.
    GameObject* title = TopLeft(*parallelHolder, "Cover", {940, 110});
    AddImage(*title, "panel");
    auto* worldCover = title->AddComponent<QuestContainerCover>();
    worldCover->_cover = AddImage(*Centered(*title, "Picture", {90, 90}, {-400, 0}), "white");
    worldCover->_name = AddText(*Centered(*title, "Name", {700, 80}, {40, 0}), 44, Ink);
    view->questContainerCover = worldCover;
    view->ParallelWorldQuestPreviewViewTemplate = BuildWorldCard(*parallelHolder);
    // Lets QuestsView make cards without knowing this builder. The lambda captures nothing, so it
    // stays valid after this function has returned.
    view->MakeWorldCard = [](GameObject& parent) { return BuildWorldCard(parent); };
    GameObject* toBeContinued = Hidden(TopLeft(*tasksContent, "ToBeContinued", {900, 120}));
    view->toBeContinuedObj = toBeContinued;
    AddText(*toBeContinued, 44, Ink)->text = "To be continued...";
    // Under the tasks list, once the shop is open: a way to the day's sale.
    GameObject* separator = Hidden(Centered(*tasksPage, "SaleSeparator", {900, 6}, {0, 625}));
    AddImage(*separator, "white", {0.6f, 0.5f, 0.4f, 1});
    view->checkInSaleSeparator = separator;
    GameObject* sale = Hidden(Centered(*tasksPage, "CheckInSale", {600, 100}, {0, 690}));
    view->checkInSaleButton = AddButton(*sale, "button_blue", 40);
    if (platform::ui::Text* caption = Caption(*sale))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "quests_check_in_sale";

    // The orders page: the countdown, the orders list, the refresh button and the cover before any order.
    GameObject* ordersPage = Hidden(Centered(*panel, "OrdersPage", {960, 1500}, {0, 90}));
    view->enableWithOrders.emplace_back(ordersPage);
    view->refreshTimeLeft = AddText(*Centered(*ordersPage, "TimeLeft", {600, 60}, {0, -700}), 36, Ink);
    GameObject* ordersContent = nullptr;
    // Runs from -610 to 490, between the countdown, which ends at -670, and the refresh button,
    // which starts at 540.
    view->ordersScroll = BuildScroll(*ordersPage, "Scroll", {960, 1100}, {0, -60}, ordersContent);
    view->ordersScrollViewRect = &view->ordersScroll->GetGameObject();
    // Must agree with the height given to BuildScroll above. The second value lets the list grow
    // by 200 into the room of a hidden refresh button.
    view->ordersScrollViewHeightWithRefreshBtn = 1100;
    view->ordersScrollViewHeightWithoutRefreshBtn = 1300;
    view->ordersScrollContentRect = ordersContent;
    Column(*ordersContent, 20)->padding.top = 20;
    view->orderPreviewViewTemplate = BuildOrderCard(*ordersContent);
    view->MakeOrderCard = [](GameObject& parent) { return BuildOrderCard(parent); };
    GameObject* refresh = Hidden(Centered(*ordersPage, "Refresh", {420, 120}, {0, 600}));
    view->refreshBtn = AddButton(*refresh, "button_blue", 36);
    if (platform::ui::Text* caption = Caption(*refresh)) {
        caption->text = "New orders";
        // Shifted left of the centre to make room for the gem at 120 and the price at 175.
        caption->GetTransform().localPosition = {-60, 0};
    }
    AddImage(*Centered(*refresh, "Gem", {60, 60}, {120, 0}), "gem");
    view->refreshCostText = AddText(*Centered(*refresh, "Cost", {80, 60}, {175, 0}), 36, White);
    // Created last and as large as the page, so while it shows it covers the countdown, the list
    // and the refresh button.
    GameObject* cover = Centered(*ordersPage, "Cover", {960, 1500});
    view->ordersCoverObj = cover;
    AddImage(*cover, "panel");
    AddText(*Centered(*cover, "Text", {800, 200}), 40, Ink)->text = "Orders come once the chimney wakes up";

    // Must be set before QuestsView is added: when that component finds no view on waking, it
    // connects none of the window's buttons and its Init returns with the card pools unfilled.
    quests->questsView = view;
    GameObject* skip = Hidden(Centered(*panel, "SkipQuest", {80, 80}, {-440, -790}));
    quests->skipQuestBtn = AddButton(*skip, "check");
    BuildOrdersRewardPopUp(canvas, *quests);

    root->AddComponent<QuestsView>();
    // A new player's window leaves the top bar and the board's buttons in sight.
    auto* size = root->AddComponent<QuestHolderSizeControl>();
    // With a parent 1920 high, the insets of 110 leave a panel of 1700 at levels 1 and 2, and the
    // insets of 40 leave 1840 from level 3.
    size->_holder = panel;
    size->_minPlayerLevelForFullscreen = FullScreenFromLevel;
    size->_topPaddingFullScreen = size->_bottomPaddingFullScreen = FullScreenInset;
    size->_topPaddingWindow = WindowTopInset;
    size->_bottomPaddingWindow = WindowBottomInset;
}

} // namespace Quests::Views
