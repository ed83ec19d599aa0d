// The bakery shop's elf offer: the first elf of every UTC day is free, the following ones climb the price
// ladder of the day (its last price for every further one), and the next day change starts it again. The
// offer is decided once per run, in the first frame the bakery owns four menus: shown while the event has
// time left, else hidden until the game starts again. A bought elf goes to the Bakery board's chest from the
// purchase's own completion, and the day's counters are saved with it.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryShopFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>

namespace Bakery::Views {

class BakeryShopBuyBakerLogic : public framework::UpdateSystem {
public:
    static constexpr const char* TransactionId = "buy_bakery_elf";
    static constexpr int32_t MenusForElves = 4;

    int32_t Price() const;
    // The free elf waits: four menus owned, today's free elf not taken and the offer activated.
    bool CheckIsElfBakerIsFreeNow() const;
    void OnBuyBakeryElf();
    bool IsShopActivated() const { return _isShopActivated; }

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void UpdateLocalization();
    void CheckIfShopActivated();
    void Bought(int32_t delta);
    void DayChanged();

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<BakeryShopFeature> _bakeryShop{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Connection _onDayChanged;
    int _buyListener = -1;
    bool _isShopActivated = false;
    bool _isShopActivatedPrev = false;
    int32_t _pricePrev = -1;
    int32_t _language = -1;
};

} // namespace Bakery::Views
