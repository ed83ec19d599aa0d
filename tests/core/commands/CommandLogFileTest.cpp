// The command log file and its replay at the next start: when it is written, what a restart runs again and
// binds to, a log of another build, damaged and foreign files, and entries the build does not know.
#include "CommandsTestSupport.h"

#include "core/commands/CommandExtensions.h"

#include "platform/json/JsonText.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

#include <functional>

using namespace CommandsTest;
using platform::LogLevel;

namespace {

// A fixture for tests that start from a log file written by hand. The three helpers nest: Listener
// text goes into an Entry, and comma-joined Entry texts go into LogText. They paste strings
// together without escaping, so ids and kinds must hold no quotes or backslashes. The usual order
// in a test is to write "cmd.bin", call Restart, and then Initialize the feature, because
// Initialize is the step that reads the log and replays it.
class CommandLogFile : public CommandsFixture {
protected:
    // A log file of this build holding the given command entries.
    static std::string LogText(const std::string& entries, const std::string& version = "0.1.0") {
        // The default version has to equal the build version the fixture runs as. With any other
        // version the log would be dropped unrun, and the tests that expect a replay would find
        // nothing.
        return R"({"format":"MergeGame.CommandLog","formatVersion":1,"buildVersion":")" + version +
               R"(","CommandsExecuted":[)" + entries + "]}";
    }
    static std::string Entry(const std::string& kind, int id, const std::string& callbacks = "") {
        // Outcome 1 makes a command that is still pending after it has run, so a test can find it
        // in the log after the replay and finish it by hand.
        return R"({"kind":")" + kind + R"(","IsCompleted":false,"IsCancelable":true,"_callbacks":[)" + callbacks +
               R"(],"data":{"id":)" + std::to_string(id) + R"(,"outcome":1}})";
    }
    // Type 0 records a completion listener and type 1 an undo listener. The type must fit the
    // method the id names, or the listener is refused with an error.
    static std::string Listener(const std::string& id, int type = 0) {
        return R"({"listenerId":")" + id + R"(","callbackType":)" + std::to_string(type) + "}";
    }
};

TEST_F(CommandLogFile, FirstStartHasAnEmptyLogAndTheFirstSaveLeavesAnEmptyBackupAndNoTemporaryFile) {
    Feature().Initialize();
    EXPECT_TRUE(LogIds().empty());
    // Reading an absent log must not create one: the file first appears with a save.
    EXPECT_FALSE(HasFile("cmd.bin"));

    Logic().SaveData();

    platform::json::Tree saved;
    ASSERT_TRUE(platform::json::Parse(FileText("cmd.bin"), saved));
    EXPECT_EQ(saved["buildVersion"], "0.1.0");
    EXPECT_TRUE(saved["CommandsExecuted"].empty());
    // There was no earlier log to keep, so the backup is present but empty. From the second save
    // on it holds the log that the save before it wrote.
    EXPECT_TRUE(HasFile("cmd.backup"));
    EXPECT_EQ(FileText("cmd.backup"), "");
    EXPECT_FALSE(HasFile("cmdTmp.bin"));
}

TEST_F(CommandLogFile, IsWrittenOnPauseFocusLossAndQuitButNeverBeforeInitialize) {
    const std::vector<std::pair<const char*, std::function<void(platform::Engine&)>>> cases = {
        {"pause", [](platform::Engine& e) { e.SendPause(true); }},
        {"focus loss", [](platform::Engine& e) { e.SendFocus(false); }},
        {"quit", [](platform::Engine& e) { e.Quit(); }},
    };
    for (const auto& [name, send] : cases) {
        SCOPED_TRACE(name);
        // The case before this one ended by writing the file, which would make the first check
        // below fail.
        engine->Files().Delete("cmd.bin");
        Restart();
        // The command is in the log but Initialize has not run yet. A write at this point would
        // put this short log over a file whose pending commands have not been read back.
        Run(1, Outcome::Wait);
        send(*engine);
        EXPECT_FALSE(HasFile("cmd.bin"));

        Restart();
        Feature().Initialize();
        // Resuming and regaining focus are the opposite events and must not write, so the file
        // that appears after the next send can come from that event alone.
        engine->SendPause(false);
        engine->SendFocus(true);
        EXPECT_FALSE(HasFile("cmd.bin"));
        send(*engine);
        EXPECT_TRUE(HasFile("cmd.bin"));
    }
}

