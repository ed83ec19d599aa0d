#include "import/parsers/story/StoryParserTools.h"

#include "common/EnumNames.h"

namespace Tools::Import::Story {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::optional<Shop::Data::EnumCurrencyType> CurrencyByName(std::string_view text) {
    const std::string wanted = LowerCase(text);
    for (const auto& entry : Extensions::EnumNames<Shop::Data::EnumCurrencyType>::entries)
        if (entry.value != Shop::Data::EnumCurrencyType::None && LowerCase(entry.name) == wanted)
            return entry.value;
    return std::nullopt;
}

} // namespace Tools::Import::Story
