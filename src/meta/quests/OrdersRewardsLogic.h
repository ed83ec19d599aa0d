// The orders reward bar: every finished pack of daily orders reaches the next stage of the bar; the reward
// pop-up then offers the stage's reward and a tap collects it (an item into the main board's reward chest,
// or golden tools). The bar's stages are the rows of one block of five; after the last stage of a bar the
// next block begins. Settings without rows or with no stages show no bar and offer nothing.
#pragma once

#include "framework/dev/DevFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <string>

namespace Quests::Logic {

class OrdersRewardsLogic : public framework::UpdateSystem {
public:
    // Collects what the pop-up offers (a tap on it); nothing while it is not up.
    void CollectRewardOnViewClicked();

    // Rows between the first rows of two blocks.
    static constexpr int32_t BlockStep = 5;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void UpdateRewardsId(int32_t cycle);
    void RefreshRewardsBarView(int32_t stage);
    void ShowOrdersRewardView();
    std::string RewardSprite(const Settings::OrdersRewardsSettings& row) const;
    bool HasRewards() const;

    framework::Inject<QuestsFeature> _quests{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<GoldenTools::GoldenToolsFeature> _goldenTools{this};
    int32_t _allOrdersCompleteCount = -1;
    int _tapListener = -1;
    bool _reportedNoRewards = false;
};

} // namespace Quests::Logic