TEST_F(CommandLogFile, APendingCommandRunsAgainAfterARestartAndItsListenerBindsToTheNewComponent) {
    Feature().Initialize();
    auto pending = Run(1, Outcome::Wait);
    pending->AddCompleteListener(&TheWallet(), &Wallet::OnCommandComplete);
    engine->SendPause(true);
    // Drops the test's own hold on the command, so that what comes back after the restart is built
    // from the file.
    pending.reset();

    Restart();
    // The first run already wrote "run 1"; without clearing, the replay could not be told from it.
    Journal().clear();
    Feature().Initialize();

    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1"}));
    ASSERT_EQ(LogIds(), (std::vector<int>{1}));
    // The listener was added to the wallet of the old engine. That the new wallet hears the result
    // shows that the binding went through the recorded listener id and not through a pointer.
    static_cast<TestCommand&>(*LogShared(0)).Finish(EnumCommandResult::Success);
    ASSERT_EQ(TheWallet().heard.size(), 1u);
    EXPECT_EQ(TheWallet().heard[0].id, 1);
    EXPECT_TRUE(LogIds().empty());
}

TEST_F(CommandLogFile, ACompletedCommandKeptBehindAPendingOneReplaysWithoutRunningAndCanStillBeUndone) {
    Feature().Initialize();
    Run(1, Outcome::Wait);
    // Command 2 completes at once but stays in the log because 1 is still pending ahead of it.
    // That is how a completed entry gets into the saved file.
    Run(2, Outcome::Succeed);
    Logic().SaveData();

    Restart();
    Journal().clear();
    Feature().Initialize();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1"}));
    ASSERT_EQ(LogIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(LogEntry(1).IsCompleted());

    // Undoing until the oldest entry goes from newest to oldest, so 2 is undone before 1 even
    // though this run never executed 2.
    Commands::CommandExtensions::UndoUntil(*LogShared(0));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1", "undo 2", "undo 1"}));
}

TEST_F(CommandLogFile, ALogOfAnotherBuildIsDroppedUnrunAndTheConflictCheckIsNoLongerHeld) {
    Feature().Initialize();
    Run<PinnedCommand>(1, Outcome::Wait);
    Logic().SaveData();
    // The second save moves a real log into the backup, where the first had left an empty one.
    // Both files are then of the old build, and the backup must not be replayed in place of the
    // dropped log.
    Logic().SaveData();
    engine->Prefs().SetInt("ConflictCommandCompleted", 0);
    engine->Prefs().Save();

    Restart("0.2.0");
    Journal().clear();
    Feature().Initialize();

    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(LogIds().empty());
    EXPECT_FALSE(HasFile("cmd.bin"));
    EXPECT_FALSE(HasFile("cmd.backup"));
    // The fallback of -1 tells a missing key from one still at 0, so the check passes only if the
    // start really stored 1.
    EXPECT_EQ(engine->Prefs().GetInt("ConflictCommandCompleted", -1), 1);
}

TEST_F(CommandLogFile, ALogOfThisBuildLeavesAWaitingConflictCheckAlone) {
    Feature().Initialize();
    Run<PinnedCommand>(1, Outcome::Wait);
    Logic().SaveData();
    engine->Prefs().SetInt("ConflictCommandCompleted", 0);
    engine->Prefs().Save();

    Restart();
    Feature().Initialize();

    // The counterpart of the test above: with the same build version the pending command is kept,
    // and the stored 0 must stay, since the command it waits for is still in the log.
    EXPECT_EQ(LogIds(), (std::vector<int>{1}));
    EXPECT_EQ(engine->Prefs().GetInt("ConflictCommandCompleted", -1), 0);
}

TEST_F(CommandLogFile, ADamagedLogIsLoggedAndSetAsideAndTheBackupIsReplayedOnce) {
    Feature().Initialize();
    Run(1, Outcome::Wait);
    Logic().SaveData();
    // After this second save "cmd.bin" holds commands 1 and 2 and the backup only 1. The ids found
    // later therefore tell which file was replayed.
    Run(2, Outcome::Wait);
    Logic().SaveData();
    const std::string good = FileText("cmd.bin");
    const std::string backup = FileText("cmd.backup");
    ASSERT_FALSE(good.empty());

    // Damage covers text that does not parse as well as valid JSON with wrong contents. One
    // unreadable field condemns the whole file, unlike an unknown kind, which costs just its own
    // entry. The noise is given its length, 4 bytes and 8 characters, because a plain literal
    // would end at the zero byte.
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"cut after its first byte", good.substr(0, 1)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut before its last byte", good.substr(0, good.size() - 1)},
        {"binary noise", std::string("\x7f\x00\xff\xfe garbage", 12)},
        {"another format version",
         [&] {
             std::string other = good;
             // The 17 characters replaced are the quoted name, the colon and the digit, so the
             // rest of the file stays a valid log.
             other.replace(other.find("\"formatVersion\":1"), 17, "\"formatVersion\":2");
             return other;
         }()},
        {"not a command log", R"({"CommandsExecuted":[]})"},
        {"a command of the wrong shape", LogText(R"({"kind":"Test","IsCompleted":"no"})")},
        {"fields that do not read", LogText(R"({"kind":"Test","IsCompleted":false,"IsCancelable":true,)"
                                            R"("_callbacks":[],"data":{"id":"one"}})")},
    };
    for (const auto& [name, damaged] : damages) {
        SCOPED_TRACE(name);
        // Both files are written anew and the copy set aside is deleted, so a round cannot pass on
        // what the one before it left.
        WriteFile("cmd.bin", damaged);
        WriteFile("cmd.backup", backup);
        engine->Files().Delete("cmd.bin.corrupt");
        Restart();
        Journal().clear();
        log.Clear();

        Feature().Initialize();

        EXPECT_TRUE(log.Has(LogLevel::Error, "The command log \"cmd.bin\" is damaged"));
        EXPECT_EQ(FileText("cmd.bin.corrupt"), damaged);
        EXPECT_EQ(LogIds(), (std::vector<int>{1}));
        EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1"}));
    }
}

