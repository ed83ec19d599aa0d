// Parts that are injected with what they need: each one built alone gives its safe answer and the injection
// says once which field found nothing; built beside what it needs, it reaches it without searching the scene.
#include "services/analytics/AnalyticsFeature.h"
#include "services/analytics/AnalyticsServiceLocator.h"

#include "shop/ads/InterstitialShowLogic.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/localization/LocalizationConsoleLogic.h"
#include "core/save/SaveAndLoadSideLogic.h"
#include "core/time/TimeFeature.h"
#include "views/ViewsConsoleLogic.h"

#include "framework/dev/DevFeature.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/core/GameObject.h"

#include "support/SceneTest.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// Both tests walk the rows of Cases() in the same way: Restart(), add the part to an object named
// "Part", run three frames, ask the question and count the warnings. They differ only in whether
// the row's addNeeds runs before addPart.
class PartsWithoutWhatTheyNeedTest : public testsupport::SceneTest {
protected:
    // A new run for each case.
    void Restart() {
        // The old engine is destroyed before the next is made, so nothing of one row's scene is
        // there for the next to find. The log is cleared last, because Missing() counts all the
        // warnings since then and must see only this row's.
        engine.reset();
        MakeEngine(testsupport::TestStartTicks());
        log.Clear();
    }
    // The injection's warnings about a field of that type.
    int Missing(const std::string& type) const {
        // The type must be spelled with its namespace, as the injection prints it:
        // "framework::DevFeature", not "DevFeature".
        return log.Count(platform::LogLevel::Warning, "because object of type \"" + type + "\" was not found");
    }
};

// A part's question, asked once the injection has run; its answer as text.
using Question = std::function<std::string()>;

// One row of the table. The needs are added by a separate function, so the same part can be built
// with or without them.
struct Case {
    const char* name;
    // Adds what the part needs (left out in the first half of the test).
    std::function<void(platform::Engine&)> addNeeds;
    // Adds the part and gives its question.
    std::function<Question(platform::GameObject&)> addPart;
    // The type the injection's warning names when the need is missing.
    const char* missingType;
    // Both answers are compared as whole texts, so a changed wording or number format breaks the
    // row.
    std::string without;
    std::string with;
};

// Developer mode is on only when the feature is there and not disabled, so the flag is set here
// and not left to its default.
void AddDeveloperMode(platform::Engine& engine) {
    engine.CreateGameObject("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = false;
}

// One instance serves the whole run. The last row gives it to the locator and later compares
// addresses with it, so a new service per call would make that row fail.
const std::shared_ptr<platform::LocalAnalyticsService>& Analytics() {
    static const auto service = std::make_shared<platform::LocalAnalyticsService>(std::string());
    return service;
}

// The questions hold plain pointers to components of the current engine. Each must be asked before
// the next Restart(), which destroys them.
std::vector<Case> Cases() {
    const std::string devOnly = framework::DevFeature::OnlyInDeveloperMode;
    return {
        {"the clock's time_speed", AddDeveloperMode,
         [](platform::GameObject& object) -> Question {
             // The time scale is added to the reply to show the effect too: a refused command must
             // leave it at 1. std::to_string writes six decimals, hence "2.000000".
             auto* time = object.AddComponent<Time::TimeFeature>();
             return [time, &engine = object.GetEngine()] {
                 const std::string reply = time->SetTimeSpeed("2");
                 return reply + " @" + std::to_string(engine.GetTime().timeScale);
             };
         },
         "framework::DevFeature", devOnly + " @1.000000", "Time Scale Set To: 2 @2.000000"},
        {"the screens' deactivate", AddDeveloperMode,
         [](platform::GameObject& object) -> Question {
             // No object has this name, so with developer mode on the answer is "not found". That
             // is enough to show that the command got past the developer check.
             auto* console = object.AddComponent<Views::Logic::ViewsConsoleLogic>();
             return [console] { return console->SetActiveFalse("Nowhere"); };
         },
         "framework::DevFeature", devOnly, "Object Nowhere not found"},
        {"the localization's language", AddDeveloperMode,
         [](platform::GameObject& object) -> Question {
             auto* console = object.AddComponent<Localization::Logic::LocalizationConsoleLogic>();
             return [console] { return console->SetLanguage("de"); };
         },
         "framework::DevFeature", devOnly, "Localization is not running"},
        {"the save's export (developer mode, no save system)", AddDeveloperMode,
         [](platform::GameObject& object) -> Question {
             // As with the language above, the expected answer is still a refusal, but a later
             // one: the developer check has passed and the next missing thing is named.
             auto* side = object.AddComponent<SaveAndLoadData::Logic::SaveAndLoadSideLogic>();
             return [side] { return side->Export(); };
         },
         "framework::DevFeature", devOnly, "Save was not exported: the save system is not running"},
        {"the interstitial's country",
         [](platform::Engine& engine) {
             engine.CreateGameObject("PlayFab")->AddComponent<PlayFab::PlayFabFeature>()->SetServices(
                 {nullptr, nullptr, std::string("DE"), nullptr});
         },
         [](platform::GameObject& object) -> Question {
             auto* logic = object.AddComponent<Ads::Logic::InterstitialShowLogic>();
             return [logic] {
                 // The three outcomes stay apart: "(no answer)" if the callback never ran, "[]"
                 // for an empty country and "[DE]" for a found one. The callback writes to a local
                 // variable, so it has to run before findCountry returns.
                 std::string country = "(no answer)";
                 logic->findCountry([&country](const std::string& code) { country = "[" + code + "]"; });
                 return country;
             };
         },
         "PlayFab::PlayFabFeature", "[]", "[DE]"},
        {"the analytics' services",
         [](platform::Engine& engine) {
             engine.CreateGameObject("AnalyticsServices")
                 ->AddComponent<Analytics::AnalyticsServiceLocator>()
                 ->SetService(Analytics());
         },
         [](platform::GameObject& object) -> Question {
             auto* analytics = object.AddComponent<Analytics::AnalyticsFeature>();
             return [analytics] {
                 return std::string(analytics->Service() == Analytics().get() ? "the engine's" : "none");
             };
         },
         "Analytics::AnalyticsServiceLocator", "none", "the engine's"},
    };
}

} // namespace

TEST_F(PartsWithoutWhatTheyNeedTest, AlonePartsGiveTheirSafeAnswerAndSayOnceWhatIsMissing) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Restart();
        const Question ask = c.addPart(*engine->CreateGameObject("Part"));
        // The injection needs frames to run; asking straight after addPart would be too early.
        Frames(3);
        EXPECT_EQ(ask(), c.without);
        Frames(3);
        EXPECT_EQ(ask(), c.without) << "asked again";
        // Two questions and six frames have passed by now, so a count of 1 shows that neither a
        // question nor a frame repeats the warning.
        EXPECT_EQ(Missing(c.missingType), 1) << "said once";
    }
}

TEST_F(PartsWithoutWhatTheyNeedTest, PartsBesideWhatTheyNeedReachIt) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Restart();
        // The need goes in before the part, so it is already in the scene when the part's fields
        // are filled.
        c.addNeeds(*engine);
        const Question ask = c.addPart(*engine->CreateGameObject("Part"));
        Frames(3);
        EXPECT_EQ(ask(), c.with);
        EXPECT_EQ(Missing(c.missingType), 0);
    }
}
