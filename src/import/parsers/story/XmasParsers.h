// The Christmas event's tables, read by column: the task packs (stages), the recipes and the flash-sale
// offers of each stage.
#pragma once

#include "events/xmas/XmasRecipe.h"
#include "events/xmas/XmasTaskData.h"
#include "events/xmas/shop/XmasShopConfig.h"
#include "import/ConcreteDataParser.h"

#include <string>

namespace Tools::Import::Story {

// Tasks table: "stage_id" (on the first task row of a stage), "id", "stages" (the item asked for; an empty
// cell ends the pack), "placement" (who asks), "x_points", "exp", "extra_reward" ("coin", "emerald" or an
// item text) and "amount" (the currency paid).
class XmasTasksParser final : public ConcreteDataParser<Xmas::Data::XmasTasksConfig> {
public:
    XmasTasksParser() : ConcreteDataParser(Xmas::Data::XmasTasksConfig::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Recipes table: "name", "ingredient1" to "ingredient5", "result" (item texts) and "time" (the cooking minutes). The
// table ends at the first row without a name.
class XmasRecipesParser final : public ConcreteDataParser<Xmas::Data::XmasRecipesConfig> {
public:
    XmasRecipesParser() : ConcreteDataParser(Xmas::Data::XmasRecipesConfig::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Shop table: "stage" (opens a pack when it changes), "item_for_purchase", "purchase_currency", "price".
// The daily deals and the refresh prices are not the table's.
class XmasShopParser final : public ConcreteDataParser<Xmas::Data::XmasShopConfig> {
public:
    XmasShopParser() : ConcreteDataParser(Xmas::Data::XmasShopConfig::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import::Story
