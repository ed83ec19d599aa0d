/*
 * Draws the running event onto the widgets held in `refs` and carries out the player's actions on
 * them. Event signals, views opening or closing, a change of language, a new minute and a purchase
 * starting or ending just set `_dirty`; OnUpdate then does one Redraw for all of them. Redraw
 * works the track out afresh from points and claims. The claiming and buying methods test the live
 * event again before they act, and the change they make comes back to the screen through the same
 * flag.
 */
#include "events/monthly-event/views/MonthlyEventViewLogic.h"

#include "events/monthly-event/MonthlyEventCalendar.h"
#include "events/monthly-event/MonthlyEventPayout.h"
#include "events/monthly-event/views/MonthlyEventProgressBar.h"
#include "events/monthly-event/views/MonthlyEventTrack.h"

#include "core/localization/Loc.h"
#include "core/localization/LocalizedText.h"
#include "views/components/MyButton.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace MonthlyEvent::Views {

using Items::Data::ItemWithCount;
using Localization::Loc;
using ::Views::Data::EnumView;

namespace {

// The distance from one row to the next. StepRow, the content's height and the scroll position all
// count in it, so they agree on where a step lies. A row itself is 10 shorter, which leaves the
// gap: row 3 covers 630 to 830.
constexpr float RowHeight = 210.0f;

// Like the two helpers below, it accepts a missing widget and writes only on a real change, so a
// redraw that alters nothing leaves the widgets untouched.
void Show(platform::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void SetText(platform::ui::Text* text, const std::string& value) {
    if (text && text->text != value)
        text->text = value;
}

// The clamp comes before the comparison; otherwise a value such as 1.2 would differ from the
// stored 1.0 and be written at each redraw.
void SetFill(platform::ui::Image* image, float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (image && image->fillAmount != value)
        image->fillAmount = value;
}

} // namespace

MonthlyEventViewLogic::MonthlyEventViewLogic() = default;
MonthlyEventViewLogic::~MonthlyEventViewLogic() = default;

// The signal tells of later changes only, so the event already running is bound by hand at the
// end. Without the feature nothing is subscribed, and OnUpdate stays idle too.
void MonthlyEventViewLogic::OnAwake() {
    if (!_monthlyEvent)
        return;
    _connections.push_back(_monthlyEvent->OnChangedMonthlyEvent.Subscribe(
        [this](const std::shared_ptr<Data::MonthlyEvent>& event) { Bind(event); }));
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe([this](EnumView view, bool active) {
            // Set for a view of any kind, opening or closing: pulses depend on what is in sight,
            // and the last-chance slots are filled only while their view is active.
            _dirty = true;
            if (view == EnumView::MonthlyEventReward && active)
                _scrollToCentre = true;
        }));
    // The texts this logic fills follow a change of language at once.
    if (_localization)
        _connections.push_back(_localization->OnLanguageSet.Subscribe([this] { _dirty = true; }));
    Bind(_monthlyEvent->CurrentEvent());
}

// The subscribed lambdas hold `this`, so they must be disconnected before the object goes.
void MonthlyEventViewLogic::OnDestroyed() {
    StopPulses();
    for (framework::Connection& c : _connections)
        c.Disconnect();
    for (framework::Connection& c : _eventConnections)
        c.Disconnect();
    _connections.clear();
    _eventConnections.clear();
}

// Moves the subscriptions from the previous event to this one. The old connections go first, so a
// replaced event can no longer mark the screen dirty. The flags are set even for a null event,
// because the redraw that follows is what hides the event's panels.
void MonthlyEventViewLogic::Bind(const std::shared_ptr<Data::MonthlyEvent>& event) {
    for (framework::Connection& c : _eventConnections)
        c.Disconnect();
    _eventConnections.clear();
    _bound = event;
    _dirty = true;
    _cardBarDirty = true;
    _scrollToCentre = true;
    if (!event)
        return;
    // Takes whatever arguments a signal sends, so one lambda serves signals of different
    // signatures. Progress has its own handler because it must also refresh the quests card's bar,
    // which Redraw does not draw.
    auto dirty = [this](auto&&...) { _dirty = true; };
    _eventConnections.push_back(event->OnChangedProgress.Subscribe([this](int32_t) {
        _dirty = true;
        _cardBarDirty = true;
    }));
    _eventConnections.push_back(event->OnExistReward.Subscribe(dirty));
    _eventConnections.push_back(event->RewardReceived.Subscribe(dirty));
    _eventConnections.push_back(event->SeasonPassRewardReceived.Subscribe(dirty));
    _eventConnections.push_back(event->DailyRewardReceived.Subscribe(dirty));
    _eventConnections.push_back(event->OnChangeActiveSeasonPass.Subscribe(dirty));
}

