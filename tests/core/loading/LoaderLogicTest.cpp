/*
 * Drives the loading scene on a headless engine, with a small registered "Game" scene that counts
 * how often it is built. Start loads the scene and runs a few frames. Activation of the game then
 * depends on the consent answer, which is either already stored under "cons" or given by pressing
 * Accept in the consent window. Time passes through Frame, so waits are counted in fixed steps of
 * 1/60 second. The later tests call UpdateProgress directly to check the percent text against the
 * state of the candles.
 */
#include "core/loading/LoaderLogic.h"
#include "core/consent/ConsentServiceLocator.h"
#include "core/loading/CandleRefs.h"
#include "core/loading/LoaderBuilder.h"
#include "core/loading/LoaderFeature.h"

#include "platform/storage/TempFolder.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/ads/IAdService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

platform::EngineOptions Options() {
    return testsupport::HeadlessEngineOptions();
}

// The loading scene over a stand-in "Game" scene that counts its builds.
class LoaderTest : public ::testing::Test {
protected:
    // The data folder is mounted and the framework initialised before the scenes are registered,
    // so both are in place when Start loads the first scene.
    LoaderTest() : engine(Options()) {
        engine.MountDataFolder(folder.Path() / "data");
        framework::GameFrameworkHandler::Initialize(engine);
        Loader::RegisterLoadingScene(engine);
        engine.RegisterScene("Game", [this](platform::Scene& scene) {
            ++gameBuilds;
            scene.CreateRoot("GameMarker");
        });
    }
    // Ten frames are enough for an answer that is already stored to activate the game, which the
    // reload test checks straight after this call.
    void Start() {
        engine.LoadScene(Loader::LoadingSceneName);
        Frames(10);
    }
    // Waiting for the pool to go idle finishes background work within the frame that queued it, so
    // the result of a test depends on the number of frames and not on thread timing.
    void Frame() {
        engine.Tick(1.0 / 60);
        engine.Pool().WaitIdle();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Runs one frame per 1/60 second. The small tolerance absorbs the rounding error of the summed
    // steps: Wait(0.9) runs 54 frames and does not gain a 55th.
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            Frame();
    }
    // Asks for the active scene and not for gameBuilds, because the game scene is built while the
    // loading scene is still the active one.
    bool GameActive() { return engine.ActiveScene().Name() == "Game"; }
    platform::GameObject* Window() const { return engine.FindByPath("GdprWindow"); }
    Loader::LoaderFeature& Feature() const {
        return *engine.FindByPath("Loader")->GetComponent<Loader::LoaderFeature>();
    }
    Loader::LoaderLogic& Logic() const { return *engine.FindByPath("Loader")->GetComponent<Loader::LoaderLogic>(); }
    // A failed ASSERT here leaves this helper but not the calling test, which goes on to its next
    // line. The click is made by invoking the button's event directly, without any input.
    void Accept() {
        ASSERT_NE(Window(), nullptr);
        engine.FindByPath("GdprWindow/Screen/Window/Accept")->GetComponent<platform::ui::Button>()->onClick.Invoke();
    }

    // The folder is declared before the engine, so it is created first and destroyed last and
    // outlives the engine that has a path inside it mounted.
    TempFolder folder;
    platform::Engine engine;
    platform::LogCapture log;
    int gameBuilds = 0;
};

TEST_F(LoaderTest, FirstAnswerActivatesTheGameSceneOneSecondAfterAccept) {
    Start();
    // Three seconds without an answer show that time alone does not activate the game. The build
    // count of 1 shows that the scene is already prepared and waits only for consent.
    Wait(3);
    EXPECT_FALSE(GameActive());
    EXPECT_FALSE(Feature().isLoaded);
    EXPECT_EQ(gameBuilds, 1);

    Accept();
    // The two waits bracket one second: 54 frames must be too few, and 12 more make 66, which is
    // past the 60 frames of a full second.
    Wait(0.9);
    EXPECT_FALSE(GameActive());
    Wait(0.2);
    EXPECT_TRUE(Feature().isLoaded);
    EXPECT_TRUE(GameActive());
    EXPECT_EQ(engine.Prefs().GetInt("cons"), 1);
    EXPECT_TRUE(Consent::ConsentServiceLocator::Of(engine).Ads().HasUserConsent());
    // The loading screen survives the switch and stays until the board asks.
    ASSERT_NE(engine.FindByPath("Loader/Screen"), nullptr);
    EXPECT_TRUE(engine.FindByPath("Loader/Screen")->ActiveSelf());
    // Hiding takes time: the screen must still be active 0.4 seconds after this call and inactive
    // after 0.9.
    Feature().HideLoader();
    // "100%" exactly when every candle is fully lit.
    const auto fullShownAsFull = [this] {
        bool lit = true;
        for (const auto& candle : Feature().candles)
            lit = lit && candle->lightImage->color.a >= 1;
        return (Feature().progressText->text == "100%") == lit;
    };
    EXPECT_TRUE(fullShownAsFull());
    Wait(0.4);
    EXPECT_TRUE(fullShownAsFull());
    EXPECT_TRUE(engine.FindByPath("Loader/Screen")->ActiveSelf());
    Wait(0.5);
    EXPECT_FALSE(engine.FindByPath("Loader/Screen")->ActiveSelf());
}

