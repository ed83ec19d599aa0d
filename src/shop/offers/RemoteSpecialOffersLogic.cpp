/*
 * Drives one remote fetch as a small state machine that OnUpdate advances. StartFetch queues the
 * download and the parsing on a worker, the worker posts an Answer back to the main thread, and
 * Receive either applies it and ends in Done or sets the retry timer. The state and the shop are
 * touched on the main thread only; the worker works on captured copies and shared pointers.
 */
#include "shop/offers/RemoteSpecialOffersLogic.h"

#include "shop/offers/SpecialOffersParser.h"

#include "core/cloud/CloudServiceLocator.h"

#include "platform/cloud/LocalRemoteConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

#include <utility>

namespace Shop::Logic {

// What the worker hands back: the fetch's outcome and, when it brought an offers text, the parsed offers.
struct RemoteSpecialOffersLogic::Answer {
    bool succeeded = false;
    std::string error;
    // Stays empty when the fetched values hold neither key; parsed is then null as well.
    std::optional<std::string> text;
    std::shared_ptr<ParsedSpecialOffers> parsed;
};

void RemoteSpecialOffersLogic::OnUpdate() {
    if (!_shop)
        return;
    switch (_state) {
    // Waiting has no delay: StartFetch is called at each update until the configuration service is
    // there.
    case State::Waiting:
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

// Without a configuration service it returns with the state unchanged, so the next update simply
// tries again.
void RemoteSpecialOffersLogic::StartFetch() {
    auto* locator = GetEngine().FindObjectOfType<PlayFab::CloudServiceLocator>(true);
    std::shared_ptr<platform::LocalRemoteConfig> config = locator ? locator->RemoteConfig() : nullptr;
    if (!config)
        return;
    // Set before the work is queued, so that later updates do not queue a second fetch while this
    // one runs.
    _state = State::Fetching;
    platform::Log::Info("Remote configuration: fetching...", this);
    // The worker gets its own copies of what it reads: the key chosen now and the item settings the parser
    // checks items against, so nothing of the scene is touched off the main thread.
    const bool dev = framework::DevFeature::IsOn(_dev.Get());
    auto items = _items ? std::make_shared<const Items::Settings::ItemsSettings>(_items->settings) : nullptr;
    platform::MainThreadQueue& mainThread = GetEngine().MainThread();
    // The weak self reference lets this object be destroyed during the fetch; the posted call then
    // finds null and drops the answer. The queue is captured by reference and has to outlive the
    // worker's job.
    GetEngine().Pool().Queue([config, dev, items, &mainThread, self = platform::Ref<RemoteSpecialOffersLogic>(this)] {
        platform::LocalRemoteConfig::FetchResult fetched = config->Fetch();
        auto answer = std::make_shared<Answer>();
        answer->succeeded = fetched.succeeded;
        answer->error = std::move(fetched.error);
        auto found = fetched.values.end();
        if (dev)
            found = fetched.values.find(OffersDevKey);
        // In developer mode a missing "offers_dev" falls through to "offers"; outside it this is
        // the first lookup, since found is still the end.
        if (found == fetched.values.end())
            found = fetched.values.find(OffersKey);
        if (found != fetched.values.end()) {
            answer->text = found->second;
            answer->parsed =
                std::make_shared<ParsedSpecialOffers>(SpecialOffersParser(items.get()).Parse(found->second));
        }
        mainThread.Post([self, answer] {
            if (RemoteSpecialOffersLogic* logic = self.Get())
                logic->Receive(*answer);
        });
    });
}

void RemoteSpecialOffersLogic::Receive(const Answer& answer) {
    if (!answer.succeeded) {
        platform::Log::Warning("Remote configuration: the fetch failed (" + answer.error + "); the offers stay as " +
                                   "they were and the fetch is tried again in 5 seconds",
                               this);
        _state = State::RetryLater;
        _retryIn = RetryDelay;
        // A game that never fetched its offers (none came with the save) starts with the packaged ones.
        const auto config = _shop ? _shop->specialOffersConfig() : nullptr;
        // A failed fetch can still carry parsed offers. They are used only while the shop has no
        // configuration or an empty one, so they never replace offers from a save.
        if (answer.parsed && _shop && (!config || config->empty())) {
            platform::Log::Info("Remote configuration: no offers were fetched yet; the default offers are used", this);
            Apply(*answer.parsed);
        }
        return;
    }
    // Done is set before the offers are looked at, so a successful answer without an offers text
    // ends the fetching too.
    _state = State::Done;
    if (!answer.parsed || !_shop)
        return;
    platform::Log::Info("Remote configuration: offers: " + *answer.text, this);
    Apply(std::move(*answer.parsed));
}

void RemoteSpecialOffersLogic::ApplyOffers(const std::string& text) {
    Apply(SpecialOffersParser(_items ? &_items->settings : nullptr).Parse(text));
}

// A text without a group leaves the shop's group as it is. The group is set first, so it is in
// place before the new configuration arrives. The shop must exist here; Receive checks it before
// calling.
void RemoteSpecialOffersLogic::Apply(ParsedSpecialOffers parsed) {
    if (parsed.group)
        _shop->specialOffersGroup = *parsed.group;
    _shop->SetSpecialOffersConfig(std::make_shared<const ShopFeature::OffersConfig>(std::move(parsed.offers)));
}

} // namespace Shop::Logic
