// The generators table (what each generator level costs, how often it refills and what it gives) and the
// boxes table (what each box level holds, by player-level range and price). Both fill the stored items of
// the item settings files, items/types/<Id>.json.
#pragma once

#include "import/TableParser.h"

#include <string>

namespace Tools::Import {

struct GeneratorRawData {
    std::string id;
    int energy = 0;
    float cooldown = 0;
    int quantity = 0;
    std::string item;
    float chance = 0;
    std::string parameters;
    std::string skip;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("energy", energy);
        v("cooldown", cooldown);
        v("quantity", quantity);
        v("item", item);
        v("chance", chance);
        v("parameters", parameters);
        v("skip", skip);
    }
};

struct BoxesRawData {
    std::string levels;
    std::string id;
    int quantity = 0;
    std::string item;
    int price = 0;
    template <class V> void Fields(V& v) {
        v("levels", levels);
        v("id", id);
        v("quantity", quantity);
        v("item", item);
        v("price", price);
    }
};

// Rows of one generator follow its "id" row; a generator's rows may come back later in the table and add
// levels to the ones listed before. Generators the table does not name keep their stored items.
class GeneratorsParser final : public TableParser {
protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

class BoxesParser final : public TableParser {
protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import