// Gathers the changes since the last frame into one redraw. The flags are cleared before the
// drawing they ask for, so a change raised while drawing is kept for the next frame.
void MonthlyEventViewLogic::OnUpdate() {
    if (!_monthlyEvent || !refs)
        return;
    // The clocks on screen move by the minute; a purchase in flight turns the buy buttons off and on.
    const int64_t minute = Time::NowUtcOr(_time.Get(), 0) / platform::TicksPerMinute;
    const bool inFlight = _purchases && _purchases->IsPurchaseInFlight();
    if (minute != _lastMinute || inFlight != _lastInFlight) {
        _lastMinute = minute;
        _lastInFlight = inFlight;
        _dirty = true;
    }
    // The flag stays set until both the bar and an event exist, so an update asked for too early
    // is not lost. The card's bar then jumps to its value with no animation, callback or effect.
    if (_cardBarDirty && refs->questsCardBar && _monthlyEvent->CurrentEvent()) {
        _cardBarDirty = false;
        refs->questsCardBar->ChangeProgress(false, {}, false);
    }
    if (_dirty) {
        _dirty = false;
        Redraw();
    } else if (_views && _views->IsActive(EnumView::Storage)) {
        // The offer depends on whether the event's cells are switched on, and no signal subscribed
        // here reports that, so it is looked at each frame while the storage is open.
        DrawStorageOffer(_monthlyEvent->CurrentEvent().get());
    }
}

// Starts or stops a button's endless swelling, and does nothing when the button is already in the
// wanted state. That lets each redraw call it without restarting the movement. Tweens are kept by
// game object, and one that is no longer active counts as not running.
void MonthlyEventViewLogic::Pulse(Common::MyButton* button, bool pulsing) {
    if (!button)
        return;
    platform::GameObject& object = button->GetGameObject();
    // A button out of sight keeps still: a running tween keeps the window drawing.
    pulsing = pulsing && object.ActiveInHierarchy();
    const auto found = _pulses.find(&object);
    const bool running = found != _pulses.end() && found->second.IsActive();
    if (pulsing == running)
        return;
    // The scale is put back both ways: a stopped button must not freeze half swollen, and a new
    // pulse has to swing from the normal size.
    object.GetTransform().localScale = {1, 1};
    if (!pulsing) {
        // `found` is valid here: a stop gets past the comparison above only if a running tween was
        // found.
        found->second.Kill();
        _pulses.erase(found);
        return;
    }
    _pulses[&object] = platform::tween::Tweens::Scale(object, PulseScale, PulseSeconds)
                           .SetEase(platform::tween::Ease::OutQuad)
                           .SetLoops(-1, platform::tween::LoopType::Yoyo);
}

// Tweens are killed only while an engine exists, since this also runs from OnDestroyed; the map is
// emptied in either case.
void MonthlyEventViewLogic::StopPulses() {
    if (platform::Engine::HasCurrent())
        for (auto& [object, tween] : _pulses)
            tween.Kill();
    _pulses.clear();
}

void MonthlyEventViewLogic::Redraw() {
    // A copy of the pointer, which keeps the event alive to the end of the redraw even if the
    // feature lets go of it.
    const std::shared_ptr<Data::MonthlyEvent> event = _monthlyEvent->CurrentEvent();
    // Called before the null test because it accepts a null event and then hides the top panel,
    // the quests card and the storage offer.
    DrawTop(event.get());
    if (!event) {
        StopPulses();
        return;
    }
    SetText(refs->infoTitle, Localization::Loc::Localize(event->Settings->TermName));
    DrawTrack(*event);
    DrawPurchase(*event);
    DrawDaily(*event);
    DrawLastChance();
    DrawProgress(*event);
    // Last, so the track's rows made in this redraw wear it too.
    DrawSkin(_monthlyEvent->GetCurrentSkin());
}

// Shows the two largest useful units and drops the rest. One day, 3 hours and 20 minutes gives "1d
// 3h", 3 hours and 5 minutes gives "3h 05m", and an event past its end gives "0h 00m" and not a
// negative time.
std::string MonthlyEventViewLogic::TimeLeft(const Data::MonthlyEvent& event) const {
    const int64_t left = std::max<int64_t>(0, event.Settings->End() - Time::NowUtcOr(_time.Get(), 0));
    const int64_t days = left / platform::TicksPerDay;
    const int64_t hours = left % platform::TicksPerDay / platform::TicksPerHour;
    const int64_t minutes = left % platform::TicksPerHour / platform::TicksPerMinute;
    const std::string span =
        days > 0 ? fmt::format("{0}d {1}h", days, hours) : fmt::format("{0}h {1:02}m", hours, minutes);
    return Loc::Localize("monthly_time_left", span);
}

