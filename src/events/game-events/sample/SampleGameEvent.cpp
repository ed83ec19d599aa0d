#include "events/game-events/sample/SampleGameEvent.h"

#include "events/collections/CollectionFieldReward.h"
#include "events/game-events/views/EventRewardsBarBuilder.h"
#include "events/game-events/views/EventRewardsBarRefs.h"
#include "events/game-events/views/EventTaskViewRefs.h"
#include "events/game-events/views/OpenEventTasksBtnRefs.h"
#include "items/data/EnumItemType.h"
#include "wallet/currency/EnumCurrencyType.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace GameEvents::Sample {

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

// Makes new step objects on each call. Steps are compared by pointer, so OnAwake calls this once
// and the registration and both Setup calls share that one _ladder; a second call would give equal
// steps that match none of the paid ones.
std::vector<Data::EventRewardPtr> SampleLadder() {
    std::vector<Data::EventRewardPtr> authored = {
        std::make_shared<Data::EventRewardData>(1.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}}, 1, 10),
        std::make_shared<Data::EventRewardData>(
            2.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 2}, {EnumItemType::Apple, 3}}, 1, 20),
        std::make_shared<Data::EventRewardData>(3.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 4}}, 2, 30),
        std::make_shared<Data::EventRewardData>(4.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 3}}, 1, 40),
        std::make_shared<Data::EventRewardData>(
            5.0f,
            std::vector<ItemTypeAndLevel>{{EnumItemType::Gnome, 1}, {EnumItemType::Apple, 5}, {EnumItemType::Herb, 4}},
            1, 50),
    };
    return Data::ValidatedLadder(authored, "SampleGameEvent");
}

} // namespace

// The command captures this, so OnDestroyed unregisters it; left behind, it would call into a
// destroyed component.
void SampleGameEvent::OnAwake() {
    _ladder = SampleLadder();
    GetEngine().Console().Register(Command, "Enters (enter) or leaves (leave) the developers' stand-in event",
                                   [this](const std::string& args) { return Run(args); });
}

// The start time, state and ladder are in place before the state change is raised, so a listener
// that reads them back finds an event under way.
void SampleGameEvent::OnStart() {
    _bakeryTask.task = {EnumItemType::Apple, 3};
    _bakeryTask.character = Room::Data::EnumCharacter::Baker;
    _bakeryTask.stars = 5;
    _bakeryTask.coins = 20;
    _astronomyTask.generator = {EnumItemType::Caldron, 1};
    _astronomyTask.task = {EnumItemType::Herb, 2};
    _astronomyTask.stars = 8;
    _astronomyTask.experience = 4;
    _startTicks = Time::NowUtcOr(_time.Get(), 0);
    _state = Data::EnumEventState::InProgress;
    if (_rewards)
        _rewards->RegisterLadder(this, _ladder);
    RaiseStateChanged(_state);
}

void SampleGameEvent::OnDestroyed() {
    GetEngine().Console().Unregister(Command);
}

// The subtraction is done on tick counts and the small result alone is converted. DurationTicks is
// 604,800 s in ticks of 100 ns, so 90 s after the start this gives 604,710. The state stays
// InProgress after the week, so the result then turns negative.
float SampleGameEvent::EventTimeLeftInSeconds() const {
    if (_state != Data::EnumEventState::InProgress || !_time)
        return 0.0f;
    // The difference of two tick counts, converted once.
    return static_cast<float>(static_cast<double>(_startTicks + DurationTicks - _time->nowUtc) / 10'000'000.0);
}

// Calling with the current value, or without the items feature, changes nothing and raises
// nothing. The flag is set first and OnActiveSet is raised last, when board, widgets, ladder and
// cards have been brought to the new state.
void SampleGameEvent::SetIsActive(bool isActive) {
    if (isActive == _active || !_items)
        return;
    _active = isActive;
    _items->ChangeField(isActive ? EventField() : Items::Data::EnumField::Main);
    if (platform::GameObject* widgets = hud.Get())
        widgets->SetActive(isActive);
    // The tasks window sits on the popups canvas, not under hud, so hiding hud does not close it.
    if (!isActive && tasksWindow)
        tasksWindow->isActive = false;
    // RewardBarsLogic::Setup also sets the ladder up when it has the rewards logic, so the direct
    // call is left for a scene without the bars logic.
    if (isActive && _rewardBars)
        _rewardBars->Setup(this, TasksView, boardBar.Get(), tasksBar.Get(), tasksWindow.Get(), _ladder);
    else if (isActive && _rewards)
        _rewards->Setup(this, _ladder);
    if (isActive)
        DrawTasks();
    RaiseActiveSet(isActive);
}

