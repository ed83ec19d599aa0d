// The credentials this install logs into the cloud account with: a random install id that names the install
// (not secret) and a random secret that proves it, both made once with platform::NewInstallSecret and kept
// in the device's key-value store under keys of their own, away from any record that is logged, shown or
// sent. The secret is never written to the log; nothing here logs either value. The device's identifier
// plays no part, so knowing it gives no access to the player's account.
#pragma once

#include <string>

namespace platform {
class KeyValueStore;
}

namespace PlayFab {

struct PlayFabInstallCredentials {
    static constexpr const char* InstallIdKey = "PlayFabInstallId";
    static constexpr const char* InstallSecretKey = "PlayFabInstallSecret";

    std::string installId;
    std::string secret;

    // The stored pair; a new pair, stored and saved at once, when none is stored or the stored one is damaged
    // (then logged, without the values).
    static PlayFabInstallCredentials LoadOrCreate(platform::KeyValueStore& prefs);
};

} // namespace PlayFab
