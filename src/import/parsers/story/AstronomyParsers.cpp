/*
 * Reads three astronomy tables: the collection rewards, the event timing and the generator
 * upgrades. Each Parse builds its result in local variables, returns before touching the settings
 * if a check fails, and otherwise stores the result and calls SettingsSetDirty. The collections
 * and upgrades rely on ParseLoggedError for that check, while the parameters use a flag of their
 * own. For the upgrades, Parse cuts the rows into blocks and HandleData turns each block into a
 * pack.
 */
#include "import/parsers/story/AstronomyParsers.h"
#include "common/TextParts.h"

#include "tools/StringToTypeConverter.h"

#include <limits>
#include <optional>

namespace Tools::Import::Story {

using Astronomy::Settings::AstronomyUpgradePackSettings;
using Astronomy::Settings::AstronomyUpgradeResourceData;
using Collections::Data::CollectionData;
using Collections::Data::CollectionFieldReward;
using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Shop::Data::EnumCurrencyType;

namespace {

struct CollectionRow {
    std::string id;
    uint16_t value = 0;
    std::string currency;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("value", value);
        v("currency", currency);
    }
};

// The value stays text so that the parser can check it as a whole number itself and quote the cell
// as written when it is wrong.
struct ParameterRow {
    std::string id;
    std::string value;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("value", value);
    }
};

// The collections' currency: emeralds unless the cell names another one by its name (any letter case).
std::optional<EnumCurrencyType> CollectionCurrency(const std::string& cell) {
    if (cell.empty())
        return EnumCurrencyType::Emeralds;
    const std::string name = Common::Text::Lower(cell);
    if (name == "coins")
        return EnumCurrencyType::Coins;
    if (name == "emeralds")
        return EnumCurrencyType::Emeralds;
    if (name == "energy")
        return EnumCurrencyType::Energy;
    // No value means an unknown name, which the caller logs; a blank cell has already been given
    // the default above.
    return std::nullopt;
}

} // namespace

void AstronomyCollectionsParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<CollectionRow> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<CollectionData> collections;
    std::optional<CollectionFieldReward> fieldReward;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CollectionRow& row = rows[i];
        const std::string line = std::to_string(ColumnMap::SpreadsheetRow(i));
        // A row without an id counts as an error here, not as a blank line to skip.
        if (row.id.empty()) {
            LogError("Item ID Cant be null");
            continue;
        }
        // Resolved before the id is looked at, so the "all" row follows the same currency rules as
        // an item row.
        const auto currency = CollectionCurrency(row.currency);
        if (!currency) {
            LogCellError(table, line, "currency", row.currency);
            continue;
        }
        // Has to be tested before the item lookup, since "all" is a keyword of the table and not
        // an item id. The match is exact, lower case only, and a later "all" row replaces an
        // earlier one.
        if (row.id == "all") {
            // The localisation key of the board's collections' title.
            fieldReward = CollectionFieldReward(EnumField::Astronomy, row.value, *currency, "astronomy_collections");
            continue;
        }
        const EnumItemType type = StringToType().ToItemType(row.id);
        if (type == EnumItemType::None) {
            LogError("Cant Find Item: " + row.id);
            continue;
        }
        collections.emplace_back(type, row.value, *currency, EnumField::Astronomy);
    }
    if (ParseLoggedError())
        return;
    Settings().collections = std::move(collections);
    // Without an "all" row the stored field reward stays as it is, whereas the collections list is
    // replaced on each successful parse.
    if (fieldReward)
        Settings().fieldReward = *fieldReward;
    SettingsSetDirty();
}

void AstronomyParametersParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<ParameterRow> rows;
    if (!ReadRows(table, json, rows))
        return;
    // Whole minutes as seconds; a missing parameter is 0, a value that is not a whole number of minutes or
    // does not fit in seconds is an error.
    bool ok = true;
    auto seconds = [&](const std::string& name) -> int32_t {
        // The first row with the name decides; later rows with the same id are not looked at.
        for (const ParameterRow& row : rows) {
            if (row.id != name)
                continue;
            long long minutes = 0;
            // The limit is tested on minutes, before multiplying: 2147483647 / 60 is 35791394,
            // which gives 2147483640 seconds and still fits in int32_t, while one minute more
            // would not. An ordinary value of 90 becomes 5400.
            if (!ParseInvariantInt64(row.value, minutes) || minutes < 0 ||
                minutes > std::numeric_limits<int32_t>::max() / 60) {
                LogCellError(table, name, "value", row.value);
                ok = false;
                return 0;
            }
            return static_cast<int32_t>(minutes * 60);
        }
        return 0;
    };
    const int32_t delay = seconds("StartEvent");
    const int32_t duration = seconds("DurationEvent");
    // Tested after both lookups, so bad cells in both parameters are logged in one run and neither
    // value is stored alone.
    if (!ok)
        return;
    Settings().lastEventDelayInSeconds = delay;
    Settings().durationInSeconds = duration;
    SettingsSetDirty();
    LogInfo("Table " + table.tableName + " parse complete");
}

void AstronomyUpgradesParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<Row> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<AstronomyUpgradePackSettings> upgrades;
    std::vector<std::pair<int, Row>> collected;
    std::string firstGenerator;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (firstGenerator.empty() && !row.generator.empty())
            firstGenerator = row.generator;
        if (row.resource.empty())
            continue;
        // A row that names a generator other than the table's first one closes the block gathered
        // so far. Rows A/r1, blank/r2, B/r3 give one pack for A with r1 and r2, and one for B with
        // r3.
        if (!row.generator.empty() && row.generator != firstGenerator) {
            HandleData(table, collected, upgrades);
            collected.clear();
        }
        // The spreadsheet row travels with the data because HandleData sees only its own block and
        // could not work out the row number for its messages.
        collected.emplace_back(ColumnMap::SpreadsheetRow(i), row);
    }
    // The last block has no following generator to close it, so it is handled here. A table
    // without any resource rows arrives as an empty list, which HandleData logs as an error.
    HandleData(table, collected, upgrades);
    if (ParseLoggedError())
        return;
    Settings().upgrades = std::move(upgrades);
    SettingsSetDirty();
}

void AstronomyUpgradesParser::HandleData(const Table& table, const std::vector<std::pair<int, Row>>& rows,
                                         std::vector<AstronomyUpgradePackSettings>& upgrades) {
    (void)table;
    // Points into rows, which the caller keeps unchanged during the call, so the text stays valid
    // for the lookup and the message below.
    const std::string* generatorCell = nullptr;
    for (const auto& [line, row] : rows)
        if (!row.generator.empty()) {
            generatorCell = &row.generator;
            break;
        }
    if (!generatorCell) {
        LogError("Cant Find Generator in Upgrades Pack");
        return;
    }
    const auto generator = StringToType().ToItemTypeAndLevel(*generatorCell);
    if (!generator || generator->type == EnumItemType::None) {
        LogError("Cant Find Generator with config id: " + *generatorCell);
        return;
    }
    AstronomyUpgradePackSettings pack;
    pack.generator = *generator;
    for (const auto& [line, row] : rows) {
        const auto item = StringToType().ToItemTypeAndLevel(row.resource);
        if (!item || item->type == EnumItemType::None) {
            // The loop goes on after a bad resource, so one run reports all the bad resources of
            // the block.
            LogError("Cant Find resource with config id: " + row.resource + " (row " + std::to_string(line) + ")");
            continue;
        }
        pack.resources.push_back(AstronomyUpgradeResourceData{*item, row.quantity, row.price_for_one});
    }
    upgrades.push_back(std::move(pack));
}

} // namespace Tools::Import::Story
