// Draws every quest in progress at the character who asked for it: item bubbles over the character's marker
// with the asked items and their ticks, a complete button once all of them are on the main board, the
// chimney's single button when it has more than three orders, and its fire while an order is in progress.
// A marker whose priority is below the room's current priority draws no item bubbles.
#pragma once

#include "meta/room/RoomFeature.h"
#include "meta/room/RoomRefs.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"
#include "items/metal/MetalFeature.h"
#include "meta/quests/QuestSettings.h"
#include "meta/quests/QuestsFeature.h"

#include <vector>

namespace Room {

class RoomQuestsLogic : public framework::UpdateSystem {
public:
    void OnLoadedRoom(Refs::RoomRefs* roomRefs);
    void OnAddedQuest(Refs::RoomQuestRefs& marker);
    void DrawQuests();
    void DrawQuest(Refs::RoomQuestRefs& marker);
    void DrawChimneyQuests();
    void FindQuestsInProgressToShowAtRoom();
    const std::vector<Quests::Settings::QuestSettings>& QuestsToShowAtRoom() const { return _questsToShowAtRoom; }

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    Worlds::Data::EnumWorld CurrentWorld() const;

    framework::Inject<RoomFeature> _room{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Items::Metal::MetalFeature> _metal{this};

    bool _questsChanged = true;
    Items::Logic::ItemsFeature::ItemViewsArray _itemsList;
    std::vector<Quests::Settings::QuestSettings> _questsToShowAtRoom;
    std::vector<Quests::Settings::QuestSettings> _chimneyQuests;
    bool _loadedRoom = false;

    framework::Connection _onQuestChanged;
    framework::Connection _onMetalRestored;
    framework::Connection _onLoadedRoom;
    framework::Connection _onAddedQuest;
    framework::Connection _onWorldChanged;
    framework::Connection _onDialogBubblesUpdated;
};

} // namespace Room
