// The authored settings of one item type: its text id (item texts, analytics and localisation keys are
// built from it), its chain length and pictures (sprite names, one per level), the boards it occurs on, its
// merge, selling and information-panel rules, and, for generators and chests, their content per level.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/settings/StoredItemsSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Items::Settings {

// The player level a merge of one item level needs.
struct ItemMatchSettings {
    int32_t itemLevel = 0;
    int32_t playerLevelRequiredForMatch = 0;

    template <class V> void Fields(V& v) {
        v("itemLevel", itemLevel);
        v("playerLevelRequiredForMatch", playerLevelRequiredForMatch);
    }
};

struct ItemSettings {
    Data::EnumItemType type = Data::EnumItemType::None;
    std::string id;
    int32_t maxLevel = 0;
    // Rewards of the type go to the chest of the first board listed.
    std::vector<Data::EnumField> fields;
    // Index level - 1. The three variants are used only when they are not empty.
    std::vector<std::string> sprites;
    std::vector<std::string> spritesOpened;
    std::vector<std::string> spritesEmpty;
    std::vector<std::string> spritesOnCooldown;
    bool cannotBeMatched = false;
    // A generator of this type merges only while it is full.
    bool cannotBeMatchedIfOpened = false;
    bool showContent = false;
    bool showHowToUse = false;
    bool showHowToUseAtItemsChain = false;
    bool showHowToUseAtWhereToGet = false;
    bool showHowToUseAtRecipes = false;
    bool hideItemsChain = false;
    bool cannotBeStoredAtTutorial = false;
    std::vector<Data::ItemTypeAndLevel> additionalWhereToGetItems;
    bool isPowerUp = false;
    // Inclusive (min, max) item levels on which a booster cannot be used, and that a splitter cannot split.
    Common::Vec2Int disabledLevelsForBooster;
    Common::Vec2Int disabledLevelsForSplitter;
    bool hideEnergyIcon = false;
    int32_t minPlayerLevelToBecomeGenerator = 0;
    int32_t availableOnLevel = 0;
    bool isChest = false;
    bool dontShowInfoBtn = false;
    bool moveToStorageDisabled = false;
    bool customCooldownLogic = false;
    bool isGoldenTool = false;
    bool isConsumable = false;
    bool sellDisabled = false;
    bool topLevelItemSellDisabled = false;
    int32_t minPlayerLevelForSellingItem = 0;
    int32_t minLevelForAcceptToSell = 0;
    std::vector<ItemMatchSettings> match;
    // The first items generators of this type ever give, in order, whichever generator gives them.
    std::vector<Data::ItemTypeAndLevel> firstStoredItems;
    // Empty for items that are no generators.
    std::vector<StoredItemsSettings> storedItems;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("id", id);
        v("maxLevel", maxLevel);
        v("fields", fields);
        v("sprites", sprites);
        v("spritesOpened", spritesOpened);
        v("spritesEmpty", spritesEmpty);
        v("spritesOnCooldown", spritesOnCooldown);
        v("cannotBeMatched", cannotBeMatched);
        v("cannotBeMatchedIfOpened", cannotBeMatchedIfOpened);
        v("showContent", showContent);
        v("showHowToUse", showHowToUse);
        v("showHowToUseAtItemsChain", showHowToUseAtItemsChain);
        v("showHowToUseAtWhereToGet", showHowToUseAtWhereToGet);
        v("showHowToUseAtRecipes", showHowToUseAtRecipes);
        v("hideItemsChain", hideItemsChain);
        v("cannotBeStoredAtTutorial", cannotBeStoredAtTutorial);
        v("additionalWhereToGetItems", additionalWhereToGetItems);
        v("isPowerUp", isPowerUp);
        v("disabledLevelsForBooster", disabledLevelsForBooster);
        v("disabledLevelsForSplitter", disabledLevelsForSplitter);
        v("hideEnergyIcon", hideEnergyIcon);
        v("minPlayerLevelToBecomeGenerator", minPlayerLevelToBecomeGenerator);
        v("availableOnLevel", availableOnLevel);
        v("isChest", isChest);
        v("dontShowInfoBtn", dontShowInfoBtn);
        v("moveToStorageDisabled", moveToStorageDisabled);
        v("customCooldownLogic", customCooldownLogic);
        v("isGoldenTool", isGoldenTool);
        v("isConsumable", isConsumable);
        v("sellDisabled", sellDisabled);
        v("topLevelItemSellDisabled", topLevelItemSellDisabled);
        v("minPlayerLevelForSellingItem", minPlayerLevelForSellingItem);
        v("minLevelForAcceptToSell", minLevelForAcceptToSell);
        v("match", match);
        v("firstStoredItems", firstStoredItems);
        v("storedItems", storedItems);
    }
};

} // namespace Items::Settings
