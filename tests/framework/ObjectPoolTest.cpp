// Object pools: templates and copies, idle stacks, exact-class keys, PoolObject binding.
#include "FrameworkTestSupport.h"

#include "framework/ObjectPoolFeature.h"
#include "framework/ObjectPoolLogic.h"
#include "framework/PoolObject.h"
#include "framework/StaticContainer.h"

using namespace framework;
using platform::GameObject;
using platform::LogLevel;

namespace frameworktest {

// The class most of these pools hold. Its two counters let a test tell which template an instance
// was copied from and whether OnPut ran.
class Bubble : public PoolObject {
public:
    // CopyBubble carries this over, so the value identifies the template: 3 from Template(), 9 or
    // 7 where a test sets its own.
    int size = 0;
    // Not copied, so a new instance starts at 0 and the count covers its own puts.
    int puts = 0;

protected:
    void OnPut() override { ++puts; }
};
// Adds nothing to Bubble. It exists to have a different exact class, which is what the pools are
// keyed by.
class BigBubble : public Bubble {};

// The copy function given to InitializeObjectPool. The pool supplies the GameObject; this adds the
// component, copies the field that matters and returns the new component, which GetObject then
// hands out.
Bubble* CopyBubble(const Bubble& templ, GameObject& object) {
    auto* copy = object.AddComponent<Bubble>();
    copy->size = templ.size;
    return copy;
}

} // namespace frameworktest

using namespace frameworktest;

namespace {

class ObjectPools : public FrameworkTest {
protected:
    // The two frames let the pool logic become active. Without them the facade would log an error
    // and do nothing, as FacadeDoesNothingUntilThePoolLogicIsActiveAndLogsEachOperationOnce shows.
    ObjectPools() {
        ObjectPoolLogic::Initialize(engine);
        pools = StaticContainer::GetObjectOfType<ObjectPoolFeature>();
        Frames(2);
    }
    // Makes a new template on every call, inactive unless asked otherwise. Size 3 marks the copies
    // made from it.
    Bubble* Template(bool active = false) {
        auto* templ = Create<Bubble>("bubble", active);
        templ->size = 3;
        return templ;
    }
    // The object idle instances are parented to. It is looked up by path on each call because
    // RestartPools replaces it, and it must exist, since the result is dereferenced.
    GameObject& PoolObjectHolder() { return *engine.FindByPath("ObjectPoolLogic"); }
    // Replaces the pool service by a new one, not yet active.
    void RestartPools() {
        // Destroying the facade leaves the pools member pointing at a dead object until it is
        // fetched again below. No frame runs here, so a caller that needs working pools must run
        // Frames(2) itself.
        engine.DestroyImmediate(engine.FindByPath("ObjectPoolLogic"));
        engine.DestroyImmediate(engine.FindByPath("ObjectPoolFeature"));
        ObjectPoolLogic::Initialize(engine);
        pools = StaticContainer::GetObjectOfType<ObjectPoolFeature>();
    }

    ObjectPoolFeature* pools = nullptr;
};

} // namespace

// Nothing was prefilled, so two gets in a row make two different copies. After first is put back,
// the next get returns that same pointer and the pool is empty again.
TEST_F(ObjectPools, GetFromAnEmptyPoolCopiesTheTemplateEachTimeAndAfterAPutReturnsThatInstance) {
    pools->InitializeObjectPool<Bubble>(Template(true), CopyBubble);
    Bubble* first = pools->GetObject<Bubble>(false);
    Bubble* second = pools->GetObject<Bubble>(false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->size, 3);
    EXPECT_TRUE(first->IsInitialized()) << "a new copy is bound to the facade";
    EXPECT_EQ(first->GetGameObject().Parent(), nullptr) << "a new copy starts at the scene's root";

    // A put switches the instance off and moves it under the pool's own object, which is what
    // keeps it out of the scene while idle.
    pools->PutObject(first);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetGameObject().Parent(), &PoolObjectHolder());
    EXPECT_FALSE(pools->IsEmpty<Bubble>());
    EXPECT_EQ(pools->GetObject<Bubble>(false), first);
    EXPECT_TRUE(pools->IsEmpty<Bubble>());
}