// The time left goes below zero once the week has passed, and max holds the timer at 0 from then
// on.
void SampleGameEvent::OnUpdate() {
    if (_active && openTasksBtn && openTasksBtn->timer)
        openTasksBtn->timer->SetTime(std::max(EventTimeLeftInSeconds(), 0.0f));
}

void SampleGameEvent::DrawTasks() {
    if (!_items)
        return;
    const bool isDebug = framework::DevFeature::IsOn(_dev.Get());
    if (bakeryCard)
        bakeryCard->Draw(_bakeryTask, true, "character_baker", _items->GetItemSprite(_bakeryTask.task, false), isDebug);
    if (astronomyCard)
        astronomyCard->Draw(_astronomyTask, true, "character_meg",
                            _items->GetItemSprite(_astronomyTask.generator, false),
                            _items->GetItemSprite(_astronomyTask.task, false), isDebug);
    if (openTasksBtn && openTasksBtn->greenCheckMark)
        openTasksBtn->greenCheckMark->SetActive(true);
}

// The first task data present on the card gives the stars, 5 or 8 for the tasks set in OnStart. A
// card with neither gives 0 and is ignored, as is a press while the event is not shown. The tasks'
// coins and experience are not paid here.
void SampleGameEvent::CompleteTask(const Views::EventTaskViewRefs& card) {
    const int32_t stars = card.taskData            ? card.taskData->stars
                          : card.astronomyTaskData ? card.astronomyTaskData->stars
                                                   : 0;
    if (stars <= 0 || !_active)
        return;
    std::optional<platform::Rect> source;
    if (card.starsSpawnZone)
        source = platform::ui::RectTransform::WorldRect(*card.starsSpawnZone);
    AddPoints(stars, source);
}

std::string SampleGameEvent::Run(const std::string& args) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    if (args == "enter" || args == "leave") {
        SetIsActive(args == "enter");
        // Reads the flag after the attempt, so the answer tells what happened: "enter" without the
        // items feature still answers "left".
        return std::string("The stand-in event is ") + (_active ? "shown" : "left");
    }
    if (args == "collections" || args == "close")
        return ShowCollections(args == "collections");
    return "Usage: sample_event enter|leave|collections|close";
}

std::string SampleGameEvent::ShowCollections(bool show) {
    platform::GameObject* host = collectionsHost.Get();
    if (!host || !_collections)
        return "The stand-in event has no collections window";
    if (!show) {
        host->SetActive(false);
        return "The collections window is closed";
    }
    using Items::Data::EnumField;
    using Shop::Data::EnumCurrencyType;
    // The field reward marks the set as made, so opening the window again adds no second set of
    // collections.
    if (!_collections->HasFieldReward(EventField())) {
        _collections->CreateCollection(EnumItemType::Apple, EventField(), EnumCurrencyType::Coins, 50);
        _collections->CreateCollection(EnumItemType::Herb, EventField(), EnumCurrencyType::Emeralds, 5);
        _collections->CreateCollection(EnumItemType::Gnome, EventField(), EnumCurrencyType::Coins, 80);
        _collections->CreateCollectionsFieldReward(Collections::Data::CollectionFieldReward(
            EventField(), 15, EnumCurrencyType::Emeralds, "sample_collections"));
    }
    host->SetActive(true);
    // The path follows the object names given in BuildSampleGameEvent. After a rename on one side
    // Find gives null and the window opens without its collections.
    if (platform::GameObject* area = host->Find("Panel/Area"))
        _collections->Show(*area, EventField());
    return "The collections window is shown";
}