// Puts the skin's picture on an image, or its authored one if the skin has none. The authored
// picture is whatever the image holds on the first call; try_emplace keeps that entry later, when
// the image already wears a skin. So an image must have its own picture before it is first
// dressed.
void MonthlyEventViewLogic::Dress(platform::ui::Image* image, const std::string& skinned) {
    if (!image)
        return;
    // The builder's picture is kept for events without a skin (or a skin without this picture).
    const std::string& authored = _authoredSprites.try_emplace(image, image->sprite).first->second;
    const std::string& sprite = skinned.empty() ? authored : skinned;
    if (image->sprite != sprite)
        image->sprite = sprite;
}

void MonthlyEventViewLogic::DrawSkin(const Settings::SkinMonthlyEventSettings* skin) {
    // An empty look stands in for a missing skin, so the images still pass through Dress and get
    // their authored pictures back after a skinned event.
    const Settings::SkinMonthlyEventSettings none;
    const Settings::SkinMonthlyEventSettings& look = skin ? *skin : none;
    Dress(refs->rewardBackground, look.Background);
    Dress(refs->rewardTopPart, look.TopPartTopPanelEvent);
    Dress(refs->rewardCover, look.CoverPicture);
    Dress(refs->rewardClock, look.IconClock);
    Dress(refs->rewardClose, look.SpriteCloseButton);
    Dress(refs->infoPicture, look.SpriteTargetItem);
    Dress(refs->topIcon, look.SpriteTargetItem);
    Dress(refs->topBarBack, look.HorizontalBackgroundProgress);
    Dress(refs->questsCardCover, look.SpriteInTask);
    Dress(refs->questsCardBarBack, look.HorizontalBackgroundProgress);
    Dress(refs->progressBarBack, look.HorizontalBackgroundProgress);
    for (TrackStepRefs& step : refs->steps) {
        Dress(step.decor, look.DecorSprite);
        Dress(step.barBack, look.VerticalBackgroundProgress);
        Dress(step.free.field, look.SimpleRewardField);
        Dress(step.pass.field, look.BorderRewardElement);
    }
    if (platform::ui::Text* timer = refs->rewardTimeLeft) {
        // Remembered once, before the first colour is written. A skin colour that is empty or
        // cannot be parsed falls back to it.
        if (!_authoredTimerColour)
            _authoredTimerColour = timer->color;
        const std::optional<platform::Color> colour =
            look.ColorTimer.empty() ? std::nullopt : platform::ui::RichText::ParseColor(look.ColorTimer);
        timer->color = colour.value_or(*_authoredTimerColour);
    }
}

// An item's picture comes from the items feature. A currency first tries the event skins' own icon
// and then the shop's. The result is empty when the feature needed is absent.
std::string MonthlyEventViewLogic::RewardSprite(const ItemWithCount& reward) const {
    if (!reward.IsCurrency())
        return _items ? _items->GetItemSprite(reward.item, false) : std::string{};
    const std::string own = _monthlyEvent->skins.GetCurrencyIcon(reward.currency);
    if (!own.empty())
        return own;
    return _shop ? _shop->GetCurrencySprite(reward.currency) : std::string{};
}

// A null reward hides the whole widget and leaves its old picture and count in place, as they are
// out of sight until the next real reward overwrites them.
void MonthlyEventViewLogic::DrawReward(RewardWidgetRefs& widget, const ItemWithCount* reward) {
    Show(widget.root, reward != nullptr);
    if (!reward)
        return;
    const std::string sprite = RewardSprite(*reward);
    if (widget.picture && widget.picture->sprite != sprite)
        widget.picture->sprite = sprite;
    // A single item shows no number while a currency does: one item gives an empty text, three
    // items "x3", one unit of currency "x1".
    SetText(widget.count, reward->IsCurrency() || reward->count > 1 ? fmt::format("x{0}", reward->count) : "");
}

