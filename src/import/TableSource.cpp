/*
 * Serves tables from a folder as if they were answers of a service. A request finds the table's
 * file, ReadTable loads it, and comma- or tab-separated text is turned into JSON rows while a
 * .json file is passed on as it is. The rows travel as text in the payload of a TableResponse,
 * which the listener receives during the call, before the request returns. A request for all
 * tables packs such responses as records into one response per spreadsheet. Failures are logged
 * and make the request return false.
 */
#include "import/TableSource.h"

#include "import/ImportLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <sstream>

namespace Tools::Import {
namespace {

// Binary mode keeps line breaks and bytes as they are in the file. An empty file counts as read
// and gives an empty text; false means that it could not be opened.
bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

constexpr const char* TableExtensions[] = {".json", ".csv", ".tsv"};

} // namespace

void ConnectionData::ReadPasswordFromEnvironment() {
    const char* value = std::getenv(PasswordVariable);
    // getenv gives null for a variable that is not set, and a std::string must not be assigned
    // from null.
    password = value ? value : "";
}

// The payload is written as a JSON string even when it holds JSON itself, so a reader has to parse
// it a second time.
std::string TableResponse::ToJson() const {
    nlohmann::ordered_json record;
    record["queryType"] = static_cast<int>(queryType);
    record["objectType"] = objectType;
    record["spreadsheetId"] = spreadsheetId;
    record["payload"] = payload;
    return record.dump();
}

bool TableResponse::FromJson(std::string_view text, TableResponse& out) {
    // With exceptions turned off, a malformed text gives a discarded value, which the next check
    // turns into false.
    const nlohmann::json record = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (record.is_discarded() || !record.is_object())
        return false;
    const auto type = record.find("queryType");
    const auto name = record.find("objectType");
    const auto id = record.find("spreadsheetId");
    const auto payload = record.find("payload");
    // spreadsheetId may be missing and then becomes empty, but if present it must be a string. The
    // other three members are required. out is filled only after the checks, so a refused record
    // leaves it unchanged.
    if (type == record.end() || !type->is_number_integer() || name == record.end() || !name->is_string() ||
        payload == record.end() || !payload->is_string() || (id != record.end() && !id->is_string()))
        return false;
    const int kind = type->get<int>();
    // Checked before the cast, so only the values 0 to 2 become an EnumQueryType.
    if (kind < 0 || kind > static_cast<int>(EnumQueryType::AllTables))
        return false;
    out.queryType = static_cast<EnumQueryType>(kind);
    out.objectType = name->get<std::string>();
    out.spreadsheetId = id != record.end() ? id->get<std::string>() : std::string();
    out.payload = payload->get<std::string>();
    return true;
}

// Works in two passes: the text is first cut into records of cells, then each record after the
// first becomes an object keyed by the titles. Values stay strings, with no guess at numbers:
// "id,name", then "1," gives [{"id":"1","name":null}].
bool DelimitedTextToRows(std::string_view text, char separator, std::string& json, std::string& error) {
    // The records as cells; a record's cell is null when it was empty.
    std::vector<std::vector<std::optional<std::string>>> records;
    std::vector<std::optional<std::string>> record;
    std::string cell;
    bool quoted = false;    // the cell started with a quote
    bool inQuotes = false;  // inside the quotes now
    // Set from the closing quote to the end of the cell; only a separator or a line break may
    // follow in that state.
    bool afterQuote = false;
    int line = 1;
    // A UTF-8 byte order mark would otherwise become part of the first title, and a quote after it
    // would no longer open a quoted cell.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const auto endCell = [&] {
        // A quoted empty cell ("") becomes null as well, the same as a cell with nothing in it.
        record.push_back(cell.empty() ? std::nullopt : std::optional<std::string>(cell));
        cell.clear();
        quoted = inQuotes = afterQuote = false;
    };
    // Closes the open cell first, so even a blank line gives a record with one null cell.
    const auto endRecord = [&] {
        endCell();
        records.push_back(std::move(record));
        record.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                // A doubled quote stands for one quote character; the second is skipped so that it
                // does not close the cell.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    inQuotes = false;
                    afterQuote = true;
                }
            } else {
                if (c == '\n')
                    ++line;
                cell += c;
            }
            continue;
        }
        if (c == separator) {
            endCell();
        } else if (c == '\n' || c == '\r') {
            // "\r\n" is taken as one break; otherwise its "\n" would add a row of nulls after
            // every row. A lone "\r" also ends a record.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRecord();
            ++line;
        } else if (afterQuote) {
            error = "line " + std::to_string(line) + ": text after a closing quote";
            // A quote opens a quoted cell only at its start. Later in an unquoted cell it is plain
            // text, so 5" stays 5".
            return false;
        } else if (c == '"' && cell.empty() && !quoted) {
            quoted = inQuotes = true;
        } else {
            cell += c;
        }
    }
    if (inQuotes) {
        error = "line " + std::to_string(line) + ": a quote is not closed";
        return false;
    }
    // The last line may lack a line break, and its record is closed here. quoted covers a final ""
    // cell, whose text is empty although the cell exists.
    if (!cell.empty() || quoted || !record.empty())
        endRecord();
    const auto blank = [](const std::vector<std::optional<std::string>>& cells) {
        for (const auto& value : cells)
            if (value)
                return false;
        return true;
    };
    // Only the end is trimmed. A text of blank lines alone loses its title row too and gives "[]".
    while (!records.empty() && blank(records.back()))
        records.pop_back();

    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    if (records.empty()) {
        json = rows.dump();
        return true;
    }
    const auto& titles = records.front();
    for (size_t r = 1; r < records.size(); ++r) {
        nlohmann::ordered_json row = nlohmann::ordered_json::object();
        for (size_t c = 0; c < titles.size(); ++c) {
            // A column without a title gives no member, whatever its cells hold.
            if (!titles[c] || titles[c]->empty())
                continue;
            if (c < records[r].size() && records[r][c])
                row[*titles[c]] = *records[r][c];
            else
                row[*titles[c]] = nullptr;
        }
        // Empty cells past the titles are accepted, so trailing separators do no harm.
        for (size_t c = titles.size(); c < records[r].size(); ++c)
            if (records[r][c]) {
                // Record 0 holds the titles, so r + 1 is the sheet's row and the first data row is
                // row 2. Line breaks inside quoted cells do not shift this number, unlike the line
                // count used in the errors above.
                error = "row " + std::to_string(r + 1) + ": a cell beyond the titles: " + *records[r][c];
                return false;
            }
        rows.push_back(std::move(row));
    }
    json = rows.dump();
    return true;
}

