// merge-import: turns the content tables under tables/ into the settings files under data/.
//
//   merge-import [--tables DIR] [--data DIR] [--spreadsheet ID] [--table NAME] [--check]
//
// Without options it reads the source tree's tables/ and writes its data/: it fetches the tables (a table's
// rows from tables/<spreadsheet>/<table>.json, .csv or .tsv) and parses them one after another. --spreadsheet
// and --table narrow both steps; --table also parses a table whose parse flag is off. --check writes nothing
// and fails when a file of data/ differs from what the tables give. The exit status is 0 only when every
// table imported whole. A service password is taken from MERGE_TABLES_PASSWORD, never from a file.
#include "platform/core/Log.h"
#include "import/ImportLog.h"
#include "import/ImportRun.h"

#include "BuildPaths.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    Tools::Import::ImportOptions options;
    options.dataDir = MERGE_SOURCE_DATA_DIR;
    options.tablesDir = options.dataDir.parent_path() / "tables";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--check")
            options.check = true;
        else if (arg == "--tables" && hasValue)
            options.tablesDir = argv[++i];
        else if (arg == "--data" && hasValue)
            options.dataDir = argv[++i];
        else if (arg == "--spreadsheet" && hasValue)
            options.spreadsheet = argv[++i];
        else if (arg == "--table" && hasValue)
            options.table = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: merge-import [--tables DIR] [--data DIR] [--spreadsheet ID] [--table NAME] "
                         "[--check]\n");
            return 2;
        }
    }
    Tools::Import::ImportLog log;
    std::vector<std::string> changed;
    const int status = Tools::Import::RunImport(options, log, &changed);
    for (const std::string& path : changed)
        std::printf("%s %s\n", options.check ? "differs:" : "written:", path.c_str());
    std::printf("merge-import: %zu error(s)\n", log.ErrorCount());
    return status;
}
