// Registration, SingleBehaviour refusal, inherited priorities, guarded hooks and the type lookups.
#include "FrameworkTestSupport.h"

#include "framework/StaticContainer.h"

using namespace framework;
using platform::LogLevel;

namespace frameworktest {

// Puts small component classes into a running engine and reads back which hooks ran, what was
// logged and what StaticContainer finds. A component on an active object can be looked up as soon
// as it is created, while its OnAwake and OnStart wait for a later frame, so tests that look at
// those hooks step two frames first. The traced classes leave "name.hook" entries in Calls(),
// which lets a test compare the whole order as one list.
class Plain : public Traced<DefaultBehaviour> {};
class HighOne : public Traced<DefaultBehaviour> {
    EXECUTION_ORDER(Priority::High)
};
class Facade : public Traced<SingleBehaviour> {};
class Counter : public TracedSystem<UpdateSystem> {};

class FixerBase : public SingleBehaviour {
    EXECUTION_ORDER(Priority::VeryHigh)
};
class InheritingFixer : public FixerBase {};
class OwnOrderFixer : public FixerBase {
    EXECUTION_ORDER(Priority::Low)
};
// Qualified lookup finds the constant in the nearest base, so InheritingFixer, which declares
// nothing, answers FixerBase's VeryHigh. The value the framework sees at run time is compared
// separately through ExecutionPriority().
static_assert(InheritingFixer::ExecutionOrder == Priority::VeryHigh);
static_assert(Plain::ExecutionOrder == Priority::Medium);

// Not a component itself: two unrelated component classes implement it, so a lookup by this
// interface has to search across classes.
class IFeed {
public:
    virtual ~IFeed() = default;
};
class FeedA : public DefaultBehaviour, public IFeed {};
class FeedB : public DefaultBehaviour, public IFeed {};
class BaseFeature : public DefaultBehaviour {};

class FailingCleanup : public DefaultBehaviour {
public:
    // Static because the result is read after the component is gone. It also outlives a test, so
    // the test sets it before use.
    static inline bool foundWhileDestroyed = false;

protected:
    void OnDestroyed() override {
        foundWhileDestroyed = StaticContainer::GetObjectOfType<FailingCleanup>() != nullptr;
        // Thrown only after the lookup result is stored, so the test can check both the lookup and
        // the logging of the exception.
        throw std::runtime_error("cleanup failed");
    }
};
class DerivedFeature : public BaseFeature {};

} // namespace frameworktest

using namespace frameworktest;

namespace {

class ComponentBases : public FrameworkTest {};

} // namespace

TEST_F(ComponentBases, ActivatesABatchByPriorityMostRecentFirstEveryAwakeBeforeAnyStart) {
    // Two High components around a Medium one show both rules at once: priority puts "second" last
    // although it was registered before "third", and within High the later "third" goes before
    // "first".
    Create<HighOne>("first");
    Create<Plain>("second");
    Create<HighOne>("third");
    Frame();
    EXPECT_TRUE(Calls().empty()) << "the pass runs in the frame after registration";
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"third.OnAwake", "first.OnAwake", "second.OnAwake", "third.OnStart",
                                                 "first.OnStart", "second.OnStart"}));
}

TEST_F(ComponentBases, ThrowingOnAwakeIsLoggedAndStillFollowedByOnStartAndUpdates) {
    auto* system = Create<Counter>("system");
    // Setting the flag after Create is early enough, because OnAwake does not run before the
    // second frame.
    system->throwInAwake = true;
    Frames(2);
    // A single OnUpdate after two frames: the second frame activates the system and already
    // updates it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"system.OnAwake", "system.OnStart", "system.OnUpdate"}));
    EXPECT_TRUE(system->IsObjectInitialized());
    ASSERT_EQ(log.Count(LogLevel::Exception, "awake failed"), 1);
    EXPECT_EQ(log.Entries().back().contextName, "system (Counter)");
}

TEST_F(ComponentBases, RefusesEveryFurtherInstanceOfASingleBehaviourClassWithAWarning) {
    auto* first = Create<Facade>("first");
    // A braced list is evaluated left to right, so the warnings come in the order second, third,
    // fourth, and entry 1 belongs to "third".
    std::vector<Facade*> refused = {Create<Facade>("second"), Create<Facade>("third"), Create<Facade>("fourth")};
    const std::string warning = "<color=yellow>GameFramework ▶</color> The SingleBehaviour class can only exist in a "
                                "single instance\r\n Object of type frameworktest::Facade already exists in dictionary";
    EXPECT_EQ(log.Count(LogLevel::Warning, warning), 3);
    EXPECT_EQ(log.Entries()[1].contextName, "third (Facade)");
    for (Facade* facade : refused)
        EXPECT_FALSE(facade->IsEnabled());

    // Removing a refused instance must not take the registration of the accepted one with it,
    // which the lookup at the end checks.
    engine.DestroyImmediate(&refused[0]->GetGameObject());
    Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first.OnAwake", "first.OnStart"}))
        << "refused instances are never activated, and destroying one runs none of its hooks";
    EXPECT_EQ(StaticContainer::GetObjectOfType<Facade>(), first);
}

