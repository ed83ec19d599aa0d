// The per-frame update of UpdateSystems: priorities, scheduling on enable and disable, order within a set.
#include "FrameworkTestSupport.h"

#include "framework/UpdateSystemsHandler.h"

using namespace framework;
using platform::LogLevel;

namespace frameworktest {

// These four declare no priority and run between High and Low. TracedSystem records calls as
// object name plus method, such as "a.OnUpdate", so the names given to Create are what the tests
// compare.
class SystemA : public TracedSystem<UpdateSystem> {};
class SystemB : public TracedSystem<UpdateSystem> {};
class SystemC : public TracedSystem<UpdateSystem> {};
class SystemD : public TracedSystem<UpdateSystem> {};
class HighSystem : public TracedSystem<UpdateSystem> {
    EXECUTION_ORDER(Priority::High)
};
class LowSystem : public TracedSystem<UpdateSystem> {
    EXECUTION_ORDER(Priority::Low)
};

// Destroys another system from its own update.
class Destroyer : public UpdateSystem {
    // Runs ahead of the other systems here, so the victim is still waiting for its turn in the
    // same loop when it is destroyed.
    EXECUTION_ORDER(Priority::UltraHigh)
public:
    // A Ref and not a raw pointer: it reads as empty once the object is gone, so later updates
    // skip the destruction.
    platform::Ref<platform::GameObject> victim;

protected:
    void OnUpdate() override {
        if (victim)
            GetEngine().DestroyImmediate(victim.Get());
    }
};

} // namespace frameworktest

using namespace frameworktest;

namespace {

class UpdateSystems : public FrameworkTest {
protected:
    // The systems updated in the next frame, in order.
    std::vector<std::string> UpdatesOfNextFrame() {
        // Drops calls from earlier frames, so tests that need the awakes must read Calls() before
        // using this.
        Calls().clear();
        Frame();
        std::vector<std::string> updates;
        // The suffix ".OnUpdate" has 9 characters, so "high.OnUpdate" becomes "high". Awake and
        // start calls are left out.
        for (const std::string& call : Calls())
            if (call.ends_with(".OnUpdate"))
                updates.push_back(call.substr(0, call.size() - 9));
        return updates;
    }
};

} // namespace

// Created from low to high, so the result can't come from creation order, forward or the reverse.
// The first frame activates the systems and the second is the first to update them.
TEST_F(UpdateSystems, UpdateActivatedSystemsEveryFrameByPriority) {
    Create<LowSystem>("low");
    Create<SystemA>("medium");
    Create<HighSystem>("high");
    EXPECT_TRUE(UpdatesOfNextFrame().empty()) << "scheduled but not activated yet";
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"high", "medium", "low"}));
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"high", "medium", "low"}));
}

TEST_F(UpdateSystems, SystemCreatedDisabledIsActivatedButUpdatedOnlyOnceEnabled) {
    // Made inactive so the component can be disabled before it wakes. Waking and starting still
    // happen once the object is active.
    platform::GameObject* object = engine.CreateGameObject("system", false);
    auto* system = object->AddComponent<SystemA>();
    system->SetEnabled(false);
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"system.OnAwake", "system.OnStart"}));
    system->SetEnabled(true);
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"system"}));
}

// The removal and the addition fall between the same two frames. The exact list of one name also
// rules out a system being entered twice.
TEST_F(UpdateSystems, SystemDisabledAndEnabledAgainInOneFrameStaysInTheLoop) {
    auto* system = Create<SystemA>("system");
    Frames(2);
    system->SetEnabled(false);
    system->SetEnabled(true);
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"system"}));
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"system"}));
}

TEST_F(UpdateSystems, DisabledSystemLeavesTheLoopAndComesBackWhenEnabled) {
    auto* system = Create<SystemA>("system");
    Frames(2);
    system->SetEnabled(false);
    EXPECT_TRUE(UpdatesOfNextFrame().empty());
    EXPECT_TRUE(UpdatesOfNextFrame().empty());
    system->SetEnabled(true);
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"system"}));
}