// With disabledByDefault true the instance comes out inactive in the cases tried. With false, a
// new copy follows its template's state, while a reused one is switched on even if the template is
// inactive.
TEST_F(ObjectPools, DisabledByDefaultKeepsReusedAndNewInstancesInactive) {
    struct Case {
        bool templateActive;
        bool disabledByDefault;
        bool reused;
        bool expectActive;
    };
    const Case cases[] = {
        {true, true, false, false},   {true, true, true, false},  {true, false, false, true},
        {false, false, false, false}, {false, false, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new service for every case: a second initialization in the old one would keep the
        // previous case's template and its idle instances.
        RestartPools();
        Frames(2);
        pools->InitializeObjectPool<Bubble>(Template(c.templateActive), CopyBubble);
        // Getting one instance and putting it straight back leaves it idle, so the get below
        // reuses it instead of copying the template.
        if (c.reused)
            pools->PutObject(pools->GetObject<Bubble>(true));
        Bubble* bubble = pools->GetObject<Bubble>(c.disabledByDefault);
        EXPECT_EQ(bubble->GetGameObject().ActiveSelf(), c.expectActive) << "case " << n++;
    }
}

// Put and Get throw for a class without a pool, even when its base class has one.
// IsPoolInitialized and IsEmpty don't throw: they answer false and true.
TEST_F(ObjectPools, PoolsAreKeyedByTheExactClass) {
    pools->InitializeObjectPool<Bubble>(Template(), CopyBubble);
    auto* big = Create<BigBubble>("big");
    try {
        pools->PutObject(big);
        FAIL() << "a subclass has no place in its base's pool";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The pool of type \"frameworktest::BigBubble\" has not been initialized");
    }
    EXPECT_THROW(pools->GetObject<BigBubble>(false), std::runtime_error);
    // Template() makes a fresh Bubble here, not the one the pool was given, so the answer depends
    // on the class and not on the instance.
    EXPECT_TRUE(pools->IsPoolInitialized(Template()));
    EXPECT_FALSE(pools->IsPoolInitialized(big));
    EXPECT_TRUE(pools->IsEmpty<BigBubble>());
}

// The sizes tell the templates apart: the copy at the end has 3, from the first call, and not 9.
// The spare of the second call isn't taken in either, so that get has to make a copy.
TEST_F(ObjectPools, SecondInitializationWarnsAndKeepsTheFirstTemplate) {
    pools->InitializeObjectPool<Bubble>(Template(), CopyBubble);
    auto* other = Create<Bubble>("other", false);
    other->size = 9;
    auto* spare = Create<Bubble>("spare", false);
    pools->InitializeObjectPool<Bubble>(other, CopyBubble, {spare});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Pool of type \"frameworktest::Bubble\" already initialized"));
    EXPECT_TRUE(pools->IsEmpty<Bubble>()) << "the prefill of the second call is ignored";
    EXPECT_EQ(pools->GetObject<Bubble>(false)->size, 3);
}

// Idle instances form a stack: a is pushed before b, so b comes out first. Prefilled instances are
// bound like copies, which lets them call Put themselves.
TEST_F(ObjectPools, PrefilledInstancesBecomeBoundIdleChildrenOfThePool) {
    auto* a = Create<Bubble>("a");
    auto* b = Create<Bubble>("b");
    pools->InitializeObjectPool<Bubble>(Template(), CopyBubble, {a, b});
    for (Bubble* bubble : {a, b}) {
        EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
        EXPECT_EQ(bubble->GetGameObject().Parent(), &PoolObjectHolder());
        EXPECT_TRUE(bubble->IsInitialized());
    }
    EXPECT_EQ(pools->GetObject<Bubble>(false), b);
    EXPECT_EQ(pools->GetObject<Bubble>(false), a);
}

// Put on an instance made outside the pool logs an error and changes nothing: it stays active and
// OnPut isn't called.
TEST_F(ObjectPools, PoolObjectPutsItselfBackOnlyOnceBound) {
    pools->InitializeObjectPool<Bubble>(Template(), CopyBubble);
    auto* stray = Create<Bubble>("stray");
    stray->Put();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Pool Object Not Initialized yet!"));
    EXPECT_TRUE(stray->GetGameObject().ActiveSelf());
    EXPECT_EQ(stray->puts, 0);

    // An instance that came from the pool is bound, so its own Put runs OnPut once and makes it
    // idle, ready for the next get.
    Bubble* bubble = pools->GetObject<Bubble>(false);
    bubble->Put();
    EXPECT_EQ(bubble->puts, 1);
    EXPECT_EQ(pools->GetObject<Bubble>(false), bubble);
}

