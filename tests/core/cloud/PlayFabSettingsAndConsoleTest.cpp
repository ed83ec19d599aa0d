// The packaged cloud settings with their fallbacks, the services a headless run and a looked-up run get
// from them, and the developer console commands of the cloud account.

#include "CloudAccountTestSupport.h"

#include "core/cloud/CloudServiceLocator.h"
#include "core/cloud/PlayFabSettings.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/dev/DevFeature.h"
#include "platform/cloud/LocalCloudService.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PackagedData.h"

#include <gtest/gtest.h>

using namespace cloudaccounttest;
using platform::LogLevel;
using PlayFab::PlayFabSettings;

namespace {

TEST(PlayFabSettings, ReadsThePackagedFileAndFallsBackFieldByFieldOnBadValues) {
    platform::LogCapture log;
    platform::PackagedData packaged;
    // Reads the settings the game ships with. These checks guard the packaged values themselves,
    // so they fail if someone ships a file with the lookup turned on or its hosts filled in.
    const PlayFabSettings packagedSettings = PlayFabSettings::Load(packaged);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(packagedSettings.lookupInHeadless) << "headless runs never look the country up by default";
    EXPECT_FALSE(packagedSettings.HasLookupHosts()) << "no lookup host is set unless pointed at real services";

    struct Case {
        const char* text;
        const char* complaint; // nullptr: read without complaint
        std::string echo;
        std::string headlessCountry;
    };
    // The expected fallbacks come from a default-made object, so the cases stay right when a
    // default changes.
    const PlayFabSettings defaults;
    // Each text gives at most one field, and a field that is not given keeps its default without a
    // complaint of its own. A bad value is named in the error by its field. The last text is cut
    // off and cannot be parsed, so the whole of it falls back.
    const Case cases[] = {
        {R"({"addressEchoUrl":"http://127.0.0.1:9/ip","headlessCountryCode":""})", nullptr, "http://127.0.0.1:9/ip",
         ""},
        {R"({"addressEchoUrl":"file:///etc/passwd"})", "addressEchoUrl", defaults.addressEchoUrl,
         defaults.headlessCountryCode},
        {R"({"headlessCountryCode":"usa"})", "headlessCountryCode", defaults.addressEchoUrl,
         defaults.headlessCountryCode},
        {R"({"lookupTimeoutSeconds":-1})", "lookupTimeoutSeconds", defaults.addressEchoUrl,
         defaults.headlessCountryCode},
        {R"({"addressEchoUrl":)", "could not be read", defaults.addressEchoUrl, defaults.headlessCountryCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        const PlayFabSettings read = PlayFabSettings::FromText(c.text, "cloud.json");
        EXPECT_EQ(read.addressEchoUrl, c.echo);
        EXPECT_EQ(read.headlessCountryCode, c.headlessCountry);
        // Holds for the case with -1 as well: a timeout that is not positive is replaced by the
        // default and never reaches the lookup.
        EXPECT_GT(read.lookupTimeoutSeconds, 0);
        if (c.complaint) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.complaint));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
    }
}

TEST(CloudServiceLocator, GivesHeadlessRunsAFixedCountryUnlessTheyAskForTheLookup) {
    // Declared before the engines that mount it, so it is removed only after they are gone.
    TempFolder root;
    platform::LogCapture log;
    for (bool lookupInHeadless : {false, true}) {
        SCOPED_TRACE(lookupInHeadless);
        log.Clear();
        // A new engine for each pass. Activate gives back the same locator for the same engine, so
        // the second pass could not take its changed options on the first engine.
        platform::Engine engine;
        engine.MountDataFolder(root.Path());
        framework::GameFrameworkHandler::Initialize(engine);
        PlayFab::CloudServiceLocator::Options options;
        options.cloudDir = root.Path().string();
        options.offline = true;
        options.settings.lookupInHeadless = lookupInHeadless;
        options.settings.headlessCountryCode = "NZ";
        // Both hosts are set in both passes, so the flag alone decides whether there is a lookup.
        // Port 9 on the local machine keeps any stray request off the network.
        options.settings.addressEchoUrl = "http://127.0.0.1:9/ip";
        options.settings.geolocationBaseUrl = "http://127.0.0.1:9/geo/";

        PlayFab::CloudServiceLocator& locator = PlayFab::CloudServiceLocator::Activate(engine, options);
        const PlayFab::PlayFabServices services = locator.Services();
        EXPECT_EQ(services.cloud, locator.Cloud());
        EXPECT_TRUE(locator.Cloud()->IsOffline());
        // Exactly one of the two is given: either a lookup to ask, or a fixed code that makes
        // asking needless.
        if (lookupInHeadless) {
            EXPECT_NE(services.countryLookup, nullptr);
            EXPECT_FALSE(services.fixedCountryCode);
        } else {
            EXPECT_EQ(services.countryLookup, nullptr);
            EXPECT_EQ(services.fixedCountryCode, std::optional<std::string>("NZ"));
        }
        // The second call passes the same engine and must return the same object, not build
        // another one over the cloud folder.
        EXPECT_EQ(&PlayFab::CloudServiceLocator::Activate(engine, options), &locator) << "once per run";
    }
}