// Returns the row of a step and first builds the rows missing up to it. Rows are kept and reused
// between redraws and events, so the click listeners are added once per row. Take the reference
// anew for each index, as adding a row may move the others. `refs->content` must be set if a row
// has to be built.
TrackStepRefs& MonthlyEventViewLogic::StepRow(std::size_t index) {
    auto& rows = refs->steps;
    while (rows.size() <= index) {
        using namespace platform;
        const std::size_t k = rows.size();
        GameObject* row = refs->content->CreateChild("Step" + std::to_string(k));
        Transform& t = row->GetTransform();
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.localPosition = {0, static_cast<float>(k) * RowHeight};
        t.size = {940, RowHeight - 10};
        TrackStepRefs step;
        step.root = row;
        auto centred = [row](const std::string& name, Vector2 size, Vector2 at) {
            GameObject* child = row->CreateChild(name);
            Transform& ct = child->GetTransform();
            ct.anchorMin = ct.anchorMax = ct.pivot = {0.5f, 0.5f};
            ct.size = size;
            ct.localPosition = at;
            return child;
        };
        step.decor = centred("Decor", {64, 64}, {-440, -80})->AddComponent<ui::Image>();
        // The pictures given while building become the authored ones when DrawSkin first dresses
        // the row, which is why Redraw draws the skin after the track.
        step.decor->sprite = "monthly_decor_meadow";
        step.decor->raycastTarget = false;
        GameObject* circle = centred("Number", {110, 110}, {-390, -20});
        circle->AddComponent<ui::Image>()->sprite = "circle";
        step.number = circle->CreateChild("Label")->AddComponent<ui::Text>();
        step.number->GetGameObject().GetTransform().size = {110, 110};
        step.number->fontSize = 48;
        step.number->color = Color{0.24f, 0.18f, 0.12f, 1};
        step.number->alignment = ui::TextAnchor::MiddleCenter;
        step.number->raycastTarget = false;
        step.barBack = centred("Bar", {150, 24}, {-390, 65})->AddComponent<ui::Image>();
        step.barBack->sprite = "bar";
        // Same size and place as the bar's back, so a fill of 1 covers it exactly.
        step.fill = centred("Fill", {150, 24}, {-390, 65})->AddComponent<ui::Image>();
        step.fill->sprite = "bar_fill";
        step.fill->type = ui::ImageType::Filled;
        step.points = centred("Points", {200, 36}, {-390, 95})->AddComponent<ui::Text>();
        step.points->fontSize = 26;
        step.points->color = Color{0.24f, 0.18f, 0.12f, 1};
        step.points->alignment = ui::TextAnchor::MiddleCenter;
        // Builds one reward panel; the free and the pass side differ just in name and place. The
        // button, check and lock are made here without regard to state, and DrawTrack switches
        // them afterwards.
        auto widget = [&](const std::string& name, Vector2 at) {
            RewardWidgetRefs w;
            w.root = centred(name, {300, 180}, at);
            w.field = w.root->AddComponent<ui::Image>();
            w.field->sprite = "panel_small";
            auto child = [&w](const std::string& n, Vector2 size, Vector2 pos) {
                GameObject* c = w.root->CreateChild(n);
                Transform& ct = c->GetTransform();
                ct.anchorMin = ct.anchorMax = ct.pivot = {0.5f, 0.5f};
                ct.size = size;
                ct.localPosition = pos;
                return c;
            };
            w.picture = child("Picture", {100, 100}, {-70, -20})->AddComponent<ui::Image>();
            w.picture->raycastTarget = false;
            w.count = child("Count", {140, 60}, {60, -20})->AddComponent<ui::Text>();
            w.count->fontSize = 36;
            w.count->color = Color{0.24f, 0.18f, 0.12f, 1};
            w.count->alignment = ui::TextAnchor::MiddleCenter;
            w.count->raycastTarget = false;
            GameObject* get = child("Get", {200, 64}, {0, 55});
            get->AddComponent<ui::Image>()->sprite = "button";
            w.getButton = get->AddComponent<Common::MyButton>();
            ui::Text* caption = get->CreateChild("Label")->AddComponent<ui::Text>();
            caption->GetGameObject().GetTransform().size = {200, 64};
            caption->fontSize = 30;
            caption->color = Color::White();
            caption->alignment = ui::TextAnchor::MiddleCenter;
            // The caption lies over the button and must leave the pointer to it.
            caption->raycastTarget = false;
            caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "monthly_claim";
            // The check and the lock share one spot, since a reward is never Received and Locked
            // at once.
            w.check = child("Check", {56, 56}, {110, -60});
            w.check->AddComponent<ui::Image>()->sprite = "check_green";
            w.lock = child("Lock", {56, 56}, {110, -60});
            w.lock->AddComponent<ui::Image>()->sprite = "lock";
            return w;
        };
        step.free = widget("Free", {-110, 0});
        step.pass = widget("Pass", {250, 0});
        // Captured by value, so each listener keeps the number of its own row. The numbers stay
        // right because rows are neither removed nor reordered here.
        const auto number = static_cast<int32_t>(k);
        step.free.getButton->onClick.AddListener([this, number] { ClaimStep(number, false); });
        step.pass.getButton->onClick.AddListener([this, number] { ClaimStep(number, true); });
        rows.push_back(step);
        // At least the viewport's height: four rows need 840 and get 1040, five need 1050 and get
        // that. DrawTrack sets it again from the steps in use, which may be fewer than the rows
        // built.
        refs->content->GetTransform().size.y = std::max(1040.0f, static_cast<float>(rows.size()) * RowHeight);
    }
    return rows[index];
}

