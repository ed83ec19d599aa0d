#include "events/xmas/XmasBuilder.h"

#include "core/localization/LocalizedText.h"
#include "events/xmas/XmasConsoleLogic.h"
#include "events/xmas/XmasDialogsLogic.h"
#include "events/xmas/XmasEventStartAndFinishLogic.h"
#include "events/xmas/XmasFeature.h"
#include "events/xmas/XmasRecipesLogic.h"
#include "events/xmas/XmasRecipesViewLogic.h"
#include "events/xmas/XmasSaveAndLoadLogic.h"
#include "events/xmas/XmasStarsCounterLogic.h"
#include "events/xmas/XmasTasksGenerationLogic.h"
#include "events/xmas/XmasTutorialLogic.h"
#include "events/xmas/XmasViewLogic.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"


namespace Xmas {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;
using platform::Vector2;

constexpr platform::Color Snow{1, 1, 1, 1};

// A point of the portrait reference screen as an offset from a full-screen parent's centre.
Vector2 At(float x, float y) {
    return {x - 540.0f, y - 960.0f};
}

void BuildScreen(platform::Scene& scene, XmasFeature& xmas) {
    GameObject* board = scene.Find("Board");
    if (!board)
        return;
    auto* refs = board->AddComponent<Refs::XmasViewRefs>();
    xmas.view = refs;
    refs->mainBoardView = scene.Find("Board/MainView");
    refs->xmasBoardView = scene.Find("Board/XmasView");

    GameObject* screen = Stretched(*board, "XmasScreen", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ::Views::Data::EnumView::Xmas;
    record->settings = ::Views::Data::ViewSettings{::Views::Data::EnumView::Xmas, 5, {}};
    record->views.emplace_back(AddFadingPanel(*screen));
    refs->view = record;

    // The band between the top bar and the board, left of the shop's cart: back, title, stars.
    GameObject* band = Centered(*screen, "Band", {860, 90}, At(430, 252));
    AddImage(*band, "white", {0.16f, 0.36f, 0.55f, 0.9f});
    refs->backBtn = AddButton(*Centered(*band, "Back", {180, 76}, {-325, 0}), "button_blue", 30);
    if (platform::ui::Text* caption = Caption(refs->backBtn->GetGameObject()))
        caption->text = "Back";
    AddText(*Centered(*band, "Title", {360, 76}, {-60, 0}), 40, Snow)->text = "Christmas";
    AddImage(*Centered(*band, "StarIcon", {60, 60}, {200, 0}), "star");
    refs->starsText = AddText(*Centered(*band, "Stars", {200, 76}, {320, 0}), 36, Snow);

    // Under the board: a snowy cover over the main board's buttons, with the Tasks button (it opens the tasks
    // window, built with the winter scene).
    GameObject* bottom = Centered(*screen, "Bottom", {1080, 290}, At(540, 1775));
    AddImage(*bottom, "white", {0.86f, 0.93f, 1.0f, 1.0f});
    Common::MyButton* tasks = AddButton(*Centered(*bottom, "Tasks", {300, 110}, {0, -30}), "button", 36);
    // In the player's language: the tutorial's hint names this button by its caption.
    if (platform::ui::Text* caption = Caption(tasks->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "xmas_tasks";
    refs->openTasksBtn = tasks;
    refs->openTasksCanvas = tasks->GetGameObject().AddComponent<platform::ui::Canvas>();
    GameObject* notifier = Centered(tasks->GetGameObject(), "CanBeCompleted", {44, 44}, {140, -45});
    AddImage(*notifier, "badge");
    notifier->SetActive(false);
    refs->taskCanBeCompletedNotifier = notifier;

    // The Christmas board's chest (the goods of its ladder and shop wait there) stands on the screen, over the
    // snowy cover, where the main board's chest stands on the main board.
    if (GameObject* chest = board->Find("XmasChestButton"))
        chest->SetParent(screen);
}

} // namespace

void BuildXmas(platform::Scene& scene) {
    const platform::PackagedData& package = scene.GetEngine().Packaged();
    GameObject* root = scene.CreateRoot("Xmas");
    auto* xmas = root->AddComponent<XmasFeature>();
    xmas->caretaker = platform::json::ReadPackagedSettings<XmasCaretaker>(package, XmasCaretaker::PackagedPath);
    xmas->tasksConfig =
        platform::json::ReadPackagedSettings<Data::XmasTasksConfig>(package, Data::XmasTasksConfig::PackagedPath);
    xmas->rewardsConfig =
        platform::json::ReadPackagedSettings<XmasRewardsConfig>(package, XmasRewardsConfig::PackagedPath);
    xmas->recipesConfig =
        platform::json::ReadPackagedSettings<Data::XmasRecipesConfig>(package, Data::XmasRecipesConfig::PackagedPath);
    xmas->shopConfig =
        platform::json::ReadPackagedSettings<Data::XmasShopConfig>(package, Data::XmasShopConfig::PackagedPath);
    BuildScreen(scene, *xmas);
    root->AddComponent<XmasEventStartAndFinishLogic>();
    root->AddComponent<XmasSaveAndLoadLogic>();
    root->AddComponent<XmasTasksGenerationLogic>();
    root->AddComponent<XmasDialogsLogic>();
    root->AddComponent<XmasTutorialLogic>();
    root->AddComponent<XmasViewLogic>();
    root->AddComponent<XmasRecipesLogic>();
    root->AddComponent<XmasRecipesViewLogic>();
    root->AddComponent<XmasStarsCounterLogic>();
    root->AddComponent<XmasConsoleLogic>();
}

} // namespace Xmas
