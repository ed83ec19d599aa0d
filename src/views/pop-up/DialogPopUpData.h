// A request for the dialog pop-up: the localisation keys of its message and of its two button captions, the
// character shown beside the message (a sprite name) and the two actions its buttons run. A value record,
// copied on assignment.
#pragma once

#include <functional>
#include <string>

namespace PopUp::Data {

struct DialogPopUpData {
    std::string translateKeyMessage;
    std::string translateMessageLeftButton;
    std::string translateMessageRightButton;
    std::string character;
    std::function<void()> leftButton;
    std::function<void()> rightButton;
};

} // namespace PopUp::Data
