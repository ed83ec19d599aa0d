// Reading the server's currency gifts: the text of the cloud key "Currency" is records separated by ",",
// each a currency and a signed amount joined by "_" ("Coins_500", "emeralds_-5", "1_100"). Each record that
// names a wallet currency (Coins, Emeralds, Energy, Experience, by name in any case or by number) with a
// non-zero amount becomes one transaction with id "CurrencyBoxPlayFab"; the others are skipped. Amounts
// beyond the cloud's own limit for one change are refused with an error, because nothing the server grants
// legitimately is that large.
//
// Gifts that are being taken from the server, or were taken but may not be in a saved game yet, are kept on
// the device as PendingCurrencyGrants (key "CurrencyGrantPending") by the claim protocol the board's item
// gifts use too (core/cloud/ServerGrantClaims.h): the wallet gets each grant once. An older list without
// claims holds confirmed grants only (each has its id).
#pragma once

#include "wallet/currency/CurrencyTransaction.h"

#include "core/cloud/ServerGrantClaims.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Shop::Logic {

using PendingCurrencyGrant = PlayFab::PendingServerGrant;

// The grants kept on the device, oldest first; those a saved wallet holds are dropped at the next start.
struct PendingCurrencyGrants {
    std::vector<PendingCurrencyGrant> grants;

    template <class V> void Fields(V& v) { v("grants", grants); }
};

class ServerCurrencyRecords {
public:
    static constexpr const char* CurrencyKey = "Currency";
    static constexpr const char* TransactionId = "CurrencyBoxPlayFab";
    static constexpr const char* PendingGrantKey = "CurrencyGrantPending";

    // The transactions of the records, in the order they stand; malformed records are logged and skipped.
    static std::vector<Data::CurrencyTransactionPtr> ToTransactions(std::string_view value);
    // One record given as its two parts; none when it is skipped.
    static Data::CurrencyTransactionPtr InterpretCurrency(std::string_view currency, std::string_view amount);
    // The amount of a record; 0 when the text is not a 32-bit decimal integer.
    static int32_t GetCurrencyDeltaFromParameter(std::string_view parameter);
    // The text shortened and stripped of control characters, for a log line.
    static std::string ForLog(std::string_view text);
};

} // namespace Shop::Logic
