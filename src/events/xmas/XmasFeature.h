// The Christmas event's facade as far as the dialogs and the other events' December rule use it: the ids of
// the event's dialogs (an entry may be empty), the switch that turns the event off, and the reset of a
// finished event to its idle state for the next season, after which those dialogs may play again.
#pragma once

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

#include <string>
#include <vector>

namespace Xmas {

class XmasCaretaker {
public:
    std::vector<std::string> xmasDialogsIds;
    // The Christmas event is switched off: the other events do not wait for it in December.
    bool isDisabled = false;

    const std::vector<std::string>& GetXmasDialogsId() const { return xmasDialogsIds; }
};

class XmasFeature : public framework::SingleBehaviour {
public:
    XmasCaretaker caretaker;
    framework::Event<> OnResetXmasEvent;
};

} // namespace Xmas
