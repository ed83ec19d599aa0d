// The base of every table's parser. The front end (ParseInternal) turns the table's JSON text into a
// row-indexed column map and hands both to the parser's own Parse. A parse that logged any error did not
// import whole: the pipeline then drops everything it wrote (see SettingsStore).
#pragma once

#include "import/ColumnMap.h"
#include "import/DataConverter.h"
#include "import/ImportContext.h"
#include "import/ImportLog.h"
#include "import/Table.h"
#include "import/TypedRows.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <type_traits>

#include <string>
#include <string_view>
#include <vector>

namespace Tools::Import {

class SettingsStore;

namespace detail {
// Writes a row record's fields into a JSON object, in the record's order.
struct RowJsonWriter {
    nlohmann::ordered_json& out;
    template <class F> void operator()(std::string_view name, const F& field) {
        if constexpr (std::is_same_v<F, float>) {
            // The float's shortest form ("0.1", not the double nearest to it).
            char text[32];
            const auto written = std::to_chars(text, text + sizeof text, field);
            double value = 0;
            std::from_chars(text, written.ptr, value);
            out[std::string(name)] = value;
        } else {
            out[std::string(name)] = field;
        }
    }
};
} // namespace detail

class TableParser {
public:
    virtual ~TableParser() = default;

    // Runs OnBeforeParse, builds the column map and calls Parse. True when the table imported whole: no
    // error was logged while it ran. An empty text ends the parse silently (true, nothing written); a text
    // that is not an array of objects is an error and Parse is not called.
    bool ParseInternal(const Table& table, ImportContext& context);

protected:
    // Prepares a parse, for example registering skipped columns; runs before the column map is built.
    virtual void OnBeforeParse(const Table& table) { (void)table; }
    // The table's own parser. Builds its results apart and writes them (Store(), or SettingsSetDirty of a
    // ConcreteDataParser) only once the whole table has been read.
    virtual void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) = 0;

    ImportContext& Context() const { return *_context; }
    ImportLog& Log() const { return _context->log; }
    // Whether an error has been logged since this table's Parse began: a parser that reads its whole table
    // before writing asks this once at the end and then writes nothing.
    bool ParseLoggedError() const { return _context->log.ErrorCount() != _errorsAtParse; }
    SettingsStore& Store() const { return _context->store; }
    const ConfigDataConverter& Converter() const { return _context->converter; }
    const StringToTypeConverter& StringToType() const { return _context->stringToType; }

    template <class T> T Convert(std::string_view rawData) const { return Converter().template Convert<T>(rawData); }
    template <class T> bool TryConvert(std::string_view rawData, T& value) const {
        return Converter().template TryConvert<T>(rawData, value);
    }

    // Error entry: the table parser's prefix and the message.
    void LogError(std::string_view message) const;
    // LogError("Can't parse value <raw> to type <type>").
    void LogTypeParseError(std::string_view sourceRawValue, std::string_view typeName) const;
    // Information entry "Remote Config Table Parser: " + message.
    void LogInfo(std::string_view message) const;
    // One bad cell: "<table>-<id>: Error in <column>: <value>"; id names the row (its id cell, or the
    // spreadsheet row number where the table has no id).
    void LogCellError(const Table& table, std::string_view id, std::string_view column, std::string_view value) const;
    // "<table>: <message>".
    void LogTableError(const Table& table, std::string_view message) const;
    // Skips a column in the current parse (call from OnBeforeParse).
    void AddSkippingToken(std::string token) { _skipping.push_back(std::move(token)); }

    // The rows as typed records; logs them (LogRawData), and every bad cell with LogCellError (id = its
    // spreadsheet row number). False when the text is not an array of objects or a cell was bad (then
    // nothing should be written).
    template <class Row> bool ReadRows(const Table& table, const std::string& json, std::vector<Row>& rows) const {
        std::vector<BadCell> bad;
        std::string error;
        if (!Tools::Import::ReadRows(json, rows, bad, error)) {
            LogTableError(table, error);
            return false;
        }
        LogRawData(table, rows);
        for (const BadCell& cell : bad)
            LogCellError(table, std::to_string(ColumnMap::SpreadsheetRow(cell.row)), cell.column, cell.value);
        return bad.empty();
    }

    // One information entry listing the rows read: "<color=yellow><table> - <n> objects:</color>", then for
    // every row "\n" + the row as JSON (its fields in order) + "\n". When a row cannot be written as JSON
    // (a text that is not UTF-8), the short form "<color=yellow><table> :" + each row's text + " " +
    // " objects:</color>" instead.
    template <class Row> void LogRawData(const Table& table, const std::vector<Row>& rows) const {
        std::vector<nlohmann::ordered_json> written;
        written.reserve(rows.size());
        for (const Row& row : rows) {
            Row copy = row;
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            detail::RowJsonWriter writer{object};
            copy.Fields(writer);
            written.push_back(std::move(object));
        }
        LogRawDataEntry(table, written);
    }

private:
    void LogRawData(const Table& table, size_t count) const;
    void LogRawDataEntry(const Table& table, const std::vector<nlohmann::ordered_json>& rows) const;

    ImportContext* _context = nullptr;
    std::vector<std::string> _skipping;
    size_t _errorsAtParse = 0;
};

} // namespace Tools::Import
