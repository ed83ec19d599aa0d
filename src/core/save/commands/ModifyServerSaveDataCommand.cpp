/*
 * Sends one save text to the cloud and turns the answer into the command's completion. An
 * execution asks its questions in order: are the services there, may the cloud be written at all,
 * is the conflict check still pending; only then does Write send the request. A waiting command
 * returns through OnConflictSettled to OnExecute, so the questions are asked afresh. Failed paths
 * meet in OnModifyData, which also receives the request's result.
 */
#include "core/save/commands/ModifyServerSaveDataCommand.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/commands/CommandExtensions.h"
#include "core/commands/CommandsFeature.h"
#include "core/commands/CommandsLogger.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "platform/core/Engine.h"

#include <exception>

namespace SaveAndLoadData::Commands {

using ::Commands::EnumCommandResult;
using PlayFab::EnumPlayFabRequestResult;

namespace {

// The shared texts hold no const only for the log's reader, which fills a command's own new ones; a shared
// text is never changed.
std::shared_ptr<std::string> Held(const platform::CloudText& text) {
    // The cast shares the same string instead of copying it. A CloudText with no shared string
    // gets a new empty one, so the result is never null.
    return text.Shared() ? std::const_pointer_cast<std::string>(text.Shared()) : std::make_shared<std::string>();
}

} // namespace

ModifyServerSaveDataCommand::ModifyServerSaveDataCommand() : _value(std::make_shared<std::string>()) {}

ModifyServerSaveDataCommand::~ModifyServerSaveDataCommand() {
    // The save texts were made on a worker; the last holder of one is often this command: let go of them on
    // a worker, so the main thread does not free them into the worker's heap.
    if (!platform::Engine::HasCurrent())
        return;
    for (std::shared_ptr<std::string>* text : {&_value, &_oldValue})
        platform::LetGoOf(platform::Engine::Current().Pool(), std::move(*text));
}

ModifyServerSaveDataCommand::ModifyServerSaveDataCommand(std::string key, platform::CloudText value)
    : _key(std::move(key)), _value(Held(value)) {
    // The old value has to be read now, before a write replaces it, so the account is filled here
    // without waiting for an execution.
    _playFab.Fill();
    PlayFab::PlayFabFeature* playFab = _playFab.Get();
    if (!playFab || !playFab->UserData)
        return;
    // With no cache or no such key _oldValue stays null, which keeps an absent key apart from one
    // that holds an empty text.
    if (const PlayFab::UserDataMap* cache = playFab->UserData->GetUserDataFromServer())
        if (const auto found = cache->find(_key); found != cache->end())
            _oldValue = Held(found->second);
}

void ModifyServerSaveDataCommand::OnExecute() {
    SaveAndLoadDataFeature* facade = _save.Get();
    PlayFab::PlayFabFeature* playFab = _playFab.Get();
    if (!facade || !playFab) {
        // Without the save or the cloud account nothing can be written; that is not a success.
        ::Commands::CommandsLogger::LogWarning("The cloud save has no save system or cloud account to write with");
        OnModifyData(EnumPlayFabRequestResult::Failed);
        return;
    }
    // Success here means there is nothing for this command to do; no request was sent. This is
    // asked before the pending check, so such a command does not start to wait.
    if (playFab->Status() == PlayFab::PlayFabStatus::Disabled || !facade->localData.saveConflictResolved) {
        CompleteCommand(EnumCommandResult::Success);
        return;
    }
    if (facade->conflictCheckPending) {
        if (_waitForConflictCheck.IsConnected())
            return;
        ::Commands::CommandsLogger::Log("The cloud save waits for the save conflict check before it is written");
        // The handler holds the command weakly, so waiting alone does not keep it alive.
        const std::weak_ptr<::Commands::Command> weak = weak_from_this();
        _waitForConflictCheck = facade->OnConflictResolved.Subscribe([weak](Data::ConflictResolveResult result) {
            if (const auto self = weak.lock())
                static_cast<ModifyServerSaveDataCommand&>(*self).OnConflictSettled(result);
        });
        return;
    }
    Write();
}

void ModifyServerSaveDataCommand::OnConflictSettled(Data::ConflictResolveResult result) {
    // Disconnected first, because OnExecute may have to wait again and would return early on a
    // connection still open.
    _waitForConflictCheck.Disconnect();
    if (IsCompleted())
        return;
    if (result != Data::ConflictResolveResult::None) {
        // The player chose a copy; the choice writes the cloud, and this older text must not follow it.
        ::Commands::CommandsLogger::Log("A waiting cloud save is dropped: the save conflict was settled by a choice");
        // The log may hold the last reference; this one keeps the command alive through
        // RemoveCommand and CompleteCommand.
        const std::shared_ptr<::Commands::Command> keepAlive = weak_from_this().lock();
        if (::Commands::CommandsFeature* handler = GetCommandsHandler())
            handler->RemoveCommand(*this);
        CompleteCommand(EnumCommandResult::Canceled);
        return;
    }
    OnExecute();
}

void ModifyServerSaveDataCommand::Write() {
    PlayFab::PlayFabFeature* playFab = _playFab.Get();
    if (!playFab || !playFab->UserData) {
        OnModifyData(EnumPlayFabRequestResult::Failed);
        return;
    }
    try {
        // The request's callback owns the command, so it is still there when the answer comes.
        // shared_from_this throws when no shared_ptr owns the command, and inside the try that
        // ends as Failed.
        const std::shared_ptr<::Commands::Command> self = shared_from_this();
        playFab->UserData->ModifyUserDataOnServer(
            _key, platform::CloudText(_value), [self](EnumPlayFabRequestResult result) {
                static_cast<ModifyServerSaveDataCommand&>(*self).OnModifyData(result);
            });
    } catch (const std::exception& e) {
        ::Commands::CommandsLogger::LogException(e);
        OnModifyData(EnumPlayFabRequestResult::Failed);
    }
}

void ModifyServerSaveDataCommand::OnModifyData(EnumPlayFabRequestResult result) {
    switch (result) {
    case EnumPlayFabRequestResult::Completed:
    case EnumPlayFabRequestResult::CompletedWithoutResult:
        CompleteCommand(EnumCommandResult::Success);
        return;
    case EnumPlayFabRequestResult::Invalid:
        CompleteCommand(EnumCommandResult::Canceled);
        ::Commands::CommandExtensions::UndoUntil(*this);
        return;
    // Failed and the results not named above land here: the command leaves the log before it
    // reports.
    default: {
        const std::shared_ptr<::Commands::Command> keepAlive = weak_from_this().lock();
        if (::Commands::CommandsFeature* handler = GetCommandsHandler())
            handler->RemoveCommand(*this);
        CompleteCommand(EnumCommandResult::Failed);
        return;
    }
    }
}

void ModifyServerSaveDataCommand::OnUndo() {
    PlayFab::PlayFabFeature* playFab = _playFab.Get();
    // No callback is passed, so the outcome of the undo is not seen here. Without the account the
    // undo does nothing.
    if (playFab && playFab->UserData)
        playFab->UserData->ModifyUserDataOnServer(_key, platform::CloudText(_oldValue));
}

} // namespace SaveAndLoadData::Commands
