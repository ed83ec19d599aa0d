// Install secrets and what the local cloud keeps of them: a random salt and SHA-256(salt + secret), never
// the secret itself. The secrets are long random strings made by NewInstallSecret, so one salted hash is
// enough (there is no password to guess); the check compares in constant time.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct SaltedSecretHash {
    std::string salt; // hex
    std::string hash; // hex
};

// 32 random bytes from the system's source, as 64 hex digits: the secret an install logs in with.
std::string NewInstallSecret();

// 16 random bytes from the system's source, as 32 hex digits: a name for one request that a repeat of it
// carries again, never a secret.
std::string NewRequestId();
SaltedSecretHash HashSecret(std::string_view secret);
bool SecretMatches(std::string_view secret, const SaltedSecretHash& stored);

} // namespace platform
