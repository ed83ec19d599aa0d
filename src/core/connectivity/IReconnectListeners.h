// Where the connectivity facade leaves the actions to run after the next reconnection (implemented by
// InternetConnectionLogic, found by injection).
#pragma once

#include <functional>

namespace InternetConnection {

class IReconnectListeners {
public:
    // Keeps the action until the next reconnection, once the cloud account is initialised; the latest
    // action runs first.
    virtual void AddReconnectListener(const std::function<void()>& action) = 0;

protected:
    ~IReconnectListeners() = default;
};

} // namespace InternetConnection
