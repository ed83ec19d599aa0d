// Draws the monthly event's screens from the running event and answers their buttons: the reward track
// (claims go strictly in step order, paid through the facade), the season pass offer (bought through the
// store; buttons inactive while a purchase waits for its answer or when the pass is held), the daily gifts
// (every open day's own rewards at once), the introduction, the last chance (listing exactly what buying the
// pass would pay at the finish), the board's top panel and the quests window's card (the points pop-up is
// MonthlyEventProgressView's). A claim button on screen whose reward may be taken, and the card's Play button
// while a reached reward waits, pulse; every other button rests at its own size, so nothing moves while no
// reward waits. The screens wear the running event's skin, and the texts filled here follow a
// change of language. It follows the running event and every later one: it binds to the event that
// OnChangedMonthlyEvent announces and drops the old one.
#pragma once

#include "events/monthly-event/MonthlyEventFeature.h"
#include "events/monthly-event/views/MonthlyEventViewRefs.h"

#include "core/localization/LocalizationFeature.h"
#include "core/localization/LocalizationLogic.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

namespace MonthlyEvent::Views {

struct RewardWidgetRefs;

class MonthlyEventViewLogic : public framework::UpdateSystem {
public:
    // The pulse: the button's scale goes to PulseScale and back, each way over PulseSeconds.
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.5f;

    MonthlyEventViewLogic();
    ~MonthlyEventViewLogic() override;

    MonthlyEventViewRefs* refs = nullptr;

    void OpenTrack();
    void OpenPurchase();
    void OpenDaily();
    // Claims step `number`'s free or pass reward when the track offers it now; otherwise nothing.
    void ClaimStep(int32_t number, bool seasonPass);
    void BuyPass();
    void CollectDaily();
    void CloseInfo();
    void LeaveLastChance();
    // What buying the pass now would pay at the finish (the last chance lists it).
    Rewards LastChanceRewards() const;
    // The days the daily gifts pay now: after the last claimed one, up to today.
    int32_t DailyToday() const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void Bind(const std::shared_ptr<Data::MonthlyEvent>& event);
    void Redraw();
    void DrawTrack(const Data::MonthlyEvent& event);
    void DrawPurchase(const Data::MonthlyEvent& event);
    void DrawDaily(const Data::MonthlyEvent& event);
    void DrawLastChance();
    void DrawProgress(const Data::MonthlyEvent& event);
    void DrawTop(const Data::MonthlyEvent* event);
    void DrawStorageOffer(const Data::MonthlyEvent* event);
    void DrawReward(RewardWidgetRefs& widget, const Items::Data::ItemWithCount* reward);
    void DrawSkin(const Settings::SkinMonthlyEventSettings* skin);
    // Puts the skin's picture on the image, or the one the builder gave it when the skin names none.
    void Dress(platform::ui::Image* image, const std::string& skinned);
    // A currency reward's own picture on the event's screens, else the counters' icon; an item's sprite.
    std::string RewardSprite(const Items::Data::ItemWithCount& reward) const;
    TrackStepRefs& StepRow(std::size_t index);
    std::string TimeLeft(const Data::MonthlyEvent& event) const;
    bool CanBuyPass() const;
    // Starts the button's pulse when `pulsing` and the button is on screen; otherwise stops it at scale 1.
    void Pulse(Common::MyButton* button, bool pulsing);
    void StopPulses();

    framework::Inject<MonthlyEventFeature> _monthlyEvent{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Localization::Logic::LocalizationLogic> _localization{this};

    std::vector<framework::Connection> _connections;
    std::vector<framework::Connection> _eventConnections;
    std::weak_ptr<Data::MonthlyEvent> _bound;
    std::unordered_map<const platform::GameObject*, platform::tween::Tween> _pulses;
    // The card's bar is drawn again on the next frame (a new event, new points).
    bool _cardBarDirty = true;
    bool _dirty = true;
    bool _scrollToCentre = false;
    int64_t _lastMinute = -1;
    bool _lastInFlight = false;
    std::unordered_map<const platform::ui::Image*, std::string> _authoredSprites;
    std::optional<platform::Color> _authoredTimerColour;
};

} // namespace MonthlyEvent::Views
