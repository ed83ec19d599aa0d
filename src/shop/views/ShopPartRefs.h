// Where one part of the shop sits in the shop list: the window scrolls this block to the top of the view.
#pragma once

#include "shop/data/EnumShopPart.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Shop::Views {

struct ShopPartRefs {
    Data::EnumShopPart part = Data::EnumShopPart::None;
    platform::Ref<platform::GameObject> partRect;
};

} // namespace Shop::Views
