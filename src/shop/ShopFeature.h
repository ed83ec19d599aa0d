// The shop's facade, as far as the game has it: the start-up check for a special offer. The shop itself is
// not in the game yet: until its logic binds the check, the check has nothing to show.
#pragma once

#include "framework/SingleBehaviour.h"

#include <functional>

namespace Shop {

class ShopFeature : public framework::SingleBehaviour {
public:
    // Bound by the feature's logic; a check without one has nothing to show.
    std::function<bool()> ShowOfferOnStartCallback;

    // Opens the special offer due at start and answers true; false when there is none.
    bool ShowOfferOnStart();
};

} // namespace Shop
