// The remote configuration's fetch cycle and the special offers it brings. Once the remote services can run
// (the analytics' googleAnalyticsReady) it fetches the values on one of the engine's workers; the worker also
// reads the offers text ("offers", "offers_dev" in developer mode, chosen when the fetch starts) with the
// special offers' parser. Back on the main thread the values become the active ones, OnStartParse is raised
// for the other readers, and the offers and the group go to the shop. A fetch that fails (no network) is
// tried again every five seconds of game time; until one succeeds the shop keeps the offers it loaded from
// the save (a game that never had any takes the packaged default offers). One successful fetch per run.
#pragma once

#include "services/analytics/AnalyticsFeature.h"
#include "services/remote-config/FirebaseManagerFeature.h"

#include "shop/logic/ShopFeature.h"

#include "items/logic/ItemsFeature.h"

#include "core/cloud/PlayFabFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <memory>
#include <optional>
#include <string>

namespace RemoteConfig {

struct ParsedSpecialOffers;

class FirebaseSpecialOffersLogic : public framework::UpdateSystem {
public:
    static constexpr const char* OffersKey = "offers";
    static constexpr double RetryDelay = 5.0;

    enum class State { Waiting, Fetching, RetryLater, Done };

    // Reads the text and hands its offers and group to the shop (main thread).
    void ParseOffers(const std::string& text);
    State GetState() const { return _state; }

protected:
    void OnUpdate() override;

private:
    struct Answer;
    void StartFetch();
    void Receive(Answer& answer);
    void Apply(ParsedSpecialOffers parsed);

    framework::Inject<FirebaseManagerFeature> _remote{this};
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
    // The cloud account, whose services hold the remote configuration.
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    State _state = State::Waiting;
    double _retryIn = 0;
};

} // namespace RemoteConfig
