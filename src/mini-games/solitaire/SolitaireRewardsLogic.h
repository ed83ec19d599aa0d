// Pays every matched item at once: a golden-tool item adds one tool of that name (its level plays no part),
// any other item goes into the main board's reward chest. Keeps the list of items found in the game and,
// when the game is complete, hands the rewards over: everything was paid already, so taking them only
// empties the list.
#pragma once

#include "mini-games/solitaire/SolitaireFeature.h"

#include "items/logic/ItemsFeature.h"
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Solitaire::Logic {

class SolitaireRewardsLogic : public framework::SingleBehaviour {
public:
    // The player takes the rewards of a completed game.
    void TakeRewards();

protected:
    void OnAwake() override;
    void OnDestroyed() override { _connections.clear(); }

private:
    void Pay(Items::Data::ItemTypeAndLevel item);

    framework::Inject<SolitaireFeature> _solitaire{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<GoldenTools::ToolsCoreLogic> _tools{this};
    std::vector<framework::Connection> _connections;
};

} // namespace Solitaire::Logic
