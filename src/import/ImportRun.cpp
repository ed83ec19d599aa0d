/*
 * Sets up the import from its options and runs it in two passes over the spreadsheets: the first
 * requests the selected tables' texts into the config tree, the second parses the wanted tables in
 * listed order against one shared settings store. A failing table only clears a flag, so the
 * tables after it still run; an unreadable config or an unknown spreadsheet returns early. The
 * store is compared with the data folder, or written to it, last.
 */
#include "import/ImportRun.h"

#include "items/settings/ItemsSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/storage/PackagedData.h"
#include "tools/StringToTypeConverter.h"
#include "import/ImportContext.h"
#include "import/ImportLog.h"
#include "import/ParserRegistry.h"
#include "import/RemoteConfig.h"
#include "import/SettingsStore.h"
#include "import/StandardConverters.h"

namespace Tools::Import {

int RunImport(const ImportOptions& options, ImportLog& log, std::vector<std::string>* changed) {
    RemoteConfig config;
    if (!RemoteConfig::Load(options.tablesDir, config, log))
        return 1;

    const platform::PackagedData package(options.dataDir);
    const Items::Settings::ItemsSettings items = Items::Settings::ItemsSettings::FromPackage(package);
    const StringToTypeConverter stringToType(&items);
    ConfigDataConverter converter(log);
    AddStandardConverters(converter, stringToType);
    SettingsStore store(options.dataDir);
    ImportContext context{log, store, converter, stringToType};
    const ParserRegistry registry = AllTableParsers();

    // The fetch: the tables' texts from the tables folder, stamped with this game's version and the time.
    FolderTableSource source(options.tablesDir, config.Connection(), log);
    const platform::SystemClock clock;
    config.Bind(source, log, clock, platform::Device().appVersion);
    bool ok = true;
    // With no spreadsheet asked for there is nothing to look up, so an empty list is no error
    // here.
    bool found = options.spreadsheet.empty();
    for (Spreadsheet& spreadsheet : config.Spreadsheets()) {
        if (!options.spreadsheet.empty() && spreadsheet.id != options.spreadsheet)
            continue;
        found = true;
        if (options.table.empty()) {
            if (!config.UpdateSpreadsheet(spreadsheet))
                ok = false;
            continue;
        }
        // The name is matched in each selected spreadsheet, so with no spreadsheet given, a table
        // name listed in two of them is fetched, and later parsed, in both.
        for (const Table& table : spreadsheet.tables)
            if (table.tableName == options.table && !config.UpdateTable(table))
                ok = false;
    }
    if (!found) {
        log.Error("RemoteConfig.json lists no spreadsheet " + options.spreadsheet);
        return 1;
    }

    // The parse, table after table; a table whose file is missing is an error (and parses nothing).
    bool tableFound = options.table.empty();
    for (Spreadsheet& spreadsheet : config.Spreadsheets()) {
        if (!options.spreadsheet.empty() && spreadsheet.id != options.spreadsheet)
            continue;
        for (Table& table : spreadsheet.tables) {
            // Asking for a table by name overrides its parse flag: one with parse set to false is
            // skipped in a full run but parsed here.
            const bool wanted = options.table.empty() ? table.parse : table.tableName == options.table;
            if (!wanted)
                continue;
            tableFound = true;
            // Storing a response sets this stamp, so an empty one means the fetch brought this
            // table nothing.
            if (table.lastDateUpdated.empty()) {
                if (options.table.empty())
                    log.Error("Table: " + table.tableName + " has no file in " +
                              (options.tablesDir / table.spreadsheetId).string());
                ok = false;
                continue;
            }
            if (!config.ParseTable(table, registry, context))
                ok = false;
        }
    }
    if (!tableFound) {
        log.Error("Table: " + options.table + " is not listed in any Spreadsheet.json");
        ok = false;
    }

    if (options.check) {
        const std::vector<std::string> differing = store.Changed();
        for (const std::string& path : differing)
            log.Error("The tables give another " + path + " than the data folder holds");
        if (changed)
            *changed = differing;
        return ok && differing.empty() ? 0 : 1;
    }
    // Failed tables left nothing in the store, so what the others committed is written even when
    // ok is already false.
    if (!store.Flush(log, changed))
        ok = false;
    return ok ? 0 : 1;
}

} // namespace Tools::Import
