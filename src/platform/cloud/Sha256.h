// SHA-256 (FIPS 180-4), our own small implementation: the local cloud account keeps only salted hashes of
// the install secrets it is given, and derives stable player ids from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using Sha256Digest = std::array<uint8_t, 32>;

class Sha256 {
public:
    Sha256();
    void Update(const void* data, size_t size);
    void Update(std::string_view text) { Update(text.data(), text.size()); }
    // Ends the message; the object must not be updated afterwards.
    Sha256Digest Finish();

    static Sha256Digest Of(std::string_view text);
    static std::string ToHex(const uint8_t* bytes, size_t size);
    static std::string ToHex(const Sha256Digest& digest) { return ToHex(digest.data(), digest.size()); }

private:
    void Compress(const uint8_t* block);

    std::array<uint32_t, 8> _state;
    std::array<uint8_t, 64> _block{};
    size_t _blockUsed = 0;
    uint64_t _totalBytes = 0;
};

} // namespace platform
