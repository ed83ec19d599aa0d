// The key-value store: values by kind, saving, literal keys, damaged files, and a writer killed mid-save.
#include "TempFolder.h"

#include "platform/cloud/CloudStore.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include "support/FullDisk.h"
#include "support/KilledChild.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file. Binary mode
// keeps NULs and line ends, which the comparisons with damaged bytes need.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed when the statement ends, before a store
// opens the same path.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The value files beside the store, by name.
std::vector<std::string> ValueFiles(const TempFolder& folder, const std::string& prefix = "prefs.sqlite-v") {
    std::vector<std::string> names;
    // The prefix counts only at the very start of a name, so the default one does not match
    // "prefs.sqlite.corrupt-v" files set aside from a damaged store.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting gives callers the same list from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// With no extra, the text is exactly FileValueBytes long, which the tests below expect to land in
// a value file. The extra gives texts different lengths, so that files can be told apart by size.
std::string LargeText(char fill, size_t extra = 0) {
    return std::string(KeyValueStore::FileValueBytes + extra, fill);
}

} // namespace

TEST(KeyValueStore, HoldsStringsAndIntsByKeyWithDefaultsForMissingOrOtherKinds) {
    // Declared before the store and so destroyed after it: the store's destructor still writes its
    // pending changes into this folder.
    TempFolder folder;
    KeyValueStore store(folder.File("prefs.sqlite"));
    EXPECT_EQ(store.GetString("language"), "");
    EXPECT_EQ(store.GetString("language", "en"), "en");
    EXPECT_EQ(store.GetInt("cons", 7), 7);
    EXPECT_FALSE(store.HasKey("cons"));

    store.SetInt("cons", 1);
    store.SetString("Country_code", "DE");
    EXPECT_TRUE(store.HasKey("cons"));
    EXPECT_EQ(store.GetInt("cons"), 1);
    EXPECT_EQ(store.GetString("Country_code"), "DE");
    // Kinds are not converted: the number 1 does not read as "1", nor does "DE" read as 0. Each
    // default differs from what a conversion would give.
    EXPECT_EQ(store.GetString("cons", "x"), "x");
    EXPECT_EQ(store.GetInt("Country_code", -1), -1);

    store.SetString("cons", "now text");
    // Setting a text over a number replaces the kind as well, so the 1 from before is gone and the
    // default comes back.
    EXPECT_EQ(store.GetInt("cons", -1), -1);
    EXPECT_EQ(store.GetString("cons"), "now text");
    // A shorter text set over a longer one (in its room) keeps nothing of it.
    store.SetString("cons", "now");
    EXPECT_EQ(store.GetString("cons"), "now");

    // Whether a key holds exactly a text: never a missing key or one holding a number.
    EXPECT_TRUE(store.HoldsString("cons", "now"));
    EXPECT_FALSE(store.HoldsString("cons", "now text"));
    EXPECT_FALSE(store.HoldsString("cons", ""));
    EXPECT_FALSE(store.HoldsString("missing", ""));
    store.SetInt("count", 0);
    EXPECT_FALSE(store.HoldsString("count", "0"));
    // An empty text is a value: the key holds "", unlike the missing key above, which does not
    // match "" either.
    store.SetString("empty", "");
    EXPECT_TRUE(store.HoldsString("empty", ""));

    store.DeleteKey("cons");
    EXPECT_FALSE(store.HasKey("cons"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Country_code"));
}

TEST(KeyValueStore, ChangesReachTheFileOnSaveAndOnDestruction) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    {
        KeyValueStore store(path);
        store.SetString("StoredData", "{\"sessionsCount\":3}");
        store.SetInt("ExternalON", 1);
        store.SetInt("cmpwas", 1);
        // A second store on the same path sees only what the file holds, so it shows that the
        // three changes are still in memory. This one and "after" change nothing and are destroyed
        // before "store", which writes last.
        KeyValueStore before(path);
        EXPECT_FALSE(before.HasKey("StoredData"));
        EXPECT_TRUE(store.Save());
        KeyValueStore after(path);
        EXPECT_EQ(after.GetString("StoredData"), "{\"sessionsCount\":3}");
        EXPECT_EQ(after.GetInt("ExternalON"), 1);

        // Left without a Save, so only the destructor at the end of the block can bring the
        // deletion and the zero to the file.
        store.DeleteKey("cmpwas");
        store.SetInt("ExternalON", 0);
    }
    {
        KeyValueStore store(path);
        EXPECT_FALSE(store.HasKey("cmpwas"));
        // The default of -1 tells a saved 0 from a key that was lost.
        EXPECT_EQ(store.GetInt("ExternalON", -1), 0);
        // The clearing and the new text go out in one write. Their order has to hold, or the
        // deletion would take "language" with it.
        store.DeleteAll();
        store.SetString("language", "fr");
    }
    KeyValueStore store(path);
    EXPECT_FALSE(store.HasKey("StoredData"));
    EXPECT_FALSE(store.HasKey("ExternalON"));
    EXPECT_EQ(store.GetString("language"), "fr");
}

// What a purchase's confirmation waits for: the value in the file, not the one in memory.
TEST(KeyValueStore, AKeyIsSavedOnlyOnceAWriteOfItsValueReachedTheFile) {
    TempFolder folder;
    KeyValueStore store(folder.File("prefs.sqlite"));
    // Saved means that no change is pending, so a key that was never set counts as saved.
    EXPECT_TRUE(store.IsSaved("StoredData")) << "nothing to write";
    store.SetString("StoredData", "granted");
    EXPECT_FALSE(store.IsSaved("StoredData"));
    {
        // Writes fail while this object lives. The block ends before the Save that has to succeed.
        testsupport::FullDisk full;
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.IsSaved("StoredData")) << "a failed write keeps it pending";
        store.SaveInBackground();
        EXPECT_FALSE(store.IsSaved("StoredData")) << "nor does a failed write in the background count";
    }
    // Nothing is set again here: the value from before the failed writes is still pending and goes
    // out now.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.IsSaved("StoredData"));

    // Handed to a worker that has not written it yet: not saved until it has.
    std::vector<std::function<void()>> queued;
    // The runner only collects the jobs, so the test can look at the store between the handing
    // over and the write.
    store.SetBackgroundRunner([&](std::function<void()> job) { queued.push_back(std::move(job)); });
    store.SetStringInBackground("StoredData", [] { return std::string("made"); });
    EXPECT_FALSE(store.IsSaved("StoredData"));
    EXPECT_TRUE(store.IsSaved("other")) << "only the keys of the write wait for it";
    for (auto& job : queued)
        job();
    EXPECT_TRUE(store.IsSaved("StoredData"));
    EXPECT_EQ(store.GetString("StoredData"), "made");
    // In memory the key is already gone, but the file still holds "made". Until that is written, a
    // restart would bring the text back.
    store.DeleteKey("StoredData");
    EXPECT_FALSE(store.IsSaved("StoredData")) << "a deletion waits for its write too";
}

