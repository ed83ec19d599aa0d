/*
 * Builds the object trees of three pop-up screens and hands each one to the AstronomyFeature as a
 * refs component, through which other code reaches the buttons, labels and pictures. Small helpers
 * add text, images and captioned buttons, and Window makes the common screen frame that each Build
 * function then fills. No tap handlers are attached here, and parts that depend on the event's
 * state are created empty or hidden. Offsets run from the parent's centre with y growing
 * downwards, so titles have a negative y. Each Build function sets its pointer on the feature
 * last, when the refs are complete.
 */
#include "events/astronomy/views/AstronomyWindowsBuilder.h"

#include "events/astronomy/AstronomyFeature.h"
#include "events/game-events/views/EventRewardsBarBuilder.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Astronomy::Views {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;
using ::Views::Data::EnumView;

constexpr platform::Color Ink{0.16f, 0.17f, 0.32f, 1};
constexpr platform::Color Night{0.17f, 0.2f, 0.38f, 1};
// Slots are created once, up front, so these counts fix how many cards, rows and lines the windows
// have. Raising one also means refitting its container: five task cards, 180 high at a step of
// 190, already take 940 of the 960 available.
constexpr int CardsCount = 5;
constexpr int UpgradeCards = 3;
constexpr int ResourceRows = 3;
constexpr int UnlockedLines = 5;

// These labels take no taps, so one lying over a button leaves the tap to the button. With an
// empty key no LocalizedText is attached, and the string is left to code that fills it through the
// refs, as with a price or a count.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 offset,
                          float fontSize, const std::string& key = {}, platform::Color color = Ink) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, offset), fontSize, color);
    text->raycastTarget = false;
    if (!key.empty())
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

platform::ui::Image* Picture(GameObject& parent, const std::string& name, platform::Vector2 size,
                             platform::Vector2 offset, const std::string& sprite,
                             platform::Color color = platform::Color::White()) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, offset), sprite, color);
    image->raycastTarget = false;
    return image;
}

// The key is attached only if it is not empty and the button has a caption object, since Caption
// may return null.
Common::MyButton* CaptionedButton(GameObject& parent, const std::string& name, platform::Vector2 size,
                                  platform::Vector2 offset, const std::string& sprite, const std::string& key,
                                  float captionSize = 34) {
    Common::MyButton* button = AddButton(*Centered(parent, name, size, offset), sprite, captionSize);
    if (platform::ui::Text* caption = Caption(button->GetGameObject()); caption && !key.empty())
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return button;
}

::Views::ViewRefs* Window(platform::Scene& scene, const std::string& name, EnumView type, float priority) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, name, false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    // The type goes into both the record and its settings; a new window must keep the two equal.
    record->type = type;
    record->settings = ::Views::Data::ViewSettings{type, priority, {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    // Added before the caller creates its panel, so that the panel lies over the shade and not
    // under it.
    AddImage(*Stretched(*screen, "Shade"), "shade");
    return record;
}

} // namespace

void BuildTasksWindow(platform::Scene& scene, AstronomyFeature& astronomy) {
    ::Views::ViewRefs* record = Window(scene, "AstronomyTasks", EnumView::AstronomyTasks, 30);
    GameObject* window = Centered(record->GetGameObject(), "Window", {980, 1560});
    AddImage(*window, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {440, -720}), "close"));
    auto* refs = window->AddComponent<AstronomyTasksViewRefs>();
    refs->view = record;
    refs->TaskRectTransform = window;
    Label(*window, "Title", {700, 80}, {0, -710}, 52, "astronomy_tasks_title");

    // Both pages cover the same 960 by 1420 rectangle, so only one may be active at a time. The
    // tasks page starts shown and the collections page is switched off below.
    GameObject* tasks = Centered(*window, "TasksPage", {960, 1420}, {0, 60});
    auto* page = tasks->AddComponent<AstronomyTasksPageRefs>();
    // The countdown and the finished label share one spot. The label therefore starts hidden, and
    // showing it calls for hiding the timer.
    GameObject* time = Centered(*tasks, "TimeLeft", {500, 56}, {0, -650});
    AddText(*time, 38, Ink)->raycastTarget = false;
    page->timeText = time->AddComponent<Common::TimeText>();
    page->finishedText = Label(*tasks, "Finished", {700, 56}, {0, -650}, 38, "astronomy_finished");
    page->finishedText->GetGameObject().SetActive(false);
    // The page is tightly filled from top to bottom: the timer ends at -622, the rewards bar runs
    // from -610 to -390, the cards area from -370 to 590 and the page button from 607 to 703. A
    // taller part has to take its room from a neighbour.
    page->rewardsBar = GameEvents::Views::BuildEventRewardsBar(*tasks, "RewardsBar", {900, 220}, {0, -500});
    GameObject* cards = Centered(*tasks, "Cards", {920, 960}, {0, 110});
    // Card centres are -380, -190, 0, 190 and 380, so index 0 is the top card and the order in
    // page->tasks is the order on screen.
    for (int i = 0; i < CardsCount; ++i)
        page->tasks.emplace_back(GameEvents::Views::BuildEventTaskCard(*cards, "Card" + std::to_string(i), {900, 180},
                                                                       {0, -380.0f + 190.0f * static_cast<float>(i)}));
    // Has the same place and size as the Tasks button of the other page, so the switch stays put
    // when the pages change.
    page->collectionsBtn =
        CaptionedButton(*tasks, "Collections", {320, 96}, {0, 655}, "button_blue", "astronomy_to_collections");
    // A child of the button, so it is hidden along with it. Its centre is 10 inside the right edge
    // and 8 below the top edge of the 320 by 96 button.
    GameObject* dot = Centered(page->collectionsBtn->GetGameObject(), "Notification", {44, 44}, {150, -40});
    AddImage(*dot, "badge")->raycastTarget = false;
    dot->SetActive(false);
    refs->collectionsNotificationPoints.emplace_back(dot);
    refs->tasksPage = page;

    GameObject* collections = Centered(*window, "CollectionsPage", {960, 1420}, {0, 60});
    auto* collectionsPage = collections->AddComponent<AstronomyCollectionsPageRefs>();
    collectionsPage->rect = Centered(*collections, "Area", {940, 1240}, {0, -40});
    collectionsPage->tasksBtn =
        CaptionedButton(*collections, "Tasks", {320, 96}, {0, 655}, "button_blue", "astronomy_to_tasks");
    collections->SetActive(false);
    refs->collectionsPage = collectionsPage;
    astronomy.tasksView = refs;
}

