/*
 * Remembers the last state applied, so that SetActive can drop repeated requests before they reach
 * Show or Hide.
 */
#include "meta/quests/views/CheckMarkRefs.h"

#include "platform/core/GameObject.h"

namespace Quests::Refs {

void CheckMarkRefs::SetActive(bool active) {
    // _isActive starts false whatever the scene object shows, so the first call must go through
    // even when it asks to hide.
    if (_isInitialized && active == _isActive)
        return;
    if (active)
        Show();
    else
        Hide();
}

// A direct call bypasses the change check in SetActive and counts another burst even when the mark
// is already up.
void CheckMarkRefs::Show() {
    _isActive = true;
    _isInitialized = true;
    GetGameObject().SetActive(true);
    ++_bursts;
}

void CheckMarkRefs::Hide() {
    _isActive = false;
    _isInitialized = true;
    GetGameObject().SetActive(false);
}

} // namespace Quests::Refs
