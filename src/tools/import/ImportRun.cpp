/*
 * Runs the table import: reads the list of spreadsheets and their tables, hands each chosen
 * table's raw text to its named parser, and settles the results in one shared SettingsStore. A
 * broken listing ends the run at once, while a table that fails to parse only marks the run as
 * failed and the loop goes on. After the loop, check mode reports differences; otherwise the store
 * is flushed. The result is 0 for success and 1 for failure.
 */
#include "tools/import/ImportRun.h"

#include "items/settings/ItemsSettings.h"
#include "platform/storage/PackagedData.h"
#include "tools/StringToTypeConverter.h"
#include "tools/import/ImportContext.h"
#include "tools/import/ImportLog.h"
#include "tools/import/ParserRegistry.h"
#include "tools/import/SettingsStore.h"
#include "tools/import/StandardConverters.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Tools::Import {
namespace {

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    // Copying nothing sets the stream's fail bit, which is not tested, so an empty file gives an
    // empty out and true.
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, ImportLog& log) {
    std::string text;
    if (!ReadFile(file, text)) {
        log.Error("Can't read " + file.string());
        return false;
    }
    // With exceptions turned off a syntax error gives a discarded value, which the next test turns
    // into a logged failure. Valid JSON that is no object, such as [1], fails there too.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        log.Error(file.string() + " is not a JSON object");
        return false;
    }
    return true;
}

// The spreadsheets in order, each with its tables in order.
bool ReadTree(const std::filesystem::path& tablesDir, std::vector<std::vector<Table>>& spreadsheets,
              ImportLog& log) {
    nlohmann::json config;
    if (!ReadJsonFile(tablesDir / "RemoteConfig.json", config, log))
        return false;
    const auto list = config.find("spreadsheets");
    if (list == config.end() || !list->is_array()) {
        log.Error("RemoteConfig.json lists no spreadsheets");
        return false;
    }
    for (const auto& id : *list) {
        // The id becomes a folder name, so separators and dots are refused. A table name, checked
        // further down, may hold single dots, as in a.b, but not two in a row.
        if (!id.is_string() || id.get<std::string>().empty() ||
            id.get<std::string>().find_first_of("/\\.") != std::string::npos) {
            log.Error("RemoteConfig.json: a spreadsheet id must be a plain name: " + id.dump());
            return false;
        }
        nlohmann::json sheet;
        if (!ReadJsonFile(tablesDir / id.get<std::string>() / "Spreadsheet.json", sheet, log))
            return false;
        std::vector<Table> tables;
        const auto entries = sheet.find("tables");
        if (entries != sheet.end() && entries->is_array())
            for (const auto& entry : *entries) {
                Table table;
                table.spreadsheetId = id.get<std::string>();
                table.tableName = entry.value("table", std::string());
                table.parserName = entry.value("parser", std::string());
                // A table without this member counts as one to parse.
                table.parse = entry.value("parse", true);
                if (table.tableName.empty() || table.tableName.find_first_of("/\\") != std::string::npos ||
                    table.tableName.find("..") != std::string::npos) {
                    log.Error(id.get<std::string>() + "/Spreadsheet.json: a table needs a plain name: " +
                              entry.dump());
                    return false;
                }
                tables.push_back(std::move(table));
            }
        spreadsheets.push_back(std::move(tables));
    }
    return true;
}

} // namespace

int RunImport(const ImportOptions& options, ImportLog& log, std::vector<std::string>* changed) {
    std::vector<std::vector<Table>> spreadsheets;
    if (!ReadTree(options.tablesDir, spreadsheets, log))
        return 1;

    const platform::PackagedData package(options.dataDir);
    // Loaded once before the loop, so item names are resolved against the settings as they stood
    // at the start, not as this run's tables change them.
    const Items::Settings::ItemsSettings items = Items::Settings::ItemsSettings::FromPackage(package);
    const StringToTypeConverter stringToType(&items);
    ConfigDataConverter converter(log);
    AddStandardConverters(converter, stringToType);
    SettingsStore store(options.dataDir);
    ImportContext context{log, store, converter, stringToType};
    const ParserRegistry registry = AllTableParsers();

    bool ok = true;
    for (const auto& tables : spreadsheets)
        for (const Table& listed : tables) {
            if (!options.spreadsheet.empty() && listed.spreadsheetId != options.spreadsheet)
                continue;
            // Naming a table overrides its parse flag, so one listed with parse false can still be
            // imported by name. With no name given, the flag decides.
            if (!options.table.empty() ? listed.tableName != options.table : !listed.parse)
                continue;
            Table table = listed;
            const auto file = options.tablesDir / table.spreadsheetId / (table.tableName + ".json");
            if (!ReadFile(file, table.rawValue)) {
                log.Error("Table: " + table.tableName + " has no file " + file.string());
                ok = false;
                continue;
            }
            const auto parser = registry.Make(table.parserName);
            if (!parser) {
                log.Error("Table: " + table.tableName + " does not contains parser!");
                ok = false;
                continue;
            }
            // The store is settled after each parser run, before the next table starts.
            if (parser->ParseInternal(table, context)) {
                store.Commit();
            } else {
                store.Discard();
                ok = false;
            }
        }

    // This branch returns before Flush. A difference alone is enough for the result 1, even when
    // the tables all parsed.
    if (options.check) {
        const std::vector<std::string> differing = store.Changed();
        for (const std::string& path : differing)
            log.Error("The tables give another " + path + " than the data folder holds");
        if (changed)
            *changed = differing;
        return ok && differing.empty() ? 0 : 1;
    }
    // Flush runs even when a table failed: if the second of three fails, the first and third have
    // been committed and still reach it, and the result is 1.
    if (!store.Flush(log, changed))
        ok = false;
    return ok ? 0 : 1;
}

} // namespace Tools::Import
