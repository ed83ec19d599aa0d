/*
 * Builds the alchemy event in code: BuildAlchemy reads and checks the settings, has the screen
 * built, and attaches the logic and view components to one root object. BuildScreen lays out the
 * window with the helpers above it, which create the widgets and store pointers to them in Refs
 * components. These join into one blueprint that the internal feature holds, so widgets can be
 * reached without searching for objects by name. Positions are offsets from the parent's centre,
 * and a negative y lies in the upper half.
 */
#include "mini-games/alchemy/AlchemyBuilder.h"

#include "mini-games/alchemy/AlchemyFeature.h"
#include "mini-games/alchemy/AlchemyInternalFeature.h"
#include "mini-games/alchemy/AlchemyRewardLogic.h"
#include "mini-games/alchemy/AlchemySaveAndLoadDataLogic.h"
#include "mini-games/alchemy/AlchemySettingsCheck.h"
#include "mini-games/alchemy/AlchemyTasksDataLogic.h"
#include "mini-games/alchemy/AlchemyTasksLogic.h"
#include "mini-games/alchemy/AlchemyViewLogic.h"
#include "mini-games/alchemy/views/AlchemyMachineViewLogic.h"
#include "mini-games/alchemy/views/AlchemyPipesView.h"
#include "mini-games/alchemy/views/AlchemyRewardViewLogic.h"
#include "mini-games/alchemy/views/AlchemyTasksViewLogic.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/CustomProgressBar.h"
#include "views/components/MyButton.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Alchemy {

namespace {

using platform::GameObject;
using namespace ::Views::ScreenWidgets;
using ViewId = ::Views::Data::EnumView;

constexpr const char* AlchemySettingsPath = "mini-games/alchemy.json";
constexpr platform::Color Ink{0.30f, 0.20f, 0.38f, 1};
// Changing one of these counts needs more than the number. The position table in Machine lists
// three places, so a fourth pipe would land at {0, 0}. The slot and item offsets subtract 1.5 and
// 1, the middles of 0 to 3 and 0 to 2, and would no longer be centred.
constexpr int PipesCount = 3;
constexpr int SlotsPerPipe = 4;
constexpr int ItemsPerTask = 3;

// Makes a text that does not catch clicks, so a label lying over a button does not block it. A
// label given a key gets a LocalizedText with it; those without one, such as amounts and steps,
// are kept in Refs fields so that their values can be set later.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at,
                          float fontSize, const std::string& key = {}) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, at), fontSize, Ink);
    text->raycastTarget = false;
    if (!key.empty())
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

// The Text and the TimeText sit on the same object, and the caller gets only the TimeText to keep.
Common::TimeText* Countdown(GameObject& parent, const std::string& name, platform::Vector2 at) {
    GameObject* object = Centered(parent, name, {360, 56}, at);
    AddText(*object, 38, Ink)->raycastTarget = false;
    return object->AddComponent<Common::TimeText>();
}

// The door: closed, or open for the length of its "DoorOpen" clip.
platform::animation::Animator* Door(GameObject& machine) {
    using namespace platform::animation;
    // Machine passes its body object in as `machine`, so the door is a child of the body and its
    // offset is measured from the body's centre.
    GameObject* door = Centered(machine, "Door", {150, 200}, {0, 60});
    AddImage(*door, "alchemy_door")->raycastTarget = false;
    auto closed = std::make_shared<AnimationClip>();
    closed->name = "DoorClosed";
    closed->length = 0.1f;
    // Each clip has a single sprite key, so the door changes its picture in one step and not
    // gradually.
    closed->tracks.push_back(Track{"", Property::Sprite, {}, {{0, "alchemy_door"}}});
    auto open = std::make_shared<AnimationClip>();
    open->name = "DoorOpen";
    open->length = 0.6f;
    open->tracks.push_back(Track{"", Property::Sprite, {}, {{0, "alchemy_door_open"}}});
    auto controller = std::make_shared<AnimatorController>();
    // The transitions below refer to these states by name, so a renamed state must be changed
    // there and in defaultState as well.
    controller->states = {{"Closed", closed, 1}, {"DoorOpen", open, 1}};
    controller->defaultState = "Closed";
    // Each direction waits for its own trigger. The names Open and Close are what code driving
    // this animator has to fire, so they must change together with it.
    controller->transitions = {{"Closed", "DoorOpen", {{Condition::Kind::Trigger, "Open"}}, false, 1},
                               {"DoorOpen", "Closed", {{Condition::Kind::Trigger, "Close"}}, false, 1}};
    auto* animator = door->AddComponent<Animator>();
    animator->controller = controller;
    return animator;
}

