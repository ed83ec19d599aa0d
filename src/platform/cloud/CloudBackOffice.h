// The back office of the local cloud: what the game's operators (here tests and the developer console) do
// to a player's account directly, without a login and outside the client calls. It leaves gifts in the
// server-owned user-data keys in the records the game reads ("Currency": "Coins_500", "Box":
// "12-Main-<item id>", records joined by ","), reads any key, and links a further install to a player.
// Synchronous; it opens the cloud folder's accounts file on its own.
#pragma once

#include "platform/cloud/CloudTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class CloudStore;
class IClock;

class CloudBackOffice {
public:
    CloudBackOffice(const std::string& cloudDir, const IClock& clock);
    ~CloudBackOffice();

    // Adds the record "<currencyName>_<amount>" to the player's "Currency" key. The name is letters and
    // digits; the amount is not 0 and at most MaxCurrencyChange either way.
    std::optional<CloudError> GrantCurrency(const std::string& playerId, const std::string& currencyName,
                                            int32_t amount);
    // Adds the record "<level>-<board>-<itemId>" to the player's "Box" key; level 1 or more, board and item
    // id without "-" or ",".
    std::optional<CloudError> GrantBox(const std::string& playerId, int level, const std::string& board,
                                       const std::string& itemId);
    // Any key of the player's user data; nullopt when absent.
    std::optional<CloudUserDataRecord> ReadKey(const std::string& playerId, const std::string& key);
    // Lets the install with this custom id and secret log in as the existing player.
    std::optional<CloudError> LinkDevice(const std::string& playerId, const std::string& customId,
                                         const std::string& secret);

private:
    std::optional<CloudError> AppendRecord(const std::string& playerId, const std::string& key,
                                           const std::string& record);

    std::unique_ptr<CloudStore> _store;
    const IClock& _clock;
};

} // namespace platform
