// An animated check mark on a button (the quests button, the inventory button, the dungeon button): shown or
// hidden through SetActive, which acts only on a change after its first call, so the mark's burst plays once
// per appearance.
#pragma once

#include "platform/core/Component.h"

namespace Quests::Refs {

class CheckMarkRefs : public platform::Component {
public:
    // The shown state.
    bool IsActive() const { return _isActive; }
    // How often the mark came up; our stand-in for its particle burst.
    int BurstsPlayed() const { return _bursts; }

    void SetActive(bool active);
    void Show();
    void Hide();

private:
    bool _isActive = false;
    bool _isInitialized = false;
    int _bursts = 0;
};

} // namespace Quests::Refs