// A large text (the save) lives in a value file of its own, two in turn, never in the table; a key that shrinks,
// becomes a number, is deleted or cleared leaves no value file behind.
TEST(KeyValueStore, LargeTextsLiveInTwoValueFilesInTurnAndLeaveNoneBehind) {
    // The steps share one folder and build on each other: every count of value files depends on
    // what the step before left, so they cannot be reordered freely.
    struct Step {
        const char* what;
        std::function<void(KeyValueStore&)> change;
        std::optional<std::string> expected; // what "StoredData" reads after a restart; none: missing
        size_t valueFiles;
    };
    // Letters and lengths all differ, so a read of the wrong file cannot match. The third text
    // goes over the first one's file and is 99993 bytes shorter, so a tail left from the first
    // would show.
    const std::string first = LargeText('a', 100000);
    const std::string second = LargeText('b');
    const std::string third = LargeText('c', 7);
    const std::vector<Step> steps = {
        {"a large text", [&](KeyValueStore& s) { s.SetString("StoredData", first); }, first, 1},
        {"another one, into the other file", [&](KeyValueStore& s) { s.SetString("StoredData", second); }, second, 2},
        {"a third one, over the first file", [&](KeyValueStore& s) { s.SetString("StoredData", third); }, third, 2},
        {"a short text, in the table", [](KeyValueStore& s) { s.SetString("StoredData", "{}"); }, "{}", 0},
        {"large again", [&](KeyValueStore& s) { s.SetString("StoredData", first); }, first, 1},
        {"a number", [](KeyValueStore& s) { s.SetInt("StoredData", 4); }, std::nullopt, 0},
        {"large again", [&](KeyValueStore& s) { s.SetString("StoredData", second); }, second, 1},
        {"deleted", [](KeyValueStore& s) { s.DeleteKey("StoredData"); }, std::nullopt, 0},
        {"large again", [&](KeyValueStore& s) { s.SetString("StoredData", third); }, third, 1},
        {"everything deleted", [](KeyValueStore& s) { s.DeleteAll(); }, std::nullopt, 0},
        {"deleted and set again in one save",
         [&](KeyValueStore& s) {
             // The first text must be on disk before the clearing, hence the Save in between. The
             // replacement then goes to the other file in the same write as the deletion, which is
             // why two files are expected.
             s.SetString("StoredData", first);
             s.Save();
             s.DeleteAll();
             s.SetString("StoredData", second);
         },
         second, 2},
    };
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    for (const Step& step : steps) {
        {
            KeyValueStore store(path);
            step.change(store);
            // A short text written in the same save as each change. It is set after the change, so
            // it must survive even the step that deletes everything.
            store.SetString("language", "fr");
            ASSERT_TRUE(store.Save()) << step.what;
        }
        // The store that made the change is closed by now, so what is read here comes from the
        // disk and not from its memory.
        KeyValueStore reopened(path);
        if (step.expected)
            EXPECT_EQ(reopened.GetString("StoredData", "missing"), *step.expected) << step.what;
        else
            EXPECT_EQ(reopened.GetString("StoredData", "missing"), "missing") << step.what;
        EXPECT_EQ(reopened.GetString("language"), "fr") << step.what;
        // This counts the files in the folder, not those the table knows of, so a file left
        // without a key is found too.
        EXPECT_EQ(ValueFiles(folder).size(), step.valueFiles) << step.what;
        // The table holds no large text: its file stays far smaller than one.
        EXPECT_LT(std::filesystem::file_size(path), KeyValueStore::FileValueBytes) << step.what;
    }
}

