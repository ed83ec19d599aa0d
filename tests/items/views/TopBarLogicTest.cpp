// The top bar's level badge: the level number and a bar filled with the experience that has landed towards
// the next level, capped at full, measured against the last level's threshold at the top of the table.
#include "items/views/TopBarLogic.h"

#include "resources/experience/ExperienceFeature.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

// The constructor builds a scene with just an experience feature and a badge wired by hand, so a
// test starts with the badge already drawn.
class TopBarBadgeTest : public ::testing::Test {
protected:
    TopBarBadgeTest() : engine(testsupport::HeadlessEngineOptions()) {
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Game", [](platform::Scene& scene) {
            auto* experience = scene.CreateRoot("Experience")->AddComponent<Experience::ExperienceFeature>();
            // Level 2 needs 20 and level 3 needs 40. Level 3 has no row after it, which makes it
            // the top of the table for the last two cases.
            experience->settings.playerLevels = {{2, 20, {}, 0}, {3, 40, {}, 0}};
            platform::GameObject* bar = scene.CreateRoot("TopBar");
            auto* logic = bar->AddComponent<Items::Views::TopBarLogic>();
            logic->levelText = bar->CreateChild("Level")->AddComponent<platform::ui::Text>();
            auto* fill = bar->CreateChild("Fill")->AddComponent<platform::ui::Image>();
            fill->type = platform::ui::ImageType::Filled;
            // A value no check expects: the fill of 0 in the test's first check can then only come
            // from the logic, not from this setup.
            fill->fillAmount = 0.77f;
            logic->levelFillImage = fill;
        });
        engine.LoadScene("Game");
        // The first frame wakes the scene; the bar draws in its first update.
        Frame();
        Frame();
    }
    void Frame() {
        engine.Tick(1.0 / 60.0);
        // Work the tick handed to the pool is finished before a test reads the result.
        engine.Pool().WaitIdle();
    }
    Experience::ExperienceFeature& Exp() { return *engine.FindObjectOfType<Experience::ExperienceFeature>(true); }
    Items::Views::TopBarLogic& Bar() { return *engine.FindObjectOfType<Items::Views::TopBarLogic>(true); }

    platform::Engine engine;
};

} // namespace

TEST_F(TopBarBadgeTest, TheBadgeShowsTheLevelAndTheLandedProgressTowardsTheNextLevel) {
    EXPECT_EQ(Bar().levelText->text, "1") << "drawn in the first frame";
    EXPECT_FLOAT_EQ(Bar().levelFillImage->fillAmount, 0.0f);

    struct Case {
        int32_t level;
        int32_t experience;
        // The fill follows this value, not the total: with 30 gained and 10 landed it is 10 / 20 =
        // 0.5, where the total would give a full bar.
        int32_t visible;
        float fill;
        const char* why;
    };
    const Case cases[] = {
        {1, 5, 5, 0.25f, "5 of the 20 level 2 needs"},
        {1, 30, 10, 0.5f, "only what has landed is shown"},
        {1, 30, 30, 1.0f, "more than the threshold is a full bar"},
        {2, 10, 10, 0.25f, "level 3 needs 40"},
        {3, 20, 20, 0.5f, "at the top the last level's threshold is the measure"},
        {3, 40, 40, 1.0f, "at the top the bar is full only at that threshold"},
    };
    // The cases share one scene, but each sets level, total and landed experience anew, so none
    // depends on the one before.
    for (const Case& c : cases) {
        Exp().playerLevel = c.level;
        Exp().experience = c.experience;
        Exp().SetExperienceVisible(c.visible);
        Frame();
        EXPECT_EQ(Bar().levelText->text, std::to_string(c.level)) << c.why;
        EXPECT_FLOAT_EQ(Bar().levelFillImage->fillAmount, c.fill) << c.why;
    }
}
