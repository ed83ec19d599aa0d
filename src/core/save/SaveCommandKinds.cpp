/*
 * Ties the save system's two command types and the saver's completion handler to their ids, so the
 * command log can find them by id.
 */
#include "core/save/SaveCommandKinds.h"

#include "core/save/SavingDataLogic.h"
#include "core/save/commands/ModifyServerSaveDataCommand.h"
#include "core/save/commands/ResolveSaveConflictCommand.h"

#include "core/commands/CommandRegistry.h"
#include "core/commands/ListenerRegistry.h"

namespace SaveAndLoadData {

// The leading :: is needed: inside this namespace a plain Commands means
// SaveAndLoadData::Commands, not the global one that holds the registries.
void RegisterSaveCommandKinds() {
    ::Commands::CommandRegistry::Register<Commands::ModifyServerSaveDataCommand>(
        Commands::ModifyServerSaveDataCommand::KindId);
    ::Commands::CommandRegistry::Register<Commands::ResolveSaveConflictCommand>(
        Commands::ResolveSaveConflictCommand::KindId);
    ::Commands::ListenerRegistry::Register<Logic::SavingDataLogic>(Logic::SavingDataLogic::SaveCompleteListenerId,
                                                                   &Logic::SavingDataLogic::OnSaveComplete);
}

} // namespace SaveAndLoadData
