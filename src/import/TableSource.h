// Where the importer fetches its tables from: the spreadsheet service's two requests (one table of a
// spreadsheet, every table of some spreadsheets) and its responses. The one source here reads the
// repository's tables/ folder: tables/<spreadsheet>/<table>.json (the rows as a JSON array of objects), or a
// sheet exported from a spreadsheet program as tables/<spreadsheet>/<table>.csv or .tsv (first row the
// column titles), turned into the same rows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Import {

class ImportLog;

// The service's connection settings (tables/RemoteConfig.json's "connectionData"). The password is never
// kept in a file: it comes from the environment variable MERGE_TABLES_PASSWORD and is never logged.
struct ConnectionData {
    static constexpr const char* PasswordVariable = "MERGE_TABLES_PASSWORD";

    std::string address;
    int timeoutSeconds = 30;
    bool post = true;
    std::string password;

    // The password from the environment (empty when the variable is not set).
    void ReadPasswordFromEnvironment();
};

enum class EnumQueryType { None = 0, SingleTable = 1, AllTables = 2 };

// One response: for a single table the payload is the table's rows as JSON text; for all tables it is a
// JSON array of response records (see ToJson), one per table.
struct TableResponse {
    EnumQueryType queryType = EnumQueryType::None;
    std::string objectType;    // the table's name
    std::string spreadsheetId;
    std::string payload;

    // {"queryType": 1, "objectType": ..., "spreadsheetId": ..., "payload": ...}
    std::string ToJson() const;
    // False when the text is not such a record.
    static bool FromJson(std::string_view text, TableResponse& out);
};

// Receives the responses of a source, in order.
class ITableResponseListener {
public:
    virtual ~ITableResponseListener() = default;
    virtual void OnResponse(const TableResponse& response) = 0;
};

class ITableSource {
public:
    virtual ~ITableSource() = default;
    // False (with a logged error) when the request failed; otherwise the response goes to the listener.
    virtual bool RequestTable(const std::string& tableName, const std::string& spreadsheetId,
                              ITableResponseListener& listener) = 0;
    virtual bool RequestAllTables(const std::vector<std::string>& spreadsheetIds,
                                  ITableResponseListener& listener) = 0;
};

// A sheet exported as comma- (or tab-) separated text, as the rows' JSON text: the first line holds the
// titles; a field may be quoted ("a ""b"", c"), a quoted field may hold separators and line breaks; an
// empty cell is null, a row with fewer cells than titles has nulls for the rest. Blank lines at the end are
// dropped; a blank line in between stays a row of nulls, so the spreadsheet's row numbers hold. False with
// the reason (and its line) in error for an unclosed quote, text after a closing quote or a cell beyond the
// titles that is not empty.
bool DelimitedTextToRows(std::string_view text, char separator, std::string& json, std::string& error);

// The tables/ folder as the service: a table is the first of <name>.json, <name>.csv, <name>.tsv in its
// spreadsheet's folder (two of them at once are an error); all tables of a spreadsheet are every such file
// of its folder but Spreadsheet.json, in name order.
class FolderTableSource final : public ITableSource {
public:
    FolderTableSource(std::filesystem::path tablesDir, ConnectionData connection, ImportLog& log);

    bool RequestTable(const std::string& tableName, const std::string& spreadsheetId,
                      ITableResponseListener& listener) override;
    bool RequestAllTables(const std::vector<std::string>& spreadsheetIds, ITableResponseListener& listener) override;

    const ConnectionData& Connection() const { return _connection; }

private:
    bool ReadTable(const std::string& tableName, const std::string& spreadsheetId, std::string& rows);

    std::filesystem::path _tablesDir;
    ConnectionData _connection;
    ImportLog* _log;
};

} // namespace Tools::Import
