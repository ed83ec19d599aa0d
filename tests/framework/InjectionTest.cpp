// Injection by type: fields, lists, parking and retry, injected methods, the worker pass and its cadence.
#include "FrameworkTestSupport.h"

#include "framework/Inject.h"
#include "framework/InjectList.h"
#include "framework/InjectMethod.h"

#include <future>

using namespace framework;
using platform::LogLevel;

namespace frameworktest {

class IScore {
public:
    virtual ~IScore() = default;
};

class EnergyFeature : public Traced<SingleBehaviour> {};
class ShopFeature : public Traced<SingleBehaviour> {};
// The score classes are not Traced, so creating one adds nothing to the journal and the expected
// call lists leave them out.
class CoinsScore : public DefaultBehaviour, public IScore {};
class StarsScore : public DefaultBehaviour, public IScore {};

// Notes in OnAwake whether its fields were filled by then.
class EnergyLogic : public Traced<DefaultBehaviour> {
public:
    // The name is what the warning about an unfilled field prints. The fields below have none and
    // are shown by their type's name instead.
    Inject<EnergyFeature> energy{this, {.name = "_energy"}};
    Inject<ShopFeature> shop{this};
    Inject<IScore> score{this};
    // Has the same type as the energy field above, so when that one is filled and this one is
    // null, the flag alone accounts for it.
    Inject<EnergyFeature> manual{this, {.flags = Field::DontInjectAtRuntime}};
    bool filledAtAwake = false;

protected:
    void OnAwake() override {
        // Read at the moment of the hook, since a check after the frames could not tell a field
        // filled before OnAwake from one filled later.
        filledAtAwake = energy && shop;
        Traced::OnAwake();
    }
};

class Scoreboard : public DefaultBehaviour {
public:
    InjectList<IScore> scores{this};
};

class Ping : public SingleBehaviour {
public:
    // Writing "class Pong" inside the argument also declares it, which is needed because the two
    // classes refer to each other and Pong is defined below.
    Inject<class Pong> pong{this};
};
class Pong : public SingleBehaviour {
public:
    Inject<Ping> ping{this};
};

class BaseWithPrivate : public DefaultBehaviour {
public:
    Inject<EnergyFeature> shared{this};
    // The access is only told to the framework. In C++ the member is public, so the tests can read
    // it on both classes.
    Inject<EnergyFeature> own{this, {.access = MemberAccess::Private}};
};
class DerivedFromPrivate : public BaseWithPrivate {};

// Records its injected method calls.
class Binder : public Traced<DefaultBehaviour> {
public:
    void Bind(EnergyFeature* energy, IScore* score) {
        Note(*this, "Bind");
        boundEnergy = energy;
        boundScore = score;
    }
    void LateBind(ShopFeature*) { Note(*this, "LateBind"); }
    EnergyFeature* boundEnergy = nullptr;
    IScore* boundScore = nullptr;
    // With no order given, the method runs before the OnAwake hooks of its batch. The AfterAwake
    // one below runs between the OnAwake and the OnStart hooks.
    InjectMethod<&Binder::Bind> bind{this};
    // Depends on ShopFeature alone, so in tests that create no shop LateBind stays out of the
    // journal while Bind can still run.
    InjectMethod<&Binder::LateBind> lateBind{this, {.order = Execute::AfterAwake}};
};

class HighBinder : public Traced<DefaultBehaviour> {
    EXECUTION_ORDER(Priority::High)
public:
    void Bind(EnergyFeature*) { Note(*this, "Bind"); }
    InjectMethod<&HighBinder::Bind> bind{this};
};

class ThrowingBinder : public Traced<DefaultBehaviour> {
public:
    void Bind(EnergyFeature*) { throw std::runtime_error("bind failed"); }
    InjectMethod<&ThrowingBinder::Bind> bind{this};
};

// A member whose lookup fails with an exception.
class ExplodingField final : public InjectedField {
public:
    template <class C> explicit ExplodingField(C* owner) : InjectedField(owner, {}) {}

private:
    const TypeKey& DeclaredType() const override { return TypeKeyOf<EnergyFeature>(); }
    // Reports no value, so that the field counts as unfilled and its lookup is tried.
    bool HasValue() const override { return false; }
    bool Resolve(TypeResolver&) override { throw std::runtime_error("lookup exploded"); }
    void ApplyPending() override {}
};
class Exploding : public Traced<DefaultBehaviour> {
public:
    // Declared ahead of a normal field, in a component that is Traced, so the journal shows
    // whether activation survives the failed lookup.
    ExplodingField broken{this};
    Inject<ShopFeature> shop{this};
};

class Tracker : public TracedSystem<UpdateSystem> {};

} // namespace frameworktest

