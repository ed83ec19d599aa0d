// The uses bar of a selected Midas hand: moved onto the hand's cell, filled with the share of its uses spent.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>

namespace platform {
class GameObject;
namespace ui {
class Image;
}
} // namespace platform

namespace Items::Data {
struct ItemData;
}

namespace Items::Midas {

class ItemsUsagesViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> view;
    platform::Ref<platform::GameObject> toMove;
    platform::Ref<platform::ui::Image> fillImage;
    // The hand it is shown for.
    std::weak_ptr<Data::ItemData> item;
};

} // namespace Items::Midas
