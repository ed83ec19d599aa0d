// The world start check: the first rule that holds opens its world's dialog once enough time has passed
// since its finished pack, nothing happens before the start-up queue's step or while a forest world is
// current, and a rule that does not hold is passed over.

#include "core/save/SaveTestSupport.h"

#include "core/worlds/DefaultWorld.h"
#include "start-up/worlds/ActivatorWorlds.h"

#include "framework/SingleBehaviour.h"
#include "meta/events/EventsFeature.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Worlds::Data::EnumWorld;
using Worlds::Data::World;

// Stands in for the story's pack logic: the packs the test marks active or complete (at their ticks).
class StoryPacks : public framework::SingleBehaviour, public Events::IStoryPacks {
public:
    // The presence of a key makes a pack complete; its value is the finish time in ticks, which
    // only GetPackData hands out.
    std::map<std::string, int64_t> complete;
    // Only the keys count here: IsPackActive never looks at the stored number.
    std::map<std::string, int64_t> active;
    // When false, a pack still reads as complete through IsPackComplete while GetPackData returns
    // null, so a test can separate the flag from the record that holds the finish time.
    bool withRecord = true;

    bool IsPackActive(const std::string& id) const override { return active.count(id) > 0; }
    bool IsPackComplete(const std::string& id) const override { return complete.count(id) > 0; }
    std::shared_ptr<const Events::Data::EventsPackData> GetPackData(const std::string& id) const override {
        const auto found = complete.find(id);
        if (found == complete.end() || !withRecord)
            return nullptr;
        // Each call builds a new record from the map, so a test's later edit shows up at the next
        // call and leaves records already handed out as they were.
        auto pack = std::make_shared<Events::Data::EventsPackData>();
        pack->id = id;
        pack->completeTicks = found->second;
        return pack;
    }
};

constexpr int64_t Second = platform::TicksPerSecond;

class ActivatorWorldsTest : public savetest::SaveSceneTest {
protected:
    void SetUp() override {
        auto main = std::make_shared<Worlds::Data::DefaultWorld>("main", EnumWorld::Main, "", "");
        auto dark = std::make_shared<World>("dark_forest", EnumWorld::DarkForest, "", "");
        registry =
            std::make_unique<Worlds::WorldsCaretaker>("Worlds", main, std::vector<std::shared_ptr<World>>{main, dark});
        StartScene([this](platform::Scene& scene) {
            platform::GameObject* object = scene.CreateRoot("Worlds");
            activator = object->AddComponent<Worlds::Logic::ActivatorWorlds>();
            // The fixture keeps ownership of the registry, so it has to be built before StartScene
            // runs this function.
            activator->_worldsCaretaker = registry.get();
            // The rule asks for player level 5 and a finished chapter_2 at least 3600 seconds old;
            // it is spent once the pack dark_forest_1 is active or complete, and it opens the
            // dialog dark_forest_start.
            activator->_rulesConfig.rules = {{5, "chapter_2", 3600, "dark_forest_1", "dark_forest_start"}};
            dialogs = object->AddComponent<Dialogs::DialogsFeature>();
            experience = object->AddComponent<Experience::ExperienceFeature>();
            events = object->AddComponent<Events::EventsFeature>();
            time = object->AddComponent<Time::TimeFeature>();
            packs = object->AddComponent<StoryPacks>();
        });
        // The dialogs component exists only after StartScene, so the subscription comes after it.
        // The suffix makes a forced opening differ from the plain id the tests expect.
        onDialog = dialogs->OnShowDialogCallback.Subscribe(
            [this](const std::string& id, bool forced) { asked.push_back(id + (forced ? " forced" : "")); });
        experience->playerLevel = 5;
        packs->complete["chapter_2"] = FinishedAt;
        // Exactly on the limit: with level 5 and the pack finished, every condition of the rule
        // now holds, and each test has to spoil only the one it is about.
        time->nowUtc = FinishedAt + 3600 * Second;
    }
    // The check as a frame would make it, with the clock where the test put it.
    bool Check() { return activator->TryActivate(); }

public:
    static constexpr int64_t FinishedAt = 639'000'000'000'000'000;
    std::unique_ptr<Worlds::WorldsCaretaker> registry;
    Worlds::Logic::ActivatorWorlds* activator = nullptr;
    Dialogs::DialogsFeature* dialogs = nullptr;
    Experience::ExperienceFeature* experience = nullptr;
    Events::EventsFeature* events = nullptr;
    Time::TimeFeature* time = nullptr;
    StoryPacks* packs = nullptr;
    // The dialog ids asked for, in order, since the subscription at the end of SetUp or the last
    // clear.
    std::vector<std::string> asked;
    framework::Connection onDialog;
};

