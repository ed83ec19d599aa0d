// The item balloon's purchase window: the offered item, the item a merge with it gives, the full price, the
// price charged with the discount in percent, and the buy button. Opened and closed through its view's
// isActive.
#pragma once

#include "platform/core/Component.h"

#include <vector>

namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui
namespace Views {
class ViewRefs;
}

namespace Balloons {

class BuyBalloonItemRefs : public platform::Component {
public:
    std::vector<platform::ui::Image*> itemImages;
    platform::ui::Image* resultItemImage = nullptr;
    platform::ui::Text* discountPercentage = nullptr;
    platform::ui::Text* priceWithDiscount = nullptr;
    platform::ui::Text* actualPrice = nullptr;
    platform::ui::Button* buyButton = nullptr;
    ::Views::ViewRefs* view = nullptr;
};

} // namespace Balloons
