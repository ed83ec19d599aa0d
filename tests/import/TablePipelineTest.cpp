/*
 * Follows spreadsheet tables from their text form to the game's data files, first stage by stage
 * and then as a whole run. Delimited text must become JSON rows, and fetch times must survive a
 * round trip through one fixed form. RemoteConfig is driven through FakeSource, which answers
 * inside the request, so the stored tables can be checked as soon as an update returns. The last
 * group edits a copied folder, calls RunImport on it, and compares the return value, the log and
 * the data files on disk.
 */
#include "platform/core/Clock.h"
#include "import/ImportLog.h"
#include "import/ImportRun.h"
#include "import/RemoteConfig.h"
#include "import/TableSource.h"

#include "BuildPaths.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Tools::Import {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFileText(const fs::path& file) {
    // Binary mode keeps line ends as they are on disk, so two reads compare byte for byte. A file
    // that can't be opened reads as empty text.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string AllLog(const ImportLog& log) {
    std::string all;
    for (const auto& entry : log.Entries())
        all += (entry.error ? "E " : "I ") + entry.text + "\n";
    return all;
}

TEST(DelimitedTextTest, ExportedSheetsBecomeRows) {
    struct Case {
        std::string name;
        std::string text;
        char separator;
        std::string rows; // empty: an error is expected
    };
    // The separator is part of the case: with a tab as separator, the comma in "a,b" is plain
    // text. Blank rows count only when a filled row follows, so the one between x and y gives a
    // row of null and the two at the end give none.
    const std::vector<Case> cases = {
        {"plain", "id,value\na,1\nb,2\n", ',', R"([{"id":"a","value":"1"},{"id":"b","value":"2"}])"},
        {"quotes", "id,text\r\nx,\"Hello, \"\"you\"\"\"\r\n", ',', R"([{"id":"x","text":"Hello, \"you\""}])"},
        {"line break in quotes", "id,text\nx,\"two\nlines\"\n", ',', R"([{"id":"x","text":"two\nlines"}])"},
        {"empty cells are null", "id,a,b\nx,,\ny\n", ',',
         R"([{"id":"x","a":null,"b":null},{"id":"y","a":null,"b":null}])"},
        {"a blank row in between stays a row", "id\nx\n\ny\n\n\n", ',',
         R"([{"id":"x"},{"id":null},{"id":"y"}])"},
        {"tabs", "id\tvalue\na,b\t1.5\n", '\t', R"([{"id":"a,b","value":"1.5"}])"},
        {"byte order mark", "\xEF\xBB\xBFid\nx", ',', R"([{"id":"x"}])"},
        {"titles only", "id,value\n", ',', "[]"},
        {"unclosed quote", "id\n\"x\n", ',', ""},
        {"text after a quote", "id\n\"x\"y\n", ',', ""},
        {"a cell without a title", "id\nx,y\n", ',', ""},
    };
    for (const Case& c : cases) {
        std::string json, error;
        const bool ok = DelimitedTextToRows(c.text, c.separator, json, error);
        // Titles without rows expect "[]", which is not empty, so that case must succeed; only an
        // empty expectation stands for a refusal.
        EXPECT_EQ(ok, !c.rows.empty()) << c.name << ": " << error;
        if (ok)
            EXPECT_EQ(json, c.rows) << c.name;
    }
}

TEST(FetchTimeTest, WrittenAndReadInTheInvariantForm) {
    // Day and month differ here (7 March), so swapping them can't go unnoticed, and the one-digit
    // parts show the zero padding.
    const int64_t ticks = platform::DateToTicks(2026, 3, 7, 18, 5, 9);
    EXPECT_EQ(FormatInvariantDateTime(ticks), "03/07/2026 18:05:09");
    int64_t read = 0;
    ASSERT_TRUE(ParseInvariantDateTime("03/07/2026 18:05:09", read));
    EXPECT_EQ(read, ticks);
    // The texts fail for different reasons: wrong order and separators, no zero padding, a day
    // February lacks, month 13, hour 24, a twelve-hour clock, and nothing at all.
    for (const char* bad : {"07.03.2026 18:05:09", "3/7/2026 18:05:09", "02/30/2026 10:00:00", "13/01/2026 10:00:00",
                            "03/07/2026 24:00:00", "03/07/2026 6:05:09 PM", ""})
        EXPECT_FALSE(ParseInvariantDateTime(bad, read)) << bad;
}

