// The energy lottery: a free gift of energy once in each of four daily slots of the local game clock
// (08:00, 12:00, 17:00 and 21:00, the last lasting into the next morning), claimable for a number of minutes
// after its slot starts. Its window shows closed gifts; the player opens one and wins its energy, posted to
// the energy queue, and the others then open by themselves to show what they held. A gift opens only while
// the lottery is ready, whatever the window shows. It also draws the lottery tile of the get-more-energy
// window and the attention mark on the energy counter.
#pragma once

#include "wallet/energy/EnergyFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "shop/ads/AdsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace Lottery {

class GiftAtLotteryViewRefs;
class LotteryOfferRefs;
class LotteryViewRefs;

class LotteryViewLogic : public framework::UpdateSystem {
public:
    // A slot of the day: when it started, on the local game clock, and how long until the next one starts.
    struct Slot {
        int64_t startTicks = 0;
        float cooldownMinutes = 0;
    };

    LotteryViewLogic();
    ~LotteryViewLogic() override;

    // Set by the builder.
    platform::Ref<LotteryViewRefs> refs;
    platform::Ref<LotteryOfferRefs> offer;

    // The slot that `now` (local ticks) falls in.
    static Slot SlotAt(int64_t now);
    // Writes the current slot and whether the lottery was played in it.
    static void UpdateLotteryReadyTicks(Energy::EnergyFeature& energy, int64_t now);
    // Never played, or played before the current slot and still within its claim time.
    static bool IsLotteryReady(const Energy::EnergyFeature& energy, int64_t now);

    // Opens the window with every gift closed.
    void ShowView();
    // Opens the gift and wins its energy, when the lottery is ready and no gift is open yet.
    void GiftClicked(GiftAtLotteryViewRefs& gift);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    int64_t Now() const;
    float MinutesSinceSlotStart() const;
    void RefreshOfferView(LotteryOfferRefs& tile);
    void RefreshLotteryView();
    void ViewSetActive(::Views::Data::EnumView view, bool isActive);
    void RefreshEnergyView();
    void OpenGiftEffect(GiftAtLotteryViewRefs& gift, int32_t amount, bool strong);
    void OpenOtherGifts(std::vector<int32_t> rest);
    void HideView();

    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Ads::AdsFeature> _ads{this};
    framework::Inject<Subscription::SubscriptionFeature> _subscription{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};

    bool _dataLoaded = false;
    framework::Connection _onSetActive;
    framework::Connection _onAllDataLoaded;
    std::vector<int> _giftListeners;
    int _offerListener = -1;
    // The shop's lottery tile, found once the shop is built (after this logic's window).
    void BindShopTile();
    bool _shopTileBound = false;
    platform::Ref<LotteryOfferRefs> _shopOffer;
    int _shopOfferListener = -1;
};

} // namespace Lottery
