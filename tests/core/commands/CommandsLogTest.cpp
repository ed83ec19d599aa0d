// The undo log in memory: executing, completing and trimming, undo and undo back to a command, removal,
// Clear, services filled before a run, listeners, the log lines, and the start of the command system.
#include "CommandsTestSupport.h"

#include "core/commands/CommandExtensions.h"
#include "core/commands/CommandsActivatorLogic.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/TypeNames.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

using namespace CommandsTest;
using Commands::CommandExtensions;
using platform::LogLevel;

namespace {

class CommandsLog : public CommandsFixture {};

std::vector<std::string> Lines(std::initializer_list<const char*> lines) {
    return {lines.begin(), lines.end()};
}

// Command 1 is older than the target and is left alone. Command 3 is newer but non-cancelable, so
// it is passed over. Of the rest, 5, 4 and 2 are undone in that order and leave the log; 4 is
// undone although it has already completed.
TEST_F(CommandsLog, UndoUntilAMiddleCommandUndoesItAndEveryLaterCancelableOneNewestFirst) {
    Run(1, Outcome::Wait);
    auto target = Run(2, Outcome::Wait);
    Run<PinnedCommand>(3, Outcome::Wait);
    Run(4, Outcome::Succeed); // completed, but kept behind the pending ones
    Run(5, Outcome::Wait);
    Journal().clear();

    CommandExtensions::UndoUntil(*target);

    EXPECT_EQ(Journal(), Lines({"undo 5", "undo 4", "undo 2"}));
    EXPECT_EQ(LogIds(), (std::vector<int>{1, 3}));
}

// Neither target may cause a partial undo: command 3 is cancelable and newer than the pinned 2,
// yet it stays, and the unlogged 9 does not fall back to undoing the whole log.
TEST_F(CommandsLog, UndoUntilANonCancelableOrAnUnloggedCommandChangesNothing) {
    Run(1, Outcome::Wait);
    auto pinned = Run<PinnedCommand>(2, Outcome::Wait);
    Run(3, Outcome::Wait);
    auto never = std::make_shared<TestCommand>(9, Outcome::Wait);
    Journal().clear();

    // The casts give both pointers the common type Command*, which the braced list needs because
    // TestCommand and PinnedCommand are unrelated beyond that base.
    for (Command* target : {static_cast<Command*>(pinned.get()), static_cast<Command*>(never.get())}) {
        Feature().UndoUntilCommand(*target);
        EXPECT_TRUE(Journal().empty());
        EXPECT_EQ(LogIds(), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(CommandsLog, ASuccessBehindAPendingCommandStaysUntilThePendingOneCompletesThenBothLeave) {
    auto first = Run(1, Outcome::Wait);
    auto second = Run(2, Outcome::Succeed);
    ASSERT_EQ(LogIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(second->IsCompleted());

    // Command 2 succeeded earlier but was held behind 1. Completing 1 frees the front of the log,
    // and the same trim then takes 2 as well.
    first->Finish(EnumCommandResult::Success);

    EXPECT_TRUE(LogIds().empty());
}

TEST_F(CommandsLog, PastItsBoundTheOldestCompletedCommandsLeaveAndEveryPendingOneStays) {
    const int bound = static_cast<int>(Commands::CommandsLogic::MaxLogLength);
    // The head never completes, so the ordinary trim from the front cannot remove anything behind
    // it, and only the bound can make commands leave.
    auto head = Run(1, Outcome::Wait);
    // Behind the waiting head: done commands, and every tenth one still waiting.
    for (int id = 2; id <= bound + 100; ++id)
        Run(id, id % 10 == 0 ? Outcome::Wait : Outcome::Succeed);

    const std::vector<int> ids = LogIds();
    // In all, bound + 100 commands ran, so exactly 100 had to leave. They may come only from
    // completed ones, as the check on every tenth id below confirms.
    ASSERT_EQ(ids.size(), Commands::CommandsLogic::MaxLogLength);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), bound + 100);
    for (int id = 10; id <= bound + 100; id += 10)
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "pending command " << id << " left the log";
    // What stayed is still undone by the head's failure, newest first.
    Journal().clear();
    CommandExtensions::UndoUntil(*head);
    // The head is the oldest entry and every kept command is cancelable, so each one gives exactly
    // one undo line, completed ones included, and the log ends empty.
    EXPECT_EQ(Journal().size(), ids.size());
    EXPECT_EQ(Journal().front(), "undo " + std::to_string(bound + 100));
    EXPECT_TRUE(LogIds().empty());
}

TEST_F(CommandsLog, PendingCommandsPastTheBoundAllStayWithOneWarning) {
    // With nothing completed there is nothing the bound may drop, so the log grows 20 past it. The
    // warning must come once, not for each command over the limit.
    const int count = static_cast<int>(Commands::CommandsLogic::MaxLogLength) + 20;
    for (int id = 1; id <= count; ++id)
        Run(id, Outcome::Wait);

    EXPECT_EQ(LogIds().size(), static_cast<size_t>(count));
    EXPECT_EQ(log.Count(LogLevel::Warning, "more than its bound"), 1);
}

TEST_F(CommandsLog, ANewerCommandOfTheSameKeyReplacesOnlyTheWaitingCancelableOnesOfThatKey) {
    Run<PinnedCommand>(1, Outcome::Wait, "cloud:UserData");
    Run(2, Outcome::Wait, "cloud:Other");
    Run(3, Outcome::Fail, "cloud:UserData");
    // Running 4 removes 3, which failed but never completed. Command 4 then succeeds at once, yet
    // stays in the log because the pending 1 and 2 are ahead of it.
    Run(4, Outcome::Succeed, "cloud:UserData");
    // The failed one was still waiting; the non-cancelable one and the other key stay.
    ASSERT_EQ(LogIds(), (std::vector<int>{1, 2, 4}));

    // Command 5 shares its key with 1 and 4, but 1 is non-cancelable and 4 is already completed,
    // so neither gives way.
    Run(5, Outcome::Wait, "cloud:UserData");

    // A completed one has nothing left to do, so it is not replaced: it waits for the trim.
    EXPECT_EQ(LogIds(), (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(CommandsLog, FailedAndCanceledCommandsStayInTheLogNotCompleted) {
    for (EnumCommandResult result : {EnumCommandResult::Failed, EnumCommandResult::Canceled}) {
        auto command = Run(1, Outcome::Wait);
        command->AddCompleteListener(&TheWallet(), &Wallet::OnCommandComplete);

        command->Finish(result);

        EXPECT_FALSE(command->IsCompleted());
        EXPECT_EQ(LogIds(), (std::vector<int>{1}));
        ASSERT_EQ(TheWallet().heard.size(), 1u);
        EXPECT_EQ(TheWallet().heard[0].result, result);
        // The failed command would otherwise still be logged when the next result is tried, and
        // the log would then hold id 1 twice.
        Feature().RemoveCommand(*command);
        TheWallet().heard.clear();
    }
}

TEST_F(CommandsLog, ClearDropsTheCancelableCommandsWithoutUndoKeepsTheNonCancelableOneAndWritesTheFile) {
    // The log is initialized first, as it is again after the restart, so both halves of the test
    // work on a loaded log.
    Feature().Initialize();
    Run(1, Outcome::Wait);
    Run<PinnedCommand>(2, Outcome::Wait);
    Run(3, Outcome::Succeed);
    Journal().clear();

    Feature().Clear();

    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(LogIds(), (std::vector<int>{2}));
    // A new engine over the same folder has only the file to go by. Finding just 2 again shows
    // that Clear wrote its result and did not merely change the list in memory.
    Restart();
    Feature().Initialize();
    EXPECT_EQ(LogIds(), (std::vector<int>{2}));
}

TEST_F(CommandsLog, ACompletedCommandExecutedAgainIsAppendedButDoesNotRun) {
    auto command = Run(1, Outcome::Succeed);
    ASSERT_TRUE(LogIds().empty());
    Journal().clear();
    // The first run logged its own "Command Executed" line, so the capture is emptied to make the
    // count below speak for the second execution alone.
    log.Clear();

    Feature().ExecuteCommand(command);

    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(log.Count(LogLevel::Info, "Command Executed"), 0);
    // The command stays in the log although it is completed and nothing pending stands ahead of
    // it; executing it again does not trim it away.
    EXPECT_EQ(LogIds(), (std::vector<int>{1}));
}

TEST_F(CommandsLog, AnExceptionInOnExecuteIsLoggedAndOnlyACancelableCommandLeavesTheLog) {
    Run(1, Outcome::Wait);
    auto cancelable = Run(2, Outcome::Throw);
    auto pinned = Run<PinnedCommand>(3, Outcome::Throw);

    EXPECT_EQ(LogIds(), (std::vector<int>{1, 3}));
    // Both throws are logged, one for each command, whether or not the command then stays. The
    // text after the tag is the exception's own message.
    EXPECT_EQ(log.Count(LogLevel::Error, "<color=red>Commands Exception:</color> the server is on fire\r\n"), 2);
    EXPECT_FALSE(cancelable->IsCompleted());
    EXPECT_FALSE(pinned->IsCompleted());
}

TEST_F(CommandsLog, UndoAndRemoveTakeOutCancelableCommandsAndLeaveNonCancelableOnes) {
    auto undone = Run(1, Outcome::Wait);
    auto removed = Run(2, Outcome::Wait);
    auto pinned = Run<PinnedCommand>(3, Outcome::Wait);
    undone->AddCompleteListener(&TheWallet(), &Wallet::OnCommandComplete);
    Journal().clear();

    Feature().UndoCommand(*undone);
    Feature().RemoveCommand(*removed);
    Feature().UndoCommand(*pinned);
    Feature().RemoveCommand(*pinned);

    // Undo gives 1 its journal line, while removing 2 takes it out without running OnUndo. Both
    // calls on the pinned 3 have no effect.
    EXPECT_EQ(Journal(), Lines({"undo 1"}));
    EXPECT_EQ(LogIds(), (std::vector<int>{3}));
    // The listener on 1 listens for completion, and being undone does not count as completing, so
    // it hears nothing.
    EXPECT_TRUE(TheWallet().heard.empty());
}

TEST_F(CommandsLog, ServiceFieldsAreFilledBeforeEveryRunAndAMissingServiceFailsTheRun) {
    auto pay = std::make_shared<PayCommand>(5);
    CommandExtensions::Execute(pay);
    EXPECT_EQ(TheWallet().balance, 5);
    EXPECT_TRUE(LogIds().empty());

    // The wallet must be gone before the next Execute, and no frame runs in between, so it is
    // destroyed at once.
    engine->DestroyImmediate(&TheWallet().GetGameObject());
    auto unpaid = std::make_shared<PayCommand>(7);
    CommandExtensions::Execute(unpaid);

    EXPECT_FALSE(unpaid->wallet);
    EXPECT_FALSE(unpaid->IsCompleted());
    // PayCommand is cancelable, so a run that fails with an exception takes it out of the log, as
    // in the test above with a throwing command.
    EXPECT_TRUE(LogIds().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "<color=red>Commands Exception:</color> "));
}

TEST_F(CommandsLog, CompletionListenersHearResultAndCommandButNotOnceTheirComponentIsGone) {
    auto heard = Run(1, Outcome::Wait);
    heard->AddCompleteListener(&TheWallet(), &Wallet::OnCommandComplete);
    heard->Finish(EnumCommandResult::Success);
    ASSERT_EQ(TheWallet().heard.size(), 1u);
    EXPECT_EQ(TheWallet().heard[0].id, 1);
    EXPECT_EQ(TheWallet().heard[0].result, EnumCommandResult::Success);
    ASSERT_EQ(heard->Callbacks().size(), 1u);
    // The listener is recorded under the name RegisterTestKinds gave this method, not by its
    // address, so the two spellings must match. The record is still there after the completion has
    // been delivered.
    EXPECT_EQ(heard->Callbacks()[0].listenerId, "Wallet.OnCommandComplete");

    auto unheard = Run(2, Outcome::Wait);
    unheard->AddCompleteListener(&TheWallet(), &Wallet::OnCommandComplete);
    engine->DestroyImmediate(&TheWallet().GetGameObject());
    // A destroyed listener would be a freed object; the completion must not reach it.
    unheard->Finish(EnumCommandResult::Success);
    EXPECT_TRUE(unheard->IsCompleted());
}

TEST_F(CommandsLog, WritesItsLinesInTheCommandsForms) {
    // The type name is computed the way the framework does it, so the expected lines do not depend
    // on how the template's name is spelled.
    const std::string type = framework::FullTypeName(typeid(TestCommand));
    auto command = Run(1, Outcome::Fail);
    Feature().UndoCommand(*command);

    EXPECT_TRUE(log.Has(LogLevel::Info, "<color=green>Commands Log:</color> Command Executed: " + type));
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "<color=green>Commands Log:</color> Command " + type + " completed with result: Failed"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "<color=green>Commands Log:</color> Undo Command: " + type));
}

TEST_F(CommandsLog, DoesNothingBeforeTheLogicHasWoken) {
    // The fixture's engine is shut down before another one is built over the same folder, so two
    // engines never share it.
    engine.reset();
    platform::Engine fresh;
    fresh.MountDataFolder(folder);
    framework::GameFrameworkHandler::Initialize(fresh);
    Commands::CommandsActivatorLogic::Initialize(fresh);
    Commands::CommandsFeature& feature = *Commands::CommandsActivatorLogic::Feature();

    // No frame has been ticked since Initialize, so the facade exists but CommandsLogic is not
    // awake, and the command is dropped without running.
    feature.ExecuteCommand(std::make_shared<TestCommand>(1, Outcome::Succeed));

    EXPECT_EQ(feature.GetCommands(), nullptr);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(CommandsLog, StartsOnceAfterTheFirstSceneLoadedOnAnObjectThatOutlivesSceneLoads) {
    engine.reset();
    platform::Engine fresh;
    fresh.MountDataFolder(folder);
    framework::GameFrameworkHandler::Initialize(fresh);
    fresh.RegisterScene("Loading", [](platform::Scene&) {});
    Commands::CommandsActivatorLogic::AddStartupHook(fresh);
    // The hook is added a second time on purpose; the count of one facade at the end shows that
    // the repeat starts no second command system.
    Commands::CommandsActivatorLogic::AddStartupHook(fresh);
    // Adding the hook creates nothing by itself; the handler appears only when the startup phase
    // runs.
    EXPECT_EQ(Commands::CommandsActivatorLogic::Feature(), nullptr);

    fresh.LoadScene("Loading");
    fresh.RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
    // A second load of the scene would take an ordinary scene object with it. The handler is still
    // found because it lives in the persistent scene.
    fresh.LoadScene("Loading");

    platform::GameObject* handler = fresh.FindByPath("Commands Handler");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(&handler->GetScene(), &fresh.PersistentScene());
    EXPECT_NE(handler->GetComponent<Commands::CommandsFeature>(), nullptr);
    EXPECT_NE(handler->GetComponent<Commands::CommandsLogic>(), nullptr);
    EXPECT_EQ(fresh.FindObjectsOfType<Commands::CommandsFeature>().size(), 1u);
}

} // namespace
