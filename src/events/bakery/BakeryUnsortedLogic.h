// Keeps the facade's lists of the Bakery board's cells and items in step with the board: each is replaced
// when the board's own array was replaced. Runs after every board logic, so the lists hold the frame's final
// state when the bakery's logics read them in the next frame.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Bakery {

class BakeryUnsortedLogic : public framework::UpdateSystem {
public:
    EXECUTION_ORDER(framework::Priority::UltraLow)

protected:
    void OnUpdate() override;

private:
    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    size_t _cellsCount = 0;
    Items::Logic::ItemsFeature::ItemViewsArray _allItems;
};

} // namespace Bakery
