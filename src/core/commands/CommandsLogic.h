// Holds the command log and answers every operation of CommandsFeature (as its ICommandsLog, bound on the
// facade while it lives): execute, undo, undo back to a command, the trim of completed commands, removal,
// clearing, and the log file with its replay at start.
//
// The log keeps everything from the oldest command that has not completed successfully onwards, so a later
// failure can still undo what came after it. It is written to "cmd.bin" in the data folder when the app
// loses focus, is paused or quits, and after Clear; "cmdTmp.bin" holds the new text during a save and
// "cmd.backup" the text before it. The first Initialize of a run reads the file (else the backup), drops a
// log written by another build version, and runs every logged command again; completed ones do nothing.
// A file that cannot be read is kept aside as "<name>.corrupt" and logged, never silently deleted.
//
// The log is bounded: past MaxLogLength entries the oldest completed commands leave it. They have done their
// work and do nothing when run again; what they kept was only the chance to be undone if an older pending
// command failed. Pending commands never leave for the bound. A pending command that a newer one supersedes
// (SupersedeKey: an older cloud write of the same key) leaves the log when the newer one is logged, and at
// the start a log that holds both runs only the newer one. A start runs at most MaxLogLength waiting commands
// again, the newest; a longer file (never written by the game) is kept aside.
// It runs last of all components (UltraLow), on the main thread.
#pragma once

#include "core/commands/CommandsFeature.h"
#include "core/commands/CommandsSaveData.h"
#include "core/commands/ICommandsLog.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <memory>
#include <string_view>

namespace platform {
class FileSystem;
}

namespace Commands {

class Command;

class CommandsLogic : public framework::SingleBehaviour, public ICommandsLog {
    EXECUTION_ORDER(framework::Priority::UltraLow)
public:
    using CommandsSaveData = Commands::CommandsSaveData;

    static constexpr std::string_view FilePath = "cmd.bin";
    static constexpr std::string_view TempPath = "cmdTmp.bin";
    static constexpr std::string_view BackupPath = "cmd.backup";
    // Past this many entries the oldest completed commands leave the log.
    static constexpr size_t MaxLogLength = 256;
    // What a file that cannot be read is renamed to: its name followed by this.
    static constexpr std::string_view SetAsideSuffix = ".corrupt";
    // The device key that holds the save conflict's check while its resolution waits for the cloud.
    static constexpr std::string_view ConflictCommandCompletedKey = "ConflictCommandCompleted";

    // Writes the log, once it has been initialised in this run, by replace-with-backup.
    void SaveData();
    // Reads one log file into the log. A missing file counts as read and changes nothing; a file that cannot
    // be read is set aside (an empty one, left by an unfinished first save, is deleted) and counts as not read.
    bool TryLoadData(std::string_view filePath);
    // Deletes the three log files; the log in memory stays.
    void ClearAll() override;
    // Deletes the file when it exists.
    void DeleteSave(std::string_view path);
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    // --- ICommandsLog ---
    void ExecuteCommand(const std::shared_ptr<Command>& command) override;
    void UndoCommand(Command& command) override;
    void UndoUntilCommand(Command& target) override;
    void CompleteCommand(Command& command) override;
    void RemoveCommand(Command& command) override;
    void Initialize() override;
    void Clear() override;
    const CommandsList& LoggedCommands() const override { return _commandsData.CommandsExecuted; }

    // Takes the command's first entry out of the log; false when it is not there.
    bool Remove(Command& command);
    // Drops the pending, cancelable commands that the given one makes pointless.
    void DropSuperseded(const Command& newer);
    // Drops, at the start, every pending command that a later entry supersedes.
    void DropSupersededInLog();
    // At the start: past MaxLogLength waiting commands the oldest waiting ones leave the log (the file is kept
    // aside), so a replay is bounded like the log.
    void BoundPendingForReplay();
    // Lets the oldest completed commands go while the log is longer than MaxLogLength.
    void TrimToBound();
    void SetAside(std::string_view path, std::string_view reason);
    void ResetConflictCheck();
    platform::FileSystem& Files() const;

    framework::Inject<CommandsFeature> _feature{this};
    bool _isInitialized = false;
    bool _overBoundWarned = false;
    CommandsSaveData _commandsData;
};

} // namespace Commands
