// Pays every matched item at once: a golden-tool item adds one tool of that name (its level plays no part),
// any other item goes into the main board's reward chest. Keeps the list of items found in the game and,
// when the game is complete, shows them in the rewards window (spreading out from a heap): everything was
// paid already, so taking them only empties the list, closes the window and ends the reward collection.
#pragma once

#include "mini-games/solitaire/SolitaireFeature.h"

#include "items/logic/ItemsFeature.h"
#include "items/logic/IGoldenToolsCounters.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <vector>

namespace Solitaire::Logic {

class SolitaireRewardsLogic : public framework::SingleBehaviour {
public:
    // The spacing of the window's grid comes back this long after it opened, in game time.
    static constexpr float SpreadDelaySeconds = 0.1f;

    // The player takes the rewards of a completed game (the window's button).
    void TakeRewards();
    // The cells the window shows, in order.
    const std::vector<platform::Ref<Refs::SolitaireRewardCell>>& ActiveCells() const { return _activeCells; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Pay(Items::Data::ItemTypeAndLevel item);
    void GiveReward();
    void FillWindow();
    Refs::SolitaireRewardCell* TakeCell(platform::GameObject& parent);

    framework::Inject<SolitaireFeature> _solitaire{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<GoldenTools::IGoldenToolsCounters> _tools{this};
    framework::Inject<::Views::IViews> _views{this};
    std::vector<platform::Ref<Refs::SolitaireRewardCell>> _activeCells;
    // Cells made before and put away, for the next window.
    std::vector<platform::Ref<Refs::SolitaireRewardCell>> _pool;
    std::vector<framework::Connection> _connections;
    int _buttonListener = -1;
};

} // namespace Solitaire::Logic
