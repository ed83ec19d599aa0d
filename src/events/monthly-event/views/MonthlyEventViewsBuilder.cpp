/*
 * Builds the monthly event's widgets in code and wires their taps to the view logic. Shared
 * helpers make labels, pictures, buttons and screen shells; one function per screen or panel uses
 * them and stores in the refs what is drawn later. Pieces that hang on existing scene objects (the
 * board, the quests and inventory windows) are skipped when those objects are not found, leaving
 * their refs null. The entry point at the end runs the builders in turn and then hands the filled
 * refs to the logic. Positions are offsets from the parent's centre, with negative y towards the
 * top.
 */
#include "events/monthly-event/views/MonthlyEventViewsBuilder.h"

#include "events/monthly-event/MonthlyEventFeature.h"
#include "events/monthly-event/views/MonthlyEventProgressBar.h"
#include "events/monthly-event/views/MonthlyEventProgressView.h"
#include "events/monthly-event/views/MonthlyEventViewLogic.h"
#include "events/monthly-event/views/MonthlyEventViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "resources/collectables/CollectableRefs.h"
#include "resources/collectables/CollectablesFeature.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsFeature.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>

namespace MonthlyEvent::Views {

namespace {

using platform::GameObject;
using namespace ::Views::ScreenWidgets;
using ViewId = ::Views::Data::EnumView;
using ::Views::Data::EnumViewProperty;

// The default colour of a Label.
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
// Used for texts about the season pass and for the introduction's subtitle.
constexpr platform::Color Gold{0.72f, 0.52f, 0.08f, 1};
// The screens' reference height (the canvases scale 1080 x 1920).
constexpr float ScreenHeight = 1920;

// Returns the object it was given, so a creation call can be wrapped and its result stored in one
// expression.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// Makes a centred text in one of two kinds. With a key it carries a LocalizedText, which looks
// after its wording; without one it is left blank for code that fills it through the refs. Giving
// a key to a text that the logic also writes would leave two writers on it.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at,
                          float fontSize, const std::string& key = {}, platform::Color color = Ink) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, at), fontSize, color);
    // Labels often lie on top of buttons; a text that took touches would keep them from the button
    // beneath.
    text->raycastTarget = false;
    if (!key.empty())
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

// A picture that never takes touches, so it can decorate a button or lie over the board without
// blocking it.
platform::ui::Image* Picture(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at,
                             const std::string& sprite) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, at), sprite);
    image->raycastTarget = false;
    return image;
}

Common::MyButton* Button(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at,
                         const std::string& sprite, const std::string& key, float captionSize = 36) {
    Common::MyButton* button = AddButton(*Centered(parent, name, size, at), sprite, captionSize);
    // The key goes on the caption, a separate text found under the button. A button built with an
    // empty key gets no LocalizedText, and its caption is written through the refs, as the buy
    // buttons and the card's Play button do.
    if (platform::ui::Text* caption = Caption(button->GetGameObject()); caption && !key.empty())
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return button;
}

