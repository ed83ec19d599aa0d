// The shop's facade, as far as the game has it: the start-up check for a special offer. The shop itself is
// not in the game yet, so the check has nothing to show.
#pragma once

#include "framework/SingleBehaviour.h"

namespace Shop {

class ShopFeature : public framework::SingleBehaviour {
public:
    // Opens the special offer due at start and answers true; false when there is none.
    bool ShowOfferOnStart();
};

} // namespace Shop