using namespace frameworktest;

namespace {

class Injection : public FrameworkTest {};

// Holds the next injection pass before its first component until released, so a test can act while the
// worker is in the middle of a pass.
class PassGate {
public:
    PassGate() {
        // The hook runs on the thread that injects, before each component, so blocking in it stops
        // the pass without blocking the test's own thread.
        GameFrameworkHandler::GetBehavioursHandler()->SetBeforeEachInjectionHook([this] {
            // The exchange returns false only once, so just the first call waits. Later components
            // of that pass, and later passes, go straight through.
            if (!_held.exchange(true)) {
                _entered.set_value();
                _released.wait();
            }
        });
    }
    ~PassGate() {
        // The order matters: a held worker must be let go and finish before the hook is removed,
        // because the hook uses this object's members.
        Release();
        GameFrameworkHandler::GetBehavioursHandler()->SetBeforeEachInjectionHook(nullptr);
    }
    // Can be called once per gate, as a promise hands out its future a single time and a second
    // request throws.
    void WaitUntilEntered() { _entered.get_future().wait(); }
    // Lets the pass go on and waits for it to end.
    void Release() {
        // A test may release the gate itself and the destructor then does so again. Setting the
        // promise twice would throw, so only the first call sets it.
        if (!_releasedOnce.exchange(true))
            _release.set_value();
        platform::Engine::Current().Pool().WaitIdle();
    }

private:
    std::atomic<bool> _held{false};
    std::atomic<bool> _releasedOnce{false};
    std::promise<void> _entered;
    std::promise<void> _release;
    // Has to stay below _release, from which it is initialised, because members are built in the
    // order they are declared.
    std::shared_future<void> _released = _release.get_future().share();
};

} // namespace

TEST_F(Injection, FillsFieldsByTypeBeforeOnAwakeAndLeavesDontInjectAtRuntimeFieldsAlone) {
    auto* energy = Create<EnergyFeature>("energy");
    auto* shop = Create<ShopFeature>("shop");
    auto* coins = Create<CoinsScore>("coins");
    auto* logic = Create<EnergyLogic>("logic");
    Frames(2);
    EXPECT_TRUE(logic->filledAtAwake);
    EXPECT_EQ(logic->energy.Get(), energy);
    EXPECT_EQ(logic->shop.Get(), shop);
    EXPECT_EQ(logic->score.Get(), coins) << "an interface field takes the first class that implements it";
    EXPECT_EQ(logic->manual.Get(), nullptr);
    EXPECT_FALSE(log.Has(LogLevel::Warning, "not found"));
}

TEST_F(Injection, KeepsAValueTheAuthorSetEvenWhenAnotherComponentOfTheTypeIsRegistered) {
    Create<CoinsScore>("coins");
    auto* stars = Create<StarsScore>("stars");
    auto* logic = Create<EnergyLogic>("logic");
    // Set before any frame has run, so the pass finds the field already filled. Otherwise it would
    // take coins, the first implementer registered.
    logic->score = stars;
    Frames(2);
    EXPECT_EQ(logic->score.Get(), stars);
}

TEST_F(Injection, FieldReadsAsNoneOnceItsComponentIsDestroyed) {
    auto* energy = Create<EnergyFeature>("energy");
    auto* logic = Create<EnergyLogic>("logic");
    Frames(2);
    ASSERT_EQ(logic->energy.Get(), energy);
    engine.DestroyImmediate(&energy->GetGameObject());
    EXPECT_FALSE(logic->energy);
}