// The same through the worker: the text made there goes to a value file too, and only a written save counts.
TEST(KeyValueStore, ALargeTextMadeOnTheWorkerIsSavedInItsValueFile) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    const std::string text = LargeText('m', 5);
    {
        KeyValueStore store(path);
        std::vector<std::function<void()>> queued;
        store.SetBackgroundRunner([&](std::function<void()> job) { queued.push_back(std::move(job)); });
        store.SetStringInBackground("StoredData", [&] { return text; });
        EXPECT_FALSE(store.IsSaved("StoredData"));
        for (auto& job : queued)
            job();
        EXPECT_TRUE(store.IsSaved("StoredData"));
    }
    // The worker wrote the text once. A second file here would mean that the destructor had
    // written it again, though nothing was pending.
    EXPECT_EQ(ValueFiles(folder).size(), 1u);
    EXPECT_EQ(KeyValueStore(path).GetString("StoredData"), text);
}

// A value file the table points at that is gone or short: the text saved before it is read, logged; with
// neither, the key reads as missing, logged. A write that cannot make its value file fails and stays pending.
TEST(KeyValueStore, ADamagedValueFileFallsBackToTheTextBeforeItAndAFailedOneStaysPending) {
    // The lengths differ by 3 bytes, and this is how the loop below finds out which file holds
    // which text.
    const std::string older = LargeText('o');
    const std::string newer = LargeText('n', 3);
    struct Case {
        const char* what;
        bool truncateNewer; // else removed
        bool removeOlder;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"the newer file removed", false, false, older},
        {"the newer file cut short", true, false, older},
        {"both files removed", false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("prefs.sqlite");
        {
            KeyValueStore store(path);
            store.SetString("StoredData", older);
            // Each text needs a save of its own: setting both before one save would write only the
            // newer, and there would be no older file to fall back to.
            ASSERT_TRUE(store.Save());
            store.SetString("StoredData", newer);
            ASSERT_TRUE(store.Save());
        }
        // The newer text is the one of the same size.
        std::string newerFile, olderFile;
        // The conditional picks the variable that is assigned. A file of FileValueBytes + 3 bytes
        // sets newerFile, one of any other size sets olderFile.
        for (const std::string& name : ValueFiles(folder))
            (std::filesystem::file_size(folder.File(name)) == newer.size() ? newerFile : olderFile) = name;
        // Stops the test before an unset name is used to cut or remove something.
        ASSERT_FALSE(newerFile.empty());
        ASSERT_FALSE(olderFile.empty());
        if (c.truncateNewer)
            std::filesystem::resize_file(folder.File(newerFile), 100);
        else
            std::filesystem::remove(folder.File(newerFile));
        if (c.removeOlder)
            std::filesystem::remove(folder.File(olderFile));
        // Must exist before the store: the damage is logged while the store is being opened,
        // before any key is read.
        LogCapture log;
        KeyValueStore store(path);
        EXPECT_TRUE(log.Has(LogLevel::Error, "value file of key \"StoredData\"")) << c.what;
        if (c.expected)
            EXPECT_EQ(store.GetString("StoredData", "missing"), *c.expected) << c.what;
        else
            EXPECT_FALSE(store.HasKey("StoredData")) << c.what;
    }

    // The folder cannot take the value file: the save fails, the table still points at the old one.
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    KeyValueStore store(path);
    store.SetString("StoredData", older);
    ASSERT_TRUE(store.Save());
    const std::vector<std::string> files = ValueFiles(folder);
    ASSERT_EQ(files.size(), 1u);
    std::string otherFile = files[0];
    // The two files of a key differ in the last character of their names, 0 or 1. With the one
    // ending in 0 in use, the next save goes to the one ending in 1, and the other way round.
    otherFile.back() = otherFile.back() == '0' ? '1' : '0';
    // A folder under that name keeps the value file from being created there, whatever permissions
    // the tests run with.
    std::filesystem::create_directory(folder.File(otherFile));
    store.SetString("StoredData", newer);
    {
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Has(LogLevel::Error, "could not be written"));
    }
    EXPECT_FALSE(store.IsSaved("StoredData"));
    // A separate store reads what is on disk: the failed save left the table and the older file as
    // they were.
    EXPECT_EQ(KeyValueStore(path).GetString("StoredData"), older);
    std::filesystem::remove(folder.File(otherFile));
    // With the folder out of the way, the same pending text is written without being set again.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(KeyValueStore(path).GetString("StoredData"), newer);
}