// The machine: a body with its door between three upright pipes of four slots each.
Refs::AlchemyMachineRefs* Machine(GameObject& window) {
    GameObject* root = Centered(window, "Machine", {900, 520}, {0, -340});
    auto* machine = root->AddComponent<Refs::AlchemyMachineRefs>();
    GameObject* body = Centered(*root, "Body", {360, 420}, {0, 20});
    AddImage(*body, "alchemy_machine")->raycastTarget = false;
    machine->machineRoot = body;
    machine->doorAnimator = Door(*body);
    // Pipe 0 lies flat across the body, 560 by 110; pipes 1 and 2 stand upright, 130 by 440, 300
    // to the left and right of the centre. pipesRefs is filled in this order, so an index there
    // means the same pipe as here.
    const platform::Vector2 at[PipesCount] = {{0, -170}, {-300, 20}, {300, 20}};
    for (int p = 0; p < PipesCount; ++p) {
        const bool across = p == 0;
        const platform::Vector2 size = across ? platform::Vector2{560, 110} : platform::Vector2{130, 440};
        GameObject* pipeObject = Centered(*root, "Pipe" + std::to_string(p), size, at[p]);
        // The background is a sibling of Root and not its child, so Root with its image and slots
        // can be hidden or changed while the background stays as it is.
        GameObject* fake = Stretched(*pipeObject, "FakeBackground", false);
        AddImage(*fake, "alchemy_pipe", {0.2f, 0.2f, 0.2f, 0.4f})->raycastTarget = false;
        GameObject* pipeRoot = Stretched(*pipeObject, "Root");
        auto* pipe = pipeObject->AddComponent<Refs::AlchemyPipeRefs>();
        pipe->pipeImage = AddImage(*pipeRoot, "alchemy_pipe");
        pipe->pipeImage->raycastTarget = false;
        // Pipes start dimmed until an obstacle lights them.
        pipe->pipeImage->color = platform::Color{1, 1, 1, 0.2f};
        pipe->pipeRoot = pipeRoot;
        pipe->fakeBackground = fake;
        for (int s = 0; s < SlotsPerPipe; ++s) {
            // Spreads the slots evenly around the pipe's centre: s from 0 to 3 gives -1.5, -0.5,
            // 0.5 and 1.5 steps. On the flat pipe that is -195, -65, 65 and 195, on an upright one
            // -150, -50, 50 and 150. With slots 84 wide the outermost edges reach 237 of 280 and
            // 192 of 220, so they stay inside the pipe.
            const float offset = (static_cast<float>(s) - 1.5f) * (across ? 130.0f : 100.0f);
            GameObject* slot = Centered(*pipeRoot, "Slot" + std::to_string(s), {84, 84},
                                        across ? platform::Vector2{offset, 0} : platform::Vector2{0, offset});
            AddImage(*slot, "alchemy_slot")->raycastTarget = false;
            // Added in order of rising offset, so part 0 is the leftmost slot of the flat pipe and
            // the topmost slot of an upright one.
            pipe->pipeParts.emplace_back(slot);
        }
        machine->pipesRefs.emplace_back(pipe);
    }
    return machine;
}

