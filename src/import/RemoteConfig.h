// The importer's tree: tables/RemoteConfig.json lists the spreadsheets in order, each spreadsheet's
// Spreadsheet.json lists its tables in order (name, parser, parse flag). Fetching asks a table source for
// one table, one spreadsheet or everything and stores each response's text in its table; parsing hands the
// tables, one after another, to their parsers (a later table sees what an earlier one wrote). A table that
// imported whole keeps what it wrote; a table with an error writes nothing.
#pragma once

#include "import/Table.h"
#include "import/TableSource.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IClock;
}

namespace Tools::Import {

class ImportLog;
class ParserRegistry;
struct ImportContext;

// "MM/dd/yyyy HH:mm:ss" (24-hour clock), the form a table's fetch time is written and read in, whatever the
// machine's locale.
std::string FormatInvariantDateTime(int64_t ticks);
// False for any other form or an impossible date.
bool ParseInvariantDateTime(std::string_view text, int64_t& ticks);
// The table's fetch time read back from its lastDateUpdated; false when it has none or it is malformed.
bool LastDateUpdated(const Table& table, int64_t& localTicks);

struct Spreadsheet {
    std::string id;
    std::vector<Table> tables;
};

// What a response hands to the store step.
struct TableData {
    std::string name;
    std::string spreadsheetId;
    std::string rawValue;
    std::string lastBundleVersion;
    int64_t lastDateUpdated = 0; // local ticks
};

class RemoteConfig final : public ITableResponseListener {
public:
    // The tree from tables/RemoteConfig.json and the Spreadsheet.json files; false with a logged error when
    // a file is missing or malformed. The connection's password is taken from the environment.
    static bool Load(const std::filesystem::path& tablesDir, RemoteConfig& out, ImportLog& log);

    RemoteConfig() = default;
    RemoteConfig(std::vector<Spreadsheet> spreadsheets, ConnectionData connection)
        : _spreadsheets(std::move(spreadsheets)), _connection(std::move(connection)) {}

    std::vector<Spreadsheet>& Spreadsheets() { return _spreadsheets; }
    const std::vector<Spreadsheet>& Spreadsheets() const { return _spreadsheets; }
    const ConnectionData& Connection() const { return _connection; }
    const std::string& ClickedUpdatedTable() const { return _clickedUpdatedTable; }
    // The first table of that name in the first spreadsheet of that id that has one, or null.
    Table* FindTable(std::string_view spreadsheetId, std::string_view tableName);

    // The fetch: everything happens through the source and comes back through OnResponse. versionText and
    // clock give each stored table its version and fetch time.
    void Bind(ITableSource& source, ImportLog& log, const platform::IClock& clock, std::string versionText);
    bool UpdateTable(const Table& table);
    bool UpdateSpreadsheet(const Spreadsheet& spreadsheet);
    bool UpdateAllSpreadsheets();

    void OnResponse(const TableResponse& response) override;
    void OnSingleTableResponse(const TableData& data);
    void OnMultiTablesResponse(const TableResponse& response);

    // The parse: every table of the spreadsheet whose parse flag is set, in order; ParseTable for one
    // table. True when every table parsed imported whole.
    bool ParseSpreadsheet(Spreadsheet& spreadsheet, const ParserRegistry& registry, ImportContext& context);
    bool ParseAllSpreadsheets(const ParserRegistry& registry, ImportContext& context);
    bool ParseTable(Table& table, const ParserRegistry& registry, ImportContext& context);

private:
    std::vector<Spreadsheet> _spreadsheets;
    ConnectionData _connection;
    std::string _clickedUpdatedTable;

    ITableSource* _source = nullptr;
    ImportLog* _log = nullptr;
    const platform::IClock* _clock = nullptr;
    std::string _versionText;
};

} // namespace Tools::Import