TEST(KeyValueStore, KeysAndValuesAreStoredLiterallyWhateverTheyContain) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    // SQL in key and value, a NUL inside a text, an empty key, and a key beyond ASCII with a long
    // value. The 9 counts "zero", the NUL and "byte"; without it the string would end at "zero".
    const std::pair<std::string, std::string> entries[] = {
        {"x'); DROP TABLE prefs; --", "'; DELETE FROM prefs; --"},
        {"quote\"key", std::string("zero\0byte", 9)},
        {"", "empty key"},
        {"\u00fcnicode \U0001F33B", std::string(200000, 'v')},
    };
    {
        KeyValueStore store(path);
        for (const auto& [key, value] : entries)
            store.SetString(key, value);
    }
    KeyValueStore store(path);
    // Reading starts only after all entries are written and the store is reopened, so an entry
    // that harmed another one or the table would show.
    for (const auto& [key, value] : entries)
        EXPECT_EQ(store.GetString(key), value) << key;
}

TEST(KeyValueStore, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    {
        KeyValueStore store(path);
        // 200 texts of 500 bytes come to 100000 bytes, enough for the file to pass the size check
        // below.
        for (int i = 0; i < 200; ++i)
            store.SetString("key" + std::to_string(i), std::string(500, 'a' + i % 26));
    }
    const std::string healthy = ReadFile(path);
    ASSERT_GT(healthy.size(), 8192u);
    std::string damagedPages = healthy;
    // The first 4096 bytes stay as they were, so the file still begins like a healthy database and
    // the damage lies further in. The pattern starts with byte 7: 4096 * 31 + 7 is 126983, whose
    // low byte is 7.
    for (size_t i = 4096; i < damagedPages.size(); ++i)
        damagedPages[i] = static_cast<char>(i * 31 + 7);

    // Three degrees of damage: no database at all, one cut off after 100 bytes, and one with a
    // whole beginning and overwritten pages behind it.
    const std::string cases[] = {"this is not a database, just text", healthy.substr(0, 100), damagedPages};
    for (const std::string& bytes : cases) {
        WriteFile(path, bytes);
        LogCapture log;
        {
            KeyValueStore store(path);
            EXPECT_TRUE(log.Has(LogLevel::Error, "is kept as")) << bytes.size();
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("fresh", 5);
            EXPECT_TRUE(store.Save());
        }
        // Each round moves its file to the same name, so the bytes must be this round's and not
        // those kept from the one before.
        EXPECT_EQ(ReadFile(path + ".corrupt"), bytes);
        KeyValueStore reopened(path);
        EXPECT_EQ(reopened.GetInt("fresh"), 5);
        // The capture spans the damaged opening, the save and the reopening. A single error means
        // that the fresh file opened without complaint.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

// A damaged store's value files are kept beside it too, and the fresh store writes its own.
TEST(KeyValueStore, ADamagedStoreKeepsItsValueFilesAside) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    const std::string text = LargeText('s', 11);
    {
        KeyValueStore store(path);
        store.SetString("StoredData", text);
    }
    const std::vector<std::string> files = ValueFiles(folder);
    ASSERT_EQ(files.size(), 1u);
    // Only the table's file is damaged. The value file stays whole, but nothing readable points at
    // it any more.
    WriteFile(path, "this is not a database");
    {
        LogCapture log;
        KeyValueStore store(path);
        EXPECT_FALSE(store.HasKey("StoredData"));
        store.SetString("StoredData", LargeText('t'));
    }
    // The value file follows its table under the ".corrupt" name, so the fresh store's own files
    // cannot overwrite the text in it.
    const std::vector<std::string> aside = ValueFiles(folder, "prefs.sqlite.corrupt-v");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(folder.File(aside[0])), text);
    EXPECT_EQ(KeyValueStore(path).GetString("StoredData"), LargeText('t'));
}

