#include "core/cloud/PlayFabEvent.h"

namespace PlayFab {

EventConnection::EventConnection(EventConnection&& other) noexcept : _disconnect(std::move(other._disconnect)) {
    other._disconnect = nullptr;
}

EventConnection& EventConnection::operator=(EventConnection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        _disconnect = std::move(other._disconnect);
        other._disconnect = nullptr;
    }
    return *this;
}

EventConnection::~EventConnection() {
    Disconnect();
}

void EventConnection::Disconnect() {
    if (!_disconnect)
        return;
    // Cleared before the call, so a disconnect that ends up here again does nothing.
    auto disconnect = std::move(_disconnect);
    _disconnect = nullptr;
    disconnect();
}

} // namespace PlayFab
