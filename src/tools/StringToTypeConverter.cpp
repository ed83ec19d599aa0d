#include "tools/StringToTypeConverter.h"

#include "items/settings/ItemSettings.h"
#include "items/settings/ItemsSettings.h"

#include "common/EnumNames.h"

#include <cctype>
#include <string>

namespace Tools {

using Items::Data::EnumItemType;

namespace {

std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

EnumItemType StringToTypeConverter::ToItemType(std::string_view text) const {
    const std::string wanted = Lower(Trimmed(text));
    if (_settings)
        for (const Items::Settings::ItemSettings& item : _settings->items)
            if (!item.id.empty() && Lower(item.id) == wanted)
                return item.type;
    for (const auto& entry : Extensions::EnumNames<EnumItemType>::entries)
        if (entry.name == text)
            return entry.value;
    return EnumItemType::None;
}

} // namespace Tools