// Builds one task card and returns the record of its widgets. `road` must be 0, 1 or 2, because it
// picks the heading from a table of three. It also places the card at (road - 1) * 315, that is
// -315, 0 or 315; at a width of 300 this leaves a gap of 15 between cards and keeps the row of 930
// inside its 960 wide parent.
Refs::AlchemyTaskHolderRefs* Holder(GameObject& parent, int road) {
    GameObject* object =
        Centered(parent, "Task" + std::to_string(road), {300, 560}, {(static_cast<float>(road) - 1.0f) * 315.0f, 0});
    AddImage(*object, "panel_small");
    auto* holder = object->AddComponent<Refs::AlchemyTaskHolderRefs>();
    static const char* const roads[3] = {"alchemy_road_easy", "alchemy_road_medium", "alchemy_road_hard"};
    Label(*object, "Road", {280, 50}, {0, -240}, 34, roads[road]);
    // The cells stand at -92, 0 and 92, and being 88 wide they leave gaps of 4.
    for (int k = 0; k < ItemsPerTask; ++k) {
        GameObject* cellObject =
            Centered(*object, "Item" + std::to_string(k), {88, 88}, {(static_cast<float>(k) - 1.0f) * 92.0f, -160});
        auto* cell = cellObject->AddComponent<Refs::AlchemyTaskItemRefs>();
        cell->itemButton = AddButton(*cellObject, "cell");
        // The opened and closed pictures take the same place in the cell, the closed one tinted
        // grey and half see-through. Neither catches clicks, so a press anywhere in the cell
        // reaches itemButton.
        GameObject* opened = Centered(*cellObject, "Opened", {76, 76});
        cell->openedItemImage = AddImage(*opened, "");
        cell->openedItemImage->raycastTarget = false;
        GameObject* closed = Centered(*cellObject, "Closed", {76, 76});
        cell->closedItemImage = AddImage(*closed, "", {0.45f, 0.45f, 0.45f, 0.45f});
        cell->closedItemImage->raycastTarget = false;
        holder->taskItemsRefs.emplace_back(cell);
    }
    holder->chancePercentLabel = Label(*object, "Chance", {280, 46}, {0, -80}, 30);
    // The icon covers -65 to -15 and the amount -15 to 65, which together fill the 130 wide group
    // exactly. The coins group is built the same way at the other side, with 10 left between the
    // two.
    GameObject* exp = Centered(*object, "Exp", {130, 60}, {-70, -20});
    AddImage(*Centered(*exp, "Icon", {50, 50}, {-40, 0}), "exp")->raycastTarget = false;
    holder->expRewardRefs = exp->AddComponent<Refs::AlchemyCurrencyRewardRefs>();
    holder->expRewardRefs->currencyAmountLabel = Label(*exp, "Amount", {80, 50}, {25, 0}, 32);
    // The source is the whole group, icon and amount together, and not the icon alone.
    holder->expSource = exp;
    GameObject* coins = Centered(*object, "Coins", {130, 60}, {70, -20});
    AddImage(*Centered(*coins, "Icon", {50, 50}, {-40, 0}), "coin")->raycastTarget = false;
    holder->moneyRewardRefs = coins->AddComponent<Refs::AlchemyCurrencyRewardRefs>();
    holder->moneyRewardRefs->currencyAmountLabel = Label(*coins, "Amount", {80, 50}, {25, 0}, 32);
    holder->coinsSource = coins;
    GameObject* pipes = Centered(*object, "Pipes", {200, 60}, {0, 50});
    AddImage(*Centered(*pipes, "Icon", {50, 50}, {-50, 0}), "alchemy_slot")->raycastTarget = false;
    holder->pipesAmountLabel = Label(*pipes, "Amount", {80, 50}, {10, 0}, 32);
    Common::MyButton* craft = AddButton(*Centered(*object, "Craft", {240, 96}, {0, 200}), "button", 36);
    // The key goes onto the text the button already has, so no second label is made for it; a
    // button without a caption is left as it is.
    if (platform::ui::Text* caption = Caption(craft->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "alchemy_craft";
    holder->craftButton = craft;
    return holder;
}

// Fills two records on the way: ViewRefs on the screen object, with its type, settings, fading
// panel and close button, and the blueprint on the window, with the widgets of the event itself.
// Only the blueprint is returned.
Refs::AlchemyBlueprintRefs* BuildScreen(platform::Scene& scene) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "AlchemyScreen", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    // The view id is given here and again inside the settings below; change both together.
    record->type = ViewId::Alchemy;
    // It leaves the board "in sight", so that the item information panel opens in front of it.
    record->settings = ::Views::Data::ViewSettings{
        ViewId::Alchemy,
        10,
        {::Views::Data::EnumViewProperty::NeedFieldVisible, ::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* window = Centered(*screen, "Window", {1020, 1640});
    AddImage(*window, "panel");
    auto* blueprint = window->AddComponent<Refs::AlchemyBlueprintRefs>();
    Label(*window, "Title", {700, 80}, {0, -760}, 52, "alchemy_title");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {450, -760}), "close"));
    blueprint->timer = Countdown(*window, "TimeLeft", {0, -690});
    blueprint->machineRefs = Machine(*window);

    // The bar sits 80 left of the centre to make room for the stage reward: it covers -380 to 220,
    // the reward 280 to 400.
    GameObject* progress = Centered(*window, "Progress", {900, 120}, {0, -10});
    auto* bar = progress->AddComponent<Refs::AlchemyProgressBarRefs>();
    GameObject* barObject = Centered(*progress, "Bar", {600, 40}, {-80, 0});
    AddImage(*barObject, "bar")->raycastTarget = false;
    platform::ui::Image* fill = AddImage(*Stretched(*barObject, "Fill"), "bar_fill");
    fill->raycastTarget = false;
    // A filled image is cut off at fillAmount and not resized, so progress leaves the sprite
    // undistorted. It starts at 0, an empty bar, and is handed to the CustomProgressBar below.
    fill->type = platform::ui::ImageType::Filled;
    fill->fillMethod = platform::ui::FillMethod::Horizontal;
    fill->fillAmount = 0;
    auto* progressBar = barObject->AddComponent<Common::CustomProgressBar>();
    progressBar->fillImage = fill;
    bar->progressBar = progressBar;
    bar->stepsLabel = Label(*progress, "Steps", {400, 46}, {-80, 48}, 30);
    GameObject* stage = Centered(*progress, "StageReward", {120, 120}, {340, 0});
    auto* stageReward = stage->AddComponent<Refs::AlchemyRewardRefs>();
    stageReward->rewardButton = AddButton(*stage, "cell");
    stageReward->rewardImage = AddImage(*Centered(*stage, "Icon", {100, 100}), "");
    // The icon lies over the reward button and must let clicks through to it; the daily reward's
    // icon below does the same.
    stageReward->rewardImage->raycastTarget = false;
    bar->stageRewardRefs = stageReward;
    blueprint->progressBarRefs = bar;

    GameObject* dailyObject = Centered(*window, "DailySpecial", {900, 130}, {0, 130});
    auto* daily = dailyObject->AddComponent<Refs::AlchemyDailySpecialRefs>();
    Label(*dailyObject, "Title", {420, 50}, {-200, -25}, 34, "alchemy_daily_special");
    // A countdown of its own, apart from the one under the window's title that blueprint->timer
    // holds.
    daily->timer = Countdown(*dailyObject, "Timer", {-200, 28});
    GameObject* icon = Centered(*dailyObject, "Reward", {120, 120}, {200, 0});
    daily->rewardIconButton = AddButton(*icon, "cell");
    daily->rewardIcon = AddImage(*Centered(*icon, "Icon", {100, 100}), "");
    daily->rewardIcon->raycastTarget = false;
    blueprint->dailySpecialRefs = daily;

    GameObject* tasks = Centered(*window, "Tasks", {960, 560}, {0, 500});
    // The cards are added in road order, so index 0 of tasksHoldersRefs is the easy road, 1 the
    // medium and 2 the hard. The bound must match the heading table in Holder.
    for (int road = 0; road < 3; ++road)
        blueprint->tasksHoldersRefs.emplace_back(Holder(*tasks, road));
    return blueprint;
}

} // namespace