void BuildUpgradesWindow(platform::Scene& scene, AstronomyFeature& astronomy) {
    ::Views::ViewRefs* record = Window(scene, "AstronomyUpgrades", EnumView::AstronomyUpgrade, 30);
    GameObject* window = Centered(record->GetGameObject(), "Window", {980, 1500});
    AddImage(*window, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {440, -690}), "close"));
    auto* refs = window->AddComponent<AstronomyUpgradesViewRefs>();
    refs->view = record;
    Label(*window, "Title", {700, 80}, {0, -680}, 52, "astronomy_upgrades_title");
    GameObject* list = Centered(*window, "Cards", {940, 1320}, {0, 60});
    refs->upgradesElementsHandle = list;
    // Card centres are -440, 0 and 440. With a height of 420 they span 1300 of the list's 1320.
    for (int i = 0; i < UpgradeCards; ++i) {
        GameObject* object =
            Centered(*list, "Card" + std::to_string(i), {920, 420}, {0, -440.0f + 440.0f * static_cast<float>(i)});
        AddImage(*object, "panel_small");
        auto* card = object->AddComponent<AstronomyUpgradeViewRefs>();
        card->currentItemIcon = Picture(*object, "Current", {120, 120}, {-370, -120}, "white");
        card->arrowObject = &Picture(*object, "Arrow", {70, 70}, {-270, -120}, "arrow_right")->GetGameObject();
        card->itemIcon = Picture(*object, "Goal", {120, 120}, {-170, -120}, "white");
        card->infoButton = AddButton(*Centered(*object, "Info", {60, 60}, {-100, -170}), "hint");
        card->upgradeLabel = Label(*object, "Label", {380, 56}, {130, -160}, 38);
        card->finalStageLabel = Label(*object, "FinalStage", {380, 56}, {130, -110}, 34, "astronomy_final_stage");
        // The background has the fill's exact size and place, so it must be created first or it
        // would cover the fill.
        Picture(*object, "BarBack", {380, 30}, {130, -100}, "bar");
        GameObject* fill = Centered(*object, "Bar", {380, 30}, {130, -100});
        card->fill = AddImage(*fill, "bar_fill");
        card->fill->raycastTarget = false;
        // Limits for the width of the fill. The upper one repeats the 380 given to Bar and
        // BarBack, so the three numbers have to change together.
        card->minSizeDelta = 0.0f;
        card->maxSizeDelta = 380.0f;
        GameObject* rows = Centered(*object, "Rows", {600, 270}, {-140, 60});
        card->requireItemsHandle = rows;
        // Row centres are -90, 0 and 90, which leaves a gap of 6 between rows of height 84.
        for (int k = 0; k < ResourceRows; ++k) {
            GameObject* rowObject =
                Centered(*rows, "Row" + std::to_string(k), {600, 84}, {0, -90.0f + 90.0f * static_cast<float>(k)});
            auto* row = rowObject->AddComponent<AstronomyUpgradeRequireItemRefs>();
            // The row's top edge is at -42, so the line at -43 falls into the gap above the row.
            row->separator = &Picture(*rowObject, "Separator", {560, 3}, {0, -43}, "white", Night)->GetGameObject();
            row->itemIcon = Picture(*rowObject, "Icon", {76, 76}, {-250, 0}, "white");
            row->infoButton = AddButton(*Centered(*rowObject, "Info", {44, 44}, {-195, -24}), "hint");
            // Count and Done are centred on the bar but are children of the row. Hiding
            // progressBarObject removes Back and Fill only, and the other two have to be switched
            // separately.
            GameObject* bar = Centered(*rowObject, "Progress", {200, 30}, {-50, 0});
            row->progressBarObject = bar;
            Picture(*bar, "Back", {200, 30}, {0, 0}, "bar");
            row->fillProgress = Picture(*bar, "Fill", {200, 30}, {0, 0}, "bar_fill");
            // This bar shows progress by filling a part of the image while its rectangle stays 200
            // wide, unlike the card's bar above, which has size limits.
            row->fillProgress->type = platform::ui::ImageType::Filled;
            row->progressLabel = Label(*rowObject, "Count", {200, 40}, {-50, 0}, 28, {}, platform::Color::White());
            row->completeMark = &Picture(*rowObject, "Done", {56, 56}, {-50, 0}, "check")->GetGameObject();
            row->useButton = AddButton(*Centered(*rowObject, "Use", {190, 72}, {190, 0}), "button", 30);
            row->useButtonLabel = Caption(row->useButton->GetGameObject());
            card->requireItemRefsList.emplace_back(row);
        }
        GameObject* buy = Centered(*object, "Purchase", {240, 150}, {320, 80});
        auto* purchase = buy->AddComponent<AstronomyPurchaseButtonRefs>();
        purchase->button = AddButton(*buy, "button_blue");
        purchase->canvas = buy->AddComponent<platform::ui::Canvas>();
        // Over the tutorial's window hints while the tutorial lifts it.
        purchase->canvas->sortingOrder = 111;
        // The button shows two lines of its own, this label above and the gem with the price
        // below, both without a key because their text is filled in later.
        purchase->labelText = Label(*buy, "Label", {220, 50}, {0, -35}, 32, {}, platform::Color::White());
        Picture(*buy, "Gem", {48, 48}, {-45, 30}, "gem");
        purchase->priceText = Label(*buy, "Price", {120, 50}, {25, 30}, 36, {}, platform::Color::White());
        card->purchaseButton = purchase;
        // Cards start hidden, so a slot that no upgrade uses leaves no empty panel.
        object->SetActive(false);
        refs->upgradesViews.emplace_back(card);
    }
    astronomy.upgradesView = refs;
}