TEST_F(Injection, ListOfAnInterfaceHoldsEveryImplementerGroupedByClassInFirstRegistrationOrder) {
    auto* stars1 = Create<StarsScore>("stars1");
    auto* coins1 = Create<CoinsScore>("coins1");
    auto* stars2 = Create<StarsScore>("stars2");
    auto* board = Create<Scoreboard>("board");
    Frames(2);
    // Registration went stars1, coins1, stars2. StarsScore was seen first, so its two instances
    // lead and coins1 follows, although it registered before stars2.
    EXPECT_EQ(std::vector<IScore*>(board->scores.begin(), board->scores.end()),
              (std::vector<IScore*>{stars1, stars2, coins1}));

    Create<CoinsScore>("coins2");
    engine.DestroyImmediate(&stars2->GetGameObject());
    Frames(2);
    // Still three entries: coins2 was not appended and the slot of stars2, at index 1, was not
    // removed. Code that walks such a list must expect null entries.
    ASSERT_EQ(board->scores.size(), 3u) << "a filled list is never refreshed";
    EXPECT_EQ(board->scores[1], nullptr) << "its destroyed entries read as none";
}

TEST_F(Injection, ListWithNoImplementerStaysEmptyForGood) {
    auto* board = Create<Scoreboard>("board");
    Frames(2);
    EXPECT_TRUE(board->scores.empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Objects of type frameworktest::IScore was not found"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Object framework::InjectList<frameworktest::IScore> not found"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot serialize field \"InjectList<frameworktest::IScore>\" because "
                                           "object of type \"framework::InjectList<frameworktest::IScore>\" was not "
                                           "found"));
    // An implementer that arrives after the pass makes no difference, since the list was already
    // settled as empty.
    Create<CoinsScore>("coins");
    Frames(2);
    EXPECT_TRUE(board->scores.empty());
}

TEST_F(Injection, FieldThatFoundNothingIsFilledWhenAComponentOfExactlyItsClassIsInjected) {
    auto* logic = Create<EnergyLogic>("logic");
    Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"logic.OnAwake", "logic.OnStart"})) << "activated all the same";
    EXPECT_FALSE(logic->energy);
    ASSERT_EQ(log.Count(LogLevel::Warning, "Cannot serialize field \"_energy\" because object of type "
                                           "\"frameworktest::EnergyFeature\" was not found"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot serialize field \"ShopFeature\""), 1)
        << "an unnamed field shows its type's name";

    auto* energy = Create<EnergyFeature>("energy");
    // The first frame queues the pass that injects energy and waits for it. The second activates
    // energy. Only the energy field was waiting for this class, so shop stays empty.
    Frame();
    Frame();
    EXPECT_EQ(logic->energy.Get(), energy);
    EXPECT_FALSE(logic->shop);
}

TEST_F(Injection, InterfaceFieldWithNoImplementerAtInjectionIsNeverRetried) {
    auto* logic = Create<EnergyLogic>("logic");
    Frames(2);
    Create<CoinsScore>("coins");
    Frames(2);
    EXPECT_FALSE(logic->score) << "no component's class is the interface itself";
}

TEST_F(Injection, TwoComponentsThatNeedEachOtherAreFilledInTheSamePass) {
    auto* ping = Create<Ping>("ping");
    auto* pong = Create<Pong>("pong");
    // Both are registered before the pass starts, so ping finds pong although pong registered
    // later and has not been injected itself yet.
    Frames(2);
    EXPECT_EQ(ping->pong.Get(), pong);
    EXPECT_EQ(pong->ping.Get(), ping);
    EXPECT_FALSE(log.Has(LogLevel::Warning, "Cannot serialize"));
}

TEST_F(Injection, PrivateMemberOfABaseIsLeftAloneOnInstancesOfSubclasses) {
    auto* energy = Create<EnergyFeature>("energy");
    auto* base = Create<BaseWithPrivate>("base");
    auto* derived = Create<DerivedFromPrivate>("derived");
    Frames(2);
    EXPECT_EQ(base->own.Get(), energy);
    // The derived instance gets the shared field but not the private one, so it is the access and
    // not the inheritance that decides.
    EXPECT_EQ(derived->shared.Get(), energy);
    EXPECT_EQ(derived->own.Get(), nullptr);
}

