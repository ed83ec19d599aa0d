// The dialog table, packaged as data/settings/DialogsSettings.json: every row in order and the pause
// before a dialog's first part and after each character step. Reading it leaves out, with a logged error
// each, the dialogs the window cannot play: a row with no dialog to belong to, a dialog without text, with
// no character or with a character the game does not know, and a dialog whose answers only ever lead back
// into dialogs that cannot end.
#pragma once

#include "meta/dialogs/DialogPartSettings.h"

#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Dialogs::Settings {

struct DialogsSettings {
    static constexpr const char* PackagedPath = "settings/DialogsSettings.json";

    std::vector<DialogPartSettings> dialogs;
    float stepDelay = 0.1f;

    template <class V> void Fields(V& v) {
        v("dialogs", dialogs);
        v("stepDelay", stepDelay);
    }

    // The index of the first row with that id; -1 when none.
    int FirstRow(const std::string& id) const;
    // The rows of the dialog with that id (empty when none).
    std::vector<DialogPartSettings> Parts(const std::string& id) const;
    // The index of the dialog's last row; -1 when none.
    int LastRow(const std::string& id) const;
    // Every row with that id.
    std::vector<DialogPartSettings> Search(const std::string& id) const;

    static DialogsSettings FromPackage(const platform::PackagedData& package);
    static DialogsSettings FromText(const std::string& text, const std::string& sourceName);
    void LeaveOutBrokenDialogs(const std::string& sourceName);
};

} // namespace Dialogs::Settings
