/*
 * Writes grants and device links to the cloud store for a player. The grant methods check their
 * arguments and build one text record, which AppendRecord adds to the comma-separated list under a
 * server key; LinkDevice adds a device entry instead. An empty optional means success. Changes run
 * inside a store transaction, and a refusal is carried out of it in a local variable, apart from a
 * failure of the store.
 */
#include "platform/cloud/CloudBackOffice.h"

#include "platform/cloud/CloudCredentials.h"
#include "platform/cloud/CloudStore.h"
#include "platform/core/Clock.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

// Commas part the records and - and _ the fields inside them, so a part that held one would change
// how the list splits.
bool IsRecordPart(const std::string& text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c == '-' || c == ',' || c == '_' || std::iscntrl(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool IsName(const std::string& text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

CloudError Unavailable() {
    return {CloudErrorCode::ServiceUnavailable, "The cloud store could not be read or written"};
}

} // namespace

CloudBackOffice::CloudBackOffice(const std::string& cloudDir, const IClock& clock)
    : _store(std::make_unique<CloudStore>(cloudDir)), _clock(clock) {}

// Defined here, where CloudStore is a complete type, as its unique_ptr needs that to delete it.
CloudBackOffice::~CloudBackOffice() = default;

std::optional<CloudError> CloudBackOffice::GrantCurrency(const std::string& playerId, const std::string& currencyName,
                                                         int32_t amount) {
    if (!IsName(currencyName))
        return CloudError{CloudErrorCode::InvalidCurrency, "A currency name is letters and digits"};
    // Widened before abs, because -2147483648 has no positive 32-bit counterpart.
    if (amount == 0 || std::abs(static_cast<int64_t>(amount)) > MaxCurrencyChange)
        return CloudError{CloudErrorCode::AmountOutOfRange,
                          "A grant is not 0 and at most " + std::to_string(MaxCurrencyChange) + " either way"};
    // Gold and -50 make the record Gold_-50.
    return AppendRecord(playerId, std::string(ServerCurrencyKey), currencyName + "_" + std::to_string(amount));
}

std::optional<CloudError> CloudBackOffice::GrantBox(const std::string& playerId, int level, const std::string& board,
                                                    const std::string& itemId) {
    if (level < 1 || !IsRecordPart(board) || !IsRecordPart(itemId))
        return CloudError{CloudErrorCode::InvalidArguments,
                          "A box gift needs a level of 1 or more, and a board and an item id without - , or _"};
    // Level 2, board Main and item Axe make the record 2-Main-Axe.
    return AppendRecord(playerId, std::string(ServerBoxKey), std::to_string(level) + "-" + board + "-" + itemId);
}

std::optional<CloudError> CloudBackOffice::AppendRecord(const std::string& playerId, const std::string& key,
                                                        const std::string& record) {
    if (!_store->IsOpen())
        return Unavailable();
    std::optional<CloudError> refused;
    const bool ok = _store->Transaction([&] {
        if (!_store->HasPlayer(playerId)) {
            refused = CloudError{CloudErrorCode::AccountNotFound, "No such player"};
            return false;
        }
        const auto held = _store->ReadUserDataKey(playerId, key);
        // Gold_5 held and Gold_10 new give Gold_5,Gold_10; with nothing held, or an empty value,
        // the record stands alone without a leading comma. The read and the write share the
        // transaction, so the new text builds on the value it replaces.
        const std::string text = held && !held->value.empty() ? held->value + "," + record : record;
        return _store->WriteUserDataKey(playerId, key, text, _clock.UtcNowTicks());
    });
    // Checked first, so an unknown player is reported as such and not as a store failure.
    if (refused)
        return refused;
    if (!ok)
        return Unavailable();
    return std::nullopt;
}

std::optional<CloudUserDataRecord> CloudBackOffice::ReadKey(const std::string& playerId, const std::string& key) {
    return _store->ReadUserDataKey(playerId, key);
}

std::optional<CloudError> CloudBackOffice::LinkDevice(const std::string& playerId, const std::string& customId,
                                                      const std::string& secret) {
    if (customId.empty() || secret.empty())
        return CloudError{CloudErrorCode::InvalidArguments, "A device needs a custom id and a secret"};
    if (!_store->IsOpen())
        return Unavailable();
    std::optional<CloudError> refused;
    const bool ok = _store->Transaction([&] {
        if (!_store->HasPlayer(playerId)) {
            refused = CloudError{CloudErrorCode::AccountNotFound, "No such player"};
            return false;
        }
        // A custom id belongs to one player: linking it again is refused, even to the same one.
        if (_store->FindDevice(customId)) {
            refused = CloudError{CloudErrorCode::InvalidArguments, "This custom id is already linked to a player"};
            return false;
        }
        // The store is given the result of HashSecret, not the secret itself.
        return _store->AddDevice(customId, playerId, HashSecret(secret), _clock.UtcNowTicks());
    });
    if (refused)
        return refused;
    if (!ok)
        return Unavailable();
    return std::nullopt;
}

} // namespace platform
