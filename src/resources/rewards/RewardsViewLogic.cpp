/*
 * Draws a pending record into the window of its kind, queues the shared reward screen and passes
 * taps on to the core logic. Records arrive from two sides: from the core logic's event when items
 * are added, and from the saved list once loading is done. Both end in the same drawing step,
 * which makes one window active and hides the others.
 */
#include "resources/rewards/RewardsViewLogic.h"

#include "resources/rewards/RewardsCoreLogic.h"
#include "resources/rewards/RewardsFeature.h"
#include "resources/rewards/RewardsViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "views/EnumView.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"

namespace Rewards {

RewardsViewLogic::RewardsViewLogic() = default;
RewardsViewLogic::~RewardsViewLogic() = default;

void RewardsViewLogic::OnAwake() {
    if (!_rewards)
        return;
    if (_core)
        _onAdded = _core->OnRewardsAdded.Subscribe(
            [this](const Data::RewardsData& record, float delay) { DrawAndShowRewards(record, delay); });
    for (const auto& window : _rewards->views) {
        if (!window || !window->tapCatcher) {
            // The placeholder keeps listener i matched to window i, which the removal on
            // destruction relies on.
            _tapListeners.push_back(-1);
            continue;
        }
        const Data::EnumRewardSource source = window->source;
        // The kind is captured by value, so a tap collects the right record whichever window it
        // came from.
        _tapListeners.push_back(window->tapCatcher->onClick.AddListener([this, source] { Tapped(source); }));
    }
}

void RewardsViewLogic::OnStart() {
    // The load may finish before or after this start: if it is already done, the event is not
    // waited for.
    if (_saveAndLoad && _saveAndLoad->dataLoaded)
        ShowPending();
    else if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) { ShowPending(); });
}

// Once the saved game has been read: what is still pending opens again.
void RewardsViewLogic::ShowPending() {
    if (!_rewards || _pendingShown)
        return;
    // Set before drawing, so a repeated load event does not open the same rewards again.
    _pendingShown = true;
    const std::vector<Data::RewardsData> pending = _rewards->rewards;
    for (const Data::RewardsData& record : pending)
        if (!record.items.empty())
            DrawAndShowRewards(record, 0.0f);
}

void RewardsViewLogic::OnDestroyed() {
    _onAdded.Disconnect();
    _onAllDataLoaded.Disconnect();
    if (!_rewards)
        return;
    // Bounded by both lists, as the window list may have changed length since the listeners were
    // added.
    for (size_t i = 0; i < _rewards->views.size() && i < _tapListeners.size(); ++i)
        if (RewardsViewRefs* window = _rewards->views[i].Get(); window && window->tapCatcher && _tapListeners[i] >= 0)
            window->tapCatcher->onClick.RemoveListener(_tapListeners[i]);
}

RewardsViewRefs* RewardsViewLogic::WindowOf(Data::EnumRewardSource source) const {
    for (const auto& window : _rewards->views)
        if (window && window->source == source)
            return window.Get();
    return nullptr;
}

void RewardsViewLogic::DrawAndShowRewards(const Data::RewardsData& record, float delay) {
    // A kind without a window is skipped silently; its record stays pending.
    RewardsViewRefs* window = _rewards ? WindowOf(record.source) : nullptr;
    if (!window)
        return;
    // The windows share one screen: only this kind's is shown on it.
    for (const auto& other : _rewards->views)
        if (other)
            other->GetGameObject().SetActive(other.Get() == window);
    for (size_t i = 0; i < window->items.size(); ++i) {
        const ItemRewardRefs& slot = window->items[i];
        platform::ui::Image* image = slot.image.Get();
        if (!image)
            continue;
        // Windows are reused, so surplus slots must be switched off: two items in four slots show
        // slots 0 and 1 and hide 2 and 3, whatever was drawn there before.
        const bool shown = i < record.items.size();
        image->GetGameObject().SetActive(shown);
        if (shown && _items)
            image->sprite = _items->GetItemSprite(record.items[i], false);
    }
    // At the earliest in the next frame.
    Common::DelayedCallUtil::DelayedCall(*this, delay, [this] {
        // Checked when the delay ends, not when it starts: if two payments arrive close together,
        // the second finds the screen already queued or open and does not queue it twice.
        if (_views && !_views->IsActiveOrWaiting(::Views::Data::EnumView::Rewards))
            _views->AddWaiting(::Views::Data::EnumView::Rewards);
    });
}

void RewardsViewLogic::Tapped(Data::EnumRewardSource source) {
    // Collecting comes first because it reads the window's slot positions for the items' start
    // zones, while the window is still open.
    if (_core)
        _core->CollectRewards(source);
    if (RewardsViewRefs* window = WindowOf(source); window && window->view)
        window->view->isActive = false;
}

} // namespace Rewards
