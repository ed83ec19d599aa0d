#include "services/remote-config/FirebaseSpecialOffersLogic.h"

#include "services/analytics/AnalyticsFeature.h"
#include "services/remote-config/SpecialOffersParser.h"

#include "platform/cloud/LocalRemoteConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

#include <map>
#include <utility>

namespace RemoteConfig {

// What the worker hands back: the fetch's outcome, the values, and the offers text parsed.
struct FirebaseSpecialOffersLogic::Answer {
    bool succeeded = false;
    std::string error;
    std::map<std::string, std::string> values;
    std::string offersText;
    std::shared_ptr<ParsedSpecialOffers> parsed;
};

void FirebaseSpecialOffersLogic::OnUpdate() {
    if (!_shop)
        return;
    switch (_state) {
    case State::Waiting:
        // Without the analytics in the scene nothing holds the cycle back.
        if (!_analytics || _analytics->googleAnalyticsReady)
            StartFetch();
        break;
    case State::RetryLater:
        _retryIn -= GetEngine().GetTime().deltaTime;
        if (_retryIn <= 0)
            StartFetch();
        break;
    case State::Fetching:
    case State::Done:
        break;
    }
}

void FirebaseSpecialOffersLogic::StartFetch() {
    std::shared_ptr<platform::LocalRemoteConfig> config = _playFab ? _playFab->Services().remoteConfig : nullptr;
    if (!config)
        return;
    _state = State::Fetching;
    platform::Log::Info("Firebase remote config: fetching...", this);
    // The worker gets its own copies of what it reads: the key chosen now and the item settings the parser
    // checks items against, so nothing of the scene is touched off the main thread.
    const std::string offersKey = FirebaseManagerFeature::KeyFor(OffersKey, framework::DevFeature::IsOn(_dev.Get()));
    auto items = _items ? std::make_shared<const Items::Settings::ItemsSettings>(_items->settings) : nullptr;
    platform::MainThreadQueue& mainThread = GetEngine().MainThread();
    GetEngine().Pool().Queue(
        [config, offersKey, items, &mainThread, self = platform::Ref<FirebaseSpecialOffersLogic>(this)] {
            platform::LocalRemoteConfig::FetchResult fetched = config->Fetch();
            auto answer = std::make_shared<Answer>();
            answer->succeeded = fetched.succeeded;
            answer->error = std::move(fetched.error);
            auto found = fetched.values.find(offersKey);
            // A developer's configuration without its own offers shows the players' ones.
            if (found == fetched.values.end())
                found = fetched.values.find(OffersKey);
            if (found != fetched.values.end()) {
                answer->offersText = found->second;
                answer->parsed =
                    std::make_shared<ParsedSpecialOffers>(SpecialOffersParser(items.get()).Parse(found->second));
            }
            answer->values = std::move(fetched.values);
            mainThread.Post([self, answer] {
                if (FirebaseSpecialOffersLogic* logic = self.Get())
                    logic->Receive(*answer);
            });
        });
}

void FirebaseSpecialOffersLogic::Receive(Answer& answer) {
    if (!answer.succeeded) {
        platform::Log::Warning("Firebase remote config: the fetch failed (" + answer.error +
                                   "); the offers stay as they were and the fetch is tried again in 5 seconds",
                               this);
        _state = State::RetryLater;
        _retryIn = RetryDelay;
        // A game that never fetched its offers (none came with the save) starts with the packaged ones.
        const auto config = _shop ? _shop->specialOffersConfig() : nullptr;
        if (answer.parsed && _shop && (!config || config->empty())) {
            platform::Log::Info("Firebase remote config: no offers were fetched yet; the default offers are used",
                                this);
            Apply(*answer.parsed);
        }
        return;
    }
    _state = State::Done;
    if (_remote) {
        _remote->Activate(std::move(answer.values));
        _remote->OnStartParse.Invoke();
    }
    platform::Log::Info("Firebase remote config: applying...", this);
    platform::Log::Info("Firebase remote config: offers: " + answer.offersText, this);
    if (!_shop)
        return;
    // No offers text (not even the packaged one) gives the shop an empty set of offers.
    Apply(answer.parsed ? std::move(*answer.parsed) : ParsedSpecialOffers{});
    platform::Log::Info("Firebase remote config: successfully applied!", this);
}

void FirebaseSpecialOffersLogic::ParseOffers(const std::string& text) {
    Apply(SpecialOffersParser(_items ? &_items->settings : nullptr).Parse(text));
}

void FirebaseSpecialOffersLogic::Apply(ParsedSpecialOffers parsed) {
    if (parsed.group)
        _shop->specialOffersGroup = *parsed.group;
    _shop->SetSpecialOffersConfig(
        std::make_shared<const Shop::Logic::ShopFeature::OffersConfig>(std::move(parsed.offers)));
}

} // namespace RemoteConfig
