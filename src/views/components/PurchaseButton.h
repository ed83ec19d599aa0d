// The parts of a purchase button that the shop's offers fill in: the price and purchase labels, the button
// whose click event buyers listen to, and the canvas it is drawn on.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {
class Button;
class Canvas;
class Text;
} // namespace platform::ui

namespace BaseComponents::Purchasing {

class PurchaseButton : public framework::DefaultBehaviour {
public:
    platform::Ref<platform::ui::Text> priceLabel;
    platform::Ref<platform::ui::Text> purchaseLabel;
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Canvas> canvas;

    platform::ui::Text* PriceLabel() const { return priceLabel.Get(); }
    platform::ui::Text* PurchaseLabel() const { return purchaseLabel.Get(); }
    platform::ui::Canvas* Canvas() const { return canvas.Get(); }
    // The button's own click event. Without a button (an authoring fault, logged) an event that is never
    // raised.
    platform::ui::UiEvent<>& OnClick();

private:
    platform::ui::UiEvent<> _withoutButton;
};

} // namespace BaseComponents::Purchasing
