// One run of the importer over the repository's tables: the spreadsheets listed in tables/RemoteConfig.json
// in order, each with the tables its Spreadsheet.json lists, each table's rows read from
// tables/<spreadsheet>/<table>.json and handed to its parser. A table that imported whole keeps what it
// wrote; a table with an error writes nothing. At the end the changed files are written to the data
// folder, or, in check mode, only compared with it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tools::Import {

class ImportLog;

struct ImportOptions {
    std::filesystem::path tablesDir;
    std::filesystem::path dataDir;
    std::string spreadsheet; // only this spreadsheet (empty: all)
    std::string table;       // only this table (empty: all)
    bool check = false;      // compare, write nothing
};

// 0 when every table imported whole (and, in check mode, the data folder already holds what the tables
// give), 1 otherwise. changed receives the data files that were written (or that differ, in check mode).
int RunImport(const ImportOptions& options, ImportLog& log, std::vector<std::string>* changed = nullptr);

} // namespace Tools::Import
