// Small helpers the story and event parsers share: a column map's cell as text, a required set of columns,
// a currency read by name.
#pragma once

#include "wallet/currency/EnumCurrencyType.h"
#include "import/ColumnMap.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Tools::Import::Story {

// The cell's text; empty for a null cell or a missing column.
inline std::string CellText(const ColumnMap& dataMap, std::string_view column, size_t row) {
    const Cell& cell = dataMap.At(column, row);
    return cell ? *cell : std::string();
}

// The first of the columns the map lacks, or none.
inline std::optional<std::string> MissingColumn(const ColumnMap& dataMap, std::initializer_list<const char*> columns) {
    for (const char* column : columns)
        if (!dataMap.Has(column))
            return std::string(column);
    return std::nullopt;
}

// A currency by its member name, any letter case ("emeralds", "Coins"); None is not a currency.
std::optional<Shop::Data::EnumCurrencyType> CurrencyByName(std::string_view text);

} // namespace Tools::Import::Story
