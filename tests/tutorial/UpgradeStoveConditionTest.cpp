// The custom-code start condition "the bakery stove can still be upgraded", over the bakery's facade: the
// appliance levels come from whatever implements IBakeryItemLevels on the scene; without it the stove has no
// level data (which counts as below its highest level) and each of the facade's two operations logs once.
#include "events/bakery/BakeryFeature.h"
#include "events/bakery/IBakeryItemLevels.h"
#include "tutorial/TutorialCustomCodeConditionsLogic.h"
#include "tutorial/TutorialFeature.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/SingleBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using Items::Data::EnumItemType;

class FakeBakeryLevels : public framework::SingleBehaviour, public Bakery::IBakeryItemLevels {
public:
    int32_t stoveLevel = 0;
    int32_t stoveMaxLevel = 0;

    int32_t GetEventItemLevel(EnumItemType type) const override {
        return type == EnumItemType::Stove ? stoveLevel : -1;
    }
    int32_t GetEventItemMaxLevel(EnumItemType type) const override {
        return type == EnumItemType::Stove ? stoveMaxLevel : 0;
    }
    bool ValidateLevel(EnumItemType) const override { return true; }
};

struct Case {
    const char* name;
    bool withBakery;
    std::optional<std::pair<int32_t, int32_t>> levels; // the stove's level and highest level, when implemented
    bool canUpgrade;
};

TEST(UpgradeStoveCondition, AsksTheBakerysLevelsThroughItsFacade) {
    const Case cases[] = {
        {"no bakery on the scene", false, std::nullopt, true},
        {"the bakery without its logic", true, std::nullopt, true},
        {"below the highest level", true, std::pair{1, 3}, true},
        {"at the highest level", true, std::pair{3, 3}, false},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        platform::Engine engine;
        framework::GameFrameworkHandler::Initialize(engine);
        auto* tutorial = engine.CreateGameObject("Tutorial")->AddComponent<Tutorial::TutorialFeature>();
        engine.CreateGameObject("Conditions")->AddComponent<Tutorial::Logic::TutorialCustomCodeConditionsLogic>();
        if (c.withBakery) {
            platform::GameObject* bakery = engine.CreateGameObject("Bakery");
            bakery->AddComponent<Bakery::BakeryFeature>();
            if (c.levels) {
                auto* levels = bakery->AddComponent<FakeBakeryLevels>();
                levels->stoveLevel = c.levels->first;
                levels->stoveMaxLevel = c.levels->second;
            }
        }
        for (int frame = 0; frame < 3; ++frame) {
            engine.Tick(1.0 / 60);
            engine.Pool().WaitIdle();
        }
        const Tutorial::Settings::TutorialStepSettings step;
        for (int ask = 0; ask < 2; ++ask) {
            Tutorial::Data::CustomCodeConditionResult result;
            tutorial->OnCustomCodeConditionStep.Invoke(step, result);
            EXPECT_EQ(result.success, c.canUpgrade) << c.name;
        }
        // The bakery is in every game before its appliances' levels are: no level data is no error.
        EXPECT_EQ(log.Count(platform::LogLevel::Error,
                            "BakeryFeature.GetEventItemLevel: nothing on the scene implements IBakeryItemLevels"),
                  0)
            << c.name;
        EXPECT_EQ(log.Count(platform::LogLevel::Error,
                            "BakeryFeature.GetEventItemMaxLevel: nothing on the scene implements IBakeryItemLevels"),
                  0)
            << c.name;
    }
}

} // namespace
