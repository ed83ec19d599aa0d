// The lighter feature pattern: a feature hands itself to its listed logics when it is created.
#include "FrameworkTestSupport.h"

#include "framework/StaticContainer.h"
#include "framework/core/Feature.h"
#include "framework/core/Logic.h"

using namespace framework;
using platform::GameObject;
using platform::LogLevel;

namespace frameworktest {

class HapticsFeature : public Feature {};
class SoundsFeature : public Feature {};

// The base names HapticsFeature as the one feature class this logic accepts. Attaching it to a
// SoundsFeature compiles, because the feature's list isn't typed by feature class, and fails only
// when Initialize runs.
class VibrationsLogic : public Logic<HapticsFeature> {
public:
    void Initialize(framework::Feature& feature) override {
        // The base call comes first: when it throws on a feature of another class, nothing is
        // noted, so an empty journal proves that the logic was not set up.
        Logic::Initialize(feature);
        Note(*this, "Initialize");
    }
};

} // namespace frameworktest

using namespace frameworktest;

namespace {

class FeatureLogic : public FrameworkTest {
protected:
    // An inactive object holding a feature of class F with the given logics on children named after them.
    template <class F> F* Build(GameObject* root, const std::vector<std::string>& logicNames) {
        // The root has to be inactive here. On an active one the feature would be created at once,
        // with its list still empty, and would hand itself to nobody.
        auto* feature = root->AddComponent<F>();
        for (const std::string& name : logicNames)
            feature->featureLogics.emplace_back(root->CreateChild(name)->AddComponent<VibrationsLogic>());
        return feature;
    }
};

} // namespace

TEST_F(FeatureLogic, FeatureHandsItselfToItsLogicsInListedOrderWhenCreated) {
    GameObject* root = engine.CreateGameObject("Haptics", false);
    auto* feature = Build<HapticsFeature>(root, {"second", "first"});
    // The children were made as second, first. After the swap the list reads first, second, so the
    // expected journal can come only from list order and not from child order.
    std::swap(feature->featureLogics[0], feature->featureLogics[1]);
    root->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first.Initialize", "second.Initialize"}));
    for (const auto& logic : feature->Logics())
        EXPECT_EQ(static_cast<VibrationsLogic*>(logic.Get())->Feature(), feature);
    EXPECT_EQ(StaticContainer::GetObjectOfType<HapticsFeature>(), nullptr) << "the framework never sees it";
}

TEST_F(FeatureLogic, FeatureWithNoLogicsDoesNothing) {
    engine.CreateGameObject("Empty")->AddComponent<HapticsFeature>();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(log.Has(LogLevel::Exception, ""));
}

TEST_F(FeatureLogic, LogicListedInTwoFeaturesKeepsTheOneCreatedLast) {
    GameObject* a = engine.CreateGameObject("A", false);
    auto* first = Build<HapticsFeature>(a, {"shared"});
    GameObject* b = engine.CreateGameObject("B", false);
    auto* second = b->AddComponent<HapticsFeature>();
    // Both lists now point at the one logic on A's child. B is activated after A, so its
    // Initialize runs last and replaces the feature stored by the first.
    second->featureLogics = first->featureLogics;
    a->SetActive(true);
    b->SetActive(true);
    EXPECT_EQ(static_cast<VibrationsLogic*>(first->featureLogics[0].Get())->Feature(), second);
}

TEST_F(FeatureLogic, LogicOfAnotherFeatureClassStopsTheLoopWithALoggedConversionError) {
    GameObject* root = engine.CreateGameObject("Sounds", false);
    auto* feature = Build<SoundsFeature>(root, {"wrong", "never"});
    root->SetActive(true);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(log.Count(LogLevel::Exception, "bad_cast"), 1);
    // The second logic would fail the same conversion if it were reached. One logged bad_cast, not
    // two, shows that the loop ended at the first.
    EXPECT_EQ(static_cast<VibrationsLogic*>(feature->featureLogics[1].Get())->Feature(), nullptr);
}

TEST_F(FeatureLogic, ReFillLogicsTakesEveryLogicOnTheObjectAndItsChildrenInactiveOnesToo) {
    GameObject* root = engine.CreateGameObject("Haptics", false);
    auto* feature = root->AddComponent<HapticsFeature>();
    auto* own = root->AddComponent<VibrationsLogic>();
    // The search has to pass through an inactive child to reach a grandchild, below a root that is
    // inactive as well.
    GameObject* hidden = root->CreateChild("hidden", false);
    auto* nested = hidden->CreateChild("nested")->AddComponent<VibrationsLogic>();
    feature->ReFillLogics();
    ASSERT_EQ(feature->Logics().size(), 2u);
    EXPECT_EQ(feature->Logics()[0].Get(), own);
    EXPECT_EQ(feature->Logics()[1].Get(), nested);
}