TEST_F(CommandLogFile, ADamagedLogAndADamagedBackupAreBothSetAsideAndTheLogStartsEmpty) {
    WriteFile("cmd.bin", "{\"format\":");
    WriteFile("cmd.backup", "\x01\x02");
    Restart();

    Feature().Initialize();

    EXPECT_TRUE(LogIds().empty());
    EXPECT_TRUE(HasFile("cmd.bin.corrupt"));
    EXPECT_TRUE(HasFile("cmd.backup.corrupt"));
    // One error for the log and one for the backup.
    EXPECT_EQ(log.Count(LogLevel::Error, "is damaged"), 2);
}

TEST_F(CommandLogFile, EntriesOfUnknownKindsAreSkippedWithAWarningAndTheRestIsRead) {
    WriteFile("cmd.bin", LogText(Entry("Test", 1) + "," + Entry("Shop.Commands.CurrencyTransactionCommand", 2) + "," +
                                 Entry("Test", 3)));
    Restart();

    Feature().Initialize();

    EXPECT_EQ(LogIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1", "run 3"}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "<color=yellow>Commands Warning:</color> Command kind: "
                                           "\"Shop.Commands.CurrencyTransactionCommand\" Not found"));
    // An unknown kind does not count as damage, so the file is not set aside.
    EXPECT_FALSE(HasFile("cmd.bin.corrupt"));
}

TEST_F(CommandLogFile, AWaitingCommandThatALaterEntrySupersedesIsNotRunAgain) {
    // Adds a key to an entry by replacing the 11 characters of its outcome field with the same
    // field and the key after it. Entries 1 and 4 share "cloud", so 4 supersedes 1; 3 has another
    // key and 2 has none, so both are run.
    const auto keyed = [](int id, const char* key) {
        std::string entry = Entry("Test", id);
        return entry.replace(entry.find(R"("outcome":1)"), 11, std::string(R"("outcome":1,"key":")") + key + "\"");
    };
    WriteFile("cmd.bin",
              LogText(keyed(1, "cloud") + "," + Entry("Test", 2) + "," + keyed(3, "other") + "," + keyed(4, "cloud")));
    Restart();

    Feature().Initialize();

    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 2", "run 3", "run 4"}));
    EXPECT_EQ(LogIds(), (std::vector<int>{2, 3, 4}));
}

