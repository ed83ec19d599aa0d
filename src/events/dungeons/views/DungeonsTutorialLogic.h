// The dungeon's own help in the first event: the hint over the open-dungeon button (while the first event
// can be entered and the button was never used, or while a road priced with an elixir can be paid; only
// while the main board is shown and no tutorial cover lies over it), the
// first cover of the dungeon screen (once per save, the first time the screen is fully open) and the second
// cover (while an elixir road can be paid, until the first road is paid). The first event means no event
// passed yet and no steps taken; everything closes when the event finishes.
#pragma once

#include "events/dungeons/DungeonsFeature.h"
#include "events/dungeons/IDungeonsRules.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "views/IViews.h"

#include <vector>

namespace Dungeons::Refs {
class DungeonTutorialCoverRefs;
}

namespace Dungeons::Views {

class DungeonsTutorialLogic : public framework::UpdateSystem, public IDungeonsTutorial {
public:
    bool TryShowTutorialOpenDungeon() override;
    void SetDungeonStateCallback(Data::EnumDungeonEventState state) override;
    bool ShowTutorialOpenDungeon();
    void ShowTutorialWhenCanPassed();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    bool FirstEvent() const;
    bool ElixirRoadPayable() const;
    // The main board is shown and no tutorial cover lies over it.
    bool MainBoardFree() const;
    bool OnAnyBoard(Items::Data::ItemTypeAndLevel item) const;
    void CloseHint();
    bool CoverActive(const Refs::DungeonTutorialCoverRefs* cover) const;
    void SetCover(Refs::DungeonTutorialCoverRefs* cover, bool shown);

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
    bool _dungeonLoaded = false;
    bool _startCheckCompleted = false;
    std::vector<framework::Connection> _connections;
};

} // namespace Dungeons::Views