// Fills one row per step from TrackSteps, hides the rows left over and, when asked, scrolls to the
// step that matters. Position k in the list, the row and the settings is the same step, because
// TrackSteps starts at 0 and leaves no gaps.
void MonthlyEventViewLogic::DrawTrack(const Data::MonthlyEvent& event) {
    const std::vector<TrackStep> steps = TrackSteps(event);
    SetText(refs->rewardTitle, Loc::Localize(event.Settings->TermName));
    SetText(refs->rewardPoints, Loc::Localize("monthly_points", std::to_string(event.Progress())));
    SetText(refs->rewardTimeLeft, TimeLeft(event));
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const TrackStep& step = steps[k];
        TrackStepRefs& row = StepRow(k);
        Show(row.root, true);
        SetText(row.number, std::to_string(step.number));
        // A step without a target counts as full, which also avoids a division by zero. With 5 of
        // 20 points the fill is 0.25.
        SetFill(row.fill, step.target <= 0 ? 1.0f : static_cast<float>(step.points) / static_cast<float>(step.target));
        SetText(row.points, step.target <= 0 ? ""
                                             : Loc::Localize("monthly_step_points", {std::to_string(step.points),
                                                                                     std::to_string(step.target)}));
        const auto& settings = event.Settings->Rewards[k];
        auto draw = [this](RewardWidgetRefs& w, const ItemWithCount* reward, EnumRewardState state) {
            DrawReward(w, state == EnumRewardState::Hidden ? nullptr : reward);
            if (state != EnumRewardState::Hidden)
                Show(&w.getButton->GetGameObject(), state == EnumRewardState::Available);
            // Must follow the Show above, since Pulse looks at whether the button is in sight. It
            // runs for a Hidden reward too, to stop a pulse left from an earlier state.
            Pulse(w.getButton, state == EnumRewardState::Available);
            if (state == EnumRewardState::Hidden)
                return;
            Show(w.check, state == EnumRewardState::Received);
            Show(w.lock, state == EnumRewardState::Locked);
        };
        draw(row.free, settings.SimpleRewards.empty() ? nullptr : &settings.SimpleRewards.front(), step.free);
        // Step 0's pass side shows what the pass gives every day; an event without daily gifts shows none.
        const ItemWithCount* pass = nullptr;
        // The first day in the settings' list stands for all days here; its first reward is the
        // one pictured.
        if (k == 0)
            pass = event.Settings->DailyRewards.empty() || event.Settings->DailyRewards.front().rewards.empty()
                       ? nullptr
                       : &event.Settings->DailyRewards.front().rewards.front();
        else if (!settings.SeasonPassRewards.empty())
            pass = &settings.SeasonPassRewards.front();
        // TrackSteps gives step 0 a pass state whether or not there are daily gifts, so the state
        // is overruled when there is nothing to picture.
        draw(row.pass, pass, pass ? step.pass : EnumRewardState::Hidden);
    }
    // Rows can outnumber the steps when a longer event was drawn before. They are hidden first and
    // their pulses then stopped, as the loop above no longer reaches them.
    for (std::size_t k = steps.size(); k < refs->steps.size(); ++k) {
        Show(refs->steps[k].root, false);
        Pulse(refs->steps[k].free.getButton, false);
        Pulse(refs->steps[k].pass.getButton, false);
    }
    if (refs->content)
        refs->content->GetTransform().size.y = std::max(1040.0f, static_cast<float>(steps.size()) * RowHeight);
    SetText(refs->passState, event.IsActiveSeasonPass() ? Loc::Localize("monthly_pass_active") : "");
    Show(&refs->openPassButton->GetGameObject(), !event.IsActiveSeasonPass());
    Show(refs->dailyButton, event.IsActiveSeasonPass() && !event.Settings->DailyRewards.empty());
    // The wish to scroll is kept until the reward view is open and its widgets exist, then used
    // up, so later redraws do not pull the list from where the player moved it.
    if (_scrollToCentre && refs->scroll && refs->content && _views && _views->IsActive(EnumView::MonthlyEventReward)) {
        _scrollToCentre = false;
        const float centre = static_cast<float>(TrackCentre(steps, event)) * RowHeight + RowHeight / 2;
        const float viewport = 1040.0f;
        const float height = refs->content->GetTransform().size.y;
        // Never below 1, so a list no taller than the viewport does not divide by zero.
        const float range = std::max(1.0f, height - viewport);
        // Position 1 is the start of the list. With 46 steps and step 10 wanted, the centre is
        // 2205, the height 9660 and the range 8620: (2205 - 520) / 8620 is about 0.2, so the
        // position is about 0.8. Step 0 gives a negative share, which is clamped to 0, and so
        // position 1.
        refs->scroll->SetVerticalNormalizedPosition(1.0f - std::clamp((centre - viewport / 2) / range, 0.0f, 1.0f));
    }
}

