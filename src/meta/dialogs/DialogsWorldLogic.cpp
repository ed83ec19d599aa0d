/*
 * Reacts to a dialog being shown by comparing the world of its first part with the current one,
 * and asks the caretaker to change world when they differ. Dialogs for boards other than the main
 * one are ignored.
 */
#include "meta/dialogs/DialogsWorldLogic.h"

#include "meta/dialogs/DialogsFeature.h"

#include "common/EnumNames.h"
#include "core/worlds/WorldsCaretaker.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace Dialogs {

using Worlds::Data::EnumWorld;

void DialogsWorldLogic::OnAwake() {
    // The event passes a reference, so the null check in OnShowDialog matters only to direct
    // callers.
    if (_dialogs)
        _onShowDialog = _dialogs->OnShowDialog.Subscribe(
            [this](const Settings::DialogPartSettings& first) { OnShowDialog(&first); });
}

void DialogsWorldLogic::OnDestroyed() {
    // The subscribed lambda holds this, so it must not outlive the object.
    _onShowDialog.Disconnect();
}

void DialogsWorldLogic::OnShowDialog(const Settings::DialogPartSettings* dialogPartSettings) {
    if (!dialogPartSettings) {
        platform::Log::Error("Dialog settings can't be null", this);
        return;
    }
    const Settings::DialogPartSettings& first = *dialogPartSettings;
    try {
        if (first.field != Items::Data::EnumField::Main || !_worldsCaretaker)
            return;
        const Worlds::Data::World* current = _worldsCaretaker->Current();
        // Having no current world counts as None. A dialog without a world then matches and
        // returns here, and the error below is logged only while some world is current.
        const EnumWorld currentWorld = current ? current->Type() : EnumWorld::None;
        if (first.world == currentWorld)
            return;
        if (first.world != EnumWorld::None) {
            if (std::find(first.parameters.begin(), first.parameters.end(), Data::EnumDialogParameter::StayInWorld) !=
                first.parameters.end())
                return;
            platform::Log::Info(
                fmt::format("Change World for dialog {0} to world {1}", first.id, static_cast<int>(first.world)), this);
            _worldsCaretaker->ChangeWorld(first.world);
            return;
        }
        platform::Log::Error("Dialog " + first.id +
                                 " has no world parameter, make sure that the world parameter is set in the config "
                                 "for dialog " +
                                 first.id + " and that its name has no mistakes!",
                             this);
    } catch (const std::exception& e) {
        platform::Log::Error("Can't display bubble dialog " + first.id + ": " + e.what(), this);
    }
}

} // namespace Dialogs
