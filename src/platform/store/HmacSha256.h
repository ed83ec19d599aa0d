// HMAC-SHA-256 (RFC 2104) over our own SHA-256, for the local store's signed receipts, and a comparison of
// two texts whose time does not depend on where they differ.
#pragma once

#include "platform/cloud/Sha256.h"

#include <string>
#include <string_view>

namespace platform {

Sha256Digest HmacSha256(std::string_view key, std::string_view message);
// The signature as lower-case hex.
std::string HmacSha256Hex(std::string_view key, std::string_view message);
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace platform
