// The start-dungeon window: the start quest's items shown as gathered (it takes nothing from the board) and
// a start button that completes the start quest, after which the dungeon rules begin the event. The window
// is refilled every frame while it is closed, so it is ready when it opens; a tap beside it or the back key
// closes it.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "views/IViews.h"

namespace Dungeons::Views {

class StartDungeonViewLogic : public framework::UpdateSystem {
public:
    void StartBtnClicked();
    void HideView();
    // Queues the start quest's completion; nothing when the player holds no such quest.
    void CompleteDungeonQuest();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void ShowView();
    std::string StartQuestId() const;

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<::Views::IViews> _views{this};
};

} // namespace Dungeons::Views