// A source that answers from a list of responses and records the requests.
struct FakeSource final : ITableSource {
    // Sent in this order on every request, whatever was asked for, so a test sets them before it
    // calls an update.
    std::vector<TableResponse> answers;
    std::vector<std::string> requests;
    bool RequestTable(const std::string& name, const std::string& id, ITableResponseListener& listener) override {
        requests.push_back("table " + id + "/" + name);
        for (const TableResponse& answer : answers)
            listener.OnResponse(answer);
        return true;
    }
    // Keeps repeated ids: Main, Items, Items is recorded as "all Main Items Items".
    bool RequestAllTables(const std::vector<std::string>& ids, ITableResponseListener& listener) override {
        std::string all = "all";
        for (const std::string& id : ids)
            all += " " + id;
        requests.push_back(all);
        for (const TableResponse& answer : answers)
            listener.OnResponse(answer);
        return true;
    }
};

Table Listed(const std::string& id, const std::string& name) {
    Table table;
    table.spreadsheetId = id;
    table.tableName = name;
    return table;
}

TEST(RemoteConfigTest, ResponsesAreStoredInTheFirstMatchingTable) {
    // The duplicates are the point: Levels stands twice in one spreadsheet, and the id Items
    // belongs to two spreadsheets with different tables.
    RemoteConfig config({{"Main", {Listed("Main", "Levels"), Listed("Main", "Levels")}},
                         {"Items", {Listed("Items", "Generators")}},
                         {"Items", {Listed("Items", "Boxes")}}},
                        ConnectionData{});
    FakeSource source;
    ImportLog log(false);
    const platform::ManualClock clock(platform::DateToTicks(2026, 12, 30, 9, 0, 0));
    config.Bind(source, log, clock, "1.2.3");

    // A single table: the pending spreadsheet comes from the request, the response carries none.
    source.answers = {{EnumQueryType::SingleTable, "Levels", "", "[1]"}};
    ASSERT_TRUE(config.UpdateTable(config.Spreadsheets()[0].tables[0]));
    EXPECT_EQ(source.requests.back(), "table Main/Levels");
    const Table& first = config.Spreadsheets()[0].tables[0];
    EXPECT_EQ(first.rawValue, "[1]");
    EXPECT_EQ(first.lastBundleVersion, "1.2.3");
    EXPECT_TRUE(config.Spreadsheets()[0].tables[1].rawValue.empty()) << "only the first table of a name";
    EXPECT_EQ(config.ClickedUpdatedTable(), "");
    int64_t fetched = 0;
    ASSERT_TRUE(LastDateUpdated(first, fetched));
    // The stored text ends at whole seconds, so the expected value drops the rest by integer
    // division: with 10 ticks to a second, 57 would become 5 and then 50.
    EXPECT_EQ(fetched, clock.LocalNowTicks() / platform::TicksPerSecond * platform::TicksPerSecond);
    EXPECT_TRUE(log.Contains("OnSingleTableResponse spreadsheetId = "));
    EXPECT_TRUE(log.Contains("Table Levels was updated successfully!"));

    // All tables of one spreadsheet id listed twice: each table goes to the first spreadsheet that has it.
    TableResponse boxes{EnumQueryType::SingleTable, "Boxes", "Items", "[2]"};
    TableResponse generators{EnumQueryType::SingleTable, "Generators", "Items", "[3]"};
    TableResponse unknown{EnumQueryType::SingleTable, "Nothing", "Items", "[4]"};
    // One response carries a JSON list of further responses as its text. Boxes comes first
    // although its spreadsheet is listed last, so storing by position instead of by name would
    // fail.
    source.answers = {{EnumQueryType::AllTables, "", "Items",
                       "[" + boxes.ToJson() + "," + generators.ToJson() + "," + unknown.ToJson() + "]"}};
    ASSERT_TRUE(config.UpdateAllSpreadsheets());
    EXPECT_EQ(source.requests.back(), "all Main Items Items");
    EXPECT_EQ(config.Spreadsheets()[1].tables[0].rawValue, "[3]");
    EXPECT_EQ(config.Spreadsheets()[2].tables[0].rawValue, "[2]");
    EXPECT_EQ(config.ClickedUpdatedTable(), "Items") << "a response that matched nothing leaves its id pending";
    EXPECT_EQ(log.ErrorCount(), 0u) << AllLog(log);

    // The first answer holds an object where a list is expected and costs one error. The second is
    // of kind None and adds no error, so the count stays at 1.
    source.answers = {{EnumQueryType::AllTables, "", "Items", "{\"not\":\"a list\"}"},
                      {EnumQueryType::None, "Levels", "Main", "[9]"}};
    ASSERT_TRUE(config.UpdateSpreadsheet(config.Spreadsheets()[1]));
    EXPECT_EQ(log.ErrorCount(), 1u) << AllLog(log);
    EXPECT_EQ(first.rawValue, "[1]") << "a response of no known kind is ignored";
}

