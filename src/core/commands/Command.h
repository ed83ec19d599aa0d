// The base of the game's undoable, logged actions: coin and emerald transactions, items sent to a reward
// chest, cloud writes of the save and the resolution of a save conflict. A command carries its own data, does
// its work in OnExecute and reports it, now or later, through CompleteCommand exactly once; OnUndo reverses
// it. The command system keeps every executed command in its log (CommandsLogic), writes the log to a file
// and runs the pending ones again at the next start.
//
// A feature defines a command kind like this (see CommandRegistry.h for the registration):
//
//     class CurrencyTransactionCommand : public Commands::Command {
//     public:
//         CurrencyTransactionCommand() = default;          // the log reader's constructor: no work here
//         explicit CurrencyTransactionCommand(CurrencyTransaction transaction);
//         template <class V> void Fields(V& v) {           // what the log file keeps of this kind
//             v("_transaction", _transaction);
//             v("_transactionComplete", _transactionComplete);
//         }
//     protected:
//         void OnExecute() override;                       // ... CompleteCommand(EnumCommandResult::Success);
//         void OnUndo() override;
//     private:
//         CurrencyTransaction _transaction;
//         bool _transactionComplete = false;
//         Commands::CommandInject<ShopFeature> _shop{this}; // filled before every execution, never saved
//     };
//
// and uses it like this (commands always live in a std::shared_ptr; the log shares them):
//
//     auto command = std::make_shared<CurrencyTransactionCommand>(transaction);
//     command->AddCompleteListener(this, &ShopLogic::OnTransactionComplete); // a registered listener
//     Commands::CommandExtensions::Execute(command);
//
// A command that completes later (after a server answer) keeps itself alive in its callback through
// shared_from_this(). Main thread only.
#pragma once

#include "core/commands/CommandCallback.h"
#include "core/commands/CommandInject.h"
#include "core/commands/EnumCommandResult.h"
#include "core/commands/ListenerRegistry.h"

#include "framework/TypeNames.h"

#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Commands {

class CommandLogFile;
class CommandsFeature;

// Defined beside the command system, so that this header needs only its declaration.
template <> void CommandInject<CommandsFeature>::Fill();

class Command : public std::enable_shared_from_this<Command> {
public:
    using CallbackType = Commands::CallbackType;
    using CommandCallback = Commands::CommandCallback;

    virtual ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Set once the command has completed with Success; never reset.
    bool IsCompleted() const { return _isCompleted; }
    // False for every NonCancelableCommand: such a command is never undone or removed from the log by hand.
    bool IsCancelable() const { return _isCancelable; }
    // The persisted listener records, in the order added.
    const std::vector<CommandCallback>& Callbacks() const { return _callbacks; }
    // The command's full class name, as the log lines show it.
    std::string TypeName() const;

    // Run by the command system only. A completed command does nothing; an exception from OnExecute is
    // logged and the command leaves the log (when cancelable) without a result.
    void ExecuteCommand();
    // Run by the command system only: tells the undo listeners, then OnUndo. IsCompleted stays as it is.
    void UndoCommand();
    // Sets every CommandInject field from the service locator.
    void InjectServices();
    // Binds the listener records to the live components again (after a restart or a scene reload). Listeners
    // bound before are dropped first, so none of a gone scene is ever called.
    void OnDeserialized();

    // Adds a completion listener, a method of a live component registered in ListenerRegistry; the record of
    // it is what survives a restart. A method that is not registered still hears this run's completion,
    // but is not bound again after a restart (asserted in debug builds, warned otherwise).
    template <class T, class D> void AddCompleteListener(D* target, void (T::*method)(EnumCommandResult, Command&));

    // The command system's facade, injected with the command's other services before every execution;
    // none before the first execution, and once the facade is destroyed.
    CommandsFeature* GetCommandsHandler() const { return _commandsHandler.Get(); }

    // A command that makes an older one of the same kind pointless (a newer text for the same cloud key)
    // names what it replaces here; empty for most. A pending, cancelable command is dropped from the log
    // once a newer one with the same key is logged, and is not run again at the next start.
    virtual std::string SupersedeKey() const { return {}; }

protected:
    Command();

    virtual void OnExecute() = 0;
    virtual void OnUndo() = 0;

    // Reports the result: on Success the command is marked completed and the log trims what is done; then
    // the completion listeners hear (result, command). Failed and Canceled leave the command pending.
    void CompleteCommand(EnumCommandResult result);

private:
    friend class CommandInjectedField;
    friend class CommandLogFile;
    friend class NonCancelableCommand;

    void AddCompleteListener(CompleteListener listener, std::string listenerId, const std::string& className);

    bool _isCompleted = false;
    bool _isCancelable = true;
    std::vector<CompleteListener> _onComplete;
    std::vector<UndoListener> _onUndo;
    std::vector<CommandCallback> _callbacks;
    // Before the fields that register in it.
    std::vector<CommandInjectedField*> _services;
    CommandInject<CommandsFeature> _commandsHandler{this};
};

template <class T, class D>
void Command::AddCompleteListener(D* target, void (T::*method)(EnumCommandResult, Command&)) {
    static_assert(std::is_base_of_v<T, D>, "the listener's method belongs to the target's class");
    if (!target)
        return;
    T* typed = target;
    CompleteListener listener{typed->LifetimeToken(), [typed, method](EnumCommandResult result, Command& command) {
                                  (typed->*method)(result, command);
                              }};
    AddCompleteListener(std::move(listener), ListenerRegistry::IdOf(method), framework::FullTypeName(typeid(T)));
}

} // namespace Commands
