// The scene of the game-event tests: the resources' scene (board, wallet, collect effects) with the pending
// rewards, the game events' registry and ladder, a screen manager without screens and the stand-in event
// holding the record and ladder the test gives it.
#pragma once

#include "events/game-events/TestGameEvent.h"

#include "events/game-events/GameEventsBaseLogic.h"
#include "events/game-events/GameEventsBuilder.h"
#include "events/game-events/GameEventsFeature.h"
#include "events/game-events/GameEventsRewardsLogic.h"
#include "resources/ResourcesTestSupport.h"
#include "resources/rewards/RewardsBuilder.h"
#include "resources/rewards/RewardsCoreLogic.h"
#include "resources/rewards/RewardsFeature.h"
#include "support/FakeViews.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gameeventstest {

class GameEventsTest : public resourcestest::ResourcesTest {
protected:
    SceneTweak EventsScene() {
        return [this](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            Rewards::BuildRewards(scene);
            auto* event = scene.CreateRoot("TestEvent")->AddComponent<TestGameEvent>();
            event->record = record;
            event->ladder = ladder;
            event->registerLadder = registerLadder;
            GameEvents::BuildGameEvents(scene);
        };
    }
    void StartEvents() { Start(EventsScene()); }
    // Saves, ends the run and starts the game again a minute later.
    void RestartEvents() { Restart(60, EventsScene()); }

    TestGameEvent& Event() { return Get<TestGameEvent>(); }
    GameEvents::GameEventsFeature& Registry() { return Get<GameEvents::GameEventsFeature>(); }
    GameEvents::GameEventsRewardsLogic& Rewards() { return Get<GameEvents::GameEventsRewardsLogic>(); }
    Rewards::RewardsFeature& Pending() { return Get<Rewards::RewardsFeature>(); }
    const Rewards::Data::RewardsData* PendingEventReward() {
        for (const auto& r : Pending().rewards)
            if (r.source == Rewards::Data::EnumRewardSource::Event)
                return &r;
        return nullptr;
    }
    // The player taps the reward window.
    void Collect() {
        Get<Rewards::RewardsCoreLogic>().CollectRewards(Rewards::Data::EnumRewardSource::Event);
        Frames(2);
    }
    std::string Console(const std::string& line) {
        std::string reply;
        engine->Console().Run(line, reply);
        return reply;
    }
    std::optional<float> NextId() {
        return Event().NextReward() ? std::optional(Event().NextReward()->id) : std::nullopt;
    }

    std::shared_ptr<TestEventRecord> record = std::make_shared<TestEventRecord>();
    std::vector<EventRewardPtr> ladder;
    bool registerLadder = true;
};

} // namespace gameeventstest
