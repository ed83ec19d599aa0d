#include "core/cloud/PlayFabInstallCredentials.h"

#include "platform/cloud/CloudCredentials.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

#include <cctype>

namespace PlayFab {

namespace {

constexpr size_t InstallIdLength = 32;
constexpr size_t SecretLength = 64;

bool IsHex(const std::string& text, size_t length) {
    if (text.size() != length)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

PlayFabInstallCredentials PlayFabInstallCredentials::LoadOrCreate(platform::KeyValueStore& prefs) {
    PlayFabInstallCredentials stored{prefs.GetString(InstallIdKey), prefs.GetString(InstallSecretKey)};
    if (IsHex(stored.installId, InstallIdLength) && IsHex(stored.secret, SecretLength))
        return stored;
    if (!stored.installId.empty() || !stored.secret.empty())
        platform::Log::Error("PlayFab: the stored install credentials are damaged; this install registers anew");

    // A fresh id as well as a fresh secret: an id that the cloud already knows would refuse any other secret.
    PlayFabInstallCredentials created{platform::NewInstallSecret().substr(0, InstallIdLength),
                                      platform::NewInstallSecret()};
    prefs.SetString(InstallIdKey, created.installId);
    prefs.SetString(InstallSecretKey, created.secret);
    prefs.Save();
    return created;
}

} // namespace PlayFab
