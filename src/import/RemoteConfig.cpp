/*
 * Loads the tree of spreadsheets and tables from JSON, fills the tables with fetched text and runs
 * their parsers. Update calls go out through the bound source and come back in OnResponse, where
 * single answers and lists alike end in OnSingleTableResponse, which stores a table's text,
 * version and time. Parsing reads the tables filled this way and settles each one's writes in the
 * settings store before the next begins. Load replaces the whole object, bound pointers included,
 * so Bind comes after it and before the first Update call.
 */
#include "import/RemoteConfig.h"

#include "platform/core/Clock.h"
#include "import/ImportContext.h"
#include "import/ImportLog.h"
#include "import/ParserRegistry.h"
#include "import/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Tools::Import {
namespace {

// Parsing runs with exceptions off, so malformed text gives a discarded value and ends in the same
// logged error as a valid file whose root is not an object.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, ImportLog& log) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.Error("Can't read " + file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = nlohmann::json::parse(text.str(), nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        log.Error(file.string() + " is not a JSON object");
        return false;
    }
    return true;
}

// Table names and spreadsheet ids pass through here because they become parts of file paths: a
// separator or ".." would let a name reach outside its own folder. A single dot passes, so "a.b"
// is accepted and "a..b" is not.
bool PlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

// Exactly n digits at text[at..].
bool Digits(std::string_view text, size_t at, size_t n, int& value) {
    if (at + n > text.size())
        return false;
    // The value is cleared and built up in place, so after a false it may hold the digits read
    // before the bad character: "1x" leaves 1.
    value = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

std::string FormatInvariantDateTime(int64_t ticks) {
    const platform::DateParts date = platform::TicksToDate(ticks);
    char text[32];
    // Zero padding gives a four-digit year a text of exactly 19 characters, the length the reader
    // insists on: 5 March 2024, 14:07:09 becomes "03/05/2024 14:07:09".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year, date.hour,
                  date.minute, date.second);
    return text;
}

bool ParseInvariantDateTime(std::string_view text, int64_t& ticks) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The length is tested first, which makes the fixed positions after it valid to index. The
    // separators sit at 2, 5, 10, 13 and 16, and the digit groups fill the places between them.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return false;
    if (!Digits(text, 0, 2, month) || !Digits(text, 3, 2, day) || !Digits(text, 6, 4, year) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return false;
    // February is given 29 days here and the leap rule is applied on its own below: 02/29/2000
    // passes because 2000 divides by 400, while 02/29/1900 is refused because 1900 divides by 100
    // but not by 400.
    static constexpr int DaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month range has to be tested before the day, since the month is the index into the
    // table.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth[month - 1] ||
        (month == 2 && day == 29 && !leap) || hour > 23 || minute > 59 || second > 59)
        return false;
    ticks = platform::DateToTicks(year, month, day, hour, minute, second);
    return true;
}

bool LastDateUpdated(const Table& table, int64_t& localTicks) {
    return ParseInvariantDateTime(table.lastDateUpdated, localTicks);
}

