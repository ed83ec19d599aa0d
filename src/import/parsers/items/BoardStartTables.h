// The board's start: the start cells of one board (items/fields/<Board>.json), the items each generator
// holds when first placed, and which items may be sold from which levels (both in items/types/<Id>.json).
#pragma once

#include "import/TableParser.h"

#include <string>

namespace Tools::Import {

struct StartCellsRawData {
    std::string field;
    std::string column1, column2, column3, column4, column5, column6, column7;
    template <class V> void Fields(V& v) {
        v("field", field);
        v("column1", column1);
        v("column2", column2);
        v("column3", column3);
        v("column4", column4);
        v("column5", column5);
        v("column6", column6);
        v("column7", column7);
    }
};

struct GeneratorAtStartRawData {
    std::string id;
    std::string item;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("item", item);
    }
};

struct NotForSaleRawData {
    std::string item;
    int min_level_for_sell_accept = 0;
    std::string top_level_sell_disabled;
    std::string sell_disabled;
    int min_player_level_for_selling = 0;
    template <class V> void Fields(V& v) {
        v("item", item);
        v("min_level_for_sell_accept", min_level_for_sell_accept);
        v("top_level_sell_disabled", top_level_sell_disabled);
        v("sell_disabled", sell_disabled);
        v("min_player_level_for_selling", min_player_level_for_selling);
    }
};

// The first row's "field" names the board; every row gives seven cells, level-itemId-state, or empty.
class StartCellsParser final : public TableParser {
protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

class GeneratorsAtStartParser final : public TableParser {
protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Every item not listed may be sold at any player level and asks for no confirmation.
class NotForSaleItemsParser final : public TableParser {
protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import