TEST(KeyValueStore, StoreWhoseFileCannotBeOpenedWorksFromMemoryAndReportsFailedSaves) {
    TempFolder folder;
    LogCapture log;
    // The store does not create the folder of its path, so opening fails here, while values can
    // still be set and read.
    KeyValueStore store(folder.File("missing-folder/prefs.sqlite"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "could not be opened"));
    store.SetString("a", "b");
    EXPECT_EQ(store.GetString("a"), "b");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Has(LogLevel::Error, "could not be saved"));

    EXPECT_FALSE(store.IsUsable());
    // Once the folder exists, the next Save opens the file and writes what was set before. The
    // store needs no restart, and becomes usable through that Save.
    std::filesystem::create_directory(folder.Path() / "missing-folder");
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.IsUsable());
    KeyValueStore reopened(folder.File("missing-folder/prefs.sqlite"));
    EXPECT_EQ(reopened.GetString("a"), "b");
}

TEST(KeyValueStore, ANewStoreAndANewDataFolderAreTheUsersOnly) {
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    // Creates the data folder, which has to be there before the store can open its file in it.
    platform::FileSystem files(data);
    KeyValueStore store((data / "prefs.sqlite").string());
    store.SetString("a", "b");
    ASSERT_TRUE(store.Save());
    using std::filesystem::perms;
    // The mask leaves only the owner, group and other bits: the folder must be exactly 0700, and
    // the file below 0600.
    EXPECT_EQ(std::filesystem::status(data).permissions() & perms::all, perms::owner_all);
    EXPECT_EQ(std::filesystem::status(data / "prefs.sqlite").permissions() & perms::all,
              perms::owner_read | perms::owner_write);
}

TEST(KeyValueStore, ANewCloudFolderIsTheUsersOnlyLikeTheDataFolder) {
    TempFolder folder;
    // Two levels are missing, so the cloud store has to create the parent as well.
    const std::filesystem::path cloud = folder.Path() / "parent" / "data-cloud";
    platform::CloudStore store(cloud.string());
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(cloud).permissions() & perms::all, perms::owner_all);
    // A folder the player made keeps the rights it has.
    const std::filesystem::path own = folder.Path() / "own";
    std::filesystem::create_directories(own);
    // Sets exactly 0750 whatever the umask is. The call below must succeed on the existing folder
    // without narrowing it to 0700.
    std::filesystem::permissions(own, perms::owner_all | perms::group_read | perms::group_exec);
    EXPECT_TRUE(platform::FileSystem::CreatePrivateFolder(own, "Cloud folder"));
    EXPECT_EQ(std::filesystem::status(own).permissions() & perms::all,
              perms::owner_all | perms::group_read | perms::group_exec);
}