// The one test behind both the look of the buy buttons and BuyPass itself, so a button is enabled
// by the same conditions that let the purchase start. True also means that the event and the
// purchases feature exist.
bool MonthlyEventViewLogic::CanBuyPass() const {
    const std::shared_ptr<Data::MonthlyEvent>& event = _monthlyEvent->CurrentEvent();
    return event && !event->IsActiveSeasonPass() && _purchases && !_purchases->IsPurchaseInFlight() &&
           _purchases->CanGrantNow(event->Settings->PurchaseKeySeasonPass);
}

void MonthlyEventViewLogic::DrawPurchase(const Data::MonthlyEvent& event) {
    SetText(refs->purchaseText,
            Loc::Localize("monthly_pass_offer", std::to_string(event.Settings->SeasonPassCountInventorySlot)));
    const std::string price =
        _purchases ? _purchases->GetProductCost(event.Settings->PurchaseKeySeasonPass, false) : "";
    // An empty price, as when there is no purchases feature, gives way to a plain buy text.
    const std::string caption = price.empty() ? Loc::Localize("monthly_buy_pass") : price;
    SetText(refs->buyCaption, event.IsActiveSeasonPass() ? Loc::Localize("monthly_pass_active") : caption);
    SetText(refs->lastChanceBuyCaption, caption);
    const bool canBuy = CanBuyPass();
    if (refs->buyButton)
        refs->buyButton->SetInteractable(canBuy);
    if (refs->lastChanceBuy)
        refs->lastChanceBuy->SetInteractable(canBuy);
}

// The event's current day, held between 0 and its length, so a clock outside the event's span
// cannot open days that do not exist. Without an event it is 0, which leaves nothing to collect.
int32_t MonthlyEventViewLogic::DailyToday() const {
    const std::shared_ptr<Data::MonthlyEvent>& event = _monthlyEvent->CurrentEvent();
    if (!event)
        return 0;
    const int32_t today = Calendar::DayNumber(event->Settings->Start(), Time::NowUtcOr(_time.Get(), 0));
    return std::clamp(today, 0, event->Settings->LengthInDays());
}

void MonthlyEventViewLogic::DrawDaily(const Data::MonthlyEvent& event) {
    const int32_t received = event.NumberDailyRewardReceived();
    const int32_t today = DailyToday();
    // The slots show the open days first, then the days to come, each with its own picture.
    std::vector<const Settings::DailyRewardData*> days;
    // Days already collected and days without rewards take no slot. With day 2 collected, today 4,
    // gifts on days 1 to 7 and five slots, days 3 to 7 are shown and 5 to 7 carry a lock.
    for (const Settings::DailyRewardData& day : event.Settings->DailyRewards)
        if (day.day > received && !day.rewards.empty() && days.size() < refs->dailySlots.size())
            days.push_back(&day);
    for (std::size_t i = 0; i < refs->dailySlots.size(); ++i) {
        const Settings::DailyRewardData* day = i < days.size() ? days[i] : nullptr;
        DrawReward(refs->dailySlots[i], day ? &day->rewards.front() : nullptr);
        if (!day)
            continue;
        // `dailyDays` runs parallel to `dailySlots` and needs a text for each slot.
        SetText(refs->dailyDays[i], Loc::Localize("monthly_daily_day", std::to_string(day->day)));
        // Collected days are left out of the list, so a shown slot has nothing to tick off.
        Show(refs->dailySlots[i].check, false);
        Show(refs->dailySlots[i].lock, day->day > today);
    }
    // The reward list is asked for as well, because the open days may hold no gifts; the button
    // would then collect nothing.
    const bool open = event.IsActiveSeasonPass() && received < today &&
                      !Payout::DailyRewardsOfDays(*event.Settings, received, today).empty();
    Show(&refs->collectButton->GetGameObject(), open);
    SetText(refs->dailyNote, open ? "" : Loc::Localize("monthly_daily_none"));
}

