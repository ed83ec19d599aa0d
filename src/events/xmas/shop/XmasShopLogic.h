// Binds the Christmas part of the shop window: it hands the shop settings to the flash sales and the daily
// deals, redraws them (one frame after the window opens, the day changes or a stage begins), clears the
// day's purchases at every UTC day change whether or not the event runs, sets the flash sales back to their
// first six offers when a task pack that marks a stage begins, and on the Christmas board hides the special
// offers that would give board items. Main thread only.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Xmas {

class XmasShopLogic : public framework::UpdateSystem {
public:
    XmasShopLogic();
    ~XmasShopLogic() override;

    // The day change: the day's bought offers, refreshes and deals cleared, the flash sales rotated by six.
    void RefreshShop();
    // The stage change: the flash sales back at their first six offers, nothing bought.
    void ResetFlashSales();
    // Redraws the Christmas part (or, on the main board, hides it) one frame later when the shop is open.
    void RebuildView();
    // On the Christmas board, hides the shown special-offer cards whose goods are ordinary board items.
    void OnSpecialOffersRebuild();

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void RedrawCall();
    void RedrawNow();
    void TasksPackActivated(const std::string& packId);

    framework::Inject<::Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Time::TimeFeature> _time{this};
    // Frames to wait before a redraw; -1 when none is asked for.
    int32_t _redrawIn = -1;
    framework::Connection _onSetActive;
    framework::Connection _onDayChanged;
    framework::Connection _onSpecialOffersRebuild;
    framework::Connection _onFieldChanged;
    framework::Connection _onPackActivated;
};

} // namespace Xmas
