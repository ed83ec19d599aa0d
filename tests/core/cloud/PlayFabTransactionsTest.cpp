// The cloud account's own virtual currency: changes and balances once the account has started, a change of
// 0 that asks nothing, and refusals answered one second later with the cloud's error in the log.

#include "CloudAccountTestSupport.h"

#include "core/cloud/PlayFabTransactionsFeature.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace cloudaccounttest;
using platform::LogLevel;
using PlayFab::EnumPlayFabRequestResult;

namespace {

class PlayFabTransactions : public CloudAccountTest {
protected:
    PlayFab::PlayFabTransactionsFeature& Transactions() { return *playFab->Transactions; }

    // Runs frames until the answer comes. If none comes, the empty optional is returned and
    // matches no expected result, so the test fails there instead of hanging.
    std::optional<EnumPlayFabRequestResult> Change(const std::string& code, int32_t delta) {
        std::optional<EnumPlayFabRequestResult> answer;
        Transactions().RegisterCurrencyTransactionRequest(code, delta, [&](EnumPlayFabRequestResult r) { answer = r; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    }
    std::pair<EnumPlayFabRequestResult, int32_t> Balance(const std::string& code) {
        std::optional<std::pair<EnumPlayFabRequestResult, int32_t>> answer;
        Transactions().GetCurrencyAmountRequest(
            code, [&](EnumPlayFabRequestResult r, int32_t amount) { answer = std::make_pair(r, amount); });
        RunUntil([&] { return answer.has_value(); });
        // Without an answer the result is Invalid with -1, a pair no test expects, so silence
        // cannot pass for a balance.
        return answer.value_or(std::make_pair(EnumPlayFabRequestResult::Invalid, -1));
    }
};

TEST_F(PlayFabTransactions, FailAtOnceBeforeTheAccountHasStarted) {
    Start();
    std::optional<EnumPlayFabRequestResult> changed;
    Transactions().RegisterCurrencyTransactionRequest("GL", 100, [&](EnumPlayFabRequestResult r) { changed = r; });
    // No frame has run since the request, so the answer must have come inside the call. A caller
    // has to be ready for its callback before the request returns.
    EXPECT_EQ(changed, EnumPlayFabRequestResult::Failed);
    std::optional<std::pair<EnumPlayFabRequestResult, int32_t>> read;
    Transactions().GetCurrencyAmountRequest("GL", [&](EnumPlayFabRequestResult r, int32_t a) { read = {r, a}; });
    // A failed read carries the amount 0, so the result has to be checked before the amount is
    // used.
    EXPECT_EQ(read, std::make_pair(EnumPlayFabRequestResult::Failed, 0));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "PlayFab was not initialized"));
}

TEST_F(PlayFabTransactions, ChangeAndReadTheServerKeptBalance) {
    StartInitialized();
    // The start makes cloud calls of its own, so the test compares with the count after it.
    const int before = static_cast<int>(cloud->calls.size());
    EXPECT_EQ(Change("GL", 0), EnumPlayFabRequestResult::Completed);
    EXPECT_EQ(static_cast<int>(cloud->calls.size()), before) << "a change of 0 asks nothing";

    EXPECT_EQ(Change("GL", 100), EnumPlayFabRequestResult::Completed);
    EXPECT_EQ(Change("GL", -30), EnumPlayFabRequestResult::Completed);
    // 100 added and 30 taken leave 70.
    EXPECT_EQ(Balance("GL"), std::make_pair(EnumPlayFabRequestResult::Completed, 70));
    EXPECT_EQ(Balance("ZZ"), std::make_pair(EnumPlayFabRequestResult::Completed, 0)) << "never held";
    // The sign picks the call: +100 is an add and -30 a subtract, while 0 makes neither, hence one
    // of each.
    EXPECT_EQ(cloud->Count("AddUserVirtualCurrency"), 1);
    EXPECT_EQ(cloud->Count("SubtractUserVirtualCurrency"), 1);
}

TEST_F(PlayFabTransactions, ARefusalIsAnsweredOneSecondLaterAndLogged) {
    StartInitialized();
    struct Case {
        const char* name;
        int32_t delta;
        const char* logged;
    };
    // A new player holds no GL, so -500 is more than the balance and the cloud refuses it. The
    // smallest int32_t is -2147483648, whose positive value does not fit in an int32_t; the amount
    // must be refused as out of range and not wrap round on being negated. The largest value is
    // too much without any such step.
    const Case cases[] = {
        {"more than held", -500, "too low"},
        {"the smallest delta", std::numeric_limits<int32_t>::min(), "The amount must be between"},
        {"too much at once", std::numeric_limits<int32_t>::max(), "The amount must be between"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        std::optional<EnumPlayFabRequestResult> answer;
        Transactions().RegisterCurrencyTransactionRequest("GL", c.delta,
                                                          [&](EnumPlayFabRequestResult r) { answer = r; });
        // Five frames of 0.1 s make half a second, with no answer yet. Six more make 1.1 seconds,
        // just past the one-second hold.
        Frames(5, 0.1);
        EXPECT_FALSE(answer) << "held back for a second";
        Frames(6, 0.1);
        EXPECT_EQ(answer, EnumPlayFabRequestResult::Failed);
        EXPECT_TRUE(log.Has(LogLevel::Error, c.logged));
    }
    // Makes the next inventory call fail. The read then answers Failed with 0, although the
    // failure says nothing about the real balance.
    cloud->failNext["GetUserInventory"] = 1;
    EXPECT_EQ(Balance("GL"), std::make_pair(EnumPlayFabRequestResult::Failed, 0));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Made to fail by the test"));
}

} // namespace
