// The bakery's surroundings on its board: the open-orders button opens the orders window, and every opened
// item on the Bakery board that an open order asks for carries its green tick. Redrawn when the orders or
// the board's items change.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Bakery::Views {

class BakeryRoomLogic : public framework::UpdateSystem {
protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<BakeryFeature> _bakery{this};
    BakeryFeature::TasksArray _tasks;
    BakeryFeature::ItemsArray _bakeryItems;
    int _openListener = -1;
};

} // namespace Bakery::Views
