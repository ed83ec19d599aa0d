// The command system's facade with and without its log: bound, every operation reaches CommandsLogic;
// unbound (before the log wakes, after it is gone), each operation says once that nothing implements it
// and does nothing, and the live log is none.
#include "CommandsTestSupport.h"

#include "framework/GameFrameworkHandler.h"

#include "platform/core/GameObject.h"

#include "support/HeadlessEngine.h"

#include <functional>

using namespace CommandsTest;
using platform::LogLevel;

namespace {

// Builds the error the facade logs for one operation, so MissingLine("Clear") gives
// "CommandsFeature.Clear: nothing on the scene implements ICommandsLog". The colon right after the
// name keeps Clear's line distinct from ClearAll's.
std::string MissingLine(const char* operation) {
    return std::string("CommandsFeature.") + operation + ": nothing on the scene implements ICommandsLog";
}

TEST(CommandsFeatureWithoutLog, EachOperationLogsOnceAndDoesNothing) {
    platform::LogCapture log;
    platform::Engine engine(testsupport::HeadlessEngineOptions());
    framework::GameFrameworkHandler::Initialize(engine);
    // Only the facade goes on the object and no CommandsLogic beside it, so it has nothing to bind
    // to however many frames pass.
    auto* feature = engine.CreateGameObject("Commands Handler")->AddComponent<Commands::CommandsFeature>();
    // The fixture needs two frames for injection and activation; three here show that the facade
    // is unbound for good and not merely still waiting.
    for (int frame = 0; frame < 3; ++frame) {
        engine.Tick(1.0 / 60.0);
        engine.Pool().WaitIdle();
    }
    auto command = std::make_shared<TestCommand>(1, Outcome::Succeed);
    // The journal is static and this test has no fixture to empty it, so lines from earlier tests
    // in the process are dropped here.
    Journal().clear();

    struct Case {
        const char* operation;
        std::function<void()> ask;
    };
    const std::vector<Case> cases = {
        {"ExecuteCommand", [&] { feature->ExecuteCommand(command); }},
        {"UndoCommand", [&] { feature->UndoCommand(*command); }},
        {"UndoUntilCommand", [&] { feature->UndoUntilCommand(*command); }},
        {"CompleteCommand", [&] { feature->CompleteCommand(*command); }},
        {"RemoveCommand", [&] { feature->RemoveCommand(*command); }},
        {"Initialize", [&] { feature->Initialize(); }},
        {"Clear", [&] { feature->Clear(); }},
        {"ClearAll", [&] { feature->ClearAll(); }},
        {"GetCommands", [&] { EXPECT_EQ(feature->GetCommands(), nullptr); }},
    };
    // The second round must add no error, which is why each count below is 1 and not 2.
    for (int twice = 0; twice < 2; ++twice)
        for (const Case& c : cases)
            c.ask();
    EXPECT_TRUE(Journal().empty()) << "nothing ran and nothing was undone";
    for (const Case& c : cases)
        EXPECT_EQ(log.Count(LogLevel::Error, MissingLine(c.operation)), 1) << c.operation;
}

class CommandsFeatureBinding : public CommandsFixture {};

TEST_F(CommandsFeatureBinding, TheAwakeLogAnswersAndLetsGoWhenItIsDestroyed) {
    Feature().Initialize();
    Run(1, Outcome::Wait);
    Run(2, Outcome::Wait);
    ASSERT_NE(Feature().GetCommands(), nullptr);
    EXPECT_EQ(LogIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Count(LogLevel::Error, "nothing on the scene implements ICommandsLog"), 0);

    // The reference is taken while all is alive. Only the CommandsLogic component is destroyed, so
    // the facade on the same object can still be asked afterwards.
    Commands::CommandsFeature& feature = Feature();
    engine->Destroy(&Logic());
    Frames(2);
    EXPECT_EQ(feature.GetCommands(), nullptr);
    Journal().clear();
    feature.ExecuteCommand(std::make_shared<TestCommand>(3, Outcome::Succeed));
    EXPECT_TRUE(Journal().empty());
    // The calls made while the log was bound added nothing, so this single line comes from the
    // GetCommands call just above.
    EXPECT_EQ(log.Count(LogLevel::Error, MissingLine("GetCommands")), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, MissingLine("ExecuteCommand")), 1);
}

} // namespace