// The tree is built in local variables and assigned to out at the very end, so a failed load
// leaves out as it was. One bad spreadsheet or table entry fails the whole load.
bool RemoteConfig::Load(const std::filesystem::path& tablesDir, RemoteConfig& out, ImportLog& log) {
    nlohmann::json config;
    if (!ReadJsonFile(tablesDir / "RemoteConfig.json", config, log))
        return false;
    ConnectionData connection;
    // The connection block is optional; without it, or without one of these keys, the defaults
    // stay.
    if (const auto data = config.find("connectionData"); data != config.end() && data->is_object()) {
        connection.address = data->value("address", std::string());
        connection.timeoutSeconds = data->value("timeoutSeconds", connection.timeoutSeconds);
        connection.post = data->value("post", connection.post);
        // A password found in the file is reported but its value is not read, and loading goes on.
        if (data->contains("password"))
            log.Error("RemoteConfig.json: the service password is not kept in a file; set " +
                      std::string(ConnectionData::PasswordVariable) + " instead");
    }
    connection.ReadPasswordFromEnvironment();

    const auto list = config.find("spreadsheets");
    if (list == config.end() || !list->is_array()) {
        log.Error("RemoteConfig.json lists no spreadsheets");
        return false;
    }
    std::vector<Spreadsheet> spreadsheets;
    for (const auto& id : *list) {
        // The string test comes first because get would throw on another type. Ids are held to a
        // stricter rule than table names, with no dot at all: "shop.old" is refused here but would
        // pass as a table name.
        if (!id.is_string() || !PlainName(id.get<std::string>()) ||
            id.get<std::string>().find('.') != std::string::npos) {
            log.Error("RemoteConfig.json: a spreadsheet id must be a plain name: " + id.dump());
            return false;
        }
        Spreadsheet spreadsheet;
        spreadsheet.id = id.get<std::string>();
        nlohmann::json sheet;
        if (!ReadJsonFile(tablesDir / spreadsheet.id / "Spreadsheet.json", sheet, log))
            return false;
        const auto entries = sheet.find("tables");
        // A file without a "tables" list is no error; the spreadsheet is then kept with no tables.
        if (entries != sheet.end() && entries->is_array())
            for (const auto& entry : *entries) {
                Table table;
                table.spreadsheetId = spreadsheet.id;
                if (!entry.is_object()) {
                    log.Error(spreadsheet.id + "/Spreadsheet.json: a table entry is not an object: " + entry.dump());
                    return false;
                }
                table.tableName = entry.value("table", std::string());
                table.parserName = entry.value("parser", std::string());
                // A table is parsed unless its entry turns it off.
                table.parse = entry.value("parse", true);
                // A missing name was read as an empty string, which PlainName refuses, so this
                // catches both cases. A missing parser name is let through and is reported only
                // when the table is parsed.
                if (!PlainName(table.tableName)) {
                    log.Error(spreadsheet.id + "/Spreadsheet.json: a table needs a plain name: " + entry.dump());
                    return false;
                }
                spreadsheet.tables.push_back(std::move(table));
            }
        spreadsheets.push_back(std::move(spreadsheet));
    }
    out = RemoteConfig(std::move(spreadsheets), std::move(connection));
    return true;
}

// The pointer leads into the tree's own vectors, so it holds only until they are changed or the
// tree is replaced.
Table* RemoteConfig::FindTable(std::string_view spreadsheetId, std::string_view tableName) {
    for (Spreadsheet& spreadsheet : _spreadsheets) {
        if (spreadsheet.id != spreadsheetId)
            continue;
        for (Table& table : spreadsheet.tables)
            if (table.tableName == tableName)
                return &table;
    }
    return nullptr;
}

// The source, log and clock are borrowed, not owned: they must outlive every fetch made through
// this object.
void RemoteConfig::Bind(ITableSource& source, ImportLog& log, const platform::IClock& clock,
                        std::string versionText) {
    _source = &source;
    _log = &log;
    _clock = &clock;
    _versionText = std::move(versionText);
}

bool RemoteConfig::UpdateTable(const Table& table) {
    // Despite its name this holds a spreadsheet id. It is remembered so that a response carrying
    // no id of its own can still be matched to the spreadsheet that was asked for.
    _clickedUpdatedTable = table.spreadsheetId;
    return _source->RequestTable(table.tableName, table.spreadsheetId, *this);
}

bool RemoteConfig::UpdateSpreadsheet(const Spreadsheet& spreadsheet) {
    return _source->RequestAllTables({spreadsheet.id}, *this);
}

bool RemoteConfig::UpdateAllSpreadsheets() {
    std::vector<std::string> ids;
    for (const Spreadsheet& spreadsheet : _spreadsheets)
        ids.push_back(spreadsheet.id);
    return _source->RequestAllTables(ids, *this);
}