TEST_F(ComponentBases, AcceptsANewSingleBehaviourOnceTheFirstIsDestroyed) {
    engine.DestroyImmediate(&Create<Facade>("first")->GetGameObject());
    auto* second = Create<Facade>("second");
    EXPECT_FALSE(log.Has(LogLevel::Warning, "single instance"));
    EXPECT_TRUE(second->IsEnabled());
    Frames(2);
    // "first" is destroyed before any frame, so it gets OnDestroyed without ever having had
    // OnAwake. An accepted component's cleanup therefore can't assume that its OnAwake ran.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first.OnDestroyed", "second.OnAwake", "second.OnStart"}));
}

TEST_F(ComponentBases, TakesThePriorityOfTheNearestClassThatDeclaresOne) {
    struct Case {
        DefaultBehaviour* behaviour;
        Priority expected;
    };
    const Case cases[] = {
        {Create<FixerBase>("base"), Priority::VeryHigh},
        {Create<InheritingFixer>("inheriting"), Priority::VeryHigh},
        {Create<OwnOrderFixer>("own"), Priority::Low},
        {Create<Plain>("plain"), Priority::Medium},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.behaviour->ExecutionPriority(), c.expected) << c.behaviour->GetGameObject().Name();
}

TEST_F(ComponentBases, DestructionRemovesTheComponentBeforeOnDestroyedWhoseExceptionIsLogged) {
    // A Ref can still be asked after the destruction and then turns false, where a raw pointer
    // would dangle.
    platform::Ref<FailingCleanup> ref = Create<FailingCleanup>("failing");
    // Starts as true, so that a false afterwards proves that OnDestroyed ran and its lookup found
    // nothing.
    FailingCleanup::foundWhileDestroyed = true;
    engine.DestroyImmediate(&ref->GetGameObject());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(FailingCleanup::foundWhileDestroyed);
    ASSERT_TRUE(log.Has(LogLevel::Exception, "cleanup failed"));
    EXPECT_EQ(log.Entries().back().contextName, "failing (FailingCleanup)");
}

TEST_F(ComponentBases, InterfaceLookupsFollowFirstRegistrationAndSkipClassesWithNoLiveComponent) {
    auto* a1 = Create<FeedA>("a1");
    auto* b1 = Create<FeedB>("b1");
    auto* a2 = Create<FeedA>("a2");
    EXPECT_EQ(StaticContainer::GetObjectOfType<IFeed>(), a1);
    // Grouped by class, not by creation: FeedA was registered first, so a2 comes before b1
    // although b1 is older.
    EXPECT_EQ(StaticContainer::GetObjectsOfType<IFeed>(), (std::vector<IFeed*>{a1, a2, b1}));

    engine.DestroyImmediate(&a1->GetGameObject());
    EXPECT_EQ(StaticContainer::GetObjectOfType<IFeed>(), a2);
    engine.DestroyImmediate(&a2->GetGameObject());
    EXPECT_EQ(StaticContainer::GetObjectOfType<IFeed>(), b1) << "an emptied class is skipped";

    auto* a3 = Create<FeedA>("a3");
    EXPECT_EQ(StaticContainer::GetObjectOfType<IFeed>(), a3) << "a class emptied and refilled keeps its first place";
    EXPECT_EQ(StaticContainer::GetObjectsOfType<IFeed>(), (std::vector<IFeed*>{a3, b1}));
    EXPECT_FALSE(log.Has(LogLevel::Warning, "not found"));
}

TEST_F(ComponentBases, ExactClassLookupWinsOverASubclassRegisteredEarlier) {
    // The subclass is registered first on purpose: if order alone decided, the lookup of
    // BaseFeature would return it instead of the exact class.
    auto* derived = Create<DerivedFeature>("derived");
    auto* base = Create<BaseFeature>("base");
    EXPECT_EQ(StaticContainer::GetObjectOfType<BaseFeature>(), base);
    engine.DestroyImmediate(&base->GetGameObject());
    EXPECT_EQ(StaticContainer::GetObjectOfType<BaseFeature>(), derived) << "then a subclass serves its base";
}

TEST_F(ComponentBases, FailedLookupsWarnAndAnswerNothing) {
    EXPECT_EQ(StaticContainer::GetObjectOfType<FeedA>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "GameFramework ▶</color> Object frameworktest::FeedA not found"), 2)
        << "a failed single lookup warns twice";
    log.Clear();
    EXPECT_TRUE(StaticContainer::GetObjectsOfType<IFeed>().empty());
    // A failed list lookup also writes two warnings, but with different texts, so each is counted
    // on its own.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Objects of type frameworktest::IFeed was not found"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Object frameworktest::IFeed not found"), 1);
}

TEST_F(ComponentBases, ComponentOnAnInactiveObjectRegistersWhenTheObjectFirstBecomesActive) {
    auto* plain = Create<Plain>("late", false);
    EXPECT_EQ(StaticContainer::GetObjectOfType<Plain>(), nullptr);
    // Activation registers the component at once, without a frame; only its hooks still wait for
    // the pass.
    plain->GetGameObject().SetActive(true);
    EXPECT_EQ(StaticContainer::GetObjectOfType<Plain>(), plain);
    Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late.OnAwake", "late.OnStart"}));
}
