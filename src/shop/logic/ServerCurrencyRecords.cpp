/*
 * Parses grant text into transactions in three steps: ToTransactions cuts it into records,
 * InterpretCurrency checks the currency and limit, and GetCurrencyDeltaFromParameter reads the
 * number. A refused record comes back as a null transaction, so one bad record does not stop those
 * after it. Nothing is kept between calls.
 */
#include "shop/logic/ServerCurrencyRecords.h"

#include "common/StringExtensions.h"
#include "common/TextParts.h"

#include "platform/cloud/CloudTypes.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace Shop::Logic {

using Data::EnumCurrencyType;

namespace {

using Common::Text::Split;
using Common::Text::Trimmed;

} // namespace

std::vector<Data::CurrencyTransactionPtr> ServerCurrencyRecords::ToTransactions(std::string_view value) {
    std::vector<Data::CurrencyTransactionPtr> transactions;
    if (value.empty())
        return transactions;
    for (std::string_view record : Split(value, ',')) {
        const std::vector<std::string_view> parts = Split(record, '_');
        // "Coins_500_1" splits into three parts and is skipped, while its neighbours are still
        // read.
        if (parts.size() != 2) {
            platform::Log::Error(
                fmt::format("Record {0} has an invalid number of input parameters: {1}", ForLog(record), parts.size()));
            continue;
        }
        if (auto transaction = InterpretCurrency(parts[0], parts[1]))
            transactions.push_back(std::move(transaction));
    }
    return transactions;
}

Data::CurrencyTransactionPtr ServerCurrencyRecords::InterpretCurrency(std::string_view currencyText,
                                                                      std::string_view amountText) {
    const EnumCurrencyType currency = Extensions::StringExtensions::ToEnum<EnumCurrencyType>(Trimmed(currencyText));
    const int32_t amount = GetCurrencyDeltaFromParameter(amountText);
    // Zero stands both for a written 0 and for text that is no valid number, so either is dropped
    // without a log line.
    if (amount == 0)
        return nullptr;
    switch (currency) {
    case EnumCurrencyType::Coins:
    case EnumCurrencyType::Emeralds:
    case EnumCurrencyType::Energy:
    case EnumCurrencyType::Experience:
        break;
    default:
        return nullptr;
    }
    // Widened to 64 bits first, because the absolute value of the lowest 32-bit integer does not
    // fit in 32 bits.
    if (std::abs(static_cast<int64_t>(amount)) > platform::MaxCurrencyChange) {
        platform::Log::Error(fmt::format("A server grant of {0} {1} is beyond the limit of {2} and was refused", amount,
                                         Extensions::EnumName(currency), platform::MaxCurrencyChange));
        return nullptr;
    }
    return std::make_shared<Data::CurrencyTransaction>(TransactionId, Data::EnumCurrencyChangeCategory::None, currency,
                                                       amount, true, false);
}

int32_t ServerCurrencyRecords::GetCurrencyDeltaFromParameter(std::string_view parameter) {
    std::string_view text = Trimmed(parameter);
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // std::from_chars would accept a second minus, so without this check "--5" would be read as 5.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return 0;
    int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The whole text must be consumed: "12abc" stops at the "a" and gives 0, as does a number too
    // long for 64 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    // The magnitude is held in 64 bits so that "-2147483648" passes: its positive half is one more
    // than a 32-bit integer can hold.
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(value);
}

std::string ServerCurrencyRecords::ForLog(std::string_view text) {
    constexpr size_t Longest = 64;
    std::string shown;
    // The cast matters: std::isprint is undefined for negative values, which a plain char can
    // have.
    for (char c : text.substr(0, Longest))
        shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    if (text.size() > Longest)
        shown += "...";
    return shown;
}

} // namespace Shop::Logic
