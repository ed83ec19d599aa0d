// Receipts are checked before anything is granted: only the store's signature under the game's receipt key,
// over a payload that names the reported product and transaction, passes.
#include "shop/purchases/ReceiptVerifier.h"

#include "platform/store/HmacSha256.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Purchases::Logic::ReceiptVerifier;

// Builds signed receipts and runs them through the verifier. The payload is turned into text
// first, and that exact text is both signed and embedded as a string, so the signature covers the
// same bytes the verifier reads. The table varies the receipt against a report fixed at product
// "pack" and transaction "t-1", and the hash and comparison helpers are checked on their own.
std::string Receipt(const std::string& key, const std::string& product, const std::string& transaction) {
    const std::string payload =
        nlohmann::json{{"Store", "LocalStore"}, {"TransactionID", transaction}, {"ProductID", product}}.dump();
    return nlohmann::json{{"Payload", payload}, {"Signature", platform::HmacSha256Hex(key, payload)}}.dump();
}

TEST(ReceiptVerifier, PassesOnlyAGenuineReceiptForThePurchaseReported) {
    const std::string key = "the game's key";
    struct Case {
        const char* name;
        std::string receipt;
        std::string verifyKey;
        bool passes;
        const char* why;
    };
    // The receipts for another product or transaction are correctly signed, so only the comparison
    // with the report can refuse them.
    const Case cases[] = {
        {"genuine", Receipt(key, "pack", "t-1"), key, true, ""},
        {"signed with another key", Receipt("forged", "pack", "t-1"), key, false, "the signature does not match"},
        {"for another product", Receipt(key, "big_pack", "t-1"), key, false, "the receipt is for another purchase"},
        {"for another transaction", Receipt(key, "pack", "t-2"), key, false, "the receipt is for another purchase"},
        {"not a receipt", "{oops", key, false, "the receipt is malformed"},
        {"no signature", R"({"Payload":"{}"})", key, false, "the receipt is malformed"},
        {"no key set", Receipt("", "pack", "t-1"), "", false, "no receipt key is set"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so no reason carries over to the next case.
        std::string why;
        EXPECT_EQ(ReceiptVerifier::Verify(c.verifyKey, c.receipt, "pack", "t-1", why), c.passes) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
}

TEST(ReceiptVerifier, TheSignatureIsStandardHmacSha256) {
    // RFC 4231, test case 2.
    EXPECT_EQ(platform::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_TRUE(platform::ConstantTimeEquals("abc", "abc"));
    // Differs in the last byte only. The next pair differs in length, where comparing just the
    // shared part would call them equal.
    EXPECT_FALSE(platform::ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(platform::ConstantTimeEquals("abc", "ab"));
}

} // namespace
