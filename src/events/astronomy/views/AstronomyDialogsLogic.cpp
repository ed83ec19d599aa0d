/*
 * Turns feature events into story dialogs. OnAwake subscribes, and all four paths end in
 * TryShowDialog, which consults the dialogs' own list of completed ids, so nothing is remembered
 * here. Only the upgrade path waits, in a routine, for its pop-up to go.
 */
#include "events/astronomy/views/AstronomyDialogsLogic.h"

#include <algorithm>

namespace Astronomy::Views {

using GameEvents::Data::EnumEventState;

void AstronomyDialogsLogic::OnAwake() {
    if (!_astronomy)
        return;
    AstronomyFeature& astronomy = *_astronomy;
    _connections.push_back(astronomy.OnUpgradeGoalUpdated.Subscribe([this](const Data::AstronomyUpgradeData& upgrade) {
        // Goal updates at level 1 show nothing; from level 2 on they start the wait.
        if (upgrade.current.level > 1)
            StartRoutine(ShowAfterUpgradePopup());
    }));
    _connections.push_back(astronomy.OnAllRewardsCompleted.Subscribe([this] { TryShowDialog("a-08"); }));
    // Loading replays no state change, so this is a start during play.
    _connections.push_back(astronomy.OnStateChanged().Subscribe([this](EnumEventState state) {
        if (state == EnumEventState::InProgress)
            TryShowDialog("astronomy-000-01");
    }));
    _connections.push_back(astronomy.OnTaskComplete().Subscribe([this] {
        // At least 12 rather than exactly 12, so a count already past it still brings the dialog
        // at the next finished task.
        if (_astronomy && _astronomy->CompleteTasksCount() >= TasksForUpgradesDialog)
            TryShowDialog("a-06");
    }));
}

void AstronomyDialogsLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
}

void AstronomyDialogsLogic::TryShowDialog(const std::string& id) {
    if (!_dialogs)
        return;
    const auto& done = _dialogs->completeDialogs;
    if (std::find(done.begin(), done.end(), id) == done.end())
        _dialogs->ShowDialog(id, false);
}

platform::Routine AstronomyDialogsLogic::ShowAfterUpgradePopup() {
    // WaitWhile ends at once if the pop-up is neither shown nor queued yet, so this short delay
    // gives it time to get there.
    co_yield platform::WaitForSeconds(0.2f);
    co_yield platform::WaitWhile(
        [this] { return _views && _views->IsActiveOrWaiting(::Views::Data::EnumView::AstronomyUpgradeSuccess); });
    TryShowDialog("a-07");
}

} // namespace Astronomy::Views
