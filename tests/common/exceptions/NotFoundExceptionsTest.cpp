// The not-found errors: each message names what was missed, by its text form or member name, or by its
// number when it has no name.
#include "items/data/FieldNotFoundException.h"
#include "items/data/ItemNotFoundException.h"
#include "shop/data/CurrencyNotFoundException.h"

#include <gtest/gtest.h>

using namespace Common::Exceptions;
using Items::Data::EnumField;
using Items::Data::EnumItemType;

TEST(NotFoundExceptions, NameWhatTheLookupMissed) {
    struct Case {
        std::string message;
        std::string expected;
    };
    const Case cases[] = {
        {ItemNotFoundException(Items::Data::ItemTypeAndLevel(EnumItemType::Apple, 3)).what(),
         "Cant Find Item: 3-Apple"},
        {ItemNotFoundException(EnumItemType::MagicMushroom).what(), "Cant Find Item: MagicMushroom"},
        {ItemNotFoundException(std::string("abc")).what(), "Cant Find Item: abc"},
        {FieldNotFoundException(EnumField::Bakery).what(), "Cant Find Field of Type: Bakery"},
        {CurrencyNotFoundException(Shop::Data::EnumCurrencyType::Coins).what(), "Cant Find Currency of Type: Coins"},
        {CurrencyNotFoundException(static_cast<Shop::Data::EnumCurrencyType>(9)).what(),
         "Cant Find Currency of Type: 9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message, c.expected);
}
