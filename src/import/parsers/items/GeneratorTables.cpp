/*
 * Turns the rows of two tables into the stored items of the item types they name. Each parser
 * loads the type settings into memory through ItemTypeFiles and walks the rows in order with a
 * current entry, which a row with an id opens and the rows below it extend. The entry is kept as
 * flat lists plus counts, so cooldown, quantity and item have to be added in that order. The files
 * are written back only at the end, and only when no error was logged; a thrown
 * TableStructureError leaves before that point.
 */
#include "import/parsers/items/GeneratorTables.h"
#include "common/TextParts.h"

#include "import/DataConverter.h"
#include "import/SettingsStore.h"
#include "import/parsers/items/ItemTableCells.h"

#include <limits>
#include <set>

namespace Tools::Import {

using namespace ItemTables;
using Items::Settings::ItemSettings;
using Items::Settings::StoredItemsSettings;

namespace {

// A quantity group, with the implicit cooldown group when none was started.
void StartQuantityGroup(StoredItemsSettings& entry, int quantity) {
    // Groups are not nested: quantities holds one number per group, and itemsCountAtQuantityGroup
    // tells how many of the flat items belong to it. Quantities 3 and 2 with counts 2 and 1 mean
    // that the first two items belong to the group of 3 and the third item to the group of 2.
    entry.quantities.push_back(quantity);
    entry.itemsCountAtQuantityGroup.push_back(0);
    // A quantity may come before the first cooldown; without this slot back() would be called on
    // an empty list.
    if (entry.quantityGroupsCountAtCooldownGroup.empty())
        entry.quantityGroupsCountAtCooldownGroup.push_back(0);
    ++entry.quantityGroupsCountAtCooldownGroup.back();
}

// Reads the numbers after the equals sign: "first_cooldown=10/20.5" gives 10 and 20.5. The caller
// matches the token by prefix only, so a token without an equals sign gets this far and is refused
// here.
std::vector<float> FirstCooldowns(const std::string& token) {
    const size_t equals = token.find('=');
    if (equals == std::string::npos)
        throw TableStructureError("\"" + token + "\" gives no first cooldowns");
    std::vector<float> cooldowns;
    for (const std::string& part : Split(std::string_view(token).substr(equals + 1), '/', true, false)) {
        float value = 0;
        if (!ParseInvariantFloat(part, value))
            throw TableStructureError("\"" + part + "\" is no first cooldown");
        cooldowns.push_back(value);
    }
    return cooldowns;
}

// The settings of the item type a row's id names, their stored items emptied the first time this table names
// the type (the table gives the whole list); null when the table's files hold no such type.
ItemSettings* OpenStoredItems(ItemTypeFiles& files, std::set<Items::Data::EnumItemType>& met,
                              Items::Data::EnumItemType type) {
    ItemSettings* settings = files.Find(type);
    // insert reports true only on the first meeting, so a type that comes back further down the
    // table adds to its new list instead of emptying it again.
    if (settings && met.insert(type).second)
        settings->storedItems.clear();
    return settings;
}

// One item with its weight in the entry's current quantity group.
void AddWeightedItem(StoredItemsSettings& entry, const Items::Data::ItemTypeAndLevel& item, float weight,
                     const std::string& rowNumber) {
    // The item is counted in the last quantity group, so one must exist. The check comes before
    // the pushes, which keeps items, itemWeights and the counts in step.
    if (entry.itemsCountAtQuantityGroup.empty())
        throw TableStructureError("row " + rowNumber + " gives an item before the first quantity");
    entry.items.push_back(item);
    entry.itemWeights.push_back(weight);
    ++entry.itemsCountAtQuantityGroup.back();
}

} // namespace

// One generator level may span several rows. An id row with cooldown 60, quantity 3 and an item of
// chance 70, followed by a row with just an item of chance 30, gives cooldowns 60, quantities 3,
// one quantity group in the cooldown group, two items in the quantity group and weights 70 and 30.
void GeneratorsParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<GeneratorRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    ItemTypeFiles files(Store(), Log());
    std::set<Items::Data::EnumItemType> met;
    // Points into the storedItems list of one type, whose storage can move when the list grows, so
    // it is taken anew after each addition. It is null before the first id and after an id that
    // was refused.
    StoredItemsSettings* entry = nullptr;

