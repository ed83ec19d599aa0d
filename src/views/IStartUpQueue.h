// What a feature asks of the start-up pop-up queue (implemented by start-up/StartOrderShowUI, found by
// injection): whether every window that may greet the player at start has had its turn. The ads wait for it
// before they show anything. With no queue on the scene there is nothing to wait for.
#pragma once

namespace Views {

class IStartUpQueue {
public:
    virtual bool IsFinishedStartShow() const = 0;

protected:
    ~IStartUpQueue() = default;
};

} // namespace Views
