/*
 * Holds the setters that announce only real changes and the test for offering the subscription.
 * Each setter stores the value before raising its event, so a listener that reads the field sees
 * the new state.
 */
#include "shop/subscription/SubscriptionFeature.h"

#include "shop/subscription/SubscriptionViewRefs.h"

#include "platform/core/Log.h"

namespace Subscription {

SubscriptionFeature::SubscriptionFeature() = default;
SubscriptionFeature::~SubscriptionFeature() = default;

void SubscriptionFeature::SetIsActive(bool value) {
    if (isActive == value)
        return;
    isActive = value;
    platform::Log::Info(std::string("SUBSCRIPTION: isActive = ") + (value ? "True" : "False"), this);
    OnSetActive.Invoke(value);
}

void SubscriptionFeature::SetIsUnlocked(bool value) {
    if (isUnlocked == value)
        return;
    isUnlocked = value;
    OnUnlocked.Invoke(value);
}

bool SubscriptionFeature::IsAvailable() const {
    if (!isUnlocked || isActive)
        return false;
    const Solitaire::SolitaireFeature* solitaire = _solitaire.Get();
    // Without solitaire, being unlocked and not active is enough.
    if (!solitaire)
        return true;
    const int64_t now = Time::NowUtcOr(_time.Get(), 0);
    // With three free games, the offer can open once the third has been counted, not before.
    return solitaire->NextAvailableTime <= now && !solitaire->isGameInProgress &&
           solitaire->gamesPlayedCount >= solitaire->settings.freeGamesCount;
}

} // namespace Subscription
