// The Christmas event's facade as far as the dialogs use it: the ids of the event's dialogs (an entry may
// be empty) and the reset of a finished event to its idle state for the next season, after which those
// dialogs may play again.
#pragma once

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

#include <string>
#include <vector>

namespace Xmas {

class XmasCaretaker {
public:
    std::vector<std::string> xmasDialogsIds;

    const std::vector<std::string>& GetXmasDialogsId() const { return xmasDialogsIds; }
};

class XmasFeature : public framework::SingleBehaviour {
public:
    XmasCaretaker caretaker;
    framework::Event<> OnResetXmasEvent;
};

} // namespace Xmas
