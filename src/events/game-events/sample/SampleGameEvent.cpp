#include "events/game-events/sample/SampleGameEvent.h"

#include "events/collections/CollectionFieldReward.h"
#include "items/data/EnumItemType.h"
#include "shop/data/EnumCurrencyType.h"
#include "views/ScreenWidgets.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

#include <memory>

namespace GameEvents::Sample {

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

std::vector<Data::EventRewardPtr> SampleLadder() {
    std::vector<Data::EventRewardPtr> authored = {
        std::make_shared<Data::EventRewardData>(1.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}}, 1, 10),
        std::make_shared<Data::EventRewardData>(
            2.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 2}, {EnumItemType::Apple, 3}}, 1, 20),
        std::make_shared<Data::EventRewardData>(3.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 4}}, 2, 30),
    };
    return Data::ValidatedLadder(authored, "SampleGameEvent");
}

} // namespace

void SampleGameEvent::OnAwake() {
    _ladder = SampleLadder();
    GetEngine().Console().Register(Command, "Enters (enter) or leaves (leave) the developers' stand-in event",
                                   [this](const std::string& args) { return Run(args); });
}

void SampleGameEvent::OnStart() {
    _startTicks = _time ? _time->nowUtc : 0;
    _state = Data::EnumEventState::InProgress;
    if (_rewards)
        _rewards->RegisterLadder(this, _ladder);
    RaiseStateChanged(_state);
}

void SampleGameEvent::OnDestroyed() {
    GetEngine().Console().Unregister(Command);
}

float SampleGameEvent::EventTimeLeftInSeconds() const {
    if (_state != Data::EnumEventState::InProgress || !_time)
        return 0.0f;
    // The difference of two tick counts, converted once.
    return static_cast<float>(static_cast<double>(_startTicks + DurationTicks - _time->nowUtc) / 10'000'000.0);
}

void SampleGameEvent::SetIsActive(bool isActive) {
    if (isActive == _active || !_items)
        return;
    _active = isActive;
    _items->ChangeField(isActive ? EventField() : Items::Data::EnumField::Main);
    if (isActive && _rewards)
        _rewards->Setup(this, _ladder);
    RaiseActiveSet(isActive);
}

std::string SampleGameEvent::Run(const std::string& args) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    if (args == "enter" || args == "leave") {
        SetIsActive(args == "enter");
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
    if (!_collections->HasFieldReward(EventField())) {
        _collections->CreateCollection(EnumItemType::Apple, EventField(), EnumCurrencyType::Coins, 50);
        _collections->CreateCollection(EnumItemType::Herb, EventField(), EnumCurrencyType::Emeralds, 5);
        _collections->CreateCollection(EnumItemType::Gnome, EventField(), EnumCurrencyType::Coins, 80);
        _collections->CreateCollectionsFieldReward(Collections::Data::CollectionFieldReward(
            EventField(), 15, EnumCurrencyType::Emeralds, "sample_collections"));
    }
    host->SetActive(true);
    if (platform::GameObject* area = host->Find("Panel/Area"))
        _collections->Show(*area, EventField());
    return "The collections window is shown";
}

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

    // Two developer buttons on the board, since a window has no console: enter or leave the event, and its
    // collections.
    platform::GameObject* board = scene.Find("Board");
    if (!board)
        return;
    Common::MyButton* event = AddButton(*Centered(*board, "SampleEventButton", {220, 90}, {-400, -600}), "button", 32);
    if (platform::ui::Text* caption = Caption(event->GetGameObject()))
        caption->text = "Event";
    event->onClick.AddListener([sample] {
        sample->SetIsActive(sample->EventState() == Data::EnumEventState::InProgress && !sample->IsShown());
    });
    Common::MyButton* collections =
        AddButton(*Centered(*board, "SampleCollectionsButton", {220, 90}, {-160, -600}), "button_blue", 32);
    if (platform::ui::Text* caption = Caption(collections->GetGameObject()))
        caption->text = "Collections";
    collections->onClick.AddListener([sample] { sample->Run("collections"); });
}

} // namespace GameEvents::Sample