    for (size_t i = 0; i < rows.size(); ++i) {
        const GeneratorRawData& row = rows[i];
        const std::string rowNumber = std::to_string(ColumnMap::SpreadsheetRow(i));
        // Any text in this cell leaves out the whole row, its id included, so no new entry is
        // opened by it.
        if (!row.skip.empty())
            continue;
        if (row.id.empty() && row.item.empty() && row.parameters.empty() && row.energy == 0 && row.cooldown == 0 &&
            row.quantity == 0 && row.chance == 0)
            continue;
        if (!row.id.empty()) {
            const auto id = ItemText(StringToType(), row.id);
            ItemSettings* settings = id ? OpenStoredItems(files, met, id->type) : nullptr;
            if (!settings) {
                // An unknown item or a type without a settings file is logged and the walk goes
                // on, so one run can report several bad cells. Clearing the entry keeps the rows
                // below from being added to the previous generator.
                LogCellError(table, rowNumber, "id", row.id);
                entry = nullptr;
                continue;
            }
            settings->storedItems.emplace_back(id->level);
            entry = &settings->storedItems.back();
        }
        if (!entry)
            continue;
        // Zero counts as not given and keeps the value the entry already has.
        if (row.energy > 0)
            entry->energyForReleasing = row.energy;
        // Handled before the quantity, so a row that gives both counts its quantity group in the
        // new cooldown group.
        if (row.cooldown > 0) {
            entry->cooldowns.push_back(row.cooldown);
            entry->quantityGroupsCountAtCooldownGroup.push_back(0);
        }
        if (row.quantity > 0)
            StartQuantityGroup(*entry, row.quantity);
        if (!row.parameters.empty()) {
            // The flags are only ever switched on, and they belong to the entry, not to the row,
            // so a word may stand on any row of the generator. A word outside the list is logged
            // with the whole cell.
            for (const std::string& token : Split(row.parameters, ',', true, false)) {
                if (token == "locked_items")
                    entry->itemsLocked = true;
                else if (token == "in_order")
                    entry->inOrder = true;
                else if (token == "spawn_empty")
                    entry->spawnEmpty = true;
                else if (token == "destroy_if_empty")
                    entry->destroyIfEmpty = true;
                else if (token == "generate_after_cooldown")
                    entry->generateAfterCooldown = true;
                else if (token == "no_destroy_if_empty")
                    entry->noDestroyIfEmpty = true;
                else if (token == "refill_if_empty")
                    entry->refillIfEmpty = true;
                else if (token.rfind("first_cooldown", 0) == 0)
                    entry->firstCooldowns = FirstCooldowns(token);
                else
                    LogCellError(table, rowNumber, "parameters", row.parameters);
            }
        }
        if (!row.item.empty()) {
            const auto item = ItemText(StringToType(), row.item);
            if (!item) {
                LogCellError(table, rowNumber, "item", row.item);
                continue;
            }
            AddWeightedItem(*entry, *item, row.chance, rowNumber);
        }
    }
    // A single logged cell keeps every file unwritten, those of correct rows too.
    if (!ParseLoggedError())
        files.WriteAll(Store());
}

namespace {

// Both ends are inclusive: "5+" gives 5 to the largest int, "3-7" gives 3 to 7 and "4" gives 4 to
// 4. The plus is looked for first, and what follows it is not read.
Common::Vec2Int LevelsRange(const std::string& text) {
    constexpr int Any = std::numeric_limits<int>::max();
    if (const size_t plus = text.find('+'); plus != std::string::npos)
        return {RequireInt(std::string(Common::Text::Trimmed(text.substr(0, plus))), "a player level"), Any};
    if (const size_t hyphen = text.find('-'); hyphen != std::string::npos)
        return {RequireInt(std::string(Common::Text::Trimmed(text.substr(0, hyphen))), "a player level"),
                RequireInt(std::string(Common::Text::Trimmed(text.substr(hyphen + 1))), "a player level")};
    const int level = RequireInt(std::string(Common::Text::Trimmed(text)), "a player level");
    return {level, level};
}

} // namespace

// Levels and price carry down from row to row until another row changes them; before the first
// levels cell a box is open to every level from 0 up.
void BoxesParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<BoxesRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    ItemTypeFiles files(Store(), Log());
    std::set<Items::Data::EnumItemType> met;
    StoredItemsSettings* entry = nullptr;
    Common::Vec2Int range{0, std::numeric_limits<int>::max()};
    int price = 0;

    for (size_t i = 0; i < rows.size(); ++i) {
        const BoxesRawData& row = rows[i];
        const std::string rowNumber = std::to_string(ColumnMap::SpreadsheetRow(i));
        // Comes before levels and price are read, so those cells count only on a row that also
        // names an item.
        if (row.item.empty())
            continue;
        if (!row.levels.empty()) {
            range = LevelsRange(row.levels);
            if (range.x > range.y)
                throw TableStructureError("the levels \"" + row.levels + "\" end below their start");
        }
        if (row.price != 0)
            price = row.price;
        if (!row.id.empty()) {
            const auto id = ItemText(StringToType(), row.id);
            ItemSettings* settings = id ? OpenStoredItems(files, met, id->type) : nullptr;
            if (!settings) {
                LogCellError(table, rowNumber, "id", row.id);
                entry = nullptr;
                continue;
            }
            // The box takes the range and price in force at its id row. A levels or price cell on
            // a later row without an id does not alter this box, only those opened after it.
            StoredItemsSettings box(id->level, range);
            box.itemsLocked = true;
            box.price = price;
            box.energyForReleasing = 1;
            settings->storedItems.push_back(std::move(box));
            // Taken after the push, since box has been moved from and the push may have moved the
            // list's storage.
            entry = &settings->storedItems.back();
        }
        if (!entry)
            throw TableStructureError("row " + rowNumber + " comes before the first box");
        if (row.quantity > 0)
            StartQuantityGroup(*entry, row.quantity);
        const auto item = ItemText(StringToType(), row.item);
        if (!item) {
            LogCellError(table, rowNumber, "item", row.item);
            continue;
        }
        // The table has no chance column, so every item gets the same weight and none is favoured.
        AddWeightedItem(*entry, *item, 100, rowNumber);
    }
    if (!ParseLoggedError())
        files.WriteAll(Store());
}

} // namespace Tools::Import
