/*
 * Switches a panel's object on and off; Hide records Hidden first, so whatever deactivation
 * triggers already reads it.
 */
#include "views/InstantViewPanel.h"

#include "platform/core/GameObject.h"

namespace Views {

void InstantViewPanel::Show() {
    GetGameObject().SetActive(true);
    _visibility = EnumViewVisibilityState::Visible;
}

void InstantViewPanel::Hide() {
    _visibility = EnumViewVisibilityState::Hidden;
    GetGameObject().SetActive(false);
}

} // namespace Views
