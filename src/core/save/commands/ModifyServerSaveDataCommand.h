// The cloud write of a save text, as a logged command: it writes one key of the cloud user data and, undone,
// writes back the value the key held when the command was made. It writes nothing (and succeeds) while the
// cloud account is Disabled or this install's save conflict is still open.
//
// A write the cloud did not store completes with Failed and leaves the log at once: the saver's next period
// writes a newer text, and a replay of this one at the next start could only put an older save over it. For
// the same reason a newer write of the same key takes the place of one still waiting in the log.
//
// While the save conflict check of the scene has not settled, the write waits for it: a write replayed from
// the command log at start holds the text of an earlier run, and the cloud may since hold another device's
// progress that only the check can tell apart. Settled with nothing to choose, the write goes out; when the
// player chose a copy instead, the choice writes the cloud and this write is dropped.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"
#include "core/cloud/PlayFabFeature.h"
#include "core/commands/Command.h"
#include "core/commands/CommandInject.h"
#include "core/save/ConflictResolveResult.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"

#include <memory>
#include <string>

namespace SaveAndLoadData::Commands {

class ModifyServerSaveDataCommand : public ::Commands::Command {
public:
    // The command log's kind id; never changes.
    static constexpr const char* KindId = "ModifyServerSaveData";

    ModifyServerSaveDataCommand();
    // The text is shared, not copied (the account's cache and the request share it too).
    ModifyServerSaveDataCommand(std::string key, platform::CloudText value);
    ~ModifyServerSaveDataCommand() override;

    const std::string& Key() const { return _key; }
    // A null text (read from a damaged log) reads as empty.
    const std::string& Value() const { return platform::CloudText(_value).str(); }
    // Null when the key was absent from the cloud user data.
    const std::shared_ptr<std::string>& OldValue() const { return _oldValue; }

    // A newer write of the same key puts a newer text where this one would have gone.
    std::string SupersedeKey() const override { return std::string(KindId) + ":" + _key; }

    template <class V> void Fields(V& v) {
        v("_key", _key);
        v("_value", _value);
        v("_oldValue", _oldValue);
    }

protected:
    void OnExecute() override;
    void OnUndo() override;

private:
    void OnModifyData(PlayFab::EnumPlayFabRequestResult result);
    void Write();
    void OnConflictSettled(Data::ConflictResolveResult result);

    std::string _key;
    // Both texts are shared with the account's cache and its requests and never changed: only the log's reader
    // fills them, in a command of its own. The log keeps them as plain strings (a null old value as null), as
    // it did when each command held its own copy.
    std::shared_ptr<std::string> _value;
    std::shared_ptr<std::string> _oldValue;
    // Held while the write waits for the conflict check; never saved.
    framework::Connection _waitForConflictCheck;
    // The services, filled by the command system before every execution (the cloud account also when the
    // command is made, to read the value it replaces); never saved.
    ::Commands::CommandInject<SaveAndLoadDataFeature> _save{this};
    ::Commands::CommandInject<PlayFab::PlayFabFeature> _playFab{this};
};

} // namespace SaveAndLoadData::Commands
