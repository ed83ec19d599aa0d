// The Christmas block of the shop window's flash sales: six item offers for coins or emeralds that follow the
// story stage and rotate by six every day and every refresh, a refresh button priced by the day's refreshes,
// and the time to the next UTC midnight. Rebuilds are queued and run in the next frame's update.
//
// A purchase is one wallet transaction; the item goes to the chest only when the wallet reports that very
// transaction complete (a refused one gives nothing, and one replayed from the log at a start finds no offer
// waiting for it). With no stage yet (no pack active and no task done) there is nothing on sale and the six
// tiles are hidden. Main thread only.
#pragma once

#include "events/xmas/XmasFeature.h"
#include "events/xmas/shop/XmasShopConfig.h"

#include "core/audio/AudioFeature.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {
class Button;
class Text;
} // namespace platform::ui
namespace Shop::Views {
class ScrollShopRefs;
class ShopOfferRefs;
} // namespace Shop::Views

namespace Xmas {

class XmasFlashSalesShopRefs : public framework::UpdateSystem {
public:
    static constexpr const char* TransactionId = "xmas_flash_sales";
    static constexpr const char* RefreshTransactionId = "xmas_flash_sales_refresh";

    XmasFlashSalesShopRefs();
    ~XmasFlashSalesShopRefs() override;

    // --- scene references, filled by the builder ---
    std::vector<platform::Ref<::Shop::Views::ShopOfferRefs>> xmasOffers;
    platform::Ref<platform::ui::Text> timeLeftText;
    platform::Ref<platform::ui::Button> refreshButton;
    platform::Ref<platform::ui::Text> refreshPrice;
    platform::Ref<::Shop::Views::ScrollShopRefs> _scrollShopRefs;

    void Initialize(const Data::XmasShopConfig* config) { _shopConfig = config; }
    // The six offers on sale now (fewer only when the stage's pack is shorter; none without a stage).
    std::vector<Data::XmasShopFlashSalesOfferData> CurrentOffers() const;
    bool IsBoughtToday(const Data::XmasShopFlashSalesOfferData& offer) const;
    // The emerald price of the next refresh.
    int32_t NextRefreshPrice() const;
    // Queue a rebuild for the next frame: the Christmas block, or (on the main board) the tiles hidden.
    void BuildXmasShop();
    void BuildMainShop();
    void OnButtonClicked(size_t tile);
    void OnRefreshButtonClicked();
    bool CanBePurchased(const Data::XmasShopFlashSalesOfferData& offer) const;

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void BuildXmasShopNow();
    void BuildMainShopNow();
    void TransactionComplete(const ::Shop::Logic::ShopFeature::TransactionPtr& transaction);
    void ShowInfo(size_t tile);

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<::Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _info{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    const Data::XmasShopConfig* _shopConfig = nullptr;
    std::vector<std::function<void()>> _actionsQueue;
    // The purchase waiting for the wallet: its transaction, offer and the tile's spawn zone.
    ::Shop::Logic::ShopFeature::TransactionPtr _pendingPurchase;
    std::optional<Data::XmasShopFlashSalesOfferData> _currentFlashSalesOffer;
    platform::Ref<platform::GameObject> _spawnPosition;
    ::Shop::Logic::ShopFeature::TransactionPtr _pendingRefresh;
    framework::Connection _onTransactionComplete;
    bool _bound = false;
};

} // namespace Xmas
