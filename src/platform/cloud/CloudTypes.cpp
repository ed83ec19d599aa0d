/*
 * Plain checks on names, exact and case-sensitive, which the local service runs before it writes
 * user data or changes a balance.
 */
#include "platform/cloud/CloudTypes.h"

namespace platform {

bool IsServerOwnedUserDataKey(std::string_view key) {
    return key == ServerCurrencyKey || key == ServerBoxKey;
}

bool IsValidCurrencyCode(std::string_view code) {
    if (code.size() != 2)
        return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace platform
