// What the board asks of advertising (implemented by the ads' facade, found by injection): whether an
// advert of a type may show at a placement now and how long until it may, the request to show one, which
// request was let through last, and the event raised when an advert closes (true for a rewarded video
// watched to its end).
#pragma once

#include "wallet/ads/EnumAdPlacementType.h"
#include "wallet/ads/EnumAdType.h"

#include "framework/Event.h"

namespace Ads {

class IAdverts {
public:
    // An ad of the type is loaded and the placement may show it now.
    virtual bool AdReady(Data::EnumAdType type, Data::EnumAdPlacementType placement) const = 0;
    // Applies the rules and, when they allow, starts the show. True when the request was let through.
    virtual bool TryShowAd(Data::EnumAdType type, Data::EnumAdPlacementType placement, bool force) = 0;
    // Seconds until the placement may show an ad of the type again; 0 when it may now. Never negative.
    virtual float GetCooldownLeftInSeconds(Data::EnumAdType type, Data::EnumAdPlacementType placement) const = 0;
    // The latest request let through was of this type at this placement.
    virtual bool IsLastAd(Data::EnumAdType type, Data::EnumAdPlacementType placement) const = 0;
    virtual framework::Event<bool>& AdWatched() = 0;

protected:
    ~IAdverts() = default;
};

} // namespace Ads
