// A parser's test bench: a data folder of its own (with copies of the repository's files the test names),
// the repository's item settings for the keyword converter, the standard converters and a quiet log.
#pragma once

#include "items/settings/ItemsSettings.h"
#include "platform/storage/PackagedData.h"
#include "tools/StringToTypeConverter.h"
#include "import/ImportContext.h"
#include "import/ImportLog.h"
#include "import/SettingsStore.h"
#include "import/StandardConverters.h"
#include "import/TableParser.h"

#include "BuildPaths.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Tools::Import::Testing {

class ImportFixture : public ::testing::Test {
protected:
    ImportFixture()
        : items(Items::Settings::ItemsSettings::FromPackage(platform::PackagedData(MERGE_SOURCE_DATA_DIR))),
          stringToType(&items), log(false), converter(log), store(folder.Path()),
          context{log, store, converter, stringToType} {
        AddStandardConverters(converter, stringToType);
    }

    // Copies a file of the repository's data folder into the test's own.
    void CopyFromRepository(const std::string& relativePath) {
        const auto target = folder.Path() / relativePath;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::filesystem::path(MERGE_SOURCE_DATA_DIR) / relativePath, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Parses rows (a JSON array of row objects) as table name with the parser; on success the table's
    // writes are committed (as the pipeline does), else dropped.
    bool Parse(TableParser& parser, const std::string& tableName, const std::string& rows) {
        Table table;
        table.tableName = tableName;
        table.spreadsheetId = "Test";
        table.rawValue = rows;
        const bool ok = parser.ParseInternal(table, context);
        if (ok)
            store.Commit();
        else
            store.Discard();
        return ok;
    }

    // The text this run holds for a data file ("" when there is none).
    std::string Text(const std::string& relativePath) const {
        std::string text;
        store.ReadText(relativePath, text);
        return text;
    }

    // True when some log entry contains the fragment; for failure messages, the log.
    bool Logged(const std::string& fragment) const { return log.Contains(fragment); }
    std::string LogText() const {
        std::string all;
        for (const auto& entry : log.Entries())
            all += (entry.error ? "E " : "I ") + entry.text + "\n";
        return all;
    }

    TempFolder folder;
    Items::Settings::ItemsSettings items;
    StringToTypeConverter stringToType;
    ImportLog log;
    ConfigDataConverter converter;
    SettingsStore store;
    ImportContext context;
};

} // namespace Tools::Import::Testing
