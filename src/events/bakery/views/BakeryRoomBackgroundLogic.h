// The bakery room's background: the stove, the cooker and the fridge at their current levels and the menu
// board at the number of bought menus. The appliances are drawn when the run starts and, while the Bakery
// board is shown, whenever a level differs from the one the room drew last; the menu board whenever the menu
// level changes.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Bakery::Views {

class BakeryRoomBackgroundLogic : public framework::UpdateSystem {
public:
    // Shows the appliance's row at the level; an appliance type without a row is an error, logged.
    void ShowItemLevel(Items::Data::EnumItemType type, int32_t level);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void ShowAppliances();
    static void ShowLevel(const std::vector<platform::Ref<platform::GameObject>>& images, int32_t level);

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    int32_t _menuLevel = -1;
    static constexpr std::array<Items::Data::EnumItemType, 3> GeneratorsTypes{
        Items::Data::EnumItemType::Stove, Items::Data::EnumItemType::Cooker, Items::Data::EnumItemType::Fridge};
    framework::Connection _onStateSet;
};

} // namespace Bakery::Views