::Views::ViewRefs* Screen(platform::Scene& scene, const std::string& name, ViewId type, float priority,
                          std::vector<EnumViewProperty> properties) {
    // The common shell of a screen: a stretched object on the pop-ups canvas with its ViewRefs
    // record, a fading panel and a shade. The caller adds the window afterwards, so the window is
    // drawn over the shade.
    GameObject* screen = Stretched(::Views::PopupsCanvas(scene), name, false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = type;
    // The priorities passed in are 5 for the points pop-up, 10 for the track, 15 for the daily
    // gifts, 20 for the pass offer, 25 for the introduction and 30 for the last chance. A new
    // screen needs a value that fits this order.
    record->settings = ::Views::Data::ViewSettings{type, priority, std::move(properties)};
    record->views.emplace_back(AddFadingPanel(*screen));
    // The name matters: BuildProgress finds this child by "Shade" to switch it off.
    AddImage(*Stretched(*screen, "Shade"), "shade");
    return record;
}

// Adds the centred panel that holds a screen's content. The panel's Image sits on the returned
// object itself, which is how BuildRewardTrack gets its background for the skin.
GameObject& Window(::Views::ViewRefs& record, platform::Vector2 size, bool closable) {
    GameObject* window = Centered(record.GetGameObject(), "Window", size);
    AddImage(*window, "panel");
    // The close button sits 60 units in from the top right corner: in a 1000 x 1560 window its
    // centre is {440, -720}. It gets no listener here; being listed in closeBtns is what ties it
    // to the screen.
    if (closable)
        record.closeBtns.emplace_back(
            AddButton(*Centered(*window, "Close", {96, 96}, {size.x / 2 - 60, -size.y / 2 + 60}), "close"));
    return *window;
}

// Builds one 300 x 180 reward cell. Without withButton the getButton ref stays null, as in the
// daily and last chance slots, so drawing code must test it before use.
RewardWidgetRefs RewardWidget(GameObject& parent, const std::string& name, platform::Vector2 at, bool withButton) {
    RewardWidgetRefs refs;
    refs.root = Centered(parent, name, {300, 180}, at);
    refs.field = AddImage(*refs.root, "panel_small");
    refs.picture = Picture(*refs.root, "Picture", {100, 100}, {-70, -20}, "");
    refs.count = Label(*refs.root, "Count", {140, 60}, {60, -20}, 38);
    if (withButton)
        refs.getButton = Button(*refs.root, "Get", {200, 64}, {0, 55}, "button", "monthly_claim", 30);
    // The check and the lock share one place in the corner and both start hidden; showing both at
    // once would draw the lock over the check.
    refs.check = Hidden(Centered(*refs.root, "Check", {56, 56}, {110, -60}));
    AddImage(*refs.check, "check_green")->raycastTarget = false;
    refs.lock = Hidden(Centered(*refs.root, "Lock", {56, 56}, {110, -60}));
    AddImage(*refs.lock, "lock")->raycastTarget = false;
    return refs;
}

void BuildRewardTrack(platform::Scene& scene, MonthlyEventViewRefs& refs, MonthlyEventViewLogic& logic) {
    // The event's windows hide the board: each one opened from another comes in front of it.
    ::Views::ViewRefs* record = Screen(scene, "MonthlyEventReward", ViewId::MonthlyEventReward, 10,
                                       {EnumViewProperty::BackBtnEnabled, EnumViewProperty::HidesField});
    refs.rewardView = record;
    GameObject& window = Window(*record, {1000, 1560}, true);
    // This is the panel image that Window put on the same object.
    refs.rewardBackground = window.GetComponent<platform::ui::Image>();
    refs.rewardTopPart = Picture(window, "TopPart", {960, 230}, {0, -650}, "panel_small");
    // The close button was made first; the top part goes behind it.
    refs.rewardTopPart->GetGameObject().SetAsFirstSibling();
    if (!record->closeBtns.empty() && record->closeBtns.front())
        refs.rewardClose = record->closeBtns.front()->GetGameObject().GetComponent<platform::ui::Image>();
    refs.rewardCover = Picture(window, "Cover", {150, 150}, {-390, -680}, "item_clover_3");
    refs.rewardTitle = Label(window, "Title", {600, 80}, {20, -700}, 54);
    refs.rewardClock = Picture(window, "Clock", {48, 48}, {40, -620}, "clock");
    refs.rewardPoints = Label(window, "Points", {440, 60}, {-200, -620}, 40);
    refs.rewardTimeLeft = Label(window, "TimeLeft", {360, 60}, {250, -620}, 36);
    // The two column headings stand above the list at x -110 and 250; the step rows' free and pass
    // rewards have to line up with them.
    Label(window, "FreeRow", {300, 50}, {-110, -560}, 34, "monthly_free_row");
    Label(window, "PassRow", {300, 50}, {250, -560}, 34, "monthly_pass_row", Gold);

    // The list spans y -530 to 510 (1040 high, centred at -10). That fits between the column
    // headings, which end at -535, and the pass state line, which starts at 535.
    GameObject* viewport = Centered(window, "Scroll", {940, 1040}, {0, -10});
    // An invisible picture takes the drags that scroll the list.
    AddImage(*viewport, "white")->color = platform::Color::Clear();
    auto* scroll = viewport->AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ui::MovementType::Clamped;
    GameObject* content = viewport->CreateChild("Content");
    platform::Transform& t = content->GetTransform();
    // With both anchors and the pivot on one corner, size is an absolute measure and the content
    // grows away from that corner. The starting size equals the viewport's, so there is nothing to
    // scroll until it is enlarged. No step rows are made here and refs.steps stays empty.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = {940, 1040};
    scroll->content = content;
    refs.scroll = scroll;
    refs.content = content;

    refs.passState = Label(window, "PassState", {600, 50}, {0, 560}, 36, {}, Gold);
    refs.openPassButton = Button(window, "BuyPass", {560, 100}, {-130, 650}, "button", "monthly_buy_pass", 36);
    // The listeners here and below hold the logic by reference, so it must live at least as long
    // as the buttons.
    refs.openPassButton->onClick.AddListener([&logic] { logic.OpenPurchase(); });
    Common::MyButton* daily = Button(window, "Daily", {260, 100}, {300, 650}, "button_blue", "monthly_daily_title", 30);
    daily->onClick.AddListener([&logic] { logic.OpenDaily(); });
    refs.dailyButton = &daily->GetGameObject();
}

void BuildPurchase(platform::Scene& scene, MonthlyEventViewRefs& refs, MonthlyEventViewLogic& logic) {
    ::Views::ViewRefs* record = Screen(scene, "MonthlyEventPurchaseSeasonPass", ViewId::MonthlyEventPurchaseSeasonPass,
                                       20, {EnumViewProperty::BackBtnEnabled, EnumViewProperty::HidesField});
    refs.purchaseView = record;
    GameObject& window = Window(*record, {900, 900}, true);
    Label(window, "Title", {760, 80}, {0, -360}, 52, "monthly_pass_row", Gold);
    Picture(window, "Picture", {200, 200}, {0, -190}, "item_clover_5");
    refs.purchaseText = Label(window, "Text", {780, 300}, {0, 60}, 38);
    // No key is given: the caption is kept in the refs and written by the logic.
    refs.buyButton = Button(window, "Buy", {460, 110}, {0, 330}, "button", {}, 40);
    refs.buyCaption = Caption(refs.buyButton->GetGameObject());
    refs.buyButton->onClick.AddListener([&logic] { logic.BuyPass(); });
}

void BuildDaily(platform::Scene& scene, MonthlyEventViewRefs& refs, MonthlyEventViewLogic& logic) {
    ::Views::ViewRefs* record = Screen(scene, "MonthlyEventDailyReward", ViewId::MonthlyEventDailyReward, 15,
                                       {EnumViewProperty::BackBtnEnabled, EnumViewProperty::HidesField});
    refs.dailyView = record;
    GameObject& window = Window(*record, {1000, 1100}, true);
    Label(window, "Title", {760, 80}, {0, -470}, 52, "monthly_daily_title");
    for (int i = 0; i < MonthlyEventViewRefs::DailySlots; ++i) {
        // Slots run left to right in rows of two: i % 2 gives x -230 or 230 and i / 2 gives the
        // row. Slot 3, for example, lands at {230, -140}.
        const float x = static_cast<float>((i % 2) * 2 - 1) * 230.0f;
        const float y = -330.0f + static_cast<float>(i / 2) * 190.0f;
        // The seventh slot is alone in its row, so it is centred: i = 6 gives {0, 240}. This
        // relies on DailySlots being odd; with an even count the last slot would move over the
        // middle of a full row.
        const platform::Vector2 at =
            i == MonthlyEventViewRefs::DailySlots - 1 ? platform::Vector2{0, y} : platform::Vector2{x, y};
        refs.dailySlots.push_back(RewardWidget(window, "Day" + std::to_string(i), at, false));
        // Each day label is a child of the slot just added, so dailyDays and dailySlots share
        // their indexes. It takes the place of the claim button, which these slots do not have.
        refs.dailyDays.push_back(Label(*refs.dailySlots.back().root, "Day", {200, 40}, {0, 60}, 30));
    }
    refs.dailyNote = Label(window, "Note", {860, 60}, {0, 380}, 34);
    refs.collectButton = Button(window, "Collect", {400, 100}, {0, 470}, "button", "monthly_daily_claim", 38);
    refs.collectButton->onClick.AddListener([&logic] { logic.CollectDaily(); });
}

void BuildInfo(platform::Scene& scene, MonthlyEventViewRefs& refs, MonthlyEventViewLogic& logic) {
    ::Views::ViewRefs* record = Screen(scene, "MonthlyEventInfo", ViewId::MonthlyEventInfo, 25,
                                       {EnumViewProperty::BackBtnEnabled, EnumViewProperty::HidesField});
    refs.infoView = record;
    GameObject& window = Window(*record, {900, 1000}, true);
    refs.infoTitle = Label(window, "Title", {760, 80}, {0, -400}, 52);
    Label(window, "Subtitle", {760, 60}, {0, -320}, 40, "monthly_info_title", Gold);
    refs.infoPicture = Picture(window, "Picture", {220, 220}, {0, -160}, "item_clover_4");
    Label(window, "Text", {780, 320}, {0, 120}, 36, "monthly_info_text");
    Common::MyButton* ok = Button(window, "Ok", {400, 100}, {0, 390}, "button", "monthly_info_ok", 38);
    ok->onClick.AddListener([&logic] { logic.CloseInfo(); });
}

void BuildLastChance(platform::Scene& scene, MonthlyEventViewRefs& refs, MonthlyEventViewLogic& logic) {
    // No back button: the player chooses between the pass and leaving, which ends the event.
    ::Views::ViewRefs* record =
        Screen(scene, "MonthlyEventLastChance", ViewId::MonthlyEventLastChance, 30, {EnumViewProperty::HidesField});
    refs.lastChanceView = record;
    GameObject& window = Window(*record, {1000, 1200}, false);
    Label(window, "Title", {800, 80}, {0, -520}, 56, "monthly_last_chance_title");
    Label(window, "Text", {880, 140}, {0, -410}, 36, "monthly_last_chance_text");
    for (int i = 0; i < MonthlyEventViewRefs::LastChanceSlots; ++i) {
        // The same two-column grid as the daily gifts, but with an even count no slot needs
        // centring: slot 7 lands at {230, 320}.
        const float x = static_cast<float>((i % 2) * 2 - 1) * 230.0f;
        const float y = -250.0f + static_cast<float>(i / 2) * 190.0f;
        refs.lastChanceSlots.push_back(RewardWidget(window, "Reward" + std::to_string(i), {x, y}, false));
    }
    refs.lastChanceBuy = Button(window, "Buy", {520, 110}, {0, 440}, "button", {}, 40);
    refs.lastChanceBuyCaption = Caption(refs.lastChanceBuy->GetGameObject());
    // Runs the same purchase as the pass offer's button.
    refs.lastChanceBuy->onClick.AddListener([&logic] { logic.BuyPass(); });
    Common::MyButton* leave =
        Button(window, "Leave", {360, 90}, {0, 545}, "button_blue", "monthly_last_chance_leave", 34);
    leave->onClick.AddListener([&logic] { logic.LeaveLastChance(); });
}

void BuildProgress(platform::Scene& scene, MonthlyEventFeature& feature, MonthlyEventViewRefs& refs) {
    // A pop-up over the board that takes no taps and closes by itself once its bar has played.
    ::Views::ViewRefs* record =
        Screen(scene, "MonthlyEventProgress", ViewId::MonthlyEventProgress, 5, {EnumViewProperty::NeedFieldVisible});
    refs.progressView = record;
    // Without the shade the board stays bright behind the pop-up and no full-screen picture takes
    // its touches.
    if (GameObject* shade = record->GetGameObject().Find("Shade"))
        shade->SetActive(false);
    constexpr float RestingY = -560, Height = 200;
    GameObject* window = Centered(record->GetGameObject(), "Window", {760, Height}, {0, RestingY});
    AddImage(*window, "panel")->raycastTarget = false;
    platform::ui::Image* target = Picture(*window, "Icon", {120, 120}, {-290, 0}, "item_clover_1");
    refs.progressText = Label(*window, "Points", {400, 60}, {-10, -45}, 40);
    refs.progressBarBack = Picture(*window, "Bar", {400, 36}, {-10, 30}, "bar");
    refs.progressFill = Picture(*window, "Fill", {400, 36}, {-10, 30}, "bar_fill");
    // The Filled type makes fillAmount cut the picture, so the bar can grow without being resized.
    // It starts at 0, an empty bar.
    refs.progressFill->type = platform::ui::ImageType::Filled;
    refs.progressFill->fillAmount = 0;
    GameObject* reward = Centered(*window, "Reward", {120, 120}, {280, 0});
    // Hidden until the bar shows a step's reward.
    platform::ui::Image* rewardItem = Picture(*reward, "Item", {110, 110}, {0, 0}, "");
    platform::ui::Image* rewardCurrency = Picture(*reward, "Currency", {110, 110}, {0, 0}, "");
    rewardItem->GetGameObject().SetActive(false);
    rewardCurrency->GetGameObject().SetActive(false);

    // The components live on the event's object, which is always active; the pop-up's widgets come and go.
    GameObject& root = feature.GetGameObject();
    // Found again through refs.progressBar, not by type: BuildQuestsCard adds a second bar
    // component to the same object.
    auto* bar = root.AddComponent<MonthlyEventProgressBar>();
    bar->fill = refs.progressFill;
    bar->label = refs.progressText;
    bar->iconRewardItem = rewardItem;
    bar->iconRewardCurrency = rewardCurrency;
    bar->spawnReward = reward;
    // The bar gets the whole window as its shown object, not just the bar's picture.
    bar->shownObject = window;
    auto* view = root.AddComponent<MonthlyEventProgressView>();
    view->progressBar = bar;
    view->progressBarRect = window;
    // The pop-up rests at y -560 and starts at -960 - 100 - 40 = -1100. There its lower edge is at
    // -1000, 40 units beyond the screen's top edge at -960.
    view->endPosition = RestingY;
    // Wholly above the screen's top edge.
    view->startPosition = -ScreenHeight / 2 - Height / 2 - 40;
    view->targetItemImage = target;
    refs.progressBar = bar;
    refs.progressPopUp = view;

    // The step's reward flies from the pop-up into the main board's chest.
    GameObject* chest = scene.Find("Board/ChestButton");
    // Falls back to the level icon in the top bar, so the reward still has somewhere to fly.
    if (!chest)
        chest = scene.Find("Board/TopBar/Level/Icon");
    GameObject* resources = scene.Find("Resources");
    auto* collectables = resources ? resources->GetComponent<Collectables::CollectablesFeature>() : nullptr;
    GameObject* pieces = scene.Find("Board/CollectPieces");
    // All three are needed for a flight. If one is missing, no destination is registered for this
    // reward, while the pop-up itself is already complete.
    if (collectables && chest && pieces) {
        auto* destination = root.AddComponent<Collectables::CollectableRefs>();
        destination->type = Collectables::EnumCollectable::MonthlyEventReward;
        destination->destination = chest;
        destination->parent = pieces;
        // The function builds the look of one flying piece: a 110 x 110 object with an image child
        // whose anchors stretch it over the whole piece. The image takes no touches, so pieces in
        // flight do not block the board.
        destination->piece = {"MonthlyEventRewardPiece", false, [](GameObject& piece) {
                                  piece.GetTransform().size = {110, 110};
                                  GameObject* picture = piece.CreateChild("Image");
                                  picture->GetTransform().anchorMin = {0, 0};
                                  picture->GetTransform().anchorMax = {1, 1};
                                  AddImage(*picture, "")->raycastTarget = false;
                              }};
        // Registers the destination with the collectables feature under the MonthlyEventReward
        // type set above.
        collectables->items.emplace_back(destination);
    }
}

void BuildTopPanel(platform::Scene& scene, MonthlyEventViewRefs& refs, MonthlyEventViewLogic& logic) {
    GameObject* board = scene.Find("Board");
    // Without a board topPanel and the other top refs stay null.
    if (!board)
        return;
    GameObject* panel = Hidden(Centered(*board, "MonthlyEventPanel", {760, 100}, {-120, -715}));
    // The panel itself is the button. Its labels and pictures take no touches, so a tap anywhere
    // on it opens the track.
    Common::MyButton* open = AddButton(*panel, "panel_small");
    open->onClick.AddListener([&logic] { logic.OpenTrack(); });
    refs.topIcon = Picture(*panel, "Icon", {84, 84}, {-320, 0}, "item_clover_1");
    refs.topBarBack = Picture(*panel, "Bar", {280, 30}, {-120, 20}, "bar");
    refs.topFill = Picture(*panel, "Fill", {280, 30}, {-120, 20}, "bar_fill");
    refs.topFill->type = platform::ui::ImageType::Filled;
    refs.topPoints = Label(*panel, "Points", {280, 40}, {-120, -22}, 28);
    refs.topTimeLeft = Label(*panel, "TimeLeft", {320, 60}, {200, 0}, 28);
    // The badge overhangs the panel's top right corner by 10 units: its right edge is at 370 + 20
    // = 390, the panel's at 380.
    refs.topBadge = Hidden(Centered(*panel, "Badge", {40, 40}, {370, -40}));
    AddImage(*refs.topBadge, "badge")->raycastTarget = false;
    refs.topPanel = panel;
}

void BuildQuestsCard(platform::Scene& scene, MonthlyEventFeature& feature, MonthlyEventViewRefs& refs,
                     MonthlyEventViewLogic& logic) {
    GameObject* scrollObject = scene.Find("Popups/QuestsWindow/Panel/TasksPage/Scroll");
    auto* scroll = scrollObject ? scrollObject->GetComponent<platform::ui::ScrollRect>() : nullptr;
    GameObject* content = scroll ? scroll->content.Get() : nullptr;
    // Leaves the card's refs null, questsCardBar included, when the quests window has no such
    // list.
    if (!content)
        return;
    constexpr float Width = 940, Height = 200;
    GameObject* card = content->CreateChild("MonthlyEventCard", false);
    // First in the list, above the game events' cards.
    card->SetAsFirstSibling();
    platform::Transform& t = card->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = {Width, Height};
    AddImage(*card, "panel_small", {0.86f, 0.96f, 0.8f, 1});
    // Positions are worked out from Width, so the ends follow it: the cover's centre is at -380
    // and the Play button's at 330, which leaves 30 units to the card's right edge.
    refs.questsCardCover = Picture(*card, "Cover", {130, 130}, {-Width / 2 + 90, 0}, "item_clover_3");
    refs.questsCardTitle = Label(*card, "Title", {380, 56}, {-110, -60}, 40);
    refs.questsCardTimeLeft = Label(*card, "TimeLeft", {380, 44}, {-110, 64}, 30);
    refs.questsCardBarBack = Picture(*card, "Bar", {340, 36}, {-110, 10}, "bar");
    refs.questsCardFill = Picture(*card, "Fill", {340, 36}, {-110, 10}, "bar_fill");
    refs.questsCardFill->type = platform::ui::ImageType::Filled;
    // Made after the bar and the fill at the same place, so that the count is drawn on top of
    // them; white keeps it readable there.
    refs.questsCardPoints = Label(*card, "Points", {340, 36}, {-110, 10}, 28, {}, platform::Color::White());
    Common::MyButton* play = Button(*card, "Play", {220, 90}, {Width / 2 - 140, 0}, "button", {}, 34);
    play->onClick.AddListener([&logic] { logic.OpenTrack(); });
    refs.questsCardPlay = Caption(play->GetGameObject());
    refs.questsCardPlayButton = play;
    refs.questsCard = card;
    // On the event's object, which is always active, like the pop-up's bar; the card comes and goes.
    auto* bar = feature.GetGameObject().AddComponent<MonthlyEventProgressBar>();
    // The reward icons and the spawn point that the pop-up's bar has are left unset here.
    bar->fill = refs.questsCardFill;
    bar->label = refs.questsCardPoints;
    bar->shownObject = card;
    refs.questsCardBar = bar;
}

void BuildStorageOffer(platform::Scene& scene, MonthlyEventViewRefs& refs, MonthlyEventViewLogic& logic) {
    GameObject* panel = scene.Find("Popups/StorageWindow/Panel");
    if (!panel)
        return;
    GameObject* offer = Hidden(Centered(*panel, "MonthlyEventOffer", {820, 240}, {0, -380}));
    AddImage(*offer, "panel_small", {1.0f, 0.95f, 0.75f, 1})->raycastTarget = false;
    refs.storageOfferText = Label(*offer, "Text", {500, 60}, {-140, -70}, 36, {}, Gold);
    for (int i = 0; i < 6; ++i) {
        // Six cells in a row, 100 units apart, with centres from x -340 to 160. They start hidden
        // one by one, so the logic can show as many as it needs.
        GameObject* lock = Hidden(
            Centered(*offer, "Lock" + std::to_string(i), {90, 90}, {-340.0f + static_cast<float>(i) * 100.0f, 35}));
        AddImage(*lock, "cell")->raycastTarget = false;
        Picture(*lock, "Lock", {56, 56}, {0, 0}, "lock");
        refs.storageOfferLocks.push_back(lock);
    }
    Common::MyButton* buy = Button(*offer, "Buy", {200, 90}, {300, 20}, "button", "monthly_pass_row", 26);
    buy->onClick.AddListener([&logic] { logic.OpenPurchase(); });
    // May be null when the panel has no such child; the offer is still built.
    refs.storageEventCells = panel->Find("EventCells");
    refs.storageOffer = offer;
}

void BuildCollectHint(platform::Scene& scene, MonthlyEventFeature& feature, MonthlyEventViewRefs& refs) {
    GameObject* board = scene.Find("Board");
    if (!board)
        return;
    GameObject* hint = Hidden(Stretched(*board, "MonthlyEventCollectHint"));
    GameObject* bubble = Centered(*hint, "Bubble", {760, 130}, {0, -560});
    // Neither the bubble, its text nor the finger takes touches, so the hint can cover the board
    // while the player taps the item under it.
    AddImage(*bubble, "panel")->raycastTarget = false;
    Label(*bubble, "Text", {720, 110}, {0, 0}, 34, "monthly_collect_hint");
    // The hand points at the lifted item from below its right corner, so the item stays in sight.
    GameObject* hand = Centered(*hint, "Hand", {0, 0});
    // The hand has no size and serves as a point: placing it on an item moves the finger along at
    // its fixed offset of {50, 85}.
    AddImage(*Centered(*hand, "Finger", {120, 120}, {50, 85}), "hand_up")->raycastTarget = false;
    // The feature gets the hint and its hand directly, since it is not part of the view logic's
    // own screens.
    feature.tutorialCollectItemView = hint;
    feature.tutorialCollectItemHand = hand;
    refs.hintView = hint;
}

} // namespace