namespace {

// The ladder bar (beside the board's buttons) and the open-tasks button (beside the developer buttons),
// shown with the event, and its tasks window.
void BuildSampleEventWidgets(platform::Scene& scene, SampleGameEvent& sample) {
    using namespace ::Views::ScreenWidgets;
    constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
    if (platform::GameObject* board = scene.Find("Board")) {
        platform::GameObject* hud = Stretched(*board, "SampleEventHud", false);
        sample.hud = hud;
        sample.boardBar = Views::BuildEventRewardsBar(*hud, "RewardsBar", {430, 230}, {315, 740});
        sample.openTasksBtn = Views::BuildOpenEventTasksBtn(*hud, "OpenTasks", "Tasks", {420, -560});
        // tasksWindow is assigned at the end of this function, after this listener is added, so it
        // is looked up at the click.
        sample.openTasksBtn->btn->onClick.AddListener([&sample] {
            if (sample.tasksWindow)
                sample.tasksWindow->isActive = true;
        });
    }
    platform::GameObject& canvas = ::Views::PopupsCanvas(scene);
    platform::GameObject* screen = Stretched(canvas, "SampleEventTasks", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    // Has to be the view the board bar opens: SetIsActive passes the same TasksView to
    // RewardBarsLogic, which opens the window by it.
    record->type = SampleGameEvent::TasksView;
    record->settings =
        ::Views::Data::ViewSettings{SampleGameEvent::TasksView, 40, {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    platform::GameObject* panel = Centered(*screen, "Panel", {1000, 1200});
    AddImage(*panel, "panel");
    AddText(*Centered(*panel, "Title", {700, 90}, {0, -530}), 56, Ink)->text = "Stand-in tasks";
    record->closeBtns.emplace_back(AddButton(*Centered(*panel, "Close", {96, 96}, {440, -540}), "close"));
    sample.tasksBar = Views::BuildEventRewardsBar(*panel, "RewardsBar", {900, 230}, {0, -340});
    sample.bakeryCard = Views::BuildEventTaskCard(*panel, "BakeryTask", {900, 200}, {0, -90});
    sample.astronomyCard = Views::BuildEventTaskCard(*panel, "AstronomyTask", {900, 200}, {0, 130});
    for (Views::EventTaskViewRefs* card : {sample.bakeryCard.Get(), sample.astronomyCard.Get()}) {
        // The listeners keep a Ref and test it at the press, as the card may be gone by then. The
        // normal and the debug button do the same.
        platform::Ref<Views::EventTaskViewRefs> held = card;
        card->completeBtn->onClick.AddListener([&sample, held] {
            if (held)
                sample.CompleteTask(*held);
        });
        card->completeDebugBtn->onClick.AddListener([&sample, held] {
            if (held)
                sample.CompleteTask(*held);
        });
    }
    sample.tasksWindow = record;
}

} // namespace

// The component is created before the windows, since their listeners hold a pointer to it. Without
// a Board object both windows are still built, but the ladder bar, the open-tasks button and the
// two developer buttons are left out.
void BuildSampleGameEvent(platform::Scene& scene) {
    auto* sample = scene.CreateRoot("SampleGameEvent")->AddComponent<SampleGameEvent>();
    using namespace ::Views::ScreenWidgets;
    constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
    platform::GameObject& canvas = ::Views::PopupsCanvas(scene);
    platform::GameObject* host = Stretched(canvas, "SampleCollections", false);
    AddImage(*Stretched(*host, "Shade"), "shade");
    platform::GameObject* panel = Centered(*host, "Panel", {1000, 1500});
    AddImage(*panel, "panel");
    AddText(*Centered(*panel, "Title", {700, 90}, {0, -680}), 56, Ink)->text = "Collections";
    Centered(*panel, "Area", {960, 1320}, {0, 40});
    Common::MyButton* close = AddButton(*Centered(*panel, "Close", {96, 96}, {440, -690}), "close");
    close->onClick.AddListener([sample] { sample->Run("close"); });
    sample->collectionsHost = host;

    BuildSampleEventWidgets(scene, *sample);

    // Two developer buttons on the board, since a window has no console: enter or leave the event, and its
    // collections.
    platform::GameObject* board = scene.Find("Board");
    if (!board)
        return;
    Common::MyButton* event = AddButton(*Centered(*board, "SampleEventButton", {220, 90}, {-400, -600}), "button", 32);
    if (platform::ui::Text* caption = Caption(event->GetGameObject()))
        caption->text = "Event";
    event->onClick.AddListener([sample] {
        // Works as a toggle: while shown it passes false and leaves, otherwise it passes true if
        // the event is in progress. Before OnStart the state is None, so a press passes false,
        // which SetIsActive ignores.
        sample->SetIsActive(sample->EventState() == Data::EnumEventState::InProgress && !sample->IsShown());
    });
    Common::MyButton* collections =
        AddButton(*Centered(*board, "SampleCollectionsButton", {220, 90}, {-160, -600}), "button_blue", 32);
    if (platform::ui::Text* caption = Caption(collections->GetGameObject()))
        caption->text = "Collections";
    collections->onClick.AddListener([sample] { sample->Run("collections"); });
}

} // namespace GameEvents::Sample
