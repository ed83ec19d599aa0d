/*
 * The checks run from the outside in: key, envelope, signature, then the signed payload. The first
 * one to fail fills `why` and ends the call; on success `why` is left as it was.
 */
#include "shop/purchases/ReceiptVerifier.h"

#include "platform/store/HmacSha256.h"

#include <nlohmann/json.hpp>

namespace Purchases::Logic {

bool ReceiptVerifier::Verify(const std::string& key, const std::string& receipt, const std::string& productId,
                             const std::string& transactionId, std::string& why) {
    if (key.empty()) {
        why = "no receipt key is set";
        return false;
    }
    // With exceptions switched off, bad text parses to a discarded value, so it ends in a refusal
    // instead of a throw.
    const nlohmann::json outer = nlohmann::json::parse(receipt, nullptr, false);
    if (outer.is_discarded() || !outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string() ||
        !outer.contains("Signature") || !outer["Signature"].is_string()) {
        why = "the receipt is malformed";
        return false;
    }
    // The signature covers this exact string; parsing and writing it out again before the
    // comparison could change its bytes.
    const std::string payload = outer["Payload"].get<std::string>();
    if (!platform::ConstantTimeEquals(platform::HmacSha256Hex(key, payload), outer["Signature"].get<std::string>())) {
        why = "the signature does not match";
        return false;
    }
    // A matching signature alone would let the receipt of one purchase serve for another.
    const nlohmann::json inner = nlohmann::json::parse(payload, nullptr, false);
    if (inner.is_discarded() || !inner.is_object() || inner.value("ProductID", std::string()) != productId ||
        inner.value("TransactionID", std::string()) != transactionId) {
        why = "the receipt is for another purchase";
        return false;
    }
    return true;
}

} // namespace Purchases::Logic
