// The kinds of page the item information panel can show; None is no page at all.
#pragma once

namespace ItemInfo::Data {

// The numbers never change.
enum class EnumItemInfoPage {
    None = 0,
    ItemsChain = 1,
    WhereToGet = 2,
    Content = 3,
    Recipes = 4,
    HowToUse = 5,
    ChestContent = 6,
    DragonRecipes = 7,
};

} // namespace ItemInfo::Data
