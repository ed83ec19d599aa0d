// The start-up pop-up queue. Once the save has loaded it asks the features that may greet the player with a
// window, one at a time in a fixed order, and waits until the window one of them opened has closed before
// it asks the next. An entry whose window is neither open nor queued is passed over once it has had 3.5
// seconds of real time of its own, so a window that opens a little late is still waited for. While a
// tutorial step runs the queue stands still. When the queue is done the monthly event hears that the
// start-up checks are over; IsFinishedStartShow tells the ad logic that it may show ads.
#pragma once

#include "views/IStartUpQueue.h"
#include "views/IViews.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "events/dungeons/DungeonsFeature.h"
#include "events/monthly-event/MonthlyEventFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "shop/logic/ShopFeature.h"
#include "start-up/worlds/ActivatorParallelWorldsForOldUser.h"
#include "start-up/worlds/ActivatorWorlds.h"
#include "tutorial/TutorialFeature.h"

#include <deque>
#include <functional>
#include <utility>

namespace Views::Logic {

class StartOrderShowUI : public framework::UpdateSystem, public IStartUpQueue {
    EXECUTION_ORDER(framework::Priority::Medium)

public:
    using EnumView = Data::EnumView;
    using Entry = std::pair<EnumView, std::function<bool()>>;

    StartOrderShowUI();
    ~StartOrderShowUI() override;

    // Real seconds an entry may take to open its window before the queue passes it over.
    float maxLeftSeconds = 3.5f;

    bool IsFinishedStartShow() const override { return _setUpStartOrder && _orderCall.empty(); }
    EnumView CurrentView() const { return _currentView; }
    // Asks the next entry; entries that answer false are passed at once.
    void TryShowNextView();

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnLoadedSave();
    void OnSetActiveView(EnumView view, bool isVisible);
    void BuildOrder();
    bool TutorialStepRuns() const;

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<IViews> _views{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<MonthlyEvent::MonthlyEventFeature> _monthlyEvent{this};
    framework::Inject<Dungeons::DungeonsFeature> _dungeons{this};
    framework::Inject<Tutorial::TutorialFeature> _tutorial{this};
    framework::Inject<SaveAndLoadData::Logic::ActivatorParallelWorldsForOldUser> _parallelWorlds{this};
    framework::Inject<Worlds::Logic::ActivatorWorlds> _worlds{this};

    std::deque<Entry> _orderCall;
    EnumView _currentView = EnumView::None;
    bool _setUpStartOrder = false;
    // Real seconds the current entry has been waited for, counted on the frames the queue runs.
    float _leftSeconds = 0;
    framework::Connection _onLoadingComplete;
    framework::Connection _onSetActive;
};

} // namespace Views::Logic