TEST_F(LoaderTest, EarlierAnswerActivatesAtOnceAndReloadSkipsConsent) {
    // The answer has to be in the store before Start, since the loading scene decides on the
    // consent window while its first frames run.
    engine.Prefs().SetInt("cons", 1);
    Start();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(GameActive());

    // With the stored answer gone, a reload that asked for consent again would open the window.
    // Its absence below shows that Reload skips the question and does not merely find an old
    // answer.
    engine.Prefs().DeleteKey("cons");
    Feature().Reload();
    EXPECT_TRUE(engine.FindByPath("Loader/Screen")->ActiveSelf());
    Frames(10);
    EXPECT_EQ(Window(), nullptr);
    // The first load built the game scene once, and the reload must build it afresh.
    EXPECT_EQ(gameBuilds, 2);
    EXPECT_TRUE(GameActive());
    EXPECT_TRUE(Feature().isLoaded);
}

TEST_F(LoaderTest, ProgressShowsRoundedPercentAndLightsCandlesRoundedUp) {
    engine.Prefs().SetInt("cons", 1);
    Start();
    struct Case {
        float progress;
        const char* text;
        int lit;
    };
    // With five candles, 0.5 gives 2.5 and lights 3, and 0.625 gives 3.125 and lights 4. The text
    // for 0.625 is an exact tie at 62.5 and must show 62, not 63. Progress above 1 lights all
    // five, but the text stops at 99%.
    const Case cases[] = {{0, "0%", 0}, {0.5f, "50%", 3}, {0.625f, "62%", 4}, {1.4f, "99%", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // Candles lit by the previous case would otherwise be counted again in this one.
        for (const auto& candle : Feature().candles)
            candle->isLighten = false;
        Logic().UpdateProgress(c.progress);
        EXPECT_EQ(Feature().progressText->text, c.text);
        int lit = 0;
        for (const auto& candle : Feature().candles)
            lit += candle->isLighten ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
    }
}

TEST_F(LoaderTest, ShowsOneHundredPercentOnlyOnceTheLastCandleIsFullyLit) {
    engine.Prefs().SetInt("cons", 1);
    Start();
    for (const auto& candle : Feature().candles)
        candle->isLighten = false;
    // The finished load has already moved the display on, so progress is taken back to zero before
    // the jump to 1.
    Logic().UpdateProgress(0);
    Logic().UpdateProgress(1);
    EXPECT_EQ(Feature().progressText->text, "99%") << "the candles have only begun to light";
    bool sawFullWhileLighting = false;
    // The limit of 120 frames, two seconds, ends the loop if the text never reaches "100%"; the
    // check after it then fails.
    for (int i = 0; i < 120 && Feature().progressText->text != "100%"; ++i) {
        Frames(1);
        // The candles are inspected after each frame, including the one in which the text turns to
        // "100%", because the loop condition is tested only afterwards.
        for (const auto& candle : Feature().candles)
            sawFullWhileLighting =
                sawFullWhileLighting || (Feature().progressText->text == "100%" && candle->lightImage->color.a < 1);
    }
    EXPECT_EQ(Feature().progressText->text, "100%");
    EXPECT_FALSE(sawFullWhileLighting);
    for (const auto& candle : Feature().candles)
        EXPECT_FLOAT_EQ(candle->lightImage->color.a, 1.0f);
}

} // namespace
