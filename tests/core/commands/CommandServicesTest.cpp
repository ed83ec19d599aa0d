// What a command reaches through its injected services: the command system's facade once it has run, and,
// for a command whose services are not on the scene, a logged failure that leaves the command log as it was.
#include "CommandsTestSupport.h"

#include "core/commands/CommandExtensions.h"
#include "core/save/commands/ModifyServerSaveDataCommand.h"

#include <gtest/gtest.h>

using namespace CommandsTest;
using platform::LogLevel;

namespace {

class CommandServices : public CommandsFixture {
protected:
    void SetUp() override { Feature().Initialize(); }
};

TEST_F(CommandServices, ACommandReachesTheCommandSystemOnlyOnceTheSystemHasRunIt) {
    auto command = std::make_shared<TestCommand>(1, Outcome::Wait);
    EXPECT_EQ(command->GetCommandsHandler(), nullptr) << "made, not yet run";
    Commands::CommandExtensions::Execute(command);
    EXPECT_EQ(command->GetCommandsHandler(), &Feature());
    EXPECT_EQ(LogIds(), std::vector<int>{1});
}

TEST_F(CommandServices, ACloudWriteWithoutTheSaveOrTheCloudAccountFailsOnceAndLeavesTheLog) {
    // The scene holds neither the save system nor the cloud account.
    auto write = std::make_shared<SaveAndLoadData::Commands::ModifyServerSaveDataCommand>("UserData", "{}");
    EXPECT_FALSE(write->OldValue()) << "no cloud account to read the replaced value from";
    Commands::CommandExtensions::Execute(write);
    EXPECT_FALSE(write->IsCompleted());
    EXPECT_EQ(log.Count(LogLevel::Warning, "no save system or cloud account to write with"), 1);
    EXPECT_TRUE(LogIds().empty()) << "a write that cannot be stored is not replayed at the next start";

    // Undone without a cloud account, nothing is written and nothing throws.
    Feature().UndoCommand(*write);
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

} // namespace