// Works out what the player would get by buying the pass at the last moment, without touching the
// live event.
Rewards MonthlyEventViewLogic::LastChanceRewards() const {
    const std::shared_ptr<Data::MonthlyEvent>& event = _monthlyEvent->CurrentEvent();
    if (!event)
        return {};
    // A copy that buys the pass now: the finish it would run pays exactly this.
    Data::MonthlyEvent copy(event->Settings);
    // The points and all three claim counters are carried over; one left out would keep its
    // starting value, and the preview would be worked out from the wrong claims.
    copy.SetProgress(event->Progress());
    copy.SetNumberRewardReceived(event->NumberRewardReceived());
    copy.SetNumberDailyRewardReceived(event->NumberDailyRewardReceived());
    copy.SetNumberSeasonPassRewardReceived(event->NumberSeasonPassRewardReceived());
    copy.SetIsActiveSeasonPass(true);
    return Payout::CollectFinishRewards(copy);
}

// Skipped while the view is closed, as the rewards are costly to work out for nobody to see.
// Opening the view sets `_dirty`, so the slots are filled by the next redraw. Rewards beyond the
// number of slots are not pictured, and spare slots are hidden.
void MonthlyEventViewLogic::DrawLastChance() {
    if (!_views || !_views->IsActive(EnumView::MonthlyEventLastChance))
        return;
    const Rewards rewards = LastChanceRewards();
    for (std::size_t i = 0; i < refs->lastChanceSlots.size(); ++i)
        DrawReward(refs->lastChanceSlots[i], i < rewards.size() ? &rewards[i] : nullptr);
}

// Draws the top panel's bar. With targets 10 and 20 and 15 points, step 1 is current and the bar
// stands at 5 of 20, a fill of 0.25.
void MonthlyEventViewLogic::DrawProgress(const Data::MonthlyEvent& event) {
    const std::vector<TrackStep> steps = TrackSteps(event);
    // The bar of the step being filled: the first step not yet complete, or the last one.
    const TrackStep* current = nullptr;
    for (const TrackStep& step : steps)
        if (!step.completed) {
            current = &step;
            break;
        }
    if (!current && !steps.empty())
        current = &steps.back();
    // An event with no steps, or a current step without a target, gives a full bar, and the text
    // then falls back to the total points.
    const float fill = !current || current->target <= 0
                           ? 1.0f
                           : static_cast<float>(current->points) / static_cast<float>(current->target);
    // The bars show the points of the step being filled, "{0}/{1}".
    const std::string stepPoints =
        current && current->target > 0
            ? Loc::Localize("monthly_step_points", {std::to_string(current->points), std::to_string(current->target)})
            : Loc::Localize("monthly_points", std::to_string(event.Progress()));
    SetFill(refs->topFill, fill);
    SetText(refs->topPoints, stepPoints);
}

void MonthlyEventViewLogic::DrawTop(const Data::MonthlyEvent* event) {
    Show(refs->topPanel, event != nullptr);
    Show(refs->questsCard, event != nullptr);
    // Before the return, so that the offer is hidden as well when there is no event.
    DrawStorageOffer(event);
    if (!event)
        return;
    SetText(refs->topTimeLeft, TimeLeft(*event));
    Show(refs->topBadge, event->ExistReachedReward());
    SetText(refs->questsCardTitle, Loc::Localize(event->Settings->TermName));
    SetText(refs->questsCardTimeLeft, TimeLeft(*event));
    SetText(refs->questsCardPlay, Loc::Localize(event->ExistReachedReward() ? "monthly_claim" : "monthly_play"));
    // After the card has been shown above, because a button out of sight is not allowed to pulse.
    Pulse(refs->questsCardPlayButton, event->ExistReachedReward());
}

// Offers the pass's extra storage cells while the pass is not held, the event's own cells are
// switched off and the pass really adds some. Called from DrawTop and, with the storage open,
// straight from OnUpdate, so it must cope with a null event.
void MonthlyEventViewLogic::DrawStorageOffer(const Data::MonthlyEvent* event) {
    const bool eventCells = refs->storageEventCells && refs->storageEventCells->ActiveSelf();
    const bool shown =
        event && !event->IsActiveSeasonPass() && !eventCells && event->Settings->SeasonPassCountInventorySlot > 0;
    Show(refs->storageOffer, shown);
    if (!shown)
        return;
    const int32_t cells = event->Settings->SeasonPassCountInventorySlot;
    SetText(refs->storageOfferText, Loc::Localize("monthly_storage_offer", std::to_string(cells)));
    // One lock per cell on offer: with five locks and three cells, the first three are shown.
    // Cells beyond the number of locks appear in the text alone.
    for (std::size_t i = 0; i < refs->storageOfferLocks.size(); ++i)
        Show(refs->storageOfferLocks[i], static_cast<int32_t>(i) < cells);
}

