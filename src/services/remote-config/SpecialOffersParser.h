// Reads the special offers of the remote configuration. The text lists offers separated by ";", each a list
// of parameters separated by ",", each a key and a value joined by "=" ("id=spring,gems=100,start=01.12.2026").
// Items are written count*level-itemId or level-itemId, several joined by "+".
//
// The remote text decides what an offer grants, so it is read defensively: a key we do not know, a value that
// does not read (a bad number or date, an unknown item, a level outside the item's chain) or a negative amount
// is logged and that one parameter is dropped; amounts above their caps are cut to the cap with a warning; an
// offer without an id is dropped. Nothing in the text can make the parse fail.
#pragma once

#include "shop/data/SpecialOfferSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Items::Settings {
struct ItemsSettings;
}

namespace RemoteConfig {

struct ParsedSpecialOffers {
    std::vector<std::shared_ptr<Shop::Data::SpecialOfferSettings>> offers;
    // The last "group" given, if any.
    std::optional<std::string> group;
};

class SpecialOffersParser {
public:
    // The largest amounts an offer may grant.
    static constexpr int32_t MaxEmeralds = 10'000;
    static constexpr int32_t MaxCoins = 1'000'000;
    static constexpr int32_t MaxEnergy = 1'000;
    static constexpr int32_t MaxItemsPerPack = 50;
    static constexpr size_t MaxItemPacks = 8;
    // A year, in minutes, and in days.
    static constexpr float MaxDurationMinutes = 527'040.0f;
    static constexpr int32_t MaxRepeatDays = 366;
    // Longer texts are cut there (an offer text is a few hundred characters).
    static constexpr size_t MaxTextLength = 64 * 1024;
    static constexpr size_t MaxValueLength = 256;

    explicit SpecialOffersParser(const Items::Settings::ItemsSettings* items) : _items(items) {}

    ParsedSpecialOffers Parse(std::string_view text) const;

private:
    const Items::Settings::ItemsSettings* _items;
};

} // namespace RemoteConfig
