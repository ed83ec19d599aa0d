/*
 * Computes HMAC-SHA256 as raw bytes or hex by hashing the message behind one padded form of the
 * key and that digest behind another, and compares two strings without stopping at the first
 * difference.
 */
#include "platform/store/HmacSha256.h"

#include <array>

namespace platform {

Sha256Digest HmacSha256(std::string_view key, std::string_view message) {
    constexpr size_t BlockSize = 64;
    std::array<uint8_t, BlockSize> block{};
    // A 65-byte key is replaced by its digest; a 64-byte one is used as is, and shorter ones keep
    // the block's zeros as padding.
    if (key.size() > BlockSize) {
        const Sha256Digest hashed = Sha256::Of(key);
        std::copy(hashed.begin(), hashed.end(), block.begin());
    } else {
        std::copy(key.begin(), key.end(), block.begin());
    }
    std::array<uint8_t, BlockSize> inner{};
    std::array<uint8_t, BlockSize> outer{};
    for (size_t i = 0; i < BlockSize; ++i) {
        inner[i] = block[i] ^ 0x36;
        outer[i] = block[i] ^ 0x5c;
    }
    Sha256 first;
    first.Update(inner.data(), inner.size());
    first.Update(message);
    const Sha256Digest innerDigest = first.Finish();
    Sha256 second;
    second.Update(outer.data(), outer.size());
    second.Update(innerDigest.data(), innerDigest.size());
    return second.Finish();
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    return Sha256::ToHex(HmacSha256(key, message));
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // Differing bits pile up here, so the loop's length depends only on the size; unequal sizes
    // return at once.
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace platform
