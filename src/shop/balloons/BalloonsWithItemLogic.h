// The item balloon: a merge whose result a quest in progress lists among its balloon items sends a balloon
// with a copy of that item over the board, once per quest and item ever. Tapping the balloon opens its
// purchase window; buying takes the emeralds and places the copy on a free cell of the main board.
//
// A quest row whose balloon item has no price at its index offers nothing for it (logged), and a full price of
// 0 shows no discount instead of dividing by it. The developer command "balloon_with_item <level> <item>"
// sends a balloon of any item at 100 emeralds; it exists only in developer mode.
#pragma once

#include "shop/balloons/BalloonsCommonLogic.h"
#include "shop/balloons/BalloonsFeature.h"
#include "shop/logic/ShopFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/IQuestsProgress.h"
#include "views/ViewsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <memory>
#include <string>
#include <vector>

namespace Items::Refs {
class CellRefs;
}

namespace Balloons {

class BalloonsWithItemLogic : public framework::UpdateSystem {
public:
    static constexpr const char* DebugCommand = "balloon_with_item";

    void ShowBalloonsAtItemsMatch();
    void ShowBuyBoosterPopup(BalloonRefs& balloon);
    void HideBuyBoosterPopup();
    void BuyItemBtnClicked();
    // The developer command; a refusal or usage text, empty when a balloon was sent.
    std::string SpawnBalloonDebug(const std::string& args);
    // The discount of a price pair in whole percent; 0 for a full price of 0 or less.
    static int32_t DiscountPercent(int32_t price, int32_t discountPrice);

    const std::shared_ptr<Data::BalloonData>& Current() const { return _current; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    bool CarriesItem(Items::Data::ItemTypeAndLevel item) const;
    void TransactionComplete(const Shop::Logic::ShopFeature::TransactionPtr& transaction);
    void TransactionFailed(const Shop::Logic::ShopFeature::TransactionPtr& transaction);
    void SetWindowActive(bool active);
    void ShowBalloonOnGameStart();

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Quests::IQuestsProgress> _quests{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<BalloonsFeature> _balloons{this};
    framework::Inject<BalloonsCommonLogic> _common{this};
    framework::Inject<::Views::ViewsFeature> _views{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};

    Items::Logic::ItemsFeature::MatchResultPtr _matchResult;
    std::shared_ptr<Items::Data::ItemData> _matchResultItem;
    std::shared_ptr<Data::BalloonData> _current;
    Items::Refs::CellRefs* _currentCell = nullptr;
    bool _commandRegistered = false;
    framework::Connection _onComplete;
    framework::Connection _onFailed;
    framework::Connection _onLoadingComplete;
    // Held by reference: the buttons may be destroyed before this logic when the scene unloads.
    std::vector<std::pair<platform::Ref<platform::ui::Button>, int>> _buttonListeners;
};

} // namespace Balloons
