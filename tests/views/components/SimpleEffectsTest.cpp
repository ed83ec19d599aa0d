#include "views/components/SimpleEffects.h"

#include "views/ViewsTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace Common;
using platform::tween::Tweens;

namespace {

class SimpleEffectsTest : public viewstest::ViewsTest {
protected:
    SimpleEffectsTest() {
        text = platform::test::MakeBox(canvas, "Label", {0, 0, 300, 80})->AddComponent<platform::ui::Text>();
        group = platform::test::MakeBox(canvas, "Group", {0, 100, 300, 80})->AddComponent<platform::ui::CanvasGroup>();
    }

    platform::ui::Text* text = nullptr;
    platform::ui::CanvasGroup* group = nullptr;
};

} // namespace

TEST_F(SimpleEffectsTest, FadeInActivatesFirstAndBringsTheAlphaToOne) {
    text->GetGameObject().SetActive(false);
    text->color.a = 0;
    SimpleEffects::FadeIn(*text);
    EXPECT_TRUE(text->GetGameObject().ActiveSelf());
    Wait(0.1);
    EXPECT_GT(text->color.a, 0.2f);
    EXPECT_LT(text->color.a, 1);
    Wait(0.15);
    EXPECT_FLOAT_EQ(text->color.a, 1);

    text->color.a = 0.3f;
    SimpleEffects::FadeIn(*text, true);
    EXPECT_FLOAT_EQ(text->color.a, 1);
}

TEST_F(SimpleEffectsTest, FadeOutEndsWithTheObjectDeactivated) {
    for (const bool instant : {false, true}) {
        text->GetGameObject().SetActive(true);
        text->color.a = 1;
        SimpleEffects::FadeOut(*text, instant);
        if (!instant) {
            EXPECT_TRUE(text->GetGameObject().ActiveSelf());
            Wait(0.2);
        }
        EXPECT_FLOAT_EQ(text->color.a, 0);
        EXPECT_FALSE(text->GetGameObject().ActiveSelf());
    }
}

TEST_F(SimpleEffectsTest, FadeOutOfAnInactiveTextLeavesItsTweensRunning) {
    text->color.a = 0;
    Tweens::Fade(*text, 1, 0.2f);
    text->GetGameObject().SetActive(false);
    SimpleEffects::FadeOut(*text);
    Wait(0.25);
    EXPECT_FLOAT_EQ(text->color.a, 1);
}

TEST_F(SimpleEffectsTest, AFadeStopsTheRunningOne) {
    SimpleEffects::FadeOut(*text);
    Frame();
    SimpleEffects::FadeIn(*text);
    Wait(0.3);
    EXPECT_TRUE(text->GetGameObject().ActiveSelf()) << "the stopped fade-out does not deactivate it later";
    EXPECT_FLOAT_EQ(text->color.a, 1);
}

TEST_F(SimpleEffectsTest, CanvasGroupsFadeTheSameWay) {
    group->GetGameObject().SetActive(false);
    group->alpha = 0;
    SimpleEffects::FadeIn(*group);
    EXPECT_TRUE(group->GetGameObject().ActiveSelf());
    Wait(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    SimpleEffects::FadeOut(*group);
    Wait(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->GetGameObject().ActiveSelf());

    group->GetGameObject().SetActive(true);
    group->alpha = 1;
    SimpleEffects::FadeOut(*group, true);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->GetGameObject().ActiveSelf());
}
