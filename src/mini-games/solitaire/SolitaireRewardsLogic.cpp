#include "mini-games/solitaire/SolitaireRewardsLogic.h"

#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "platform/core/Log.h"

#include <memory>

namespace Solitaire::Logic {

void SolitaireRewardsLogic::OnAwake() {
    if (!_solitaire)
        return;
    SolitaireFeature& s = *_solitaire;
    _connections.push_back(s.OnItemMatched.Subscribe([this](Items::Data::ItemTypeAndLevel item) { Pay(item); }));
    _connections.push_back(s.OnAddReward.Subscribe(
        [this](Items::Data::ItemTypeAndLevel item) { _solitaire->itemsCollected.push_back(item); }));
    _connections.push_back(s.OnClearRewards.Subscribe([this] { _solitaire->itemsCollected.clear(); }));
    _connections.push_back(s.OnGiveReward.Subscribe([this] { TakeRewards(); }));
}

void SolitaireRewardsLogic::Pay(Items::Data::ItemTypeAndLevel item) {
    if (_tools && _tools->IsTool(item.type)) {
        const GoldenTools::Data::EnumTool tool = GoldenTools::ToolsCoreLogic::ToToolType(item.type);
        if (tool == GoldenTools::Data::EnumTool::None) {
            platform::Log::Error("Cant find tool of type: " + item.ToString());
            return;
        }
        _tools->ChangeToolAmountSilent({tool, 1}, GoldenTools::Data::EnumToolsChangeReason::Solitaire);
        return;
    }
    if (!_items) {
        platform::Log::Error("Solitaire: no board to pay the found item " + item.ToString() + " into");
        return;
    }
    _items->itemsToChestTransactions.push_back(std::make_shared<Items::Data::ItemsToChestTransaction>(
        item, Items::Data::EnumField::Main, platform::Rect{}, false));
}

void SolitaireRewardsLogic::TakeRewards() {
    SolitaireFeature& s = *_solitaire;
    s.itemsCollected.clear();
    s.RewardCollected();
    s.isRewardCollection = false;
}

} // namespace Solitaire::Logic
