// Reading the server's currency records: which records become transactions, in which order, and which are
// skipped quietly or with an error.
#include "shop/logic/ServerCurrencyRecords.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Shop::Data::EnumCurrencyType;
using Shop::Logic::ServerCurrencyRecords;

namespace {

// Flattens each transaction into one string of id, currency number, amount and code, so that whole
// results compare as lists, order included. Coins_100 becomes "CurrencyBoxPlayFab 1 100 CN"; an
// unsuccessful transaction would end in " refused".
std::vector<std::string> Read(const std::string& value) {
    std::vector<std::string> read;
    for (const auto& t : ServerCurrencyRecords::ToTransactions(value))
        read.push_back(std::string(t->id) + " " + std::to_string(static_cast<int>(t->currencyType)) + " " +
                       std::to_string(t->delta) + " " + t->CurrencyIDForLog() + (t->success ? "" : " refused"));
    return read;
}

} // namespace

TEST(ServerCurrencyRecords, TurnsEachWalletRecordIntoOneGrantInTheOrderItStands) {
    // The currency may be a name in any case or its number, and spaces and a plus sign are
    // accepted. The long row gathers what is skipped without an error: unknown names, currencies
    // without a wallet balance, and amounts that are zero, missing or not wholly a number.
    const struct {
        const char* value;
        std::vector<std::string> grants;
    } cases[] = {
        {"Coins_100,Emeralds_5", {"CurrencyBoxPlayFab 1 100 CN", "CurrencyBoxPlayFab 2 5 EM"}},
        {"coins_100", {"CurrencyBoxPlayFab 1 100 CN"}},
        {"1_100", {"CurrencyBoxPlayFab 1 100 CN"}},
        {" Energy _ +20 ,EXPERIENCE_7", {"CurrencyBoxPlayFab 3 20 EN", "CurrencyBoxPlayFab 4 7 EX"}},
        {"Coins_-50", {"CurrencyBoxPlayFab 1 -50 CN"}},
        {"Gold_100,Coins_abc,Coins_0,Stars_10,5_10,Coins_12x,Coins_", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        EXPECT_EQ(Read(c.value), c.grants) << c.value;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0) << c.value;
    }
}

TEST(ServerCurrencyRecords, LogsARecordOfTheWrongShapeAndAppliesTheOthers) {
    platform::LogCapture log;
    // Splitting at the underscores gives three parts where two are expected. Only that record is
    // lost; the one after it is still read.
    EXPECT_EQ(Read("Coins_100_x,Emeralds_2"), (std::vector<std::string>{"CurrencyBoxPlayFab 2 2 EM"}));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Record Coins_100_x has an invalid number of input parameters: 3"));
}

TEST(ServerCurrencyRecords, RefusesAmountsBeyondTheServersLimitAndTextsBeyond32Bits) {
    platform::LogCapture log;
    // 2147483647 fits in 32 bits, so it is the limit that refuses it, and -1000001 shows that the
    // limit holds for deductions too.
    EXPECT_TRUE(Read("Emeralds_2147483647,Coins_-1000001").empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "beyond the limit"), 2);
    // Too large for 32 bits, so it gives 0, an amount that makes no transaction, rather than a
    // wrapped number.
    EXPECT_EQ(ServerCurrencyRecords::GetCurrencyDeltaFromParameter("99999999999"), 0);
    EXPECT_EQ(ServerCurrencyRecords::GetCurrencyDeltaFromParameter(" -12 "), -12);
}

TEST(ServerCurrencyRecords, ShortensAndCleansCloudTextForTheLog) {
    const std::string longText(100, 'a');
    // 100 characters are cut to the first 64 and three dots are added, 67 in all.
    EXPECT_EQ(ServerCurrencyRecords::ForLog(longText), std::string(64, 'a') + "...");
    // The line break and the escape character each become a question mark, so the text stays on
    // one line of the log.
    EXPECT_EQ(ServerCurrencyRecords::ForLog("a\nb\x1b"), "a?b?");
}
