/*
 * Runs a queue of pairs, each a view and a call that tries to open it. The save's loading event
 * fills the queue, TryShowNextView takes entries off the front, and two paths lead back to it: the
 * hide event of the awaited view, and the per-frame timeout. Both compare against _currentView, so
 * that field ties an entry to its window.
 */
#include "start-up/StartOrderShowUI.h"

#include "views/IViews.h"

#include "common/DelayedCallUtil.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "events/dungeons/DungeonsFeature.h"
#include "events/monthly-event/MonthlyEventFeature.h"
#include "platform/core/Engine.h"
#include "shop/logic/ShopFeature.h"
#include "tutorial/TutorialFeature.h"

namespace Views::Logic {

StartOrderShowUI::StartOrderShowUI() = default;
StartOrderShowUI::~StartOrderShowUI() = default;

void StartOrderShowUI::OnAwake() {
    _orderCall.clear();
    if (_saveAndLoad)
        _onLoadingComplete = _saveAndLoad->OnLoadingComplete.Subscribe([this] { OnLoadedSave(); });
    if (_views)
        _onSetActive =
            _views->OnSetActive.Subscribe([this](EnumView view, bool isVisible) { OnSetActiveView(view, isVisible); });
}

void StartOrderShowUI::OnDestroyed() {
    _onLoadingComplete.Disconnect();
    _onSetActive.Disconnect();
}

void StartOrderShowUI::OnLoadedSave() {
    Common::DelayedCallUtil::SkipFrame(*this, [this] {
        BuildOrder();
        // Set only after the queue is filled, since an empty queue with this flag set reads as
        // finished in IsFinishedStartShow.
        _setUpStartOrder = true;
        if (!TutorialStepRuns())
            TryShowNextView();
    });
}

void StartOrderShowUI::BuildOrder() {
    // A feature that is not in the scene has nothing to show.
    const auto ask = [](auto* feature, bool (*check)(decltype(feature))) {
        // The pointer is taken once, when the order is built. A null feature answers false, so
        // TryShowNextView moves past its entry in the same loop.
        return [feature, check] { return feature && check(feature); };
    };
    auto* dungeons = _dungeons.Get();
    auto* shop = _shop.Get();
    auto* monthly = _monthlyEvent.Get();
    using D = Dungeons::DungeonsFeature*;
    using M = MonthlyEvent::MonthlyEventFeature*;
    using S = Shop::Logic::ShopFeature*;
    // The view named here must be the one the call opens, because closing is matched by view
    // alone. Entries run in the order they are added.
    _orderCall.emplace_back(EnumView::Dialog, ask(dungeons, [](D f) { return f->TryFinishEventOnTimerAfterStart(); }));
    _orderCall.emplace_back(EnumView::Dungeon,
                            ask(dungeons, [](D f) { return f->TryShowDungeonBubbleForWeeklyDungeonEvent(); }));
    _orderCall.emplace_back(EnumView::Shop, ask(shop, [](S f) { return f->ShowOfferOnStart(); }));
    _orderCall.emplace_back(EnumView::MonthlyEventLastChance,
                            ask(monthly, [](M f) { return f->TryShowMonthlyEventLastChance(); }));
    _orderCall.emplace_back(EnumView::Dialog,
                            ask(monthly, [](M f) { return f->TryShowMonthlyEventStartDialogOnStart(); }));
    _orderCall.emplace_back(EnumView::MonthlyEventInfo,
                            ask(monthly, [](M f) { return f->TryShowMonthlyEventInfoOnStart(); }));
    _orderCall.emplace_back(EnumView::MonthlyEventDailyReward,
                            ask(monthly, [](M f) { return f->TryShowMonthlyEventDailyRewardOnStart(); }));
    using P = SaveAndLoadData::Logic::ActivatorParallelWorldsForOldUser*;
    using W = Worlds::Logic::ActivatorWorlds*;
    _orderCall.emplace_back(EnumView::Dialog,
                            ask(_parallelWorlds.Get(), [](P f) { return f->TryShowDialogParallelWorldForOldUser(); }));
    _orderCall.emplace_back(EnumView::Dialog, ask(_worlds.Get(), [](W f) { return f->TryActivateOnStart(); }));
    _orderCall.emplace_back(EnumView::OpenDungeonHint,
                            ask(dungeons, [](D f) { return f->TryShowTutorialOpenDungeon(); }));
}

bool StartOrderShowUI::TutorialStepRuns() const {
    return _tutorial && _tutorial->IsStepRunning();
}

void StartOrderShowUI::TryShowNextView() {
    while (!_orderCall.empty()) {
        Entry entry = std::move(_orderCall.front());
        _orderCall.pop_front();
        // Set before the call, so a hide event raised during it is already matched against this
        // entry.
        _currentView = entry.first;
        _leftSeconds = 0;
        if (entry.second && entry.second())
            return;
    }
    // Reached only when no entry is left to wait for. If the last one opened a window, this runs
    // on the next call, after that window closes.
    if (_monthlyEvent)
        _monthlyEvent->CompleteStartCheck();
    _currentView = EnumView::None;
}

void StartOrderShowUI::OnSetActiveView(EnumView view, bool isVisible) {
    if (_setUpStartOrder && view == _currentView && !isVisible)
        TryShowNextView();
}

void StartOrderShowUI::OnUpdate() {
    if (TutorialStepRuns() || !_setUpStartOrder || _orderCall.empty())
        return;
    _leftSeconds += static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    const bool awaitedGone = _views && !_views->IsActiveOrWaiting(_currentView);
    // None with entries left means nothing was asked yet, as when a tutorial step ran at load, so
    // the queue starts here without waiting. Otherwise both conditions must hold: a window still
    // open at 5 seconds is kept, while one absent at 2 seconds gets 1.5 more.
    if (_currentView == EnumView::None || (awaitedGone && _leftSeconds >= maxLeftSeconds))
        TryShowNextView();
}

} // namespace Views::Logic