void BuildUpgradeSuccessPopup(platform::Scene& scene, AstronomyFeature& astronomy) {
    ::Views::ViewRefs* record = Window(scene, "AstronomyUpgradeSuccess", EnumView::AstronomyUpgradeSuccess, 40);
    GameObject* window = Centered(record->GetGameObject(), "Window", {860, 1100});
    AddImage(*window, "panel");
    auto* refs = window->AddComponent<AstronomyUpgradeSuccessViewRefs>();
    refs->view = record;
    // This button and Ok are kept in the refs and not in record->closeBtns, so closing through
    // them depends on the code that reads the refs.
    refs->closeButton = AddButton(*Centered(*window, "Close", {96, 96}, {380, -500}), "close");
    refs->label = Label(*window, "Label", {700, 80}, {0, -470}, 56);
    refs->itemIcon = Picture(*window, "Icon", {200, 200}, {0, -310}, "white");
    refs->itemName = Label(*window, "Name", {700, 60}, {0, -180}, 42);
    refs->itemLevel = Label(*window, "Level", {700, 50}, {0, -125}, 34);
    refs->unlockedLabel = Label(*window, "Unlocked", {700, 56}, {0, -60}, 38);
    GameObject* lines = Centered(*window, "Lines", {760, 500}, {0, 210});
    refs->cellsParent = lines;
    // Line centres go from -200 to 180 in steps of 95, so the first cell is the top one.
    for (int i = 0; i < UnlockedLines; ++i) {
        GameObject* line =
            Centered(*lines, "Line" + std::to_string(i), {740, 90}, {0, -200.0f + 95.0f * static_cast<float>(i)});
        Picture(*line, "Icon", {80, 80}, {-310, 0}, "white");
        AddText(*Centered(*line, "Name", {560, 60}, {60, 0}), 34, Ink, platform::ui::TextAnchor::MiddleLeft)
            ->raycastTarget = false;
        Picture(*line, "Underline", {700, 3}, {0, 46}, "white", Night);
        line->SetActive(false);
        // Only the line object is stored. Code that fills a line has to reach Icon and Name
        // through it, so renaming or reordering these children can break that code.
        refs->cells.emplace_back(line);
    }
    refs->okButton = CaptionedButton(*window, "Ok", {300, 110}, {0, 480}, "button", "ok", 40);
    astronomy.upgradeSuccessView = refs;
}

} // namespace Astronomy::Views