// Meant to run once, after the scene's board, pop-up windows and Resources object exist. Objects
// are looked up by path at this moment and not again, and a second call would add a second set of
// screens and components.
void BuildMonthlyEventViews(platform::Scene& scene, MonthlyEventFeature& feature, MonthlyEventViewLogic& logic) {
    auto* refs = feature.GetGameObject().AddComponent<MonthlyEventViewRefs>();
    BuildRewardTrack(scene, *refs, logic);
    BuildPurchase(scene, *refs, logic);
    BuildDaily(scene, *refs, logic);
    BuildInfo(scene, *refs, logic);
    BuildLastChance(scene, *refs, logic);
    BuildProgress(scene, feature, *refs);
    BuildTopPanel(scene, *refs, logic);
    BuildQuestsCard(scene, feature, *refs, logic);
    BuildStorageOffer(scene, *refs, logic);
    BuildCollectHint(scene, feature, *refs);
    // Set last, so the logic does not see half-filled refs. Until then its refs pointer is null.
    logic.refs = refs;
    // The reward track and the pass offer cover the board's top bar, which the event hides meanwhile.
    GameObject* views = scene.Find("Views");
    auto* screens = views ? views->GetComponent<::Views::ViewsFeature>() : nullptr;
    // Both the views feature and the top bar must be found; otherwise the bar is not added to the
    // list and stays as it is.
    if (GameObject* topBar = scene.Find("Board/TopBar"); screens && topBar)
        screens->TopHud.emplace_back(topBar);
}

} // namespace MonthlyEvent::Views
