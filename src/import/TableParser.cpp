/*
 * Runs one table through its parser and decides from the log whether the import was whole. The
 * error count is noted at the start, and any error logged later by the hook, the column map or
 * Parse makes the result false. Exceptions derived from std::exception in the hook or in Parse
 * become log entries, so they count in the same way. The other methods give log messages their
 * fixed forms.
 */
#include "import/TableParser.h"

#include "import/SettingsStore.h"

namespace Tools::Import {

bool TableParser::ParseInternal(const Table& table, ImportContext& context) {
    _context = &context;
    const size_t errorsBefore = context.log.ErrorCount();
    // A parser can be run again, so the columns skipped for the previous table must go before
    // OnBeforeParse registers new ones.
    _skipping.clear();
    try {
        OnBeforeParse(table);
    } catch (const std::exception& e) {
        // The parse still goes on to find further errors, but the logged error already settles
        // that the result is false.
        context.log.Error(std::string("Exception before parsing ") + table.tableName + ": " + e.what());
    }
    ColumnMap map;
    std::string error;
    if (!ColumnMap::Build(table.rawValue, _skipping, map, error)) {
        LogTableError(table, error);
        return false;
    }
    // Having no rows is not enough to stop here: "[]" holds text, so it still reaches Parse with
    // an empty map.
    if (map.RowCount() == 0 && table.rawValue.find_first_not_of(" \t\r\n") == std::string::npos)
        return context.log.ErrorCount() == errorsBefore;
    // Counted anew for ParseLoggedError, which looks only at errors from Parse itself; the return
    // value compares with the earlier count and so covers the hook too.
    _errorsAtParse = context.log.ErrorCount();
    try {
        Parse(table, map, table.rawValue);
    } catch (const std::exception& e) {
        LogTableError(table, std::string("the import stopped: ") + e.what());
    }
    return context.log.ErrorCount() == errorsBefore;
}

void TableParser::LogError(std::string_view message) const {
    Log().Error(std::string(TableParserPrefix) + std::string(message));
}

void TableParser::LogTypeParseError(std::string_view sourceRawValue, std::string_view typeName) const {
    LogError("Can't parse value " + std::string(sourceRawValue) + " to type " + std::string(typeName));
}

void TableParser::LogInfo(std::string_view message) const {
    Log().Info("Remote Config Table Parser: " + std::string(message));
}

void TableParser::LogCellError(const Table& table, std::string_view id, std::string_view column,
                               std::string_view value) const {
    Log().Error(table.tableName + "-" + std::string(id) + ": Error in " + std::string(column) + ": " +
                std::string(value));
}

void TableParser::LogTableError(const Table& table, std::string_view message) const {
    Log().Error(table.tableName + ": " + std::string(message));
}

void TableParser::LogRawData(const Table& table, size_t count) const {
    Log().Info("<color=yellow>" + table.tableName + " - " + std::to_string(count) + " objects:</color>");
}

void TableParser::LogRawDataEntry(const Table& table, const std::vector<nlohmann::ordered_json>& rows) const {
    std::string text = "<color=yellow>" + table.tableName + " - " + std::to_string(rows.size()) + " objects:</color>";
    try {
        // dump() throws on a text that is not UTF-8.
        for (const auto& row : rows)
            text += "\n" + row.dump() + "\n";
    } catch (const nlohmann::json::exception&) {
        // Starts over, because text may already hold some rows in the long form. The replace
        // handler puts a substitute character for invalid bytes, so these dumps do not throw for
        // them.
        text = "<color=yellow>" + table.tableName + " :";
        for (const auto& row : rows)
            text += row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " ";
        text += " objects:</color>";
    }
    Log().Info(std::move(text));
}

} // namespace Tools::Import
