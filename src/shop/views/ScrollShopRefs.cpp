/*
 * Switches the shop list between the block sets of the boards and tells listeners when that is
 * done.
 */
#include "shop/views/ScrollShopRefs.h"

namespace Shop::Views {

namespace {

// Empty references in a list are skipped.
void SetActive(const ScrollShopRefs::Objects& objects, bool active) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

void ScrollShopRefs::ShowShopObjects(Items::Data::EnumField shopType) {
    using Items::Data::EnumField;
    switch (shopType) {
    case EnumField::Bakery:
        SetActive(_xmasShopObjects, false);
        SetActive(_mainShopObjects, false);
        SetActive(_bakeryShopObjects, true);
        break;
    case EnumField::Xmas:
        SetActive(_mainShopObjects, false);
        SetActive(_bakeryShopObjects, false);
        SetActive(_xmasShopObjects, true);
        break;
    case EnumField::Main:
    case EnumField::Astronomy:
        SetActive(_xmasShopObjects, false);
        SetActive(_bakeryShopObjects, false);
        SetActive(_mainShopObjects, true);
        break;
    default:
        break;
    }
    // Raised for boards without a case too. It comes after the switch because ShopViewLogic
    // answers by scrolling to the awaited part, which needs the new blocks in place.
    OnShownObject.Invoke(shopType);
}

} // namespace Shop::Views