void BuildAlchemy(platform::Scene& scene) {
    GameObject* root = scene.CreateRoot("Alchemy");
    // Added first and filled with settings and blueprint before the other components join the
    // root, so it is complete by the time they are attached.
    auto* internal = root->AddComponent<AlchemyInternalFeature>();
    internal->settings = platform::json::ReadPackagedSettings<Settings::AlchemySettings>(scene.GetEngine().Packaged(),
                                                                                         AlchemySettingsPath);
    // The check answers with a description of the problem, or an empty text when there is none.
    // Refused settings stay in place and building goes on; the cleared settingsValid flag is what
    // marks the event as off.
    if (std::string problem = CheckAlchemySettings(internal->settings); !problem.empty()) {
        platform::Log::Error(std::string("Alchemy: the settings \"") + AlchemySettingsPath + "\" are refused (" +
                             problem + "); the event is off");
        internal->settingsValid = false;
    }
    // Runs for refused settings too, so blueprintRefs is set in both cases.
    internal->blueprintRefs = BuildScreen(scene);
    root->AddComponent<AlchemyFeature>();
    root->AddComponent<Logic::AlchemySaveAndLoadDataLogic>();
    root->AddComponent<Logic::AlchemyTasksDataLogic>();
    root->AddComponent<Logic::AlchemyTasksLogic>();
    root->AddComponent<Logic::AlchemyViewLogic>();
    root->AddComponent<Logic::AlchemyRewardLogic>();
    root->AddComponent<Views::AlchemyPipesView>();
    root->AddComponent<Views::AlchemyMachineViewLogic>();
    root->AddComponent<Views::AlchemyTasksViewLogic>();
    root->AddComponent<Views::AlchemyRewardViewLogic>();
}

} // namespace Alchemy
