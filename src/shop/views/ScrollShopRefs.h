// The shop list's blocks by board: the main board's, the Christmas and the bakery blocks. ShowShopObjects
// shows the blocks of one board (hidden lists first) and then raises OnShownObject with that board.
#pragma once

#include "items/data/EnumField.h"

#include "framework/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <vector>

namespace Shop::Views {

class ScrollShopRefs : public platform::Component {
public:
    using Objects = std::vector<platform::Ref<platform::GameObject>>;

    Objects _mainShopObjects;
    Objects _xmasShopObjects;
    Objects _bakeryShopObjects;
    framework::Event<Items::Data::EnumField> OnShownObject;

    // Main and Astronomy show the main blocks, Xmas and Bakery their own; any other board changes nothing.
    void ShowShopObjects(Items::Data::EnumField shopType);
};

} // namespace Shop::Views
