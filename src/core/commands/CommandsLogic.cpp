#include "core/commands/CommandsLogic.h"

#include "core/commands/Command.h"
#include "core/commands/CommandLogFile.h"
#include "core/commands/CommandsLogger.h"

#include "platform/core/Engine.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Commands {

// --- events ------------------------------------------------------------------------------------

void CommandsLogic::OnAwake() {
    if (CommandsFeature* feature = _feature.Get())
        feature->Bind(*this);
}

void CommandsLogic::OnDestroyed() {
    if (CommandsFeature* feature = _feature.Get())
        feature->Unbind(*this);
}

void CommandsLogic::OnApplicationPause(bool paused) {
    if (paused)
        SaveData();
}

void CommandsLogic::OnApplicationFocus(bool focused) {
    if (!focused)
        SaveData();
}

void CommandsLogic::OnApplicationQuit() {
    SaveData();
}

// --- the log -----------------------------------------------------------------------------------

bool CommandsLogic::Remove(Command& command) {
    auto& log = _commandsData.CommandsExecuted;
    const auto it = std::find_if(log.begin(), log.end(), [&](const auto& entry) { return entry.get() == &command; });
    if (it == log.end())
        return false;
    log.erase(it);
    return true;
}

void CommandsLogic::ExecuteCommand(const std::shared_ptr<Command>& command) {
    if (!command)
        return;
    // The caller's pointer may be the log's own entry, which a trim during the run lets go of.
    const std::shared_ptr<Command> running = command;
    running->InjectServices();
    DropSuperseded(*running);
    _commandsData.CommandsExecuted.push_back(running);
    running->ExecuteCommand();
    TrimToBound();
}

namespace {

bool IsSupersededBy(const Command& older, const std::string& key) {
    return older.IsCancelable() && !older.IsCompleted() && older.SupersedeKey() == key;
}

} // namespace

void CommandsLogic::DropSuperseded(const Command& newer) {
    const std::string key = newer.SupersedeKey();
    if (key.empty())
        return;
    auto& log = _commandsData.CommandsExecuted;
    // A dropped write may still be waiting for its answer; it keeps itself alive in its callback.
    const size_t dropped =
        std::erase_if(log, [&](const auto& entry) { return entry.get() != &newer && IsSupersededBy(*entry, key); });
    if (dropped > 0)
        CommandsLogger::Log(
            fmt::format("{0} waiting command(s) of {1} replaced by a newer one", dropped, newer.TypeName()));
}

void CommandsLogic::DropSupersededInLog() {
    auto& log = _commandsData.CommandsExecuted;
    // The newest entry of each key, by its position: one pass back to front.
    std::unordered_set<std::string> newerSeen;
    std::vector<bool> drop(log.size(), false);
    size_t dropped = 0;
    for (size_t i = log.size(); i-- > 0;) {
        const std::string key = log[i]->SupersedeKey();
        if (key.empty())
            continue;
        if (!newerSeen.insert(key).second && IsSupersededBy(*log[i], key)) {
            drop[i] = true;
            ++dropped;
        }
    }
    if (dropped == 0)
        return;
    size_t index = 0;
    std::erase_if(log, [&](const auto&) { return drop[index++]; });
    CommandsLogger::Log(
        fmt::format("{0} waiting command(s) replaced by newer ones in the log are not run again", dropped));
}

void CommandsLogic::TrimToBound() {
    auto& log = _commandsData.CommandsExecuted;
    if (log.size() <= MaxLogLength) {
        _overBoundWarned = false;
        return;
    }
    size_t excess = log.size() - MaxLogLength;
    // The trimmed commands may still be running their completion; keep them alive until this returns.
    CommandsFeature::CommandsList trimmed;
    std::erase_if(log, [&](const auto& entry) {
        if (excess == 0 || !entry->IsCompleted())
            return false;
        --excess;
        trimmed.push_back(entry);
        return true;
    });
    if (excess == 0) {
        _overBoundWarned = false;
        return;
    }
    // Nothing the player made waits in a completed command, but a pending one is work still to do.
    if (!_overBoundWarned)
        CommandsLogger::LogWarning(fmt::format(
            "The command log holds {0} commands that have not completed, more than its bound of {1}; they stay",
            std::count_if(log.begin(), log.end(), [](const auto& e) { return !e->IsCompleted(); }), MaxLogLength));
    _overBoundWarned = true;
}

void CommandsLogic::BoundPendingForReplay() {
    auto& log = _commandsData.CommandsExecuted;
    const size_t pending =
        static_cast<size_t>(std::count_if(log.begin(), log.end(), [](const auto& e) { return !e->IsCompleted(); }));
    if (pending <= MaxLogLength)
        return;
    // A game never leaves that many commands waiting: the log was damaged or made by hand, and replaying it
    // whole would hold the start for minutes. The newest ones run again; the file as it was is kept aside.
    size_t excess = pending - MaxLogLength;
    std::erase_if(log, [&](const auto& entry) {
        if (excess == 0 || entry->IsCompleted())
            return false;
        --excess;
        return true;
    });
    if (Files().Exists(FilePath))
        SetAside(FilePath, fmt::format("{0} commands wait in it, more than the {1} a start runs again; the newest "
                                       "{1} run",
                                       pending, MaxLogLength));
    else
        CommandsLogger::LogWarning(
            fmt::format("{0} commands wait in the command log; only the newest {1} run again", pending, MaxLogLength));
}

void CommandsLogic::UndoCommand(Command& command) {
    if (!command.IsCancelable())
        return;
    const std::shared_ptr<Command> keepAlive = command.weak_from_this().lock();
    Remove(command);
    command.UndoCommand();
}

