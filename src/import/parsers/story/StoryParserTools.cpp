/*
 * Looks a currency up with both the text and the member names in lower case, so "COINS" finds
 * Coins; unknown text, and "none" too, gives nullopt.
 */
#include "import/parsers/story/StoryParserTools.h"
#include "common/TextParts.h"

#include "common/EnumNames.h"

namespace Tools::Import::Story {

std::optional<Shop::Data::EnumCurrencyType> CurrencyByName(std::string_view text) {
    const std::string wanted = Common::Text::Lower(text);
    for (const auto& entry : Extensions::EnumNames<Shop::Data::EnumCurrencyType>::entries)
        if (entry.value != Shop::Data::EnumCurrencyType::None && Common::Text::Lower(entry.name) == wanted)
            return entry.value;
    return std::nullopt;
}

} // namespace Tools::Import::Story
