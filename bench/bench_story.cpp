// One story scan over a late-game save: a script of 110 packs of six events each, a hundred of them
// completed, three active, with the quests, dialogs and room of the running game. Every event has
// conditions that do not hold, so a scan tests every candidate and changes nothing (the steady state).
//
//   BM_DialogTrigger  a dialog completion: the scan of the active packs and the first-event pass over the
//                     whole script
//   BM_MinuteScan     the minute scan of the active packs' delayed events
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsConditionsLogic.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeBuilder.h"
#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "resources/experience/ExperienceFeature.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Events::Settings::EventSettings;
using Events::Settings::EventsPackSettings;

// StoryScene reads script packs 0 to CompletedCount + 2 by unchecked index, so this must stay at
// least CompletedCount + 3. With 110 and 100, the last seven packs have no record.
constexpr int PacksCount = 110;
constexpr int CompletedCount = 100;
// Base for the records' tick stamps; StoryScene adds the pack's index to it, so no two packs share
// an activeTicks value.
constexpr int64_t Ticks = 639'338'688'000'000'000;

// Builds packs "d1-m" to "d110-m"; the index p is one less than the number in the id. The dialog
// and quest ids made here must not match the "old-" ids that StoryScene stores, or the conditions
// could start to hold.
Events::Settings::EventsSettings LateGameScript() {
    Events::Settings::EventsSettings script;
    for (int p = 0; p < PacksCount; ++p) {
        auto pack = std::make_shared<EventsPackSettings>("d" + std::to_string(p + 1) + "-m");
        // Names the pack two further on: p = 0 is "d1-m" and lists "d3-m". The last two packs name
        // ids that the script does not contain.
        pack->inactivePacks = {"d" + std::to_string(p + 3) + "-m"};
        for (int e = 0; e < 6; ++e) {
            auto event = std::make_shared<EventSettings>();
            event->id = "e" + std::to_string(e);
            // "done" matches the dialog that BM_DialogTrigger reports, while the first id is never
            // among the completed dialogs.
            event->conditions.dialogs = {"dialog-" + std::to_string(p) + "-" + std::to_string(e), "done"};
            event->conditions.tasks = {"quest-" + std::to_string(p) + "-" + std::to_string(e)};
            // Refers to the pack just before this one, "d100-m" for p = 100; for p = 0 it is
            // "d0-m", which does not exist. Events 1, 3 and 5 get 30 and the others 0, which gives
            // the minute scan's filter something to tell apart.
            event->conditions.packs = {{{"d" + std::to_string(p) + "-m"}, e % 2 ? 30 : 0}};
            // Runs from 5 for the first ten packs to 15 for the last ten, never above the
            // playerLevel of 15 set in StoryScene.
            event->conditions.level = 5 + p / 10;
            // Event e leads to the dialog that event e + 1 of the same pack names in its
            // conditions; the last event's "dialog-p-6" is named by none.
            event->results.dialog = "dialog-" + std::to_string(p) + "-" + std::to_string(e + 1);
            pack->events.push_back(event);
        }
        script.packs.push_back(pack);
    }
    return script;
}

class StoryScene {
public:
    StoryScene() : _engine(Options()) {
        framework::GameFrameworkHandler::Initialize(_engine);
        _engine.RegisterScene("Game", [](platform::Scene& scene) {
            scene.CreateRoot("Save")->AddComponent<SaveAndLoadData::SaveAndLoadDataFeature>();
            Time::BuildTimeObjects(scene);
            scene.CreateRoot("Room")->AddComponent<Room::RoomFeature>();
            scene.CreateRoot("Dialogs")->AddComponent<Dialogs::DialogsFeature>();
            scene.CreateRoot("Experience")->AddComponent<Experience::ExperienceFeature>()->playerLevel = 15;
            auto* quests = scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
            for (int i = 0; i < 400; ++i)
                quests->quests.push_back({"old-quest-" + std::to_string(i), Quests::Data::EnumQuestState::Complete});
            platform::GameObject* root = scene.CreateRoot("Events");
            root->AddComponent<Events::EventsFeature>()->settings = LateGameScript();
            root->AddComponent<Events::Logic::EventsSearchLogic>();
            root->AddComponent<Events::Logic::PacksActivationAndCompletionLogic>();
            root->AddComponent<Events::Logic::EventsResultsLogic>();
            root->AddComponent<Events::Logic::EventsConditionsLogic>();
        });
        _engine.LoadScene("Game");
        // These frames, each followed by a wait for the pool, run before the code below uses
        // story.search and story.conditions.
        for (int i = 0; i < 3; ++i) {
            _engine.Tick(1.0 / 60.0);
            _engine.Pool().WaitIdle();
        }
        Events::EventsFeature& story = *_engine.FindObjectOfType<Events::EventsFeature>(true);
        for (int p = 0; p < CompletedCount + 3; ++p) {
            const auto& pack = story.settings.packs[static_cast<size_t>(p)];
            auto record = std::make_shared<Events::Data::EventsPackData>(pack->packId, pack->parameters);
            // Pack p completes at the tick where pack p + 1 becomes active: pack 0 at Ticks + 1,
            // the activeTicks of pack 1.
            record->activeTicks = Ticks + p;
            if (p < CompletedCount)
                record->completeTicks = Ticks + p + 1;
            else
                record->events = pack->events;
            story.packs.push_back(record);
        }
        // Called once all 103 pack records are in place.
        story.search->AllDataLoaded(true);
        auto& dialogs = *_engine.FindObjectOfType<Dialogs::DialogsFeature>(true);
        for (int i = 0; i < 600; ++i)
            dialogs.completeDialogs.push_back("old-dialog-" + std::to_string(i));
        dialogs.lastCompleteDialogId = "done";
        // A plain pointer into the scene that _engine holds, so it must not be used after this
        // StoryScene is gone.
        _conditions = story.conditions.Get();
    }

    Events::Logic::EventsConditionsLogic& Conditions() { return *_conditions; }

private:
    // Static because it runs in the constructor's initializer list, before any member exists.
    static platform::EngineOptions Options() {
        platform::EngineOptions options;
        options.headless = true;
        return options;
    }

    platform::Engine _engine;
    Events::Logic::EventsConditionsLogic* _conditions = nullptr;
};

// The scene is built outside the timed loop and shared by all iterations. If an event's conditions
// came to hold, later iterations would measure a changed story.
void BM_DialogTrigger(benchmark::State& state) {
    StoryScene scene;
    for (auto _ : state)
        scene.Conditions().TryCompleteEventsOnDialogComplete("done");
}
BENCHMARK(BM_DialogTrigger)->Unit(benchmark::kMicrosecond);

void BM_MinuteScan(benchmark::State& state) {
    StoryScene scene;
    for (auto _ : state)
        scene.Conditions().TryCompleteEventsAtActivePacks(
            [](const EventSettings& e) {
                // One pack condition with a delay is enough to pick the event, so events 1, 3 and
                // 5 of a pack pass and 0, 2 and 4 do not.
                for (const auto& c : e.conditions.packs)
                    if (c.minutesPassed != 0)
                        return true;
                return false;
            },
            false);
}
BENCHMARK(BM_MinuteScan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