TEST_F(CommandLogFile, ALongLogIsReadBackWithinItsBoundKeepingEveryWaitingCommand) {
    std::string entries = Entry("Test", 1);
    // Four times the bound, with 1 and every multiple of 50 left waiting and the others completed.
    // Were the bound 100, that would be 400 entries with 9 waiting, few enough for all of those to
    // fit.
    const int count = static_cast<int>(Commands::CommandsLogic::MaxLogLength) * 4;
    for (int id = 2; id <= count; ++id) {
        std::string entry = Entry("Test", id);
        if (id % 50 != 0)
            entry.replace(entry.find(R"("IsCompleted":false)"), 19, R"("IsCompleted":true)");
        entries += "," + entry;
    }
    WriteFile("cmd.bin", LogText(entries));
    Restart();

    Feature().Initialize();

    std::vector<int> expected{1};
    for (int id = 50; id <= count; id += 50)
        expected.push_back(id);
    std::vector<std::string> runs;
    for (int id : expected)
        runs.push_back("run " + std::to_string(id));
    EXPECT_EQ(Journal(), runs);
    const std::vector<int> ids = LogIds();
    // The log is filled exactly to its bound: completed entries give way, and the waiting ones
    // keep their place however old they are.
    EXPECT_EQ(ids.size(), Commands::CommandsLogic::MaxLogLength);
    for (int id : expected)
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}

TEST_F(CommandLogFile, AStartRunsAtMostItsBoundOfWaitingCommandsTheNewestAndKeepsTheFileAside) {
    const int bound = static_cast<int>(Commands::CommandsLogic::MaxLogLength);
    // Here the waiting commands alone exceed the bound, so some must go. Were it 100, ids 201 to
    // 300 of 300 would run, in their logged order.
    const int count = bound * 3;
    std::string entries = Entry("Test", 1);
    for (int id = 2; id <= count; ++id)
        entries += "," + Entry("Test", id);
    const std::string text = LogText(entries);
    WriteFile("cmd.bin", text);
    Restart();

    Feature().Initialize();

    std::vector<std::string> runs;
    for (int id = count - bound + 1; id <= count; ++id)
        runs.push_back("run " + std::to_string(id));
    EXPECT_EQ(Journal(), runs);
    EXPECT_EQ(LogIds().size(), Commands::CommandsLogic::MaxLogLength);
    std::string aside;
    // The file was readable, yet it is set aside under the same name as a damaged one, because it
    // is the last record of the waiting commands that were dropped.
    ASSERT_TRUE(engine->Files().ReadAllText("cmd.bin.corrupt", aside));
    EXPECT_EQ(aside, text) << "the file as it was is kept";
}

TEST_F(CommandLogFile, ListenersThatCannotBeBoundAreSkippedAndTheCommandStillRuns) {
    struct Case {
        const char* name;
        std::string record;
        LogLevel level;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unknown id", Listener("SavingDataLogic.OnSaveComplete"), LogLevel::Warning,
         "<color=yellow>Commands Warning:</color> Target type: \"SavingDataLogic.OnSaveComplete\" Not found"},
        {"undo listener as completion", Listener("Wallet.OnOtherCommandUndone"), LogLevel::Error,
         "<color=red>Commands Exception:</color> Listener \"Wallet.OnOtherCommandUndone\" does not fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad record comes first and a good one follows on the same command, so the single
        // result heard at the end shows that skipping one listener does not lose the next.
        WriteFile("cmd.bin", LogText(Entry("Test", 1, c.record + "," + Listener("Wallet.OnCommandComplete"))));
        Restart();
        Journal().clear();
        log.Clear();

        Feature().Initialize();

        EXPECT_TRUE(log.Has(c.level, c.message));
        EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1"}));
        static_cast<TestCommand&>(*LogShared(0)).Finish(EnumCommandResult::Success);
        EXPECT_EQ(TheWallet().heard.size(), 1u);
    }
}

