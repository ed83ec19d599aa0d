/*
 * Carries a command through execution, completion and undo, and rebuilds its listeners from the
 * saved records. InjectServices has to run before ExecuteCommand, since the handler used for
 * removal and trimming is itself one of the injected fields. OnExecute leads to CompleteCommand at
 * once or later, and Success sets the flag that makes further executions return early. Execution,
 * undo and completion each hold a shared pointer to the command, because the handler or a listener
 * may release the last other one.
 */
#include "core/commands/Command.h"

#include "core/commands/CommandInject.h"
#include "core/commands/CommandsFeature.h"
#include "core/commands/CommandsLogger.h"

#include "common/EnumNames.h"
#include "framework/TypeNames.h"

#include <fmt/format.h>

#include <cassert>
#include <stdexcept>

namespace Commands {

CommandInjectedField::CommandInjectedField(Command* owner) {
    // Only a raw pointer is kept, so the field must be a member of its owner and live as long as
    // it does.
    owner->_services.push_back(this);
}

template <> void CommandInject<CommandsFeature>::Fill() {
    _held = FindService<CommandsFeature>();
}

Command::Command() = default;

Command::~Command() = default;

std::string Command::TypeName() const {
    return framework::FullTypeName(typeid(*this));
}

void Command::InjectServices() {
    // The base class's handler field registered first, so it is filled before the fields of
    // derived commands.
    for (CommandInjectedField* service : _services)
        service->Fill();
}

void Command::ExecuteCommand() {
    if (_isCompleted)
        return;
    // The log may let go of this command while it runs (a trim, or the removal below).
    const std::shared_ptr<Command> keepAlive = weak_from_this().lock();
    CommandsLogger::Log(fmt::format("Command Executed: {0}", TypeName()));
    try {
        OnExecute();
    } catch (const std::exception& e) {
        CommandsLogger::LogException(e);
        // Completion listeners hear nothing on this path; without a handler the exception is only
        // logged.
        if (CommandsFeature* handler = GetCommandsHandler())
            handler->RemoveCommand(*this);
    } catch (...) {
        CommandsLogger::LogException(std::runtime_error("unknown exception"));
        if (CommandsFeature* handler = GetCommandsHandler())
            handler->RemoveCommand(*this);
    }
}

void Command::UndoCommand() {
    const std::shared_ptr<Command> keepAlive = weak_from_this().lock();
    CommandsLogger::Log(fmt::format("Undo Command: {0}", TypeName()));
    // A listener may add or drop listeners.
    const std::vector<UndoListener> listeners = _onUndo;
    // Listeners run before OnUndo, so they still see the state the command left.
    for (const UndoListener& listener : listeners)
        listener(*this);
    OnUndo();
}

void Command::CompleteCommand(EnumCommandResult result) {
    const std::shared_ptr<Command> keepAlive = weak_from_this().lock();
    // Other results leave the flag unset, so the command can be executed again. The flag is set
    // before the handler is called, so its trim sees this command as done.
    if (result == EnumCommandResult::Success) {
        _isCompleted = true;
        if (CommandsFeature* handler = GetCommandsHandler())
            handler->CompleteCommand(*this);
    }
    CommandsLogger::Log(
        fmt::format("Command {0} completed with result: {1}", TypeName(), Extensions::EnumName(result)));
    const std::vector<CompleteListener> listeners = _onComplete;
    for (const CompleteListener& listener : listeners)
        listener(result, *this);
}

void Command::AddCompleteListener(CompleteListener listener, std::string listenerId, const std::string& className) {
    _onComplete.push_back(std::move(listener));
    if (listenerId.empty()) {
        assert(!"completion listeners are registered in ListenerRegistry");
        CommandsLogger::LogWarning(fmt::format(
            "A listener of \"{0}\" is not registered: it will not hear {1} after a restart", className, TypeName()));
        return;
    }
    _callbacks.push_back({std::move(listenerId), CallbackType::Complete});
}

void Command::OnDeserialized() {
    GetCommandsHandler();
    // The records stay while the bound listeners go, so binding twice does not double them: two
    // valid records give two listeners each time, not four.
    _onComplete.clear();
    _onUndo.clear();
    try {
        for (const CommandCallback& record : _callbacks) {
            if (record.callbackType != CallbackType::Complete && record.callbackType != CallbackType::Undo)
                continue;
            // An unknown id skips this record alone; the remaining ones are still bound.
            if (!ListenerRegistry::Contains(record.listenerId)) {
                CommandsLogger::LogWarning(fmt::format("Target type: \"{0}\" Not found", record.listenerId));
                continue;
            }
            std::string error;
            bool bound = false;
            if (record.callbackType == CallbackType::Complete) {
                if (auto listener = ListenerRegistry::BindComplete(record.listenerId, error)) {
                    _onComplete.push_back(std::move(*listener));
                    bound = true;
                }
            } else if (auto listener = ListenerRegistry::BindUndo(record.listenerId, error)) {
                _onUndo.push_back(std::move(*listener));
                bound = true;
            }
            if (!bound)
                CommandsLogger::LogException(std::runtime_error(error));
        }
    } catch (const std::exception&) {
        // An exception ends the loop, so later records stay unbound.
        if (CommandsFeature* handler = GetCommandsHandler())
            handler->RemoveCommand(*this);
        CommandsLogger::LogWarning("Can't Deserialize delegate");
    }
}

} // namespace Commands
