// Checks a store receipt before anything is granted for it: the receipt must be the store's JSON with a
// payload and its HMAC-SHA-256 signature under the receipt key of the store settings, and the payload must
// name the product and the transaction the store reported. The key is never logged.
#pragma once

#include <string>

namespace Purchases::Logic {

class ReceiptVerifier {
public:
    // True when the receipt is genuine for that purchase; otherwise false with the reason in `why`.
    static bool Verify(const std::string& key, const std::string& receipt, const std::string& productId,
                       const std::string& transactionId, std::string& why);
};

} // namespace Purchases::Logic
