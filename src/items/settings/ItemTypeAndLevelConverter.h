// The table reader's converters of item identities: one item text of the form level-itemId ("3-apple"),
// and a list of them separated by commas ("1-apple,2-herb"). Both read each item with the item
// keyword reader and leave reporting a failed cell to the table reader, which names the table, row and column.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "items/settings/ItemKeywordReader.h"

#include <string_view>
#include <vector>

namespace Items::Settings {

class ItemTypeAndLevelConverter {
public:
    explicit ItemTypeAndLevelConverter(const ItemKeywordReader& keywords)
        : _keywords(keywords) {}

    // The item of the text; true when its type is known (and its level an integer).
    bool TryConvert(std::string_view rawData, Data::ItemTypeAndLevel& result) const;

private:
    const ItemKeywordReader& _keywords;
};

class ItemTypeAndLevelArrayConverter {
public:
    explicit ItemTypeAndLevelArrayConverter(const ItemKeywordReader& keywords)
        : _keywords(keywords) {}

    // The items of the pieces between commas (not trimmed), in order, without the pieces that name no
    // known item; true only when no piece was left out (so an empty text, or two commas in a row, fail).
    bool TryConvert(std::string_view rawData, std::vector<Data::ItemTypeAndLevel>& result) const;

private:
    const ItemKeywordReader& _keywords;
};

} // namespace Items::Settings