// Checks for an active event at the moment of the press, so a button drawn before the event ended
// opens nothing. OpenPurchase and OpenDaily work the same way.
void MonthlyEventViewLogic::OpenTrack() {
    if (_views && _monthlyEvent->ExistActiveEvent())
        _views->SetActive(EnumView::MonthlyEventReward, true);
}

void MonthlyEventViewLogic::OpenPurchase() {
    if (_views && _monthlyEvent->ExistActiveEvent())
        _views->SetActive(EnumView::MonthlyEventPurchaseSeasonPass, true);
}

void MonthlyEventViewLogic::OpenDaily() {
    if (_views && _monthlyEvent->ExistActiveEvent())
        _views->SetActive(EnumView::MonthlyEventDailyReward, true);
}

// Pays one step's free or pass reward. The state is worked out from the live event and not taken
// from the drawn row, so a press on an outdated row is refused, and so is a second press, which
// finds the step already Received.
void MonthlyEventViewLogic::ClaimStep(int32_t number, bool seasonPass) {
    const std::shared_ptr<Data::MonthlyEvent> event = _monthlyEvent->CurrentEvent();
    if (!event)
        return;
    const std::vector<TrackStep> steps = TrackSteps(*event);
    if (number < 0 || number >= static_cast<int32_t>(steps.size()))
        return;
    const TrackStep& step = steps[static_cast<std::size_t>(number)];
    if ((seasonPass ? step.pass : step.free) != EnumRewardState::Available)
        return;
    const auto& settings = event->Settings->Rewards[static_cast<std::size_t>(number)];
    // Where the reward's widget lies on screen, handed on with the reward. If there is no such row
    // or widget it stays empty and the reward is still given.
    std::optional<platform::Rect> zone;
    if (static_cast<std::size_t>(number) < refs->steps.size()) {
        const TrackStepRefs& row = refs->steps[static_cast<std::size_t>(number)];
        if (const RewardWidgetRefs& widget = seasonPass ? row.pass : row.free; widget.root)
            zone = platform::ui::RectTransform::WorldRect(*widget.root);
    }
    _monthlyEvent->GetReward(MonthlyEventFeature::ID_TRANSACTION_REWARD,
                             seasonPass ? settings.SeasonPassRewards : settings.SimpleRewards, zone, true);
    // Available means the number is one past the last claim on that side, so the counter moves by
    // exactly one step and no reward is skipped. The free and the pass counter are separate.
    if (seasonPass)
        event->SetNumberSeasonPassRewardReceived(number);
    else
        event->SetNumberRewardReceived(number);
    // The claimed step is done with, so the next redraw moves the list on to the step TrackCentre
    // picks now.
    _scrollToCentre = true;
}

void MonthlyEventViewLogic::BuyPass() {
    // Tested again because the button shows the state of the last redraw; this also makes the
    // pointers used below valid.
    if (!CanBuyPass())
        return;
    _purchases->BuyProduct(_monthlyEvent->CurrentEvent()->Settings->PurchaseKeySeasonPass);
    _dirty = true;
}

// Collects the open days together. With day 2 collected and today 5, the rewards between them go
// out in one call and the counter jumps to 5, so a second press finds 5 >= 5 and returns.
void MonthlyEventViewLogic::CollectDaily() {
    const std::shared_ptr<Data::MonthlyEvent> event = _monthlyEvent->CurrentEvent();
    if (!event || !event->IsActiveSeasonPass())
        return;
    const int32_t today = DailyToday();
    const int32_t received = event->NumberDailyRewardReceived();
    if (received >= today)
        return;
    const Rewards rewards = Payout::DailyRewardsOfDays(*event->Settings, received, today);
    _monthlyEvent->GetReward(MonthlyEventFeature::ID_TRANSACTION_DAILY_REWARD, rewards, std::nullopt, true);
    event->SetNumberDailyRewardReceived(today);
    if (_views)
        _views->SetActive(EnumView::MonthlyEventDailyReward, false);
}

void MonthlyEventViewLogic::CloseInfo() {
    if (_views)
        _views->SetActive(EnumView::MonthlyEventInfo, false);
}

// Turns the last offer down: the view is closed first, then the feature is asked to finish the
// event, which may replace or clear the event drawn here.
void MonthlyEventViewLogic::LeaveLastChance() {
    if (_views)
        _views->SetActive(EnumView::MonthlyEventLastChance, false);
    _monthlyEvent->TryFinishMonthlyEvent();
}

} // namespace MonthlyEvent::Views
