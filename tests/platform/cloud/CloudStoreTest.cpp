// The local cloud store's user data texts: large ones in value files of their own, an older folder's texts in the
// table, lost value files, and a writer killed mid-write.
#include "../storage/TempFolder.h"

#include "platform/cloud/CloudStore.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include "support/KilledChild.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

constexpr size_t Large = valuefile::LargeTextBytes;

// The number in front keeps texts of two generations different even when size and fill are equal.
// The resize pads with the fill or cuts: Text(10, 'e', 4) starts from the 13 characters
// "generation 4 " and ends as just "generation".
std::string Text(size_t size, char fill, int generation = 0) {
    std::string text = "generation " + std::to_string(generation) + " ";
    text.resize(size, fill);
    return text;
}

// The value files beside the store.
std::vector<std::string> ValueFiles(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test. The store file itself and the -journal or -wal files SQLite may put
        // beside it are not counted.
        if (name.rfind(std::string(CloudStore::FileName) + "-v", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// A key with no record comes back as nullopt, so a lost text cannot be mistaken for an empty one.
std::optional<std::string> Stored(CloudStore& store, const std::string& key) {
    const auto record = store.ReadUserDataKey("player", key);
    return record ? std::optional<std::string>(record->value) : std::nullopt;
}

// A store with a player, "player".
struct CloudFolder {
    TempFolder folder;
    // The store closes again at the end of the constructor, so each test opens the folder itself
    // and finds the tables already made. The check is an EXPECT because gtest's ASSERT macros
    // cannot be used in a constructor.
    CloudFolder() {
        CloudStore store(folder.Path().string());
        EXPECT_TRUE(store.AddPlayer("player", 1));
    }
    std::string Dir() const { return folder.Path().string(); }
};

} // namespace

// The steps share one folder and build on each other, so their order matters: each file count
// follows from what the steps before it left behind.
TEST(CloudStore, UserDataTextsOfEverySizeReadBackThroughEveryLookupAndLeaveNoStrayFiles) {
    struct Step {
        const char* what;
        size_t size;
        size_t filesAfter; // value files beside the store once it is written
    };
    // Large texts take turns between two files. The second leaves the first one's file in place,
    // the third goes over that older file, so the count stays at 2, and a small text brings it to
    // 0.
    const Step steps[] = {
        {"a small text stays in the table", 100, 0},
        {"a large text gets its first file", Large, 1},
        {"the next one the other file", Large + 5000, 2},
        {"and the first again, over the older text", 3 * Large, 2},
        {"back to a small text: the files go", 10, 0},
        {"large once more", 2 * Large, 1},
        {"just below the threshold goes to the table", Large - 1, 0},
    };
    CloudFolder cloud;
    int generation = 0;
    for (const Step& step : steps) {
        // The text carries the generation before the increment and the time the one after it: the
        // first step stores "generation 0 ..." with a last update of 1.
        const std::string text = Text(step.size, 'a' + static_cast<char>(generation % 26), generation);
        ++generation;
        {
            // The writing store is closed before the checks, so they read what reached the folder
            // and not something the writer still had in memory.
            CloudStore store(cloud.Dir());
            ASSERT_TRUE(store.WriteUserDataKey("player", "StoredData", text, generation)) << step.what;
            ASSERT_TRUE(store.WriteUserDataKey("player", "Small", "small " + std::to_string(generation), 1));
        }
        CloudStore store(cloud.Dir());
        EXPECT_EQ(Stored(store, "StoredData"), text) << step.what;
        const auto all = store.ReadUserData("player");
        ASSERT_TRUE(all) << step.what;
        EXPECT_EQ(all->at("StoredData").value, text) << step.what;
        EXPECT_EQ(all->at("StoredData").lastUpdated, generation) << step.what;
        EXPECT_EQ(all->at("Small").value, "small " + std::to_string(generation)) << step.what;
        const auto some = store.ReadUserDataKeys("player", {"StoredData"});
        ASSERT_TRUE(some) << step.what;
        EXPECT_EQ(some->at("StoredData").value, text) << step.what;
        EXPECT_EQ(ValueFiles(cloud.folder).size(), step.filesAfter) << step.what;
    }
}

TEST(CloudStore, AnOlderFoldersLargeTextInTheTableStillReadsAndIsReplacedByAFile) {
    CloudFolder cloud;
    const std::string older = Text(3 * Large, 'o');
    {
        // As an older build wrote it: the whole text in the row.
        sqlite3* db = nullptr;
        // The row can be inserted straight away because the constructor of CloudFolder already
        // made the database and its user_data table.
        ASSERT_EQ(sqlite3_open((cloud.folder.Path() / CloudStore::FileName).c_str(), &db), SQLITE_OK);
        sqlite3_stmt* put = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT INTO user_data (player_id, key, value, last_updated) "
                                     "VALUES ('player', 'StoredData', ?1, 7);",
                                     -1, &put, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(put, 1, older.data(), static_cast<int>(older.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(put), SQLITE_DONE);
        // The statement has to be finalized first: sqlite3_close refuses to close a connection
        // that still has one.
        sqlite3_finalize(put);
        sqlite3_close(db);
    }
    CloudStore store(cloud.Dir());
    EXPECT_EQ(Stored(store, "StoredData"), older);
    const std::string newer = Text(2 * Large, 'n');
    ASSERT_TRUE(store.WriteUserDataKey("player", "StoredData", newer, 8));
    EXPECT_EQ(Stored(store, "StoredData"), newer);
    // The older text had no file, so the replacement is the first one and the count is 1, not 2.
    EXPECT_EQ(ValueFiles(cloud.folder).size(), 1u);
}

TEST(CloudStore, ALostValueFileIsLoggedAndTheTextSavedBeforeItRead) {
    CloudFolder cloud;
    const std::string older = Text(Large, 'o', 1);
    // The ten extra bytes let the test tell the newer file from the older one by size alone.
    const std::string newer = Text(Large + 10, 'n', 2);
    {
        CloudStore store(cloud.Dir());
        ASSERT_TRUE(store.WriteUserDataKey("player", "StoredData", older, 1));
        ASSERT_TRUE(store.WriteUserDataKey("player", "StoredData", newer, 2));
    }
    // The names are collected before the loop starts, so removing files does not disturb a
    // directory iteration in progress.
    for (const std::string& name : ValueFiles(cloud.folder))
        if (std::filesystem::file_size(cloud.folder.Path() / name) == newer.size())
            std::filesystem::remove(cloud.folder.Path() / name);
    {
        LogCapture log;
        CloudStore store(cloud.Dir());
        EXPECT_EQ(Stored(store, "StoredData"), older);
        EXPECT_TRUE(log.Has(LogLevel::Error, "value file of key \"StoredData\" is missing"));
    }
    // With the remaining file gone too there is no earlier text to fall back on. The key then
    // reads as absent, while reading all of the player's data still succeeds and just leaves it
    // out.
    for (const std::string& name : ValueFiles(cloud.folder))
        std::filesystem::remove(cloud.folder.Path() / name);
    LogCapture log;
    CloudStore store(cloud.Dir());
    EXPECT_EQ(Stored(store, "StoredData"), std::nullopt);
    const auto all = store.ReadUserData("player");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->count("StoredData"), 0u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "the key reads as missing"));
}

TEST(CloudStore, WritesInATransactionThatRollsBackLeaveTheCommittedTextWhole) {
    CloudFolder cloud;
    const std::string kept = Text(2 * Large, 'k');
    CloudStore store(cloud.Dir());
    ASSERT_TRUE(store.WriteUserDataKey("player", "StoredData", kept, 1));
    // Two writes of the key in one transaction go to the same file, never the committed one.
    EXPECT_FALSE(store.Transaction([&] {
        EXPECT_TRUE(store.WriteUserDataKey("player", "StoredData", Text(Large, 'x'), 2));
        EXPECT_TRUE(store.WriteUserDataKey("player", "StoredData", Text(3 * Large, 'y'), 3));
        // Inside the transaction the store already sees its own uncommitted second write.
        EXPECT_EQ(Stored(store, "StoredData"), Text(3 * Large, 'y'));
        return false;
    }));
    EXPECT_EQ(Stored(store, "StoredData"), kept);
    // A second store on the same folder shows that the committed text is also what is on disk, not
    // only what the first store remembers.
    CloudStore again(cloud.Dir());
    EXPECT_EQ(Stored(again, "StoredData"), kept);
}

namespace {

// Runs in the child: writes generation after generation of a large text and its generation's balance in one
// transaction, reporting each commit with one byte.
[[noreturn]] void WriteGenerations(const std::string& dir, int reportFd) {
    CloudStore store(dir);
    // Each child goes on from the last committed generation, so the numbers keep rising from round
    // to round; the first round finds no balance and starts at 0.
    int64_t generation = store.ReadBalance("player", "GN").value_or(0);
    for (int n = 0; n < 100000; ++n) {
        ++generation;
        // Size and fill depend on the generation alone, so the test can rebuild the text from the
        // balance. Generation 5 gives 3 * Large + 5000 bytes filled with 'f'. The test repeats
        // this expression, and the two must stay the same.
        const std::string text = Text(Large * (1 + generation % 3) + static_cast<size_t>(generation % 7) * 1000,
                                      'a' + static_cast<char>(generation % 26), static_cast<int>(generation));
        const bool ok = store.Transaction([&] {
            return store.WriteUserDataKey("player", "StoredData", text, generation) &&
                   store.WriteUserDataKey("player", "Small", "small " + std::to_string(generation), generation) &&
                   store.WriteBalance("player", "GN", generation);
        });
        if (!ok)
            _exit(2);
        // Reported only after the commit, so a kill can leave a commit that was not reported, but
        // never a report without its commit.
        testsupport::ReportStep(reportFd);
    }
    _exit(0);
}

} // namespace

TEST(CloudStore, WriterKilledMidWriteLeavesTheKeyAtOneWholeCommittedText) {
    CloudFolder cloud;
    Random schedule(60);
    int64_t lastGeneration = 0;
    for (int round = 0; round < 30; ++round) {
        const int commitsBeforeKill = schedule.Range(1, 5);
        const auto run = testsupport::RunChildUntilReportsThenKill(
            commitsBeforeKill, [&](int reportFd) { WriteGenerations(cloud.Dir(), reportFd); });
        // A child that ended by itself, for example with code 2 after a failed transaction, was
        // not interrupted and would prove nothing.
        ASSERT_TRUE(run.killed) << run.problem << " in round " << round;

        CloudStore store(cloud.Dir());
        const int64_t generation = store.ReadBalance("player", "GN").value_or(0);
        // At least, not exactly: the child may commit more before the kill arrives. After
        // generation 10 and 3 reports the balance is 13 or higher.
        ASSERT_GE(generation, lastGeneration + run.reported) << "round " << round;
        // The balance was committed together with both texts, so it says which text, time and
        // small value must be found; a mix of two generations fails one of the checks below.
        const std::string text = Text(Large * (1 + generation % 3) + static_cast<size_t>(generation % 7) * 1000,
                                      'a' + static_cast<char>(generation % 26), static_cast<int>(generation));
        const auto record = store.ReadUserDataKey("player", "StoredData");
        ASSERT_TRUE(record) << "round " << round;
        ASSERT_EQ(record->value, text) << "round " << round;
        ASSERT_EQ(record->lastUpdated, generation) << "round " << round;
        ASSERT_EQ(Stored(store, "Small"), "small " + std::to_string(generation)) << "round " << round;
        lastGeneration = generation;
    }
}