// The log is kept as a pointer and must outlive this source.
FolderTableSource::FolderTableSource(std::filesystem::path tablesDir, ConnectionData connection, ImportLog& log)
    : _tablesDir(std::move(tablesDir)), _connection(std::move(connection)), _log(&log) {}

bool FolderTableSource::ReadTable(const std::string& tableName, const std::string& spreadsheetId,
                                  std::string& rows) {
    const std::filesystem::path folder = _tablesDir / spreadsheetId;
    std::vector<std::filesystem::path> found;
    // Every extension is tried even after a match, so that two files for one table are noticed
    // instead of one silently winning.
    for (const char* extension : TableExtensions) {
        std::error_code ec;
        const std::filesystem::path file = folder / (tableName + extension);
        if (std::filesystem::is_regular_file(file, ec))
            found.push_back(file);
    }
    if (found.empty()) {
        _log->Error("Table: " + tableName + " has no file in " + folder.string());
        return false;
    }
    if (found.size() > 1) {
        _log->Error("Table: " + tableName + " has more than one file in " + folder.string());
        return false;
    }
    std::string text;
    if (!ReadFile(found.front(), text)) {
        _log->Error("Can't read " + found.front().string());
        return false;
    }
    const std::string extension = found.front().extension().string();
    // The JSON text is not checked here; its form is left to whoever reads the rows.
    if (extension == ".json") {
        rows = std::move(text);
        return true;
    }
    std::string error;
    if (!DelimitedTextToRows(text, extension == ".tsv" ? '\t' : ',', rows, error)) {
        _log->Error(tableName + ": " + found.front().filename().string() + " " + error);
        return false;
    }
    return true;
}

// When ReadTable fails it has already logged the reason, and the listener is not called.
bool FolderTableSource::RequestTable(const std::string& tableName, const std::string& spreadsheetId,
                                     ITableResponseListener& listener) {
    TableResponse response;
    response.queryType = EnumQueryType::SingleTable;
    response.objectType = tableName;
    response.spreadsheetId = spreadsheetId;
    if (!ReadTable(tableName, spreadsheetId, response.payload))
        return false;
    listener.OnResponse(response);
    return true;
}

// One failure does not stop the rest: a folder that can't be listed gets no response, and a table
// that can't be read is left out of its spreadsheet's response. The listener may thus have
// received responses although the result is false.
bool FolderTableSource::RequestAllTables(const std::vector<std::string>& spreadsheetIds,
                                         ITableResponseListener& listener) {
    bool ok = true;
    for (const std::string& id : spreadsheetIds) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(_tablesDir / id, ec)) {
            if (!entry.is_regular_file())
                continue;
            const std::string extension = entry.path().extension().string();
            const std::string stem = entry.path().stem().string();
            bool table = false;
            for (const char* known : TableExtensions)
                table = table || extension == known;
            // A name with two extensions is listed once, so ReadTable reports the clash once.
            if (table && entry.path().filename() != "Spreadsheet.json" &&
                std::find(names.begin(), names.end(), stem) == names.end())
                names.push_back(stem);
        }
        if (ec) {
            _log->Error("Can't list the tables of " + (_tablesDir / id).string());
            ok = false;
            continue;
        }
        // A directory is listed in no fixed order; sorting makes the order of the records
        // repeatable.
        std::sort(names.begin(), names.end());
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (const std::string& name : names) {
            TableResponse record;
            record.queryType = EnumQueryType::SingleTable;
            record.objectType = name;
            record.spreadsheetId = id;
            if (!ReadTable(name, id, record.payload)) {
                ok = false;
                continue;
            }
            // Parsed back so that the record is nested as an object in the array, not as a string.
            records.push_back(nlohmann::ordered_json::parse(record.ToJson()));
        }
        TableResponse response;
        response.queryType = EnumQueryType::AllTables;
        response.spreadsheetId = id;
        response.payload = records.dump();
        listener.OnResponse(response);
    }
    return ok;
}

} // namespace Tools::Import
