// The bakery's tables: the menus with their dishes, and the start tasks with the fixed tasks of menus 3 to 5.
#pragma once

#include "events/bakery/BakerySettings.h"
#include "import/ConcreteDataParser.h"

#include <string>

namespace Tools::Import::Story {

// Menus table: "menu" (a menu level on the row that opens a menu), "task" (the dish, an item text),
// "points", "exp", "coins", "chance".
class BakeryMenusParser final : public ConcreteDataParser<Bakery::Settings::BakerySettings> {
public:
    BakeryMenusParser() : ConcreteDataParser(Bakery::Settings::BakerySettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Start tasks table: "task" (the event's first tasks, in order) and "menu_3", "menu_4", "menu_5" (the fixed
// tasks of those menu levels, in row order). Empty cells are passed over.
class BakeryStartTasksParser final : public ConcreteDataParser<Bakery::Settings::BakerySettings> {
public:
    BakeryStartTasksParser() : ConcreteDataParser(Bakery::Settings::BakerySettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import::Story
