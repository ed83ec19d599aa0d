/*
 * Runs the consent flow in a headless engine, with a loopback web server for the connection check
 * and a local service for the platform's consent form. A test prepares settings and stored keys,
 * creates the manager, starts a flow and advances frames, each of which waits for background and
 * web work. Without a stored answer the flow waits for Accept in the window; with one it goes on
 * to the platform step, which needs a connection. Answers outlive a manager, in the engine's
 * key-value store and in the service's file, so tests with several cases reset both where it
 * matters.
 */
#include "core/consent/UserConsentManager.h"
#include "core/consent/GDPRWindowController.h"
#include "core/consent/NetworkStatusProvider.h"
#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"

#include "platform/storage/TempFolder.h"
#include "platform/web/LoopbackServer.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/consent/LocalConsentService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/web/HttpWebRequests.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

using namespace Consent;

namespace {

// An empty component that gives the manager an object in the scene to work from.
class Host : public platform::Component {};

platform::EngineOptions Options() {
    return testsupport::HeadlessEngineOptions();
}

// Owns everything the manager is given pointers to. MakeManager is separate from the constructor
// so that a test can first change the settings, the stored keys or the connection.
class ConsentFlowTest : public ::testing::Test {
protected:
    ConsentFlowTest() : engine(Options()) {
        engine.MountDataFolder(folder.Path() / "data");
        framework::GameFrameworkHandler::Initialize(engine);
        // The handler reads pingStatus at each request, so a test can change the page's answer
        // without registering the route again.
        server.Routes().Get(
            "/ping", [this](const httplib::Request&, httplib::Response& res) { res.status = pingStatus.load(); });
        server.Start();
        settings.connectionCheckUrl = server.Url("/ping");
        // Keeps the outcome independent of the day the tests run; the case about the date switches
        // this off again.
        settings.ignoreCMPDate = true;
        host = engine.CreateGameObject("Host")->AddComponent<Host>();
    }
    ~ConsentFlowTest() override {
        // The manager goes first, while the engine, service, web and host it points to still
        // exist. The language source is global state and would otherwise leak into the next test.
        manager.reset();
        Localization::Loc::SetSource(nullptr);
    }