void CommandsLogic::UndoUntilCommand(Command& target) {
    auto& log = _commandsData.CommandsExecuted;
    if (!target.IsCancelable() || log.empty() ||
        std::none_of(log.begin(), log.end(), [&](const auto& entry) { return entry.get() == &target; }))
        return;
    // Over a snapshot, newest first: an undo may itself change the log.
    const CommandsFeature::CommandsList snapshot = log;
    for (auto it = snapshot.rbegin(); it != snapshot.rend() && !log.empty(); ++it) {
        Command& command = **it;
        if (command.IsCancelable()) {
            const auto last =
                std::find_if(log.rbegin(), log.rend(), [&](const auto& e) { return e.get() == &command; });
            if (last == log.rend())
                continue;
            log.erase(std::next(last).base());
            command.UndoCommand();
        }
        if (&command == &target)
            break;
    }
}

void CommandsLogic::CompleteCommand(Command&) {
    auto& log = _commandsData.CommandsExecuted;
    const auto firstPending = std::find_if(log.begin(), log.end(), [](const auto& e) { return !e->IsCompleted(); });
    // The trimmed commands may still be running their completion; keep them alive until this returns.
    const CommandsFeature::CommandsList trimmed(log.begin(), firstPending);
    log.erase(log.begin(), firstPending);
}

void CommandsLogic::RemoveCommand(Command& command) {
    if (!command.IsCancelable())
        return;
    const std::shared_ptr<Command> keepAlive = command.weak_from_this().lock();
    Remove(command);
}

void CommandsLogic::Clear() {
    auto& log = _commandsData.CommandsExecuted;
    std::erase_if(log, [](const auto& entry) { return entry->IsCancelable(); });
    SaveData();
}

// --- the file ----------------------------------------------------------------------------------

platform::FileSystem& CommandsLogic::Files() const {
    return GetEngine().Files();
}

void CommandsLogic::SaveData() {
    if (!_isInitialized)
        return;
    _commandsData.buildVersion = GetEngine().GetDevice().appVersion;
    const std::string text = CommandLogFile::Write(_commandsData);
    platform::FileSystem& files = Files();
    // The replace keeps what "cmd.bin" held as the backup, so the first save leaves an empty backup.
    if (!files.Exists(FilePath) && !files.WriteAllText(FilePath, ""))
        return;
    if (!files.WriteAllText(TempPath, text))
        return;
    files.Replace(TempPath, FilePath, BackupPath);
}

bool CommandsLogic::TryLoadData(std::string_view filePath) {
    platform::FileSystem& files = Files();
    if (!files.Exists(filePath))
        return true;
    std::string text;
    if (!files.ReadAllText(filePath, text)) {
        SetAside(filePath, "the file cannot be read");
        return false;
    }
    if (text.empty()) {
        DeleteSave(filePath);
        return false;
    }
    CommandsSaveData read;
    std::string error;
    bool ok = false;
    try {
        ok = CommandLogFile::Read(text, read, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!ok) {
        SetAside(filePath, error);
        return false;
    }
    _commandsData = std::move(read);
    return true;
}

void CommandsLogic::SetAside(std::string_view path, std::string_view reason) {
    const std::string aside = std::string(path) + std::string(SetAsideSuffix);
    if (Files().Replace(path, aside, "")) {
        CommandsLogger::LogException(std::runtime_error(
            fmt::format("The command log \"{0}\" is damaged ({1}); it is kept as \"{2}\"", path, reason, aside)));
    } else {
        // Moved or not, it is never read again in this run; the next save replaces it.
        CommandsLogger::LogException(std::runtime_error(
            fmt::format("The command log \"{0}\" is damaged ({1}) and could not be set aside", path, reason)));
    }
}

void CommandsLogic::ClearAll() {
    DeleteSave(TempPath);
    DeleteSave(BackupPath);
    DeleteSave(FilePath);
}

void CommandsLogic::DeleteSave(std::string_view path) {
    if (Files().Exists(path))
        Files().Delete(path);
}

void CommandsLogic::ResetConflictCheck() {
    // A save conflict's resolution holds the conflict check (key at 0) until it completes; once the log that
    // held it is gone, nothing would ever set it back.
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    if (prefs.GetInt(ConflictCommandCompletedKey, 1) != 1) {
        prefs.SetInt(ConflictCommandCompletedKey, 1);
        prefs.Save();
    }
}

void CommandsLogic::Initialize() {
    if (!_isInitialized && !TryLoadData(FilePath) && Files().Exists(BackupPath))
        TryLoadData(BackupPath);

    const std::string& appVersion = GetEngine().GetDevice().appVersion;
    if (_commandsData.buildVersion != appVersion) {
        DeleteSave(TempPath);
        DeleteSave(BackupPath);
        DeleteSave(FilePath);
        _commandsData = CommandsSaveData{};
        _commandsData.buildVersion = appVersion;
        ResetConflictCheck();
    }

    DropSupersededInLog();
    TrimToBound();
    BoundPendingForReplay();

    // Over a snapshot: completions during the replay trim the log. A command listed twice runs once.
    const CommandsFeature::CommandsList snapshot = _commandsData.CommandsExecuted;
    std::unordered_set<const Command*> replayed;
    for (const std::shared_ptr<Command>& command : snapshot) {
        if (!replayed.insert(command.get()).second)
            continue;
        command->OnDeserialized();
        command->InjectServices();
        command->ExecuteCommand();
    }
    _isInitialized = true;
}

} // namespace Commands
