// The weekly subscription's facade: reached by the player (unlocked), active, and when its window last opened
// by itself (UTC ticks), with the window's references and the events its readers follow. Energy, the cooldown
// skips, the lottery and the get-more-energy window read whether it is active (energy and the board through
// ISubscriptionStatus); it is written only through SetIsActive, which logs the change and raises OnSetActive.
#pragma once

#include "wallet/subscription/ISubscriptionStatus.h"

#include "core/time/TimeFeature.h"
#include "mini-games/solitaire/SolitaireFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace Subscription::Views {
class SubscriptionViewRefs;
}

namespace Subscription {

class SubscriptionFeature : public framework::SingleBehaviour, public ISubscriptionStatus {
public:
    SubscriptionFeature();
    ~SubscriptionFeature() override;

    platform::Ref<Views::SubscriptionViewRefs> view;
    int64_t lastForceShowSubscriptionTicks = 0;
    // Read it freely; change it through SetIsActive.
    bool isActive = false;
    bool isUnlocked = false;

    framework::Event<bool> OnUnlocked;
    framework::Event<bool> OnSetActive;
    framework::Event<bool> OnSetAvailable;
    framework::Event<> OnPlaySolitaire;

    bool IsActive() const override { return isActive; }
    // A different value is stored, logged ("SUBSCRIPTION: isActive = True") and announced.
    void SetIsActive(bool value);
    bool IsUnlocked() const { return isUnlocked; }
    void SetIsUnlocked(bool value);
    // The shop tile offers the subscription now: unlocked, not active, the solitaire's timer has passed, no
    // game runs and the free games are used up.
    bool IsAvailable() const;

private:
    framework::Inject<Solitaire::SolitaireFeature> _solitaire{this};
    framework::Inject<Time::TimeFeature> _time{this};
};

} // namespace Subscription
