// The astronomy upgrades window: one card per upgrade record (the generator in force, the next one, a bar,
// one row per resource with its use button, the emerald price and the info box of what the generator makes
// and what the next level adds), redrawn when the window opens, when a goal moves on and, while it is shown,
// when an item comes onto or leaves the astronomy board. A purchase is charged the price worked out at the click.
#pragma once

#include "events/astronomy/AstronomyFeature.h"

#include "items/logic/ItemsFeature.h"
#include "resources/grid-items-info/GridItemsInfoFeature.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Astronomy::Views {

class AstronomyUpgradesViewLogic : public framework::SingleBehaviour {
public:
    // Every card drawn again from its record.
    void Refresh();
    // Opens the window (the upgrades button; also a developer's way in).
    void DebugShow();
    void OnUseButtonClicked(const AstronomyUpgradeViewRefs& card, const AstronomyUpgradeRequireItemRefs& row);
    void OnPurchaseClicked(const AstronomyUpgradeViewRefs& card);
    void ShowInfo(const AstronomyUpgradeViewRefs& card);
    // Opened pieces of that item on the astronomy board.
    int32_t GetItemsAmount(Items::Data::ItemTypeAndLevel item) const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void BindCard(AstronomyUpgradeViewRefs& card);
    void ValidateView(const AstronomyFeature::UpgradePtr& record, AstronomyUpgradeViewRefs& card);
    void ValidateResourceView(const Data::AstronomyUpgradeData& record, AstronomyUpgradeRequireItemRefs& row,
                              const Settings::AstronomyUpgradeResourceData& resource);
    void CalculateViewData(const Data::AstronomyUpgradeData& record, AstronomyUpgradeViewRefs& card);
    void CalculateInfos(Items::Data::ItemTypeAndLevel generator, GridItemsInfo::EnumItemInfoType type,
                        const std::string& group, uint8_t priority);
    bool IsShown() const;

    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<GridItemsInfo::GridItemsInfoFeature> _gridInfo{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _info{this};
    std::vector<framework::Connection> _connections;
    std::vector<GridItemsInfo::ItemInfoData> _infoBuffer;
};

} // namespace Astronomy::Views
