/*
 * Sends real HTTP requests to a loopback server and checks the answers and error codes that come
 * back. Requests run in the background, but their callbacks wait in the engine's main-thread queue
 * until a frame runs. Await enforces that order for all three kinds of request. The server's log
 * tells a request that was refused locally from one that was sent and failed.
 */
#include "LoopbackServer.h"

#include "platform/core/Engine.h"
#include "platform/web/HttpWebRequests.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace platform;
using webtest::LoopbackServer;

namespace {

class HttpWebRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi there", "text/plain");
        });
        server.Routes().Get("/data.json", [](const httplib::Request&, httplib::Response& res) {
            // The number is odd and far above 2^53, so a parser that went through a double would
            // change it.
            res.set_content(R"({"country_code":"DE","ticks":639028224000000001})", "application/json");
        });
        server.Routes().Get("/broken.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{not json", "application/json");
        });
        server.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer until the server stops or ten seconds pass, much longer than the
            // timeout used against this route.
            server.Held();
            res.set_content("late", "text/plain");
        });
        server.Start();
    }

    // Sends through `send`, checks the answer waits for the main thread, runs one frame and returns it.
    template <class R, class Send> R Await(Send&& send) {
        // Stays empty until the callback runs, which lets the checks below tell "not yet answered"
        // from an answer with default values.
        std::optional<R> answer;
        send([&](const R& r) { answer = r; });
        web.WaitIdle();
        EXPECT_FALSE(answer) << "answered outside the main-thread queue";
        // One frame must be enough to deliver the answer.
        engine.Tick(1.0 / 60);
        EXPECT_TRUE(answer);
        // Falls back to a default response, so a missing answer is reported by the check above and
        // not by reading an empty optional.
        return answer.value_or(R{});
    }
    WebResponse GetText(const std::string& url, double timeout = 5) {
        return Await<WebResponse>([&](auto done) { web.GetText(url, timeout, done); });
    }
    WebResponse Head(const std::string& url, double timeout = 5) {
        return Await<WebResponse>([&](auto done) { web.Head(url, timeout, done); });
    }
    WebJsonResponse GetJson(const std::string& url) {
        return Await<WebJsonResponse>([&](auto done) { web.GetJson(url, 5, done); });
    }

    Engine engine;
    HttpWebRequests web{engine};
    // Declared last and so destroyed first: stopping the server releases a held handler before
    // `web` goes away.
    LoopbackServer server;
};

} // namespace

TEST_F(HttpWebRequestsTest, GetTextAnswersTheBodyAndTheStatus) {
    const auto found = GetText(server.Url("/hello"));
    EXPECT_TRUE(found.Succeeded());
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, "hi there");

    const auto missing = GetText(server.Url("/nowhere"));
    EXPECT_FALSE(missing.Succeeded());
    // A 404 is still an answer, so there is no transport error; Succeeded has to look at the
    // status as well.
    EXPECT_EQ(missing.error, WebErrorCode::None);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpWebRequestsTest, GetJsonParsesASuccessfulAnswerAndFlagsABodyThatIsNotJson) {
    const auto data = GetJson(server.Url("/data.json"));
    ASSERT_TRUE(data.Succeeded());
    EXPECT_EQ(data.json["country_code"], "DE");
    EXPECT_EQ(data.json["ticks"].get<int64_t>(), 639028224000000001) << "64-bit numbers stay exact";

    const auto broken = GetJson(server.Url("/broken.json"));
    EXPECT_FALSE(broken.Succeeded());
    // The server answered 200 here, so the error comes from parsing alone.
    EXPECT_EQ(broken.error, WebErrorCode::InvalidJson);
    EXPECT_TRUE(broken.json.is_null());
}

TEST_F(HttpWebRequestsTest, HeadSucceedsForAPageThatAnswersAndTimesOutForOneThatDoesNot) {
    // The route was added with Get; httplib serves HEAD from the same handlers and leaves out the
    // body.
    const auto page = Head(server.Url("/hello"));
    EXPECT_TRUE(page.Succeeded());
    EXPECT_TRUE(page.body.empty());

    const auto slow = Head(server.Url("/slow"), 0.2);
    EXPECT_FALSE(slow.Succeeded());
    EXPECT_EQ(slow.error, WebErrorCode::TimedOut);
    // No status line arrived before the timeout, so the status keeps 0.
    EXPECT_EQ(slow.status, 0);
}

TEST_F(HttpWebRequestsTest, OfflineRequestsFailAtOnceWithoutBeingSent) {
    web.SetOffline(true);
    // Goes through Await, so even a request that fails at once must answer in the next frame and
    // not inside the call.
    EXPECT_EQ(GetText(server.Url("/hello")).error, WebErrorCode::Offline);
    EXPECT_EQ(Head(server.Url("/hello")).error, WebErrorCode::Offline);
    // Clears the explicit switch, so that from here on the device's reachability alone makes the
    // requests fail.
    web.SetOffline(false);
    engine.GetDevice().reachability = NetworkReachability::NotReachable;
    EXPECT_TRUE(web.IsOffline());
    EXPECT_EQ(GetJson(server.Url("/data.json")).error, WebErrorCode::Offline);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpWebRequestsTest, RefusesAddressesItWouldNotSendAsTheyAre) {
    const std::string port = std::to_string(server.Port());
    // In turn: another scheme, no scheme, no host, a user name, a space, and a line break that
    // would start an extra header. Apart from the one without a host, they use the server's real
    // port, so a plain request let through by mistake could show up in its log.
    const std::string refused[] = {
        "ftp://127.0.0.1:" + port + "/hello",
        "127.0.0.1:" + port + "/hello",
        "http://",
        "http://user@127.0.0.1:" + port + "/hello",
        "http://127.0.0.1:" + port + "/hel lo",
        "http://127.0.0.1:" + port + "/hello\r\nX-Injected: 1",
    };
    for (const auto& url : refused)
        EXPECT_EQ(GetText(url).error, WebErrorCode::InvalidUrl) << url;
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpWebRequestsTest, AServerThatIsGoneIsAConnectionFailure) {
    // Starting and stopping a server yields a port that was just released, so a connection to it
    // should be refused.
    LoopbackServer gone;
    gone.Start();
    const std::string url = gone.Url("/hello");
    gone.Stop();
    const auto answer = GetText(url, 1);
    EXPECT_EQ(answer.error, WebErrorCode::ConnectionFailed);
    EXPECT_FALSE(answer.errorMessage.empty());
}

TEST_F(HttpWebRequestsTest, AnswersStillOnTheirWayWhenTheRequestsObjectGoesAwayAreDropped) {
    auto own = std::make_unique<HttpWebRequests>(engine);
    bool answered = false;
    own->GetText(server.Url("/hello"), 5, [&](const WebResponse&) { answered = true; });
    // After this the answer has arrived and waits in the engine's queue; without it, the test
    // could destroy the object before there was an answer to drop.
    own->WaitIdle();
    own.reset();
    // The frame that would have run the callback.
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(answered);
    // Shows that the request did reach the server, so it was the answer that was dropped.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /hello"});
}
