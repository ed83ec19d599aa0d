// A stand-in game event for the registry and ladder tests: on the bakery board with the bakery's star
// piece, a state the test sets, and a "saved record" kept by the test outside the engine so that a restart
// brings back its stars, paid steps and next step, loaded silently as a real event loads its own record.
// Entering it (SetIsActive(true)) shows its board and sets its ladder up, as an event's view does.
#pragma once

#include "events/game-events/GameEventBase.h"
#include "events/game-events/GameEventsRewardsLogic.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/ItemsFeature.h"
#include "resources/collectables/CollectablesFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <memory>
#include <vector>

namespace gameeventstest {

using GameEvents::Data::EnumEventState;
using GameEvents::Data::EventRewardPtr;

// What the stand-in keeps across a restart.
struct TestEventRecord {
    EnumEventState state = EnumEventState::InProgress;
    int32_t stars = 0;
    std::vector<EventRewardPtr> completeRewards;
    EventRewardPtr nextReward;
    int64_t finishTicks = 0;
};

class TestGameEvent : public framework::SingleBehaviour, public GameEvents::GameEventBase {
public:
    // Set by the test before the scene wakes.
    std::shared_ptr<TestEventRecord> record = std::make_shared<TestEventRecord>();
    std::vector<EventRewardPtr> ladder;
    GameEvents::Data::EnumGameEventType type = GameEvents::Data::EnumGameEventType::Bakery;
    Items::Data::EnumField field = Items::Data::EnumField::Bakery;
    // Registers its ladder when it starts, so that a reward collected before its set-up picks the next step.
    bool registerLadder = true;
    int allRewardsCompleted = 0;
    std::vector<float> given;

    void SetState(EnumEventState state) {
        _state = state;
        RaiseStateChanged(state);
    }

    GameEvents::Data::EnumGameEventType EventType() const override { return type; }
    EnumEventState EventState() const override { return _state; }
    float EventTimeLeftInSeconds() const override { return _state == EnumEventState::InProgress ? 3600.0f : 0.0f; }
    int64_t EventFinishDate() const override { return record->finishTicks; }
    Collectables::EnumCollectable CollectableType() const override { return Collectables::EnumCollectable::BakeryStar; }
    int32_t CompleteTasksCount() const override { return 0; }
    Items::Data::EnumField EventField() const override { return field; }
    void SetIsActive(bool isActive) override {
        if (!_items)
            return;
        _items->ChangeField(isActive ? field : Items::Data::EnumField::Main);
        if (isActive && _ladder)
            _ladder->Setup(this, ladder);
        RaiseActiveSet(isActive);
    }

protected:
    void OnAwake() override {
        // Loaded silently, as an event copies its record out of the save.
        _state = record->state;
        SetStars(record->stars);
        SetStarsVisible(record->stars);
        SetCompletedRewards(record->completeRewards);
        if (record->nextReward)
            SetNextReward(record->nextReward);
        if (_saveAndLoad)
            _onSave = _saveAndLoad->OnSave.Subscribe([this] {
                record->state = _state;
                record->stars = Stars();
                record->completeRewards = CompletedRewards();
                record->nextReward = NextReward();
            });
        _onAll = OnAllRewardsCompleted.Subscribe([this] { ++allRewardsCompleted; });
        _onGiven = OnRewardGiven.Subscribe([this](const EventRewardPtr& step) { given.push_back(step->id); });
    }
    void OnStart() override {
        if (registerLadder && _ladder)
            _ladder->RegisterLadder(this, ladder);
    }
    Collectables::CollectablesFeature* StarsCollectables() const override { return _collectables.Get(); }

private:
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<GameEvents::GameEventsRewardsLogic> _ladder{this};
    framework::Inject<Collectables::CollectablesFeature> _collectables{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onAll;
    framework::Connection _onGiven;
    EnumEventState _state = EnumEventState::None;
};

// A ladder of steps (id, cost), each paying one apple of the step's position as its level.
inline std::vector<EventRewardPtr> MakeLadder(const std::vector<std::pair<float, int32_t>>& steps) {
    std::vector<EventRewardPtr> ladder;
    int32_t level = 1;
    for (const auto& [id, cost] : steps)
        ladder.push_back(std::make_shared<GameEvents::Data::EventRewardData>(
            id, std::vector<Items::Data::ItemTypeAndLevel>{{Items::Data::EnumItemType::Apple, level++}}, 1, cost));
    return ladder;
}

} // namespace gameeventstest