// A copy of the repository's tables/ and data/ in a folder of the test's own.
class ImportRunTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the folder exists by now. Tests may edit and
    // delete files freely, as the repository itself is only read.
    ImportRunTest() {
        const fs::path source = fs::path(MERGE_SOURCE_DATA_DIR);
        fs::copy(source, folder.Path() / "data", fs::copy_options::recursive);
        fs::copy(source.parent_path() / "tables", folder.Path() / "tables", fs::copy_options::recursive);
        options.tablesDir = folder.Path() / "tables";
        options.dataDir = folder.Path() / "data";
    }
    TempFolder folder;
    ImportOptions options;
    ImportLog log{false};
};

TEST_F(ImportRunTest, ABadCellChangesNothingAndNamesItsRow) {
    const fs::path levels = options.tablesDir / "Main" / "Levels.json";
    std::string text = ReadFileText(levels);
    const std::string cell = "\"exp_level_up\": 35";
    // Stops the test if the shipped table no longer has this cell: replace with npos would throw
    // instead of explaining itself.
    ASSERT_NE(text.find(cell), std::string::npos);
    // The number becomes a text with a comma, 3,5, which the import must refuse and not read as 3
    // or 35.
    text.replace(text.find(cell), cell.size(), "\"exp_level_up\": \"3,5\"");
    WriteFile(levels, text);
    // And the parameters as an exported sheet with a new value: a good table still imports.
    fs::remove(options.tablesDir / "Main" / "GlobalParameters.json");
    // The quotes keep the comma inside one cell. The JSON file had to be removed first, because
    // two files for one table are an error.
    WriteFile(options.tablesDir / "Main" / "GlobalParameters.csv",
              "id,value\nParallelWorldPack,\"dark, forest\"\nPackWhichRunParallelWorldPack,main_chapter_2\n"
              "IdDialogStartedParallelWorld,dark_forest_start\n");
    const std::string before = ReadFileText(options.dataDir / "settings" / "ExperienceSettings.json");

    std::vector<std::string> changed;
    // One bad table makes the whole run return 1, yet the table that parsed is still written.
    EXPECT_EQ(RunImport(options, log, &changed), 1);
    EXPECT_TRUE(log.Contains("Levels-3: Error in exp_level_up: 3,5")) << AllLog(log);
    EXPECT_EQ(ReadFileText(options.dataDir / "settings" / "ExperienceSettings.json"), before);
    EXPECT_EQ(changed, (std::vector<std::string>{"settings/GlobalParametersSettings.json"}));
    EXPECT_NE(ReadFileText(options.dataDir / "settings" / "GlobalParametersSettings.json").find("dark, forest"),
              std::string::npos);
}

