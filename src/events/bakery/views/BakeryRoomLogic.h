// The bakery room over its board: every customer shows the first open order it placed in a bubble tinted by
// the appliance the goods come from, or a tick once the Bakery board holds the item opened; a customer
// without an order leaves at once and fades back in with its next one. Every opened item on the Bakery
// board that an open order asks for carries its green tick. The open-orders button and a tap on any customer
// open the orders window. Redrawn when the orders or the board's items change.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <vector>

namespace Bakery::Refs {
class CharacterAtBakeryRoomRefs;
}

namespace Bakery::Views {

class BakeryRoomLogic : public framework::UpdateSystem {
protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    struct Listener {
        platform::Ref<platform::ui::Button> button;
        int id = -1;
    };

    void OpenTasksWindow();
    void DrawCharacter(Refs::CharacterAtBakeryRoomRefs& character, const BakeryFeature::TaskPtr& task);
    bool OpenedOnBakery(Items::Data::ItemTypeAndLevel item) const;

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    BakeryFeature::TasksArray _tasks;
    BakeryFeature::ItemsArray _bakeryItems;
    std::vector<Listener> _listeners;
};

} // namespace Bakery::Views
