// The cloud write of a save text, as a logged command: it writes one key of the cloud user data and, undone,
// writes back the value the key held when the command was made. It writes nothing (and succeeds) while the
// cloud account is Disabled or this install's save conflict is still open.
//
// A write the cloud did not store completes with Failed and leaves the log at once: the saver's next period
// writes a newer text, and a replay of this one at the next start could only put an older save over it.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"
#include "core/commands/Command.h"

#include <optional>
#include <string>

namespace SaveAndLoadData::Commands {

class ModifyServerSaveDataCommand : public ::Commands::Command {
public:
    // The command log's kind id; never changes.
    static constexpr const char* KindId = "ModifyServerSaveData";

    ModifyServerSaveDataCommand() = default;
    ModifyServerSaveDataCommand(std::string key, std::string value);

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }
    const std::optional<std::string>& OldValue() const { return _oldValue; }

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

    std::string _key;
    std::string _value;
    // None when the key was absent from the cloud user data.
    std::optional<std::string> _oldValue;
};

} // namespace SaveAndLoadData::Commands
