// The transaction record: the two-letter code of each wallet currency, and the currencies it refuses.
#include "wallet/currency/CurrencyTransaction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Shop::Data::CurrencyTransaction;
using Shop::Data::EnumCurrencyChangeCategory;
using Shop::Data::EnumCurrencyType;

TEST(CurrencyTransaction, StoresTheTwoLetterCodeOfEachWalletCurrency) {
    const struct {
        EnumCurrencyType type;
        const char* code;
    } cases[] = {{EnumCurrencyType::Coins, "CN"},
                 {EnumCurrencyType::Emeralds, "EM"},
                 {EnumCurrencyType::Energy, "EN"},
                 {EnumCurrencyType::Experience, "EX"}};
    for (const auto& c : cases) {
        // The code is derived from the currency by the constructor; the id, the category and the
        // amount of 1 play no part in it.
        const CurrencyTransaction transaction("id", EnumCurrencyChangeCategory::None, c.type, 1, true);
        EXPECT_EQ(transaction.CurrencyIDForLog(), c.code);
    }
}

TEST(CurrencyTransaction, RefusesCurrenciesWithoutABalanceNamingTheArgument) {
    // The cast brings a bare number past the enum type, so the constructor has to refuse it by its
    // own check.
    for (EnumCurrencyType type : {EnumCurrencyType::None, EnumCurrencyType::Stars, static_cast<EnumCurrencyType>(9)}) {
        // Caught by hand because the message is examined as well. For 9 it must hold both
        // "currencyType" and "9". An exception of another type is not caught here and fails the
        // test.
        try {
            CurrencyTransaction transaction("id", EnumCurrencyChangeCategory::None, type, 1, true);
            ADD_FAILURE() << "constructed for " << static_cast<int>(type);
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("currencyType"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(std::to_string(static_cast<int>(type))), std::string::npos);
        }
    }
    CurrencyTransaction transaction("id", EnumCurrencyChangeCategory::None, EnumCurrencyType::Coins, 1, true);
    // The setter must check the currency before it writes: after the refused Stars the record
    // still reads CN from Coins.
    EXPECT_THROW(transaction.SetCurrencyID(EnumCurrencyType::Stars), std::out_of_range);
    EXPECT_EQ(transaction.CurrencyIDForLog(), "CN") << "a refused code stores nothing";
}
