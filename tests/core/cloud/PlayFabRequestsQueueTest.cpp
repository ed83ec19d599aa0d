// The queue of cloud requests on the manual clock: one request at a time in the order added, each three
// seconds after the last has finished; failures wait at the back for ContinueExecution; Clear cancels what
// waits and the queue goes on working; and which listeners hear each outcome.

#include "CloudAccountTestSupport.h"

#include "core/cloud/PlayFabRequest.h"
#include "core/cloud/PlayFabRequestsQueueFeature.h"

#include <gtest/gtest.h>

using namespace cloudaccounttest;
using PlayFab::EnumPlayFabRequestResult;

namespace {

// Notes its runs in a shared journal; finishes at once with `result`, or stays running when `holds` is set.
class JournalRequest final : public PlayFab::PlayFabRequest {
public:
    // The journal is kept by reference and must outlive the request; the tests pass the fixture's
    // `ran`.
    JournalRequest(PlayFab::PlayFabFeature& playFab, std::string name, std::vector<std::string>& journal)
        : PlayFabRequest(playFab), _name(std::move(name)), _journal(journal) {}

    EnumPlayFabRequestResult result = EnumPlayFabRequestResult::Completed;
    // Set this before the request runs. The request then stays running until the test calls
    // CompleteRequest itself.
    bool holds = false;

protected:
    // Reached only when the request is really sent. An attempt that fails for want of a network
    // leaves no entry in the journal, which is how the tests tell the two apart.
    void OnExecute() override {
        _journal.push_back(_name);
        if (!holds)
            CompleteRequest(result);
    }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

class PlayFabRequestsQueue : public CloudAccountTest {
protected:
    // Start alone does not initialize the account; the queue runs these requests without it.
    void SetUp() override { Start(); }

    // The queue shares ownership, so a caller may drop the returned pointer and the request still
    // runs. Keeping it lets a test hold the request or complete it by hand.
    std::shared_ptr<JournalRequest> Add(const std::string& name) {
        auto request = std::make_shared<JournalRequest>(*playFab, name, ran);
        request->OnRequestCanceledCallback = [this, name](PlayFab::PlayFabRequest&) { canceled.push_back(name); };
        playFab->RequestsQueue->AddRequestInQueue(request);
        return request;
    }
    // Moves game time on in frames of 0.1 s.
    void Seconds(double seconds) {
        // The half rounds to the nearest frame: 2.9 seconds is 29 frames, even if the product
        // comes out a hair below 29, which the cast alone would cut to 28.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i)
            Frame(0.1);
    }

    std::vector<std::string> ran;
    std::vector<std::string> canceled;
};

TEST_F(PlayFabRequestsQueue, RunsOneRequestAtATimeInOrderThreeSecondsAfterTheLastOne) {
    auto a = Add("A");
    // Set before any frame has passed, so A cannot finish inside its own run.
    a->holds = true;
    Add("B");
    Add("C");

    // 2.9 and then 0.2 seconds bracket the three-second mark: nothing at 2.9, A by 3.1. The wait
    // therefore applies to the first request too.
    Seconds(2.9);
    EXPECT_TRUE(ran.empty());
    Seconds(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
    Seconds(10);
    EXPECT_EQ(ran, std::vector<std::string>{"A"}) << "nothing else while A runs";

    // The wait counts from the end of A, not from its start. Ten seconds have passed since A ran,
    // and B still needs three more.
    a->CompleteRequest(EnumPlayFabRequestResult::Completed);
    Seconds(2.9);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
    Seconds(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
    // B completes as it runs, so the next wait begins at once and C is due within these three
    // seconds.
    Seconds(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
    Seconds(10);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(PlayFabRequestsQueue, AFailedRequestWaitsAtTheBackUntilExecutionIsContinued) {
    SetReachable(false);
    auto a = Add("A");
    int failures = 0;
    int completions = 0;
    // The callbacks can be set after the request is added, since nothing runs before the first
    // frame.
    a->OnRequestFailedCallback = [&](PlayFab::PlayFabRequest&) { ++failures; };
    a->OnRequestCompletedCallback = [&](PlayFab::PlayFabRequest&) { ++completions; };

    Seconds(3.1);
    EXPECT_EQ(failures, 1) << "without a network the request fails without being sent";
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(a->ExecutionResult(), EnumPlayFabRequestResult::Failed);
    SetReachable(true);
    // Ten times the usual wait, with the network back: a failed request is not retried by itself.
    Seconds(30);
    EXPECT_TRUE(ran.empty()) << "a failure waits to be continued";

    // Continuing does not skip the wait, so the test allows the usual three seconds before A runs.
    playFab->RequestsQueue->ContinueExecution();
    Seconds(3.1);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
    EXPECT_EQ(completions, 1);
}

TEST_F(PlayFabRequestsQueue, ClearCancelsTheWaitingRequestsAndLaterOnesStillRun) {
    auto a = Add("A");
    a->holds = true;
    Add("B");
    Add("C");
    Seconds(3.1);
    ASSERT_EQ(ran, std::vector<std::string>{"A"});

    playFab->RequestsQueue->Clear();
    // A is not in the list: it was already running, and Clear cancels only what waits.
    EXPECT_EQ(canceled, (std::vector<std::string>{"B", "C"}));
    a->CompleteRequest(EnumPlayFabRequestResult::Completed); // no longer followed by the queue

    Add("D");
    // D runs after the usual wait, so neither the cleared requests nor A's late end holds the
    // queue up.
    Seconds(3.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "D"}));
}

TEST_F(PlayFabRequestsQueue, EachOutcomeReachesItsListeners) {
    // `heard` is in calling order: where both are told, the queue's listeners come before the
    // request's own callback. A canceled request tells only its own callback, while an invalid one
    // reaches the queue's listeners as canceled.
    struct Case {
        EnumPlayFabRequestResult result;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {EnumPlayFabRequestResult::Completed, {"queue completed", "completed"}},
        {EnumPlayFabRequestResult::CompletedWithoutResult, {"queue completed", "completed"}},
        {EnumPlayFabRequestResult::Failed, {"queue failed", "failed"}},
        {EnumPlayFabRequestResult::Invalid, {"queue canceled", "invalid"}},
        {EnumPlayFabRequestResult::Canceled, {"canceled"}},
    };
    PlayFab::PlayFabRequestsQueueFeature& queue = *playFab->RequestsQueue;
    std::vector<std::string> heard;
    auto c1 = queue.OnCompleteRequestCallback.Subscribe([&](const auto&) { heard.push_back("queue completed"); });
    auto c2 = queue.OnRequestFailedCallback.Subscribe([&](const auto&) { heard.push_back("queue failed"); });
    auto c3 = queue.OnRequestCanceledCallback.Subscribe([&](const auto&) { heard.push_back("queue canceled"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        heard.clear();
        // The request is never added to the queue, yet the queue's listeners hear its outcome.
        auto request = std::make_shared<JournalRequest>(*playFab, "R", ran);
        request->OnRequestCompletedCallback = [&](PlayFab::PlayFabRequest&) { heard.push_back("completed"); };
        request->OnRequestFailedCallback = [&](PlayFab::PlayFabRequest&) { heard.push_back("failed"); };
        request->OnRequestInvalidCallback = [&](PlayFab::PlayFabRequest&) { heard.push_back("invalid"); };
        request->OnRequestCanceledCallback = [&](PlayFab::PlayFabRequest&) { heard.push_back("canceled"); };

        // Completed directly, without being run, so only the reporting of the result is under
        // test.
        request->CompleteRequest(c.result);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(request->ExecutionResult(), c.result);
    }
}

} // namespace