TEST_F(Injection, RegisteredInOneFrameIsInjectedInTheNextAndActivatedInTheFirstFrameAfterThePassEnded) {
    Create<Tracker>("tracker");
    // This frame queues the pass and waits for it to end. Activation belongs to the next frame,
    // which then also runs the first update.
    Frame();
    EXPECT_TRUE(Calls().empty());
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tracker.OnAwake", "tracker.OnStart", "tracker.OnUpdate"}));
    Calls().clear();

    PassGate gate;
    Create<EnergyFeature>("late");
    // Tick is called directly from here on. Frame would wait for the pool to become idle, which
    // cannot happen while the gate holds the worker, so the test would hang.
    engine.Tick(1.0 / 60); // queues the pass, which holds before its first component
    gate.WaitUntilEntered();
    engine.Tick(1.0 / 60);
    engine.Tick(1.0 / 60);
    // Three updates for three ticks: the one that queued the pass and the two made while it was
    // held.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tracker.OnUpdate", "tracker.OnUpdate", "tracker.OnUpdate"}))
        << "while the pass runs nothing is activated, but systems are updated";
    EXPECT_TRUE(GameFrameworkHandler::GetBehavioursHandler()->IsInjectionInProgress());
    gate.Release();
    Calls().clear();
    Frame();
    // The late component goes through both of its hooks before the systems are updated in the same
    // frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late.OnAwake", "late.OnStart", "tracker.OnUpdate"}));
}

TEST_F(Injection, ComponentRegisteringWhileThePassRunsIsInjectedOnceByTheNextPass) {
    auto* energy = Create<EnergyFeature>("energy");
    // Needed for the second argument of Bind. Without an IScore the method would not run and the
    // journal would lack its entry.
    Create<CoinsScore>("coins");
    PassGate gate;
    engine.Tick(1.0 / 60);
    gate.WaitUntilEntered();
    auto* binder = Create<Binder>("binder"); // registers while the worker is in the middle of its pass
    gate.Release();
    // More frames than the second pass and its activation need, so a repeated injection would show
    // up as another binder.Bind.
    Frames(4);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"energy.OnAwake", "energy.OnStart", "binder.Bind", "binder.OnAwake",
                                                 "binder.OnStart"}));
    EXPECT_EQ(binder->boundEnergy, energy);
}

TEST_F(Injection, ComponentDestroyedBeforeItsInjectionIsReportedAndNeverActivated) {
    auto* logic = Create<EnergyLogic>("logic");
    engine.DestroyImmediate(&logic->GetGameObject());
    Frames(2);
    // OnDestroyed is called even though OnAwake never was, so a component's cleanup cannot assume
    // that its setup has run.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"logic.OnDestroyed"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "GameFramework ▶</color> Injected object of type frameworktest::EnergyLogic "
                                         "was destroyed before injection was complete"),
              1);
}

TEST_F(Injection, ComponentDestroyedAfterItsInjectionButBeforeItsActivationIsSkipped) {
    Create<EnergyFeature>("energy");
    auto* logic = Create<EnergyLogic>("logic");
    auto* binder = Create<Binder>("binder");
    // One frame only: the pass has ended and the batch is waiting for the next frame, which is the
    // gap in which the two objects are destroyed.
    Frame();
    engine.DestroyImmediate(&logic->GetGameObject());
    engine.DestroyImmediate(&binder->GetGameObject());
    // Drops the OnDestroyed notes of the two objects, leaving only what the activating frame adds.
    Calls().clear();
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"energy.OnAwake", "energy.OnStart"}));
}

TEST_F(Injection, ExceptionWhileInjectingOneComponentIsLoggedAndTheComponentIsStillActivated) {
    auto* shop = Create<ShopFeature>("shop");
    auto* exploding = Create<Exploding>("exploding");
    Frames(2);
    ASSERT_EQ(log.Count(LogLevel::Exception, "lookup exploded"), 1);
    EXPECT_EQ(log.Entries().front().contextName, "exploding (Exploding)");
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"exploding.OnAwake", "shop.OnAwake", "exploding.OnStart", "shop.OnStart"}));
    EXPECT_NE(exploding, nullptr);
    (void)shop;
}