TEST_F(CommandLogFile, AListenerWhoseComponentIsGoneIsNotBoundAndTheErrorIsLogged) {
    WriteFile("cmd.bin", LogText(Entry("Test", 1, Listener("Wallet.OnCommandComplete"))));
    Restart();
    // The wallet goes after the restart but before the replay, so the listener id is known while
    // no component is there to bind to. The command itself must still run.
    engine->DestroyImmediate(&TheWallet().GetGameObject());

    Feature().Initialize();

    EXPECT_TRUE(log.Has(LogLevel::Error, "Listener \"Wallet.OnCommandComplete\" has no live"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1"}));
}

TEST_F(CommandLogFile, UndoListenersAreBoundFromTheirRecordsToo) {
    WriteFile("cmd.bin", LogText(Entry("Test", 1, Listener("Wallet.OnCommandUndone", 1))));
    Restart();
    Feature().Initialize();

    Feature().UndoCommand(*LogShared(0));

    EXPECT_EQ(TheWallet().undone, (std::vector<int>{1}));
}

TEST_F(CommandLogFile, AfterASceneReloadListenersAreBoundToTheNewSceneOnlyAndTheCommandRunsAgain) {
    Feature().Initialize();
    auto pending = Run(1, Outcome::Wait);
    pending->AddCompleteListener(&TheWallet(), &Wallet::OnCommandComplete);

    engine->LoadScene("Game");
    // Gives the new scene frames to come up before the replay looks for its components.
    Frames(2);
    Journal().clear();
    Feature().Initialize();

    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1"}));
    // The test still holds the command from before the reload, and finishing it reaches the new
    // wallet, so the replay worked on this same object. Its one callback shows the old binding was
    // replaced and not added to.
    pending->Finish(EnumCommandResult::Success);
    ASSERT_EQ(TheWallet().heard.size(), 1u);
    EXPECT_EQ(pending->Callbacks().size(), 1u);
}

TEST_F(CommandLogFile, InitializingAgainInTheSameRunDoesNotBindAListenerTwice) {
    Feature().Initialize();
    auto pending = Run(1, Outcome::Wait);
    pending->AddCompleteListener(&TheWallet(), &Wallet::OnCommandComplete);

    // The log in memory still has the bound listener here; binding it again from its record would
    // make the wallet hear the result twice.
    Feature().Initialize();
    pending->Finish(EnumCommandResult::Success);

    EXPECT_EQ(TheWallet().heard.size(), 1u);
}

TEST_F(CommandLogFile, ClearAllDeletesTheFilesAtOnceAndTheNextSaveWritesTheLogAgain) {
    Feature().Initialize();
    Run(1, Outcome::Wait);
    Logic().SaveData();
    Logic().SaveData();

    Feature().ClearAll();
    EXPECT_FALSE(HasFile("cmd.bin"));
    EXPECT_FALSE(HasFile("cmd.backup"));
    // Clearing removes the files but not the log in memory, which is why the next save can write
    // command 1 again.
    EXPECT_EQ(LogIds(), (std::vector<int>{1}));

    Logic().SaveData();
    Restart();
    Feature().Initialize();
    EXPECT_EQ(LogIds(), (std::vector<int>{1}));
}

TEST_F(CommandLogFile, ACommandLoggedTwiceComesBackAsOneCommandAndRunsOnce) {
    Feature().Initialize();
    auto twice = Run(1, Outcome::Wait);
    Feature().ExecuteCommand(twice);
    Logic().SaveData();

    Restart();
    Journal().clear();
    Feature().Initialize();

    ASSERT_EQ(LogIds(), (std::vector<int>{1, 1}));
    // Compares pointers: both entries must lead to one object. Two equal copies would each run,
    // and finishing one would leave the other pending.
    EXPECT_EQ(LogShared(0), LogShared(1));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1"}));
}

TEST_F(CommandLogFile, KeepsEachKindsFieldsAndTheCompletedFlag) {
    Feature().Initialize();
    Run(1, Outcome::Wait);
    Run<PinnedCommand>(2, Outcome::Succeed);
    Commands::CommandExtensions::Execute(std::make_shared<PayCommand>(40));
    Logic().SaveData();

    Restart();
    Feature().Initialize();

    // PayCommand has no test id and shows as -1. Command 1 has to stay pending, since it keeps the
    // two completed commands behind it in the log.
    ASSERT_EQ(LogIds(), (std::vector<int>{1, 2, -1}));
    EXPECT_FALSE(LogEntry(0).IsCompleted());
    EXPECT_TRUE(LogEntry(1).IsCompleted());
    EXPECT_FALSE(LogEntry(1).IsCancelable());
    EXPECT_EQ(dynamic_cast<const PayCommand&>(LogEntry(2)).amount, 40);
    // Completed before the save, so not paid again.
    EXPECT_EQ(TheWallet().balance, 0);
}

} // namespace