TEST(CloudServiceLocator, WithNoLookupHostSetAsksNothingAndFindsNoCountry) {
    TempFolder root;
    // A lookup needs both addresses. One of them alone counts as none, whichever it is.
    for (const auto& [echo, geolocation] : {std::pair<std::string, std::string>{"", ""},
                                            {"http://127.0.0.1:9/ip", ""},
                                            {"", "http://127.0.0.1:9/geo/"}}) {
        SCOPED_TRACE(echo + " " + geolocation);
        platform::Engine engine;
        engine.MountDataFolder(root.Path());
        framework::GameFrameworkHandler::Initialize(engine);
        PlayFab::CloudServiceLocator::Options options;
        options.cloudDir = root.Path().string();
        // With the flag on, a missing lookup can only come from the missing hosts.
        options.settings.lookupInHeadless = true; // as a window run does
        options.settings.addressEchoUrl = echo;
        options.settings.geolocationBaseUrl = geolocation;
        const PlayFab::PlayFabServices services = PlayFab::CloudServiceLocator::Activate(engine, options).Services();
        EXPECT_EQ(services.countryLookup, nullptr);
        // The optional holds a value here, unlike in the run with a lookup, where it is unset.
        EXPECT_EQ(services.fixedCountryCode, std::optional<std::string>(""));
    }
}

class PlayFabConsole : public CloudAccountTest {
protected:
    // Fails the test if the console does not accept the line, and shows the reply. It uses EXPECT
    // because the ASSERT macros return without a value and so cannot stand in a function that
    // returns a string.
    std::string Run(const std::string& line) {
        std::string reply;
        EXPECT_TRUE(engine->Console().Run(line, reply)) << reply;
        return reply;
    }
    // The setting is changed before any frame runs, so the new component already has it when it
    // starts; the frames then let it start.
    void DeveloperMode(bool on) {
        auto* dev = engine->CreateGameObject("Dev")->AddComponent<framework::DevFeature>();
        dev->settings.disabled = !on;
        Frames(3);
    }
};

TEST_F(PlayFabConsole, TestActionsRunOnlyInDeveloperMode) {
    StartInitialized();
    // Here the scene has no developer component at all, and that counts as not being in developer
    // mode.
    for (const char* command : {"GetCurrencyAmount", "Buy", "Reduce"})
        EXPECT_EQ(Run(command), "Only in developer mode") << command;
    // With the component present but disabled the answer must be the same.
    DeveloperMode(false);
    EXPECT_EQ(Run("Buy"), "Only in developer mode");
    // The refusal comes before the cloud is asked, not from the cloud.
    EXPECT_EQ(cloud->Count("AddUserVirtualCurrency"), 0);
    EXPECT_FALSE(engine->Console().Has("addCoins"));
}

TEST_F(PlayFabConsole, TestActionsChangeAndLogTheBalanceOfGL) {
    StartInitialized();
    DeveloperMode(true);
    // The reply says only that the change was asked for. Its result arrives some frames later, in
    // the log.
    EXPECT_EQ(Run("Buy"), "Asked to add 100 GL");
    Frames(2);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Added 100 GL: balance 100"));
    EXPECT_EQ(Run("Reduce"), "Asked to take 100 GL");
    Frames(2);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Took 100 GL: balance 0"));
    // The balance is 0 by now, so taking another 100 is refused. The error is logged as soon as
    // the cloud answers.
    Run("Reduce");
    Frames(2);
    EXPECT_TRUE(log.Has(LogLevel::Error, "The balance of GL is too low"));
    Run("GetCurrencyAmount");
    Frames(2);
    // The refused change left the balance as it was.
    EXPECT_TRUE(log.Has(LogLevel::Info, "GL balance: 0"));
}

} // namespace
