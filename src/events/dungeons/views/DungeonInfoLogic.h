// The dungeon screen's three explaining windows. DungeonInfoLogic opens the grand-prize and the daily-reward
// information windows from their buttons and, while one is visible, lifts the layers under the dungeon
// screen's anchor for it (the elements the window talks about), dropping them again 0.3 s after it closed.
// DungeonProgressInfoLogic opens the progress window: one stop per dungeon of the event with its prize
// (grayed once passed), a fill up to the player's place with the cat marker at its end, and the steps of the
// current dungeon; the window closes with the dungeon screen.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "items/logic/ItemsFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "views/IViews.h"

#include <vector>

namespace Dungeons::Refs {
class DungeonInfoViewRefs;
class DungeonRewardRefs;
} // namespace Dungeons::Refs

namespace Dungeons::Views {

// Seconds after an information window closed before the layers it lifted drop again.
inline constexpr float InfoSortingDropDelay = 0.3f;

class DungeonInfoLogic : public framework::SingleBehaviour {
public:
    static void SetOverrideSortingCanvases(Refs::DungeonInfoViewRefs& infoView, bool overrideSorting);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnChangeVisibleDungeonInfo(::Views::Data::EnumView view, bool visible);

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<::Views::IViews> _views{this};
    std::vector<framework::Connection> _connections;
};

class DungeonProgressInfoLogic : public framework::SingleBehaviour {
public:
    // Shows one stop per dungeon of the current event (the bar is built with enough stops for any event).
    void InitMenuRewardsBar();
    void DrawRewardsAtBar();
    void DrawFillImage();
    static void DrawReward(Refs::DungeonRewardRefs& stop, const std::vector<Items::Data::ItemTypeAndLevel>& rewards,
                           bool isComplete, const Items::Logic::ItemsFeature* items);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnChangeVisibilityView(::Views::Data::EnumView view, bool isActive);
    const Settings::DungeonEventSettings* CurrentEvent() const;

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    std::vector<framework::Connection> _connections;
};

} // namespace Dungeons::Views