void RemoteConfig::OnResponse(const TableResponse& response) {
    // A single-table payload is the table's text itself, while an all-tables payload is a JSON
    // list of records, each with a table name and payload of its own.
    if (response.queryType == EnumQueryType::SingleTable) {
        TableData data;
        data.name = response.objectType;
        data.spreadsheetId = response.spreadsheetId;
        data.rawValue = response.payload;
        data.lastBundleVersion = _versionText;
        data.lastDateUpdated = _clock->LocalNowTicks();
        OnSingleTableResponse(data);
    } else if (response.queryType == EnumQueryType::AllTables) {
        OnMultiTablesResponse(response);
    }
}

void RemoteConfig::OnMultiTablesResponse(const TableResponse& response) {
    // A blank payload counts as an answer with no tables: nothing is stored and nothing is logged.
    if (response.payload.find_first_not_of(" \t\r\n") == std::string::npos)
        return;
    const nlohmann::json records = nlohmann::json::parse(response.payload, nullptr, false);
    if (records.is_discarded() || !records.is_array()) {
        _log->Error("The tables of " + response.spreadsheetId + " came back as something else than a list");
        return;
    }
    for (const auto& element : records) {
        TableResponse record;
        // FromJson takes text, so each element is turned back into JSON text first. An unreadable
        // record is logged and skipped, and the rest of the list is still stored.
        if (!TableResponse::FromJson(element.dump(), record)) {
            _log->Error("A table of " + response.spreadsheetId + " came back unreadable: " + element.dump());
            continue;
        }
        TableData data;
        data.name = record.objectType;
        // The spreadsheet id comes from the enclosing response, not from the record.
        data.spreadsheetId = response.spreadsheetId;
        data.rawValue = record.payload;
        data.lastBundleVersion = _versionText;
        data.lastDateUpdated = _clock->LocalNowTicks();
        OnSingleTableResponse(data);
    }
}

void RemoteConfig::OnSingleTableResponse(const TableData& data) {
    _log->Info("OnSingleTableResponse spreadsheetId = " + data.spreadsheetId);
    // An id in the response wins over the one remembered by UpdateTable; an empty one leaves the
    // remembered id in force.
    if (!data.spreadsheetId.empty())
        _clickedUpdatedTable = data.spreadsheetId;
    for (Spreadsheet& spreadsheet : _spreadsheets) {
        if (spreadsheet.id != _clickedUpdatedTable)
            continue;
        for (Table& table : spreadsheet.tables) {
            if (table.tableName != data.name)
                continue;
            table.rawValue = data.rawValue;
            table.lastBundleVersion = data.lastBundleVersion;
            // Besides recording the time, a non-empty stamp is what RunImport takes as proof that
            // the table was fetched.
            table.lastDateUpdated = FormatInvariantDateTime(data.lastDateUpdated);
            // The remembered id is used up by the table it led to, and the search ends at the
            // first table of that name.
            _clickedUpdatedTable.clear();
            _log->Info("Table " + data.name + " was updated successfully!");
            return;
        }
    }
}

bool RemoteConfig::ParseTable(Table& table, const ParserRegistry& registry, ImportContext& context) {
    const auto parser = table.parserName.empty() ? nullptr : registry.Make(table.parserName);
    // Returning here without touching the store is enough, as no parser has run and nothing of
    // this table is pending.
    if (!parser) {
        context.log.Error("Table: " + table.tableName + " does not contains parser!");
        return false;
    }
    if (parser->ParseInternal(table, context)) {
        // The store must be settled after each parser, by Commit or Discard. Left pending, a
        // failed table's writes would be read by the next table and then committed along with its
        // own.
        context.store.Commit();
        return true;
    }
    context.store.Discard();
    return false;
}

bool RemoteConfig::ParseSpreadsheet(Spreadsheet& spreadsheet, const ParserRegistry& registry,
                                    ImportContext& context) {
    bool ok = true;
    for (Table& table : spreadsheet.tables)
        if (table.parse && !ParseTable(table, registry, context))
            ok = false;
    return ok;
}

bool RemoteConfig::ParseAllSpreadsheets(const ParserRegistry& registry, ImportContext& context) {
    bool ok = true;
    for (Spreadsheet& spreadsheet : _spreadsheets)
        if (!ParseSpreadsheet(spreadsheet, registry, context))
            ok = false;
    return ok;
}

} // namespace Tools::Import