// Create schedules the system, and disabling it before a frame runs cancels that. It still wakes
// and starts, so enabling it later gives an update in the very next frame.
TEST_F(UpdateSystems, SystemDisabledBeforeItsAdditionTookEffectIsNotUpdated) {
    auto* system = Create<SystemA>("system");
    system->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"system.OnAwake", "system.OnStart"}));
    system->SetEnabled(true);
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"system"}));
}

// The loop keeps slots, here d, c, b, a. Disabling b and d frees the third and the first; the
// others don't move. Enabling d puts it in the third, giving c, d, a, and b then takes the first,
// giving b, c, d, a. Order within a priority therefore depends on earlier disabling, not just on
// creation.
TEST_F(UpdateSystems, SystemsEnterInReverseSchedulingOrderAndReuseTheSlotThatWasFreedLast) {
    auto* a = Create<SystemA>("a");
    auto* b = Create<SystemB>("b");
    Create<SystemC>("c");
    auto* d = Create<SystemD>("d");
    Frame();
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"d", "c", "b", "a"}));
    b->SetEnabled(false);
    d->SetEnabled(false);
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"c", "a"}));
    d->SetEnabled(true);
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"c", "d", "a"})) << "d takes the slot b left";
    b->SetEnabled(true);
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"b", "c", "d", "a"}));
    (void)a;
}

// The exception is caught for each system, so "after" still runs in the same frame. The first
// frame only activates, which leaves two updates and two logged exceptions.
TEST_F(UpdateSystems, ThrowingOnUpdateIsLoggedAndCalledAgainNextFrame) {
    auto* system = Create<SystemA>("system");
    system->throwInUpdate = true;
    Create<LowSystem>("after");
    Frame();
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"system", "after"}));
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"system", "after"}));
    EXPECT_EQ(log.Count(LogLevel::Exception, "update failed"), 2);
}

// Destroyer isn't traced, so its name never shows in the lists. Once it has a victim, that name is
// missing from the same frame's updates, not just from the next one.
TEST_F(UpdateSystems, DestroyedSystemIsNeverUpdatedAgainEvenWhenDestroyedDuringTheLoop) {
    auto* destroyer = Create<Destroyer>("destroyer");
    auto* victim = Create<SystemA>("victim");
    Create<SystemB>("other");
    Frame();
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"other", "victim"}));
    destroyer->victim = &victim->GetGameObject();
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"other"}));
    EXPECT_EQ(UpdatesOfNextFrame(), (std::vector<std::string>{"other"}));
}

namespace {

// One creation order and what a, b and c, created in that order, must give.
struct SeamCase {
    bool oldestFirst;
    std::vector<std::string> awakes;
    std::vector<std::string> updates;
};

// Built on UpdateSystems to reuse UpdatesOfNextFrame.
class UpdateSystemsSeams : public UpdateSystems, public ::testing::WithParamInterface<SeamCase> {};

} // namespace

TEST_P(UpdateSystemsSeams, WakeAndUpdateABatchAsIfCreatedTheOtherWayRound) {
    const SeamCase& c = GetParam();
    // Both settings come before the first Create, since they decide how the pending batch is taken
    // in. One governs waking, the other the update loop.
    GameFrameworkHandler::GetBehavioursHandler()->SetInjectOldestFirst(c.oldestFirst);
    GameFrameworkHandler::GetUpdateSystemsHandler()->SetAddOldestFirst(c.oldestFirst);
    Create<SystemA>("a");
    Create<SystemB>("b");
    Create<SystemC>("c");
    Frames(2);
    std::vector<std::string> awakes;
    // Collected before UpdatesOfNextFrame, which clears the recorded calls.
    for (const std::string& call : Calls())
        if (call.ends_with(".OnAwake"))
            awakes.push_back(call);
    EXPECT_EQ(awakes, c.awakes);
    EXPECT_EQ(UpdatesOfNextFrame(), c.updates);
}

// False is the default order, newest first; true turns both lists round.
INSTANTIATE_TEST_SUITE_P(CreationOrders, UpdateSystemsSeams,
                         ::testing::Values(SeamCase{false, {"c.OnAwake", "b.OnAwake", "a.OnAwake"}, {"c", "b", "a"}},
                                           SeamCase{true, {"a.OnAwake", "b.OnAwake", "c.OnAwake"}, {"a", "b", "c"}}));