TEST_F(ObjectPools, NullInstanceIsRefusedWithAnError) {
    EXPECT_FALSE(pools->IsPoolInitialized(nullptr));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Input value cant be null"));
}

// While no logic is active each operation returns an empty answer: null, empty or not initialized.
// The second round repeats all five calls, yet each message is counted once, so a call made every
// frame can't flood the log.
TEST_F(ObjectPools, FacadeDoesNothingUntilThePoolLogicIsActiveAndLogsEachOperationOnce) {
    RestartPools();
    for (int round = 0; round < 2; ++round) {
        pools->InitializeObjectPool<Bubble>(Template(), CopyBubble);
        EXPECT_EQ(pools->GetObject<Bubble>(false), nullptr);
        EXPECT_TRUE(pools->IsEmpty<Bubble>());
        EXPECT_FALSE(pools->IsPoolInitialized(Template()));
        pools->PutObject(Template());
    }
    for (const char* operation : {"InitializeObjectPool", "GetObject", "IsEmpty", "IsPoolInitialized", "PutObject"}) {
        const std::string message =
            std::string("ObjectPoolFeature.") + operation + ": nothing on the scene implements IObjectPool";
        EXPECT_EQ(log.Count(LogLevel::Error, message), 1) << message;
    }
    // After two frames the logic is active. Calls made before that aren't queued, so the pool has
    // to be initialized again.
    Frames(2);
    EXPECT_FALSE(pools->IsPoolInitialized(Template())) << "the earlier call had no effect";
    pools->InitializeObjectPool<Bubble>(Template(), CopyBubble);
    EXPECT_NE(pools->GetObject<Bubble>(false), nullptr) << "the active logic answers";
}

// The Ref is checked first because it shows whether the instance still exists; comparing the raw
// pointer alone would not.
TEST_F(ObjectPools, PoolsLiveAcrossSceneLoads) {
    engine.RegisterScene("Next", [](platform::Scene&) {});
    pools->InitializeObjectPool<Bubble>(Template(), CopyBubble);
    Bubble* bubble = pools->GetObject<Bubble>(false);
    pools->PutObject(bubble);
    platform::Ref<Bubble> idle = bubble;
    engine.LoadScene("Next");
    EXPECT_TRUE(idle);
    EXPECT_EQ(pools->GetObject<Bubble>(false), bubble);
}

TEST_F(ObjectPools, APoolWhoseTemplateWentWithItsSceneTakesTheTemplateOfTheReloadedScene) {
    engine.RegisterScene("Board", [](platform::Scene& scene) {
        auto* templ = scene.CreateRoot("bubble")->AddComponent<Bubble>();
        templ->GetGameObject().SetActive(false);
        templ->size = 5;
    });
    // The gtest ASSERT returns from this lambda alone, not from the test. The size written to both
    // template and spare marks which load they belong to: 5 for the first, 7 for the second.
    const auto initializeFromScene = [this](int size) {
        // The scene leaves its template inactive, so the search has to cover inactive objects too.
        auto* templ = engine.FindObjectOfType<Bubble>(true);
        ASSERT_NE(templ, nullptr);
        templ->size = size;
        auto* spare = Create<Bubble>("spare", false);
        spare->size = size;
        pools->InitializeObjectPool<Bubble>(templ, CopyBubble, {spare});
    };
    engine.LoadScene("Board");
    initializeFromScene(5);
    // The board hands its only spare out; the reload destroys it and the template with the old scene.
    pools->GetObject<Bubble>(false);
    engine.LoadScene("Board");
    Frames(1);
    initializeFromScene(7);
    // The old template no longer exists, so this initialization replaces the pool's template and
    // is not refused as a second one.
    EXPECT_FALSE(log.Has(LogLevel::Warning, "already initialized"));
    // The first get takes the spare. The pool is then empty, so the second must copy the template;
    // 7 both times shows that neither comes from the destroyed scene.
    EXPECT_EQ(pools->GetObject<Bubble>(false)->size, 7) << "the new prefill";
    EXPECT_EQ(pools->GetObject<Bubble>(false)->size, 7) << "a copy of the new template";
}