TEST_F(Injection, InjectedMethodsRunInTheirPassWithTheComponentsFoundThen) {
    auto* energy = Create<EnergyFeature>("energy");
    auto* coins = Create<CoinsScore>("coins");
    Create<ShopFeature>("shop");
    auto* binder = Create<Binder>("binder");
    Frames(2);
    // Each stage ends for the whole batch before the next begins: Bind, every OnAwake, LateBind,
    // every OnStart. Within a stage the expected order is the reverse of registration: binder,
    // shop, energy.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"binder.Bind", "binder.OnAwake", "shop.OnAwake", "energy.OnAwake",
                                        "binder.LateBind", "binder.OnStart", "shop.OnStart", "energy.OnStart"}));
    EXPECT_EQ(binder->boundEnergy, energy);
    EXPECT_EQ(binder->boundScore, coins);
}

TEST_F(Injection, BeforeAwakeMethodOfAMediumComponentRunsAfterThoseOfHigherPrioritiesAndBeforeAnyOnAwake) {
    Create<EnergyFeature>("energy");
    Create<CoinsScore>("coins");
    Create<Binder>("binder");
    Create<HighBinder>("high");
    Frames(2);
    ASSERT_GE(Calls().size(), 3u);
    EXPECT_EQ(Calls()[0], "high.Bind");
    EXPECT_EQ(Calls()[1], "binder.Bind");
    EXPECT_EQ(Calls()[2], "high.OnAwake");
}

TEST_F(Injection, MethodWaitsForAComponentOfExactlyItsMissingClassAndRunsInThatComponentsBatch) {
    // Supplies the interface argument, so that the one thing missing is EnergyFeature, a class
    // that a later component can match exactly.
    Create<CoinsScore>("coins");
    auto* binder = Create<Binder>("binder");
    Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"binder.OnAwake", "binder.OnStart"}));
    Calls().clear();
    auto* energy = Create<EnergyFeature>("energy");
    Frames(2);
    // Bind runs ahead of energy.OnAwake, so an injected method may be handed a component that has
    // not been set up yet. The binder's own hooks are not repeated.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"binder.Bind", "energy.OnAwake", "energy.OnStart"}));
    EXPECT_EQ(binder->boundEnergy, energy);
}

TEST_F(Injection, MethodWhoseArgumentIsGoneAtItsPassIsSkipped) {
    auto* energy = Create<EnergyFeature>("energy");
    Create<CoinsScore>("coins");
    Create<Binder>("binder");
    Frame();
    engine.DestroyImmediate(&energy->GetGameObject());
    Calls().clear();
    Frame();
    // The argument was found during injection, yet Bind is not called with null once it is gone.
    // The binder itself is activated as usual.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"binder.OnAwake", "binder.OnStart"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Object frameworktest::EnergyFeature not found"), 2);
}

TEST_F(Injection, ThrowingInjectedMethodIsLoggedAndTheBatchRunsOnlyOnce) {
    Create<EnergyFeature>("energy");
    Create<ThrowingBinder>("binder");
    // The two extra frames would show a batch that was run again after the exception, as repeated
    // hooks or a second logged error.
    Frames(4);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"binder.OnAwake", "energy.OnAwake", "binder.OnStart", "energy.OnStart"}));
    ASSERT_EQ(log.Count(LogLevel::Exception, "bind failed"), 1);
    EXPECT_EQ(log.Entries().back().contextName, "binder (ThrowingBinder)");
}

TEST_F(Injection, SynchronousPassLeavesItsBatchForTheNextFrame) {
    auto* energy = Create<EnergyFeature>("energy");
    auto* logic = Create<EnergyLogic>("logic");
    // Passing false runs the pass on the calling thread, so it has ended on return, but no hook
    // has been called.
    GameFrameworkHandler::GetBehavioursHandler()->StartInjection(false);
    EXPECT_TRUE(Calls().empty());
    engine.Tick(1.0 / 60);
    EXPECT_EQ(logic->energy.Get(), energy);
    // Four calls: OnAwake and OnStart for each of the two components.
    EXPECT_EQ(Calls().size(), 4u);
}
