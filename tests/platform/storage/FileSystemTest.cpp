// The data folder: whole-file reads and writes, refused names, listing, replace with backup, and writes
// that survive their writer being killed.
#include "TempFolder.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/FileSystem.h"

#include <gtest/gtest.h>

#include "support/KilledChild.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

// Walks one folder through missing, overwritten, binary, empty and deleted files; the listing at
// the end depends on what the earlier steps left behind.
TEST(FileSystem, WritesAndReadsWholeFilesByName) {
    TempFolder folder;
    FileSystem files(folder.Path() / "data" / "inner");
    EXPECT_TRUE(fs::is_directory(files.Root()));

    // Starts with text in it to show that a failed read empties the output instead of leaving the
    // caller's old value.
    std::string text = "stale";
    EXPECT_FALSE(files.ReadAllText("save.devsave", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(files.Exists("save.devsave"));

    // The longer text goes first, so a write that did not cut the file to its new length would
    // leave the tail behind.
    ASSERT_TRUE(files.WriteAllText("save.devsave", "{\"name\":\"Gr\u00fcn\"} and a long tail"));
    ASSERT_TRUE(files.WriteAllText("save.devsave", "{\"name\":\"Gr\u00fcn\"}"));
    EXPECT_TRUE(files.Exists("save.devsave"));
    ASSERT_TRUE(files.ReadAllText("save.devsave", text));
    EXPECT_EQ(text, "{\"name\":\"Gr\u00fcn\"}"); // shorter content leaves nothing of the old, and no byte order mark

    // Zero would end a C string, and 10 and 13 are the bytes a text mode might change, so these
    // come back intact only if the length and raw bytes are kept.
    const std::vector<uint8_t> bytes = {0, 255, 10, 13, 0, 7};
    ASSERT_TRUE(files.WriteAllBytes("cmd.bin", bytes));
    std::vector<uint8_t> read;
    ASSERT_TRUE(files.ReadAllBytes("cmd.bin", read));
    EXPECT_EQ(read, bytes);

    ASSERT_TRUE(files.WriteAllText("empty.txt", ""));
    ASSERT_TRUE(files.ReadAllText("empty.txt", text));
    EXPECT_EQ(text, "");

    EXPECT_TRUE(files.Delete("cmd.bin"));
    EXPECT_FALSE(files.Exists("cmd.bin"));
    // Deleting a file that is already gone counts as success; false is what a refused name gets.
    EXPECT_TRUE(files.Delete("cmd.bin"));
    EXPECT_EQ(files.ListFiles(), (std::vector<std::string>{"empty.txt", "save.devsave"}));
}

TEST(FileSystem, RefusesNamesThatWouldLeaveTheFolder) {
    TempFolder folder;
    FileSystem files(folder.Path() / "data");
    // The paths are judged by where they lead: a/../../outside.txt climbs above the folder
    // although it starts inside, and sub/.. ends at the folder itself, which is no file.
    const char* refused[] = {"", "/cmd.bin", "../outside.txt", "a/../../outside.txt", "..", "sub/.."};
    for (const char* name : refused) {
        LogCapture log;
        std::string text;
        EXPECT_FALSE(files.WriteAllText(name, "x")) << name;
        EXPECT_FALSE(files.ReadAllText(name, text)) << name;
        EXPECT_FALSE(files.Exists(name)) << name;
        EXPECT_FALSE(files.Delete(name)) << name;
        EXPECT_FALSE(files.Replace(name, "a.txt", "")) << name;
        EXPECT_FALSE(files.Replace("a.txt", "b.txt", name)) << name;
        // Each of the six calls logs one refusal. For the empty name the last call has no backup
        // to refuse, so the count is 5, and that call still returns false because a.txt does not
        // exist.
        EXPECT_EQ(log.Count(LogLevel::Error, "refused"), *name ? 6 : 5) << name; // an empty backup means none
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "outside.txt"));

    // Two dots are refused only as a whole path part. Here they are just letters of a name, and a
    // leading ./ stays in the folder.
    for (const char* name : {"..hidden", "a..b", "./plain.txt"}) {
        EXPECT_TRUE(files.WriteAllText(name, "ok")) << name;
        EXPECT_TRUE(files.Exists(name)) << name;
    }
}

TEST(FileSystem, ListsOnlyTheFilesDirectlyInTheFolder) {
    TempFolder folder;
    FileSystem files(folder.Path());
    fs::create_directory(folder.Path() / "logs");
    ASSERT_TRUE(files.WriteAllText("logs/inner.txt", "x"));
    ASSERT_TRUE(files.WriteAllText("save_01-02-2026_10-00-00.devsave", "{}"));
    ASSERT_TRUE(files.WriteAllText("ProfilerLog.txt", "x"));
    // The subfolder and its file are left out, and the order is by character code, so the capital
    // P comes before the small s.
    EXPECT_EQ(files.ListFiles(), (std::vector<std::string>{"ProfilerLog.txt", "save_01-02-2026_10-00-00.devsave"}));
}

TEST(FileSystem, ReplaceMovesSourceOverDestinationAndKeepsTheOldContentAsBackup) {
    struct Case {
        const char* what;
        bool destinationExists;
        bool oldBackupExists;
        const char* backup;
    };
    const Case cases[] = {
        {"with a backup", true, false, "cmd.backup"},
        {"over an old backup", true, true, "cmd.backup"},
        {"without a backup", true, true, ""},
        {"with no destination yet", false, true, "cmd.backup"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        FileSystem files(folder.Path());
        ASSERT_TRUE(files.WriteAllText("cmdTmp.bin", "new"));
        if (c.destinationExists) {
            ASSERT_TRUE(files.WriteAllText("cmd.bin", "old"));
        }
        if (c.oldBackupExists) {
            ASSERT_TRUE(files.WriteAllText("cmd.backup", "older"));
        }

        // The temporary file takes the destination's name, so afterwards it must be gone and its
        // content found under cmd.bin.
        ASSERT_TRUE(files.Replace("cmdTmp.bin", "cmd.bin", c.backup)) << c.what;
        std::string text;
        EXPECT_FALSE(files.Exists("cmdTmp.bin")) << c.what;
        ASSERT_TRUE(files.ReadAllText("cmd.bin", text)) << c.what;
        EXPECT_EQ(text, "new") << c.what;
        // The backup changes only when there was an old destination and a backup name was given.
        // Over an old backup, "older" becomes "old"; without a backup name or without a
        // destination, "older" must stay untouched.
        const bool backupWritten = c.destinationExists && *c.backup;
        const std::string expectedBackup = backupWritten ? "old" : c.oldBackupExists ? "older" : "";
        files.ReadAllText("cmd.backup", text);
        EXPECT_EQ(text, expectedBackup) << c.what;
    }

    // Now the source is missing: the call must fail with a logged error and leave the destination
    // as it was, even though a backup was asked for.
    TempFolder folder;
    FileSystem files(folder.Path());
    ASSERT_TRUE(files.WriteAllText("cmd.bin", "old"));
    LogCapture log;
    EXPECT_FALSE(files.Replace("cmdTmp.bin", "cmd.bin", "cmd.backup"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "could not replace"));
    std::string text;
    ASSERT_TRUE(files.ReadAllText("cmd.bin", text));
    EXPECT_EQ(text, "old");
}

TEST(FileSystem, DefaultDataFolderFollowsXdgDataHomeThenHome) {
    // Copies the value, since a later setenv may invalidate the pointer from getenv. The optional
    // keeps an unset variable apart from an empty one, so that restore can unset it again.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    setenv("XDG_DATA_HOME", "/xdg/share", 1);
    setenv("HOME", "/home/player", 1);
    // These are EXPECT and not ASSERT checks so that a failure still reaches the restore calls
    // below; the environment is shared by the whole test process.
    EXPECT_EQ(FileSystem::DefaultDataFolder(), fs::path("/xdg/share/merge-game"));
    // An empty variable counts the same as an unset one, and the folder falls back to HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(FileSystem::DefaultDataFolder(), fs::path("/home/player/.local/share/merge-game"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileSystem::DefaultDataFolder(), fs::path("/home/player/.local/share/merge-game"));
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

namespace {

// The number decides both length and letter: generation 1 is followed by 50997 times 'b',
// generation 2 by 51994 times 'c'. Lengths run from 50000 to 99999 and drop again after wrapping
// (99850 at 50, 50847 at 51), so longer files also get overwritten by shorter ones.
std::string Generation(int generation) {
    return "generation " + std::to_string(generation) + " " +
           std::string(static_cast<size_t>(50000 + generation * 997 % 50000), static_cast<char>('a' + generation % 26));
}

// Reads the number after the 11 characters of the prefix, builds that generation anew and compares
// everything, so a cut or mixed file fails. The min keeps the offset inside a text shorter than
// the prefix.
bool IsWholeGeneration(const std::string& text) {
    const int generation = std::atoi(text.c_str() + std::min<size_t>(text.size(), 11));
    return text.rfind("generation ", 0) == 0 && text == Generation(generation);
}

// Runs in the child: writes one file straight over itself, and the command log the way the game does (a
// temporary file replaced over the log with a backup), generation after generation, reporting each.
[[noreturn]] void WriteGenerations(const fs::path& root, int startGeneration, int reportFd) {
    FileSystem files(root);
    for (int generation = startGeneration; generation < startGeneration + 100000; ++generation) {
        if (!files.WriteAllText("direct.txt", Generation(generation)) ||
            !files.WriteAllText("cmdTmp.bin", Generation(generation)) ||
            !files.Replace("cmdTmp.bin", "cmd.bin", "cmd.backup"))
            _exit(2);
        // Reported only after the replace, so n reports mean that cmd.bin has reached at least
        // generation start + n - 1.
        testsupport::ReportStep(reportFd);
    }
    _exit(0);
}

} // namespace

TEST(FileSystem, WriterKilledMidWriteLeavesWholeFiles) {
    TempFolder folder;
    // The fixed seed repeats the same sequence of write counts on every run.
    Random schedule(99);
    int nextGeneration = 1;
    for (int round = 0; round < 30; ++round) {
        const int writesBeforeKill = schedule.Range(1, 4);
        const auto run = testsupport::RunChildUntilReportsThenKill(
            writesBeforeKill, [&](int reportFd) { WriteGenerations(folder.Path(), nextGeneration, reportFd); });
        ASSERT_TRUE(run.killed) << run.problem << " in round " << round;
        const int reported = run.reported;

        FileSystem files(folder.Path());
        std::string text;
        ASSERT_TRUE(files.ReadAllText("cmd.bin", text)) << "round " << round;
        ASSERT_TRUE(IsWholeGeneration(text)) << "round " << round << " cmd.bin of " << text.size() << " bytes";
        const int generation = std::atoi(text.c_str() + 11);
        // With nextGeneration 5 and 3 reports, generations 5, 6 and 7 were finished, so cmd.bin
        // must hold 7 or later. It can be ahead, as the child may finish another replace before
        // the kill lands.
        ASSERT_GE(generation, nextGeneration + reported - 1) << "round " << round;
        // A backup may be absent, because the very first replace has no old log to keep; one that
        // exists must be whole.
        if (files.ReadAllText("cmd.backup", text)) {
            ASSERT_TRUE(IsWholeGeneration(text)) << "round " << round << " cmd.backup";
        }
        ASSERT_TRUE(files.ReadAllText("direct.txt", text));
        // Only wholeness is checked here: this file is written first in each generation and can be
        // one ahead of cmd.bin.
        ASSERT_TRUE(IsWholeGeneration(text)) << "round " << round << " direct.txt of " << text.size() << " bytes";
        // Goes on from what cmd.bin really holds and not from the reports, so the next round
        // cannot pass with a file left by this one.
        nextGeneration = generation + 1;
    }
}
