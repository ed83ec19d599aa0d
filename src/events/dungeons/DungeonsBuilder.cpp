#include "events/dungeons/DungeonsBuilder.h"

#include "events/dungeons/DungeonDailyRewardLogic.h"
#include "events/dungeons/DungeonsCoreLogic.h"
#include "events/dungeons/DungeonsDialogsLogic.h"
#include "events/dungeons/DungeonsFeature.h"
#include "events/dungeons/DungeonsSaveAndLoadDataLogic.h"
#include "events/dungeons/refs/DungeonViewRefs.h"
#include "events/dungeons/views/DungeonViewLogic.h"

#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Dungeons {

namespace {

using platform::GameObject;
using namespace ::Views::ScreenWidgets;
using ViewId = ::Views::Data::EnumView;
using ::Views::Data::EnumViewProperty;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr int TaskCards = 3;

GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at,
                          float fontSize) {
    return AddText(*Centered(parent, name, size, at), fontSize, Ink);
}

Common::TimeText* Countdown(GameObject& parent, const std::string& name, platform::Vector2 at) {
    GameObject* object = Centered(parent, name, {400, 60}, at);
    AddText(*object, 40, Ink);
    return object->AddComponent<Common::TimeText>();
}

Refs::TaskRefs* TaskCard(GameObject& parent, int index, DungeonsFeature& dungeons) {
    GameObject* card = Centered(parent, "Task" + std::to_string(index), {280, 520},
                                {(static_cast<float>(index) - 1.0f) * 300.0f, 180});
    AddImage(*card, "panel");
    auto* task = card->AddComponent<Refs::TaskRefs>();
    task->itemImageNormal = AddImage(*Centered(*card, "Price", {150, 150}, {0, -150}), "");
    task->stepsCountText = Label(*card, "Steps", {260, 50}, {0, -40}, 34);
    task->chancesText = Label(*card, "Chance", {260, 50}, {0, 20}, 32);
    task->coinsRewardText = Label(*card, "Coins", {260, 50}, {0, 75}, 32);
    task->expRewardText = Label(*card, "Experience", {260, 50}, {0, 130}, 32);
    task->readyObj = Hidden(Centered(*card, "Ready", {48, 48}, {100, -220}));
    AddImage(*task->readyObj, "check_green");
    Common::MyButton* pay = AddButton(*Centered(*card, "Pay", {220, 90}, {0, 205}), "button", 34);
    if (platform::ui::Text* caption = Caption(pay->GetGameObject()))
        caption->text = "Go";
    task->btn = pay;
    pay->onClick.AddListener([&dungeons, task] { dungeons.TaskBtnClicked(*task); });
    return task;
}

Refs::DungeonViewRefs* BuildScreen(platform::Scene& scene, DungeonsFeature& dungeons) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "DungeonScreen", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ViewId::Dungeon;
    // It leaves the board "in sight", so that the reward window of a prize or a daily reward and the dungeon's
    // dialogs open in front of it.
    record->settings = ::Views::Data::ViewSettings{
        ViewId::Dungeon, 10, {EnumViewProperty::NeedFieldVisible, EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* window = Centered(*screen, "Window", {1000, 1400});
    AddImage(*window, "panel");
    auto* refs = window->AddComponent<Refs::DungeonViewRefs>();
    refs->view = record;
    refs->dungeonNameText = Label(*window, "Name", {700, 80}, {0, -620}, 52);
    Common::MyButton* close = AddButton(*Centered(*window, "Close", {96, 96}, {440, -630}), "close");
    record->closeBtns.emplace_back(close);
    refs->closeBtn = close;
    refs->eventTimeLeftText = Countdown(*window, "TimeLeft", {0, -540});
    refs->stepsText = Label(*window, "StepsProgress", {400, 60}, {-200, -460}, 40);
    refs->grandPrizeImage = AddImage(*Centered(*window, "GrandPrize", {120, 120}, {250, -450}), "");
    refs->dailyRewardImage = AddImage(*Centered(*window, "DailyReward", {110, 110}, {-300, -330}), "");
    refs->dailyRewardTimeLeftText = Countdown(*window, "DailyRewardTimeLeft", {0, -330});
    GameObject* tasks = Centered(*window, "Tasks", {960, 600}, {0, 0});
    for (int i = 0; i < TaskCards; ++i)
        refs->tasks.emplace_back(TaskCard(*tasks, i, dungeons));
    // The golden room over the roads; a tap anywhere on it collects it.
    GameObject* room = Hidden(Centered(*window, "GoldenRoom", {900, 620}, {0, 180}));
    AddImage(*room, "panel");
    auto* golden = room->AddComponent<Refs::DungeonGoldenRewardsRefs>();
    golden->root = room;
    AddImage(*Centered(*room, "EnergyIcon", {80, 80}, {-250, -200}), "energy");
    golden->energyAmountText = Label(*room, "Energy", {200, 60}, {-120, -200}, 44);
    AddImage(*Centered(*room, "CoinsIcon", {80, 80}, {120, -200}), "coin");
    golden->coinsAmountText = Label(*room, "Coins", {200, 60}, {250, -200}, 44);
    for (int i = 0; i < 3; ++i)
        golden->items.emplace_back(AddImage(
            *Centered(*room, "Item" + std::to_string(i), {150, 150}, {(static_cast<float>(i) - 1.0f) * 250.0f, 20}),
            ""));
    refs->roomWithRewards = golden;
    Common::MyButton* collect = AddButton(*Centered(*room, "Collect", {300, 100}, {0, 220}), "button", 36);
    if (platform::ui::Text* caption = Caption(collect->GetGameObject()))
        caption->text = "Collect";
    refs->overlayBtn = collect;
    collect->onClick.AddListener([&dungeons] { dungeons.OverlayBtnClicked(); });
    refs->finishObj = Hidden(Centered(*window, "Finished", {800, 100}, {0, 560}));
    AddText(*refs->finishObj, 44, Ink)->text = "The dungeon is cleared for this week.";
    return refs;
}

} // namespace

void BuildDungeons(platform::Scene& scene) {
    GameObject* root = scene.CreateRoot("Dungeons");
    auto* dungeons = root->AddComponent<DungeonsFeature>();
    Settings::LoadedDungeonsSettings loaded = Settings::ReadDungeonsSettings(scene.GetEngine().Packaged());
    dungeons->settings = std::move(loaded.settings);
    dungeons->settingsValid = loaded.valid;
    root->AddComponent<DungeonsSaveAndLoadDataLogic>();
    root->AddComponent<DungeonsCoreLogic>();
    root->AddComponent<DungeonDailyRewardLogic>();
    root->AddComponent<DungeonsDialogsLogic>();
    auto* view = root->AddComponent<Views::DungeonViewLogic>();
    if (!dungeons->settingsValid)
        return;
    dungeons->DungeonView = BuildScreen(scene, *dungeons);
    // The board's dungeon button, right of the room button (the chest button stands at the right edge).
    if (GameObject* board = scene.Find("Board")) {
        GameObject* button = Hidden(Centered(*board, "DungeonButton", {180, 180}, {200, 760}));
        Common::MyButton* open = AddButton(*button, "button", 30);
        if (platform::ui::Text* caption = Caption(open->GetGameObject()))
            caption->text = "Dungeon";
        open->onClick.AddListener([view] { view->OpenDungeon(); });
        view->openButton = button;
    }
}

} // namespace Dungeons