// A file that is there but cannot be opened (no read or write permission; a folder in its place stands for
// one here, as tests may run with every permission) may hold the player's game: it is never written over.
TEST(KeyValueStore, StoreWhoseExistingFileCannotBeOpenedNeverWritesOverIt) {
    TempFolder folder;
    LogCapture log;
    const std::string path = folder.File("prefs.sqlite");
    std::filesystem::create_directory(path);
    // Something inside the folder, so that the end of the test can tell whether it was replaced or
    // emptied.
    std::ofstream(path + "/inside") << "kept";

    KeyValueStore store(path);
    EXPECT_FALSE(store.IsUsable());
    EXPECT_FALSE(store.OpenError().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "nothing is written to it"));
    store.SetString("StoredData", "a new game");
    EXPECT_EQ(store.GetString("StoredData"), "a new game");
    // Both saves fail, but the message is logged once, so a game that saves often does not fill
    // the log. The text set above stays readable from memory.
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error, "is not saved"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::exists(path + "/inside"));
}

namespace {

constexpr int KeysPerSave = 40;
// Texts long enough for value files of their own, as the save is.
constexpr int LargeKeysPerSave = 2;

// The text names its generation and key, and its length changes with the generation. Key 1 in
// generation 27 is 3 * FileValueBytes + 6000 bytes, filled up with 'B', so a file left from
// another save does not match.
std::string LargeValueFor(int key, int generation) {
    std::string text = "generation " + std::to_string(generation) + " large " + std::to_string(key) + " ";
    text.resize(KeyValueStore::FileValueBytes * (2 + key) + static_cast<size_t>(generation % 7) * 1000,
                static_cast<char>('A' + generation % 26));
    return text;
}

std::string ValueFor(int key, int generation) {
    // Sizes differ by key so one save spans many pages, some values far larger than a page.
    return "generation " + std::to_string(generation) + " key " + std::to_string(key) + " " +
           std::string(static_cast<size_t>(key * key * 37 % 20000), static_cast<char>('a' + generation % 26));
}

// Runs in the child: saves generation after generation, reporting each completed save with one byte.
[[noreturn]] void WriteGenerations(const std::string& path, int reportFd) {
    KeyValueStore store(path);
    // Continues from the number in the file, so generations keep rising from one killed child to
    // the next.
    int generation = store.GetInt("generation");
    // The bound only ends a child that is never killed; the parent stops it after a few saves.
    for (int n = 0; n < 100000; ++n) {
        ++generation;
        for (int key = 0; key < KeysPerSave; ++key)
            store.SetString("key" + std::to_string(key), ValueFor(key, generation));
        for (int key = 0; key < LargeKeysPerSave; ++key)
            store.SetString("large" + std::to_string(key), LargeValueFor(key, generation));
        // Saved together with the texts, so the number read later tells which generation every one
        // of them must have.
        store.SetInt("generation", generation);
        // _exit skips destructors, so the store gets no second chance to write after a failed
        // save.
        if (!store.Save())
            _exit(2);
        // Reported only once Save has returned true: each byte the parent counts is a save it must
        // find in the file.
        testsupport::ReportStep(reportFd);
    }
    _exit(0);
}

} // namespace

TEST(KeyValueStore, WriterKilledMidSaveLeavesEveryKeyAtOneWholeSave) {
    TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    // The fixed seed repeats the same numbers of saves in every run, but the moment within a save
    // at which the kill lands still varies.
    Random schedule(2024);
    int lastGeneration = 0;
    // All rounds use the same file, so each child starts from what a killed one left behind.
    for (int round = 0; round < 50; ++round) {
        const int savesBeforeKill = schedule.Range(1, 5);
        const auto run = testsupport::RunChildUntilReportsThenKill(
            savesBeforeKill, [&](int reportFd) { WriteGenerations(path, reportFd); });
        ASSERT_TRUE(run.killed) << run.problem << " in round " << round;
        const int reported = run.reported;

        KeyValueStore store(path);
        const int generation = store.GetInt("generation");
        // With generation 12 before and 3 saves reported, at least 15 must be there. More is
        // allowed, as a further save may finish before the kill; fewer would mean that a completed
        // save was lost.
        ASSERT_GE(generation, lastGeneration + reported) << "round " << round;
        // The expected texts are computed from the stored number alone, so a single key from the
        // save before or after fails the round.
        for (int key = 0; key < KeysPerSave; ++key)
            ASSERT_EQ(store.GetString("key" + std::to_string(key)), ValueFor(key, generation))
                << "round " << round << " key " << key;
        for (int key = 0; key < LargeKeysPerSave; ++key)
            ASSERT_EQ(store.GetString("large" + std::to_string(key)), LargeValueFor(key, generation))
                << "round " << round << " large key " << key;
        lastGeneration = generation;
    }
}
