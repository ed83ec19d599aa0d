/*
 * Makes random hex strings and salted digests, and checks a presented secret against a stored one.
 * HashSecret and SecretMatches both go through SaltedHash, which digests the salt as its hex text
 * and then the secret; changing that order or form would stop stored hashes from matching.
 */
#include "platform/cloud/CloudCredentials.h"

#include "platform/cloud/Sha256.h"

#include <random>
#include <vector>

namespace platform {

namespace {

std::string RandomHex(size_t bytes) {
    std::random_device source;
    std::vector<uint8_t> buffer(bytes);
    for (auto& b : buffer)
        b = static_cast<uint8_t>(source() & 0xff);
    return Sha256::ToHex(buffer.data(), buffer.size());
}

std::string SaltedHash(std::string_view salt, std::string_view secret) {
    Sha256 hash;
    hash.Update(salt);
    hash.Update(secret);
    return Sha256::ToHex(hash.Finish());
}

} // namespace

std::string NewInstallSecret() {
    return RandomHex(32);
}

std::string NewRequestId() {
    return RandomHex(16);
}

SaltedSecretHash HashSecret(std::string_view secret) {
    SaltedSecretHash out;
    out.salt = RandomHex(16);
    out.hash = SaltedHash(out.salt, secret);
    return out;
}

bool SecretMatches(std::string_view secret, const SaltedSecretHash& stored) {
    const std::string computed = SaltedHash(stored.salt, secret);
    if (computed.size() != stored.hash.size())
        return false;
    // Differences are gathered over the full length with no early exit, so timing does not show
    // where the first mismatch lies.
    unsigned char difference = 0;
    for (size_t i = 0; i < computed.size(); ++i)
        difference |= static_cast<unsigned char>(computed[i] ^ stored.hash[i]);
    return difference == 0;
}

} // namespace platform
