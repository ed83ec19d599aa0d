// The scene of the monthly event's tests: the resources' scene (board, wallet, energy, experience) with a
// screen manager without screens, the dialogs' facade, a tutorial stand-in whose first quests are done, and
// the monthly event as the game builds it, on the test events in place of the packaged ones. The engine's
// clock starts on 2026-12-26 08:00 UTC; the test events are dated around it.
#pragma once

#include "events/monthly-event/MonthlyEventTestSettings.h"

#include "events/monthly-event/IMonthlyEventTutorial.h"
#include "events/monthly-event/MonthlyEventBuilder.h"
#include "events/monthly-event/MonthlyEventFeature.h"
#include "events/monthly-event/MonthlyEventLogic.h"

#include "meta/dialogs/DialogsFeature.h"
#include "resources/ResourcesTestSupport.h"
#include "support/FakeViews.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <vector>

namespace monthlytest {

class FakeTutorial : public framework::SingleBehaviour, public MonthlyEvent::IMonthlyEventTutorial {
public:
    bool firstQuestsDone = true;
    bool hintCompleted = false;
    bool hintRunning = false;

    bool IsFirstQuestsTutorialDone() const override { return firstQuestsDone; }
    bool IsCollectHintCompleted() const override { return hintCompleted; }
    void ForgetCollectHint() override { hintCompleted = false; }
    void StartCollectHint() override { hintRunning = true; }
    bool IsCollectHintRunning() const override { return hintRunning; }
    void CompleteCollectHint() override {
        hintRunning = false;
        hintCompleted = true;
    }
};

class MonthlyEventTest : public resourcestest::ResourcesTest {
protected:
    SceneTweak MonthlyScene() {
        return [this](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            scene.CreateRoot("Dialogs")->AddComponent<Dialogs::DialogsFeature>();
            scene.CreateRoot("Tutorial")->AddComponent<FakeTutorial>();
            MonthlyEvent::BuildMonthlyEvent(scene);
            scene.Find("MonthlyEvent")->GetComponent<MonthlyEvent::MonthlyEventFeature>()->settings.Events = events;
        };
    }
    void StartMonthly() {
        Start(MonthlyScene());
        Monthly().CompleteStartCheck();
        Frame();
    }
    void RestartMonthly(double secondsLater) {
        Restart(secondsLater, MonthlyScene());
        Monthly().CompleteStartCheck();
        Frame();
    }
    MonthlyEvent::MonthlyEventFeature& Monthly() const { return Get<MonthlyEvent::MonthlyEventFeature>(); }
    MonthlyEvent::MonthlyEventLogic& Logic() const { return Get<MonthlyEvent::MonthlyEventLogic>(); }
    testsupport::FakeViews& Views() const { return Get<testsupport::FakeViews>(); }

    // Runs from 26 to 28 December 2026 (UTC): the engine starts on its first day.
    std::vector<MonthlyEvent::Settings::MonthlyEventSettings> events = {Event("december", "26.12.2026", "28.12.2026")};
};

} // namespace monthlytest
