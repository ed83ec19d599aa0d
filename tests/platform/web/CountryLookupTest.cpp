/*
 * Checks a lookup made of two chained web requests, one that echoes the caller's IP address and
 * one that turns this address into a country code. A loopback server plays both services and
 * answers with whatever the test set beforehand through Answers. Find then alternates between
 * waiting for the network and running engine frames until the chain is done. The server's request
 * log shows whether the second request went out at all.
 */
#include "LoopbackServer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/web/CountryLookup.h"
#include "platform/web/HttpWebRequests.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

using namespace platform;
using webtest::LoopbackServer;

namespace {

class CountryLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Routes().Get("/ip", [this](const httplib::Request&, httplib::Response& res) {
            // Handlers run on the server's threads while the test thread replaces the answers, so
            // both sides take the mutex.
            std::lock_guard lock(mutex);
            res.status = echoStatus;
            res.set_content(echoBody, "text/plain");
        });
        // Matches whatever stands between /geo/ and /json/, so it is the request log that shows
        // which address was asked for.
        server.Routes().Get(R"(/geo/(.+)/json/)", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.status = geoStatus;
            res.set_content(geoBody, "application/json");
        });
        server.Start();
    }

    // Call it before Find. Both codes default to 200, so a test names a status just where it wants
    // a failure.
    void Answers(std::string echo, std::string geo, int echoCode = 200, int geoCode = 200) {
        std::lock_guard lock(mutex);
        echoBody = std::move(echo);
        geoBody = std::move(geo);
        echoStatus = echoCode;
        geoStatus = geoCode;
    }

    // Runs a lookup to its end; the answer comes once, and only through the main-thread queue.
    std::optional<std::string> Find() {
        CountryLookup lookup(web, {server.Url("/ip"), server.Url("/geo/")}, 2);
        std::optional<std::string> country;
        int answers = 0;
        lookup.Find([&](const std::string& code) {
            country = code;
            ++answers;
        });
        // The first round delivers the echoed address, which starts the second request, and the
        // second round delivers the country. The two spare rounds would expose an answer given
        // twice.
        for (int frame = 0; frame < 4; ++frame) {
            web.WaitIdle();
            engine.Tick(1.0 / 60);
        }
        EXPECT_EQ(answers, 1);
        return country;
    }

    int GeoRequests() {
        int count = 0;
        // Adds 1 for a log entry that begins with "GET /geo/" and 0 otherwise.
        for (const auto& r : server.Requests())
            count += r.rfind("GET /geo/", 0) == 0;
        return count;
    }

    Engine engine;
    HttpWebRequests web{engine};
    LoopbackServer server;
    std::mutex mutex;
    std::string echoBody;
    std::string geoBody;
    int echoStatus = 200;
    int geoStatus = 200;
};

} // namespace

TEST(IpAddressLiteral, AcceptsOnlyATrimmedIPv4OrIPv6Address) {
    // A null second value means the text must be refused. White space is trimmed at the ends but
    // not accepted inside, and a port, a zone such as %eth0 or brackets spoil an otherwise good
    // address.
    const std::pair<const char*, const char*> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"  203.0.113.7\r\n", "203.0.113.7"},
        {"2001:db8::1\n", "2001:db8::1"},
        {"::ffff:192.0.2.1", "::ffff:192.0.2.1"},
        {"1.2.3.4/../../x", nullptr},
        {"evil.com", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"1.2.3.4 5.6.7.8", nullptr},
        {"1.2.3.4:80", nullptr},
        {"999.1.1.1", nullptr},
        {"fe80::1%eth0", nullptr},
        {"[2001:db8::1]", nullptr},
        {"<html>1.2.3.4</html>", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = ParseIpAddressLiteral(text);
        // Compares optionals, so a wrongly refused address fails the check instead of being
        // dereferenced.
        if (expected)
            EXPECT_EQ(parsed, std::optional<std::string>(expected)) << text;
        else
            EXPECT_FALSE(parsed) << text;
    }
}

TEST_F(CountryLookupTest, FindsTheCountryOfTheEchoedAddress) {
    Answers(" 203.0.113.7\n", R"({"ip":"203.0.113.7","country_code":"DE"})");
    EXPECT_EQ(Find(), "DE");
    // A lower-case code is accepted and comes back in capitals.
    Answers("2001:db8::1", R"({"country_code":"jp"})");
    EXPECT_EQ(Find(), "JP");
    const auto requests = server.Requests();
    // The log spans both lookups: the address is sent trimmed, and the second lookup asks for the
    // echo again.
    EXPECT_EQ(requests, (std::vector<std::string>{"GET /ip", "GET /geo/203.0.113.7/json/", "GET /ip",
                                                  "GET /geo/2001:db8::1/json/"}));
}

TEST_F(CountryLookupTest, AnEchoThatIsNotAnAddressNeverReachesTheSecondRequest) {
    LogCapture log;
    for (const char* body : {"1.2.3.4/../../x", "evil.com", "", "1.2.3.4?x=1", "1.2.3.4#", "../admin"}) {
        // The second service would answer a valid country, so an empty result means that the
        // lookup stopped at the echo.
        Answers(body, R"({"country_code":"DE"})");
        EXPECT_EQ(Find(), "") << body;
    }
    EXPECT_EQ(GeoRequests(), 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "did not answer an IP address"));
}

TEST_F(CountryLookupTest, AnyFailureOnTheWayMeansNoCountry) {
    struct Case {
        const char* what;
        int echoStatus;
        const char* geoBody;
        int geoStatus;
    };
    // One thing is wrong in each row. The 500 and 503 rows carry usable bodies, so the status
    // alone has to stop the lookup.
    const Case cases[] = {
        {"echo fails", 500, R"({"country_code":"DE"})", 200},
        {"geolocation fails", 200, R"({"country_code":"DE"})", 503},
        {"not JSON", 200, "<html>", 200},
        {"no field", 200, R"({"country":"DE"})", 200},
        {"not a text", 200, R"({"country_code":49})", 200},
        {"not two letters", 200, R"({"country_code":"DEU"})", 200},
        {"not letters", 200, R"({"country_code":"D1"})", 200},
        {"not an object", 200, R"(["DE"])", 200},
    };
    LogCapture log;
    for (const auto& c : cases) {
        Answers("203.0.113.7", c.geoBody, c.echoStatus, c.geoStatus);
        EXPECT_EQ(Find(), "") << c.what;
    }
}

TEST_F(CountryLookupTest, NoConnectionMeansNoCountry) {
    LogCapture log;
    web.SetOffline(true);
    // Find also checks that the empty answer arrives exactly once, so being offline must not leave
    // the caller waiting.
    EXPECT_EQ(Find(), "");
    EXPECT_TRUE(server.Requests().empty());
}