TEST_F(ImportRunTest, TablesWithoutAFileOrAParserAreErrors) {
    fs::remove(options.tablesDir / "Main" / "Localization.json");
    // One case for each table: an unknown parser, a file that was just deleted, and a table with
    // parsing switched off.
    WriteFile(options.tablesDir / "Main" / "Spreadsheet.json",
              R"({"id": "Main", "tables": [{"table": "Levels", "parser": "NoSuchParser"},
                  {"table": "Localization", "parser": "LocalizationParser"},
                  {"table": "GlobalParameters", "parser": "GlobalParametersParser", "parse": false}]})");
    options.spreadsheet = "Main";
    EXPECT_EQ(RunImport(options, log), 1);
    EXPECT_TRUE(log.Contains("Table: Levels does not contains parser!")) << AllLog(log);
    EXPECT_TRUE(log.Contains("Table: Localization has no file in")) << AllLog(log);
    EXPECT_TRUE(log.Contains("Table GlobalParameters was updated successfully!")) << "fetched, not parsed";
}

TEST_F(ImportRunTest, OneTableByNameFromATabSeparatedSheet) {
    fs::remove(options.tablesDir / "Main" / "GlobalParameters.json");
    WriteFile(options.tablesDir / "Main" / "GlobalParameters.tsv", "id\tvalue\nParallelWorldPack\tother_pack\n");
    // Levels now has a JSON and a CSV file. The first run doesn't notice, since it fetches only
    // GlobalParameters; the second run asks for Levels and fails on it.
    WriteFile(options.tablesDir / "Main" / "Levels.csv", "level\n1\n");
    options.table = "GlobalParameters";
    std::vector<std::string> changed;
    EXPECT_EQ(RunImport(options, log, &changed), 0) << AllLog(log);
    EXPECT_EQ(changed, (std::vector<std::string>{"settings/GlobalParametersSettings.json"}));
    EXPECT_NE(ReadFileText(options.dataDir / "settings" / "GlobalParametersSettings.json").find("other_pack"),
              std::string::npos);
    EXPECT_FALSE(log.Contains("Levels")) << "only the named table is fetched";

    // Two files for one table are refused.
    ImportLog second(false);
    options.table = "Levels";
    EXPECT_EQ(RunImport(options, second), 1);
    EXPECT_TRUE(second.Contains("Table: Levels has more than one file")) << AllLog(second);
}

TEST_F(ImportRunTest, ThePasswordComesFromTheEnvironmentAndIsNeverLogged) {
    const std::string secret = "s3cret-for-the-test";
    // The last argument, 1, replaces a value the environment may already have.
    setenv(ConnectionData::PasswordVariable, secret.c_str(), 1);
    RemoteConfig config;
    ASSERT_TRUE(RemoteConfig::Load(options.tablesDir, config, log)) << AllLog(log);
    EXPECT_EQ(config.Connection().password, secret);
    EXPECT_EQ(config.Connection().timeoutSeconds, 30);
    options.check = true;
    RunImport(options, log);
    unsetenv(ConnectionData::PasswordVariable);
    EXPECT_FALSE(log.Contains(secret));

    // A password written into the settings file is refused (and not echoed).
    std::string text = ReadFileText(options.tablesDir / "RemoteConfig.json");
    // The key "address" with its quotes is 9 characters long. They are replaced by the password
    // entry followed by the same key, so the file stays valid JSON.
    text.replace(text.find("\"address\""), 9, "\"password\": \"" + secret + "\", \"address\"");
    WriteFile(options.tablesDir / "RemoteConfig.json", text);
    ImportLog second(false);
    RemoteConfig::Load(options.tablesDir, config, second);
    EXPECT_TRUE(second.Contains("the service password is not kept in a file")) << AllLog(second);
    EXPECT_FALSE(second.Contains(secret));
}

} // namespace
} // namespace Tools::Import
