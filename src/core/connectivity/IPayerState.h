// What connectivity asks of the store before it starts the cloud account (implemented by the purchases
// facade, found by injection): whether the store has started, whether the player has paid, and the event
// of the store's start. A payer gets the cloud account wherever the player lives.
#pragma once

#include "framework/Event.h"

namespace InternetConnection {

class IPayerState {
public:
    // The store has finished its start.
    virtual bool IsStoreInitialized() const = 0;
    // At least one completed purchase, or a product recorded as bought.
    virtual bool IsPlayerPayer() const = 0;
    // Raised each time the store finishes a start.
    virtual framework::Event<>& StoreInitCompleted() = 0;

protected:
    ~IPayerState() = default;
};

} // namespace InternetConnection
