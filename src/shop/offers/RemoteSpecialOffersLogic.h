// Brings the special offers of the remote configuration to the shop: once the cloud account's services are
// up it fetches the text under "offers" ("offers_dev" in developer mode, when set) on one of the engine's
// workers, reads it there with the special offers' parser, and hands the offers and the group to the shop
// on the main thread, which orders them there. A fetch that fails (no network) is tried again every five
// seconds of game time; until one succeeds the shop keeps the offers it loaded from the save, which are
// those of the last successful fetch. Without a remote value the shop keeps them as well. One successful
// fetch per run.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <memory>
#include <optional>
#include <string>

namespace Shop::Logic {

struct ParsedSpecialOffers;

class RemoteSpecialOffersLogic : public framework::UpdateSystem {
public:
    static constexpr const char* OffersKey = "offers";
    static constexpr const char* OffersDevKey = "offers_dev";
    static constexpr double RetryDelay = 5.0;

    enum class State { Waiting, Fetching, RetryLater, Done };

    // Reads the text and hands its offers and group to the shop (main thread).
    void ApplyOffers(const std::string& text);
    State GetState() const { return _state; }

protected:
    void OnUpdate() override;

private:
    struct Answer;
    void StartFetch();
    void Receive(const Answer& answer);
    void Apply(ParsedSpecialOffers parsed);

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
    State _state = State::Waiting;
    double _retryIn = 0;
};

} // namespace Shop::Logic