    // Replacing the service destroys the previous one while an old manager would still point to
    // it, so tests that call this in a loop reset the manager at the end of each pass.
    void MakeManager(bool consentRequired = true) {
        platform::LocalConsentOptions options;
        options.dataDir = (folder.Path() / "data").string();
        options.consentRequired = consentRequired;
        // The platform's form answers itself with consent, so no test has to operate it.
        options.autoAnswer = platform::ConsentChoice::Consent;
        consent = std::make_unique<platform::LocalConsentService>(engine, options);
        manager =
            std::make_unique<UserConsentManager>(UserConsentServices{&engine, consent.get(), &web, host, {}}, settings);
    }
    // The waits come after the tick, so work that a tick started has finished before the next one
    // begins. This makes the tests count frames instead of real time.
    void Frame() {
        engine.Tick(1.0 / 60);
        engine.Pool().WaitIdle();
        web.WaitIdle();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Starts the start-up flow and counts its confirmations.
    void Start() {
        manager->HandleGdpr([this] { ++confirmed; });
    }
    // Null when the window is not in the scene, which tests use to check that it was never opened
    // or is gone.
    GDPRWindowController* Window() const {
        platform::GameObject* root = engine.FindByPath("GdprWindow");
        return root ? root->GetComponent<GDPRWindowController>() : nullptr;
    }
    void Accept() {
        // A failed ASSERT in a helper leaves the helper and not the test, so it merely keeps the
        // next line from dereferencing null.
        ASSERT_NE(Window(), nullptr);
        Window()->acceptLinkButton->onClick.Invoke();
    }
    // What the next run would read from the store file.
    bool StoredKey(const char* key) {
        // The store is saved and then read back through a second object, which sees the file and
        // not the engine's values in memory.
        engine.Prefs().Save();
        platform::KeyValueStore reread(engine.Prefs().Path());
        return reread.HasKey(key);
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the engine and
    // the services that use its files.
    TempFolder folder;
    platform::Engine engine;
    platform::LogCapture log;
    webtest::LoopbackServer server;
    // Atomic because the server answers on its own thread while the test changes the value.
    std::atomic<int> pingStatus{200};
    platform::HttpWebRequests web{engine};
    UserConsentSettings settings;
    Host* host = nullptr;
    std::unique_ptr<platform::LocalConsentService> consent;
    std::unique_ptr<UserConsentManager> manager;
    int confirmed = 0;
};

TEST_F(ConsentFlowTest, FirstStartWaitsForAcceptStoresConsentAndConfirmsOnceWithoutConnection) {
    web.SetOffline(true);
    MakeManager();
    ASSERT_TRUE(manager->NoAnsweredBefore());
    Start();
    Frames(30);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(confirmed, 0);
    // Showing the window writes nothing; the key appears only after Accept.
    EXPECT_FALSE(StoredKey("cons"));
    EXPECT_NE(Window()->gdprMainLabel->text.find(settings.companyName), std::string::npos);

    Accept();
    Frames(3);
    // Three frames are enough for the confirmation, although the window is still fading. The last
    // check shows that the end of the fade does not confirm a second time.
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(manager->HasUserConsent());
    EXPECT_EQ(engine.Prefs().GetInt("cons"), 1);
    EXPECT_TRUE(StoredKey("cons"));
    // Without a connection the platform step is skipped and learns nothing.
    EXPECT_FALSE(StoredKey("cmpwas"));
    EXPECT_EQ(consent->GetConsentStatus(), platform::ConsentStatus::Unknown);
    // Still true for this run: the answer was given now.
    EXPECT_TRUE(manager->NoAnsweredBefore());
    // The window fades out and is gone, not left hidden.
    Frames(30);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ConsentFlowTest, TermsAndPrivacyButtonsOpenTheirPagesThroughTheDeviceWithAToast) {
    web.SetOffline(true);
    MakeManager();
    Start();
    Frames(30);
    ASSERT_NE(Window(), nullptr);
    Window()->termsLinkButton->onClick.Invoke();
    Window()->privacyLinkButton->onClick.Invoke();
    const platform::Device& device = engine.GetDevice();
    // Both lists are compared whole, so an extra page, a missing toast or a changed order fails.
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{settings.termsLink, settings.privacyLink}));
    EXPECT_EQ(device.Toasts(),
              (std::vector<std::string>{"Opening " + settings.termsLink, "Opening " + settings.privacyLink}));
    EXPECT_EQ(confirmed, 0) << "the window waits for Accept";
    EXPECT_NE(Window(), nullptr);
}

TEST_F(ConsentFlowTest, LaterStartRunsThePlatformStepByItsAnswerBeforeConfirming) {
    struct Case {
        const char* name;
        bool consentRequired;
        bool failInfoUpdate;
        // Any answer other than success counts as no connection, so the 503 case skips the
        // platform step just as an offline device does.
        int pingStatus;
        bool cmpWasStored;
        bool errorLogged;
        bool showsCmpButton;
    };
    const Case cases[] = {
        {"required and answered", true, false, 200, true, false, true},
        {"not required", false, false, 200, false, false, false},
        {"platform error", true, true, 200, false, true, false},
        {"page answers 503", true, false, 503, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one engine and folder. The key and the service's file are removed so
        // that the first case's answer does not decide the second, and "cons" set to 1 makes each
        // one a later start.
        engine.Prefs().DeleteKey("cmpwas");
        engine.Prefs().SetInt("cons", 1);
        std::remove((folder.Path() / "data" / platform::LocalConsentService::FileName).c_str());
        pingStatus = c.pingStatus;
        log.Clear();
        confirmed = 0;
        MakeManager(c.consentRequired);
        if (c.failInfoUpdate)
            consent->FailNext(platform::ConsentCall::InfoUpdate, {1, "no form today"});
        EXPECT_FALSE(manager->NoAnsweredBefore());
        Start();
        Frames(20);
        EXPECT_EQ(Window(), nullptr);
        // The start is confirmed once in each case, also when the platform step failed or was
        // skipped, so a problem there does not hold the player back.
        EXPECT_EQ(confirmed, 1);
        EXPECT_TRUE(manager->HasUserConsent());
        EXPECT_EQ(StoredKey("cmpwas"), c.cmpWasStored);
        EXPECT_EQ(
            log.Has(platform::LogLevel::Error, "[User Consent Manager] CMP flow error! Code 1. Message: no form today"),
            c.errorLogged);
        // The button is offered in the first case alone, where a form was required and answered,
        // in step with the stored "cmpwas" key.
        EXPECT_EQ(manager->NeedShowCMPButton(), c.showsCmpButton);
        manager.reset();
    }
}

TEST_F(ConsentFlowTest, SwitchedOffPlatformStepForgetsItWasEverShown) {
    struct Case {
        const char* name;
        bool enabled;
        int cmpYear;
        bool ignoreDate;
    };
    // Each row leaves a single reason to skip the step: the first ignores the date but is
    // disabled, the second is enabled but has its year ahead.
    const Case cases[] = {
        {"switched off", false, 2024, true},
        {"date still ahead", true, 2027, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Prefs().SetInt("cmpwas", 1);
        engine.Prefs().SetInt("cons", 1);
        settings.isCmpEnabled = c.enabled;
        settings.cmpYear = c.cmpYear;
        settings.ignoreCMPDate = c.ignoreDate;
        confirmed = 0;
        MakeManager();
        // The key is already gone before Start, so creating the manager is what removes it.
        EXPECT_FALSE(StoredKey("cmpwas"));
        EXPECT_FALSE(manager->NeedShowCMPButton());
        Start();
        Frames(10);
        EXPECT_EQ(confirmed, 1);
        // The status is still unknown after the flow, which shows that the platform was not asked
        // at all.
        EXPECT_EQ(consent->GetConsentStatus(), platform::ConsentStatus::Unknown);
        manager.reset();
    }
}

TEST_F(ConsentFlowTest, WindowSpeaksTheShownLanguageAndNeverChangesIt) {
    // The source is created here but not installed until the second half, so the first window has
    // to manage without one.
    auto source = Localization::LanguageSource::FromPackage(engine.Packaged());

    // At start-up nothing is localised yet: the device's language, and the game's texts stay untouched.
    engine.GetDevice().systemLanguage = "German";
    MakeManager();
    manager->ShowGdprScreen(nullptr, false);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->acceptLabel->text, "Akzeptieren");
    EXPECT_EQ(Window()->headerLabel->text, "Deine Privatsphäre");
    EXPECT_EQ(Window()->termsLabel->text, "Nutzungsbedingungen");
    EXPECT_EQ(Localization::Loc::Source(), nullptr);
    // Removed at once and without the fade, so that the next Window() cannot find the German
    // window.
    engine.DestroyImmediate(&Window()->GetGameObject());

    // From the settings the window shows what the player chose, and accepting writes nothing.
    source->SetCurrentLanguage("French");
    // The device still reports German while the source says French, so the texts below prove that
    // the player's choice wins.
    Localization::Loc::SetSource(source);
    manager->ShowGdprFromSettings();
    Frames(5);
    EXPECT_EQ(Window()->acceptLabel->text, "Accepter");
    EXPECT_EQ(Window()->headerLabel->text, "Votre vie privée");
    Accept();
    Frames(30);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(source->CurrentLanguage(), "French");
    EXPECT_EQ(Localization::Loc::Source(), source);
    EXPECT_FALSE(StoredKey("cons"));
    EXPECT_FALSE(manager->HasUserConsent());
}

TEST_F(ConsentFlowTest, PrivacyOptionsFromTheSettingsReportWhetherTheFormWasShown) {
    struct Case {
        const char* name;
        bool offline;
        bool consentRequired;
        bool failForm;
        // An optional tells a callback that was called with false from one that was not called, as
        // when no form is required.
        std::optional<bool> answer; // none: the callback is not called
    };
    const Case cases[] = {
        {"shown", false, true, false, true},
        {"no connection", true, true, false, false},
        {"form error", false, true, true, false},
        {"not required", false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove((folder.Path() / "data" / platform::LocalConsentService::FileName).c_str());
        web.SetOffline(c.offline);
        MakeManager(c.consentRequired);
        // The platform learns its status first, as the start-up flow leaves it.
        consent->RequestConsentInfoUpdate({}, [](const auto&) {});
        // Gives the update time to complete, since the manager's answer depends on the status the
        // service has learned.
        Frames(2);
        if (c.failForm)
            consent->FailNext(platform::ConsentCall::PrivacyOptionsForm, {3, "form broke"});
        std::optional<bool> answer;
        manager->ShowCMPFromSettings([&](bool shown) { answer = shown; });
        Frames(10);
        EXPECT_EQ(answer, c.answer);
        // The error is expected for the broken form alone; a missing connection also answers false
        // but logs nothing of this kind.
        EXPECT_EQ(log.Has(platform::LogLevel::Error, "CMP flow error! Code 3. Message: form broke"), c.failForm);
        log.Clear();
        manager.reset();
    }
}

TEST_F(ConsentFlowTest, ConnectionCheckSendsHeadAndReadsTheStatus) {
    struct Case {
        int status;
        bool offline;
        InternetConnectionStatus expected;
    };
    const Case cases[] = {
        {200, false, InternetConnectionStatus::Connected},
        {404, false, InternetConnectionStatus::NotConnected},
        {200, true, InternetConnectionStatus::NotConnected},
    };
    EXPECT_EQ(NetworkStatusProvider::RequestTimeoutSeconds, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        pingStatus = c.status;
        web.SetOffline(c.offline);
        NetworkStatusProvider provider(&web, server.Url("/ping"));
        // A new provider knows nothing until its first check has been answered.
        EXPECT_EQ(provider.ConnectionStatus(), InternetConnectionStatus::Unknown);
        std::optional<InternetConnectionStatus> answer;
        provider.CheckConnection([&](InternetConnectionStatus status) { answer = status; });
        Frames(2);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(provider.ConnectionStatus(), c.expected);
    }
    // Three cases leave two requests, because the offline one fails before it reaches the server.
    // The route was registered for GET, and the server library uses the same handler for HEAD.
    std::vector<std::string> expected = {"HEAD /ping", "HEAD /ping"};
    EXPECT_EQ(server.Requests(), expected);
}

TEST_F(ConsentFlowTest, ConnectionCheckWithNoPageSetSendsNothingAndFollowsTheDevice) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        web.SetOffline(offline);
        NetworkStatusProvider provider(&web, "");
        std::optional<InternetConnectionStatus> answer;
        provider.CheckConnection([&](InternetConnectionStatus status) { answer = status; });
        // No frame has run since the call, so without a page the answer comes from within
        // CheckConnection itself.
        EXPECT_EQ(answer, offline ? InternetConnectionStatus::NotConnected : InternetConnectionStatus::Connected);
    }
    EXPECT_TRUE(server.Requests().empty());
    const UserConsentSettings packaged = UserConsentSettings::Load(platform::PackagedData());
    EXPECT_EQ(packaged.connectionCheckUrl, "") << "the game sends no connection check unless pointed at a host";
}

TEST_F(ConsentFlowTest, ConnectionCheckGivesUpAfterItsTimeOut) {
    server.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response&) { server.Held(); });
    // A limit of 0.2 seconds replaces the default of 5 to keep the test short. The wait for web
    // work in Frame lasts until the request has given up.
    NetworkStatusProvider provider(&web, server.Url("/slow"), 0.2);
    std::optional<InternetConnectionStatus> answer;
    provider.CheckConnection([&](InternetConnectionStatus status) { answer = status; });
    Frames(2);
    EXPECT_EQ(answer, InternetConnectionStatus::NotConnected);
}

} // namespace