TEST_F(ActivatorWorldsTest, OpensTheDialogOnceTheHourSinceTheFinishedPackHasPassed) {
    // 3599.5 seconds have passed. Rounding the elapsed time to whole seconds would give 3600 and
    // open the dialog too early, so this pins the comparison.
    time->nowUtc = FinishedAt + 3599 * Second + Second / 2;
    // The call finds no rule that holds, yet it marks the start-up step as reached; without it the
    // Check below would stay false.
    EXPECT_FALSE(activator->TryActivateOnStart());
    EXPECT_TRUE(asked.empty());

    time->nowUtc = FinishedAt + 3600 * Second;
    EXPECT_TRUE(Check());
    EXPECT_EQ(asked, std::vector<std::string>{"dark_forest_start"});
}

TEST_F(ActivatorWorldsTest, DoesNothingBeforeTheStartUpStepOrWhileAForestWorldIsCurrent) {
    // SetUp already satisfies the rule, so the missing start-up step is the only thing that can
    // hold the check back here.
    EXPECT_FALSE(Check()) << "the start-up queue has not reached its step";
    registry->ChangeWorld(EnumWorld::DarkForest);
    // The step is reached while the dark forest is current: nothing opens, but the later Check in
    // the main world succeeds without a second start-up call.
    EXPECT_FALSE(activator->TryActivateOnStart());
    registry->ChangeWorld(EnumWorld::Main);
    EXPECT_TRUE(Check());
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(ActivatorWorldsTest, ARuleThatDoesNotHoldIsPassedOver) {
    const struct {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the fixture comes in as
        // an argument. That is also why its fields are public: a test's class, derived from the
        // fixture, can't reach protected members through a reference to the base.
        void (*spoil)(ActivatorWorldsTest&);
    } cases[] = {
        {"level too low", [](ActivatorWorldsTest& t) { t.experience->playerLevel = 4; }},
        {"pack not finished", [](ActivatorWorldsTest& t) { t.packs->complete.erase("chapter_2"); }},
        {"world's pack active", [](ActivatorWorldsTest& t) { t.packs->active["dark_forest_1"] = 1; }},
        {"world's pack complete", [](ActivatorWorldsTest& t) { t.packs->complete["dark_forest_1"] = 1; }},
        {"finished pack has no record", [](ActivatorWorldsTest& t) { t.packs->withRecord = false; }},
    };
    // This passes the start-up step, so that a false result below comes from the spoiled rule. The
    // rule still holds at this point, so whatever this call opened is cleared before the cases
    // run.
    activator->TryActivateOnStart();
    asked.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both maps are copied before the case changes them and put back after it, so each case
        // starts from a rule that holds and fails for its own reason alone.
        const auto savedComplete = packs->complete;
        const auto savedActive = packs->active;
        c.spoil(*this);

        EXPECT_FALSE(Check());
        EXPECT_TRUE(asked.empty());

        packs->complete = savedComplete;
        packs->active = savedActive;
        experience->playerLevel = 5;
        packs->withRecord = true;
    }
}

} // namespace
