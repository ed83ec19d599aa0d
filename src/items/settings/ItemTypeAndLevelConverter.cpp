/*
 * Adapts the keyword reader to table cells by folding its two kinds of failure, an unknown item
 * and a malformed level, into a plain false. Each converter overwrites its result even when it
 * fails.
 */
#include "items/settings/ItemTypeAndLevelConverter.h"

namespace Items::Settings {

using Data::EnumItemType;
using Data::ItemTypeAndLevel;

bool ItemTypeAndLevelConverter::TryConvert(std::string_view rawData, ItemTypeAndLevel& result) const {
    const std::optional<ItemTypeAndLevel> item = _keywords.ToItemTypeAndLevel(rawData);
    result = item.value_or(ItemTypeAndLevel());
    return result.type != EnumItemType::None;
}

bool ItemTypeAndLevelArrayConverter::TryConvert(std::string_view rawData, std::vector<ItemTypeAndLevel>& result) const {
    result.clear();
    bool everyPiece = true;
    size_t start = 0;
    for (;;) {
        const size_t comma = rawData.find(',', start);
        const std::string_view piece =
            rawData.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::optional<ItemTypeAndLevel> item = _keywords.ToItemTypeAndLevel(piece);
        // A bad piece does not end the loop: "1-apple,,2-herb" still yields both items, and the
        // return value is false.
        if (item && item->type != EnumItemType::None)
            result.push_back(*item);
        else
            everyPiece = false;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return everyPiece;
}

} // namespace Items::Settings
