// The solitaire's authored settings: the decoy groups, the first-game variants by player level, the
// candidates of every slot to find, the extra decoys, the field groups of later games with their weights in
// percent, the fields of the first game and the number of free games. Read from the packaged data at start
// and checked there (SolitaireSettingsCheck.h): settings that could not make a game disable the mini-game.
#pragma once

#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "mini-games/solitaire/SolitaireFieldData.h"

#include <cstdint>
#include <vector>

namespace Solitaire {

struct SolitaireFirstGameSettings {
    int32_t availableFrom = 0;
    // Inclusive; 0 means no upper bound.
    int32_t availableTo = 0;
    std::vector<Items::Data::ItemTypeAndLevel> items;

    template <class V> void Fields(V& v) {
        v("availableFrom", availableFrom);
        v("availableTo", availableTo);
        v("items", items);
    }
};

struct SolitaireActualItemsSettings {
    std::vector<Items::Data::ItemTypeAndLevel> items;

    template <class V> void Fields(V& v) { v("items", items); }
};

struct SolitaireFakeItemsSettings {
    Items::Data::EnumItemType itemType = Items::Data::EnumItemType::None;
    std::vector<Items::Data::ItemTypeAndLevel> items;

    template <class V> void Fields(V& v) {
        v("itemType", itemType);
        v("items", items);
    }
};

struct SolitaireFieldsSettings {
    std::vector<Data::SolitaireFieldData> fieldsData;

    template <class V> void Fields(V& v) { v("fieldsData", fieldsData); }
};

struct SolitaireSettings {
    std::vector<SolitaireFakeItemsSettings> fakeItemsSettings;
    std::vector<SolitaireFirstGameSettings> firstGameSettings;
    std::vector<SolitaireActualItemsSettings> actualItemsSettings;
    std::vector<Items::Data::ItemTypeAndLevel> additionalItems;
    std::vector<SolitaireFieldsSettings> fieldsSettings;
    std::vector<int32_t> fieldsProbabilities;
    std::vector<Data::SolitaireFieldData> tutorialFields;
    int32_t freeGamesCount = 0;

    template <class V> void Fields(V& v) {
        v("fakeItemsSettings", fakeItemsSettings);
        v("firstGameSettings", firstGameSettings);
        v("actualItemsSettings", actualItemsSettings);
        v("additionalItems", additionalItems);
        v("fieldsSettings", fieldsSettings);
        v("fieldsProbabilities", fieldsProbabilities);
        v("tutorialFields", tutorialFields);
        v("freeGamesCount", freeGamesCount);
    }
};

} // namespace Solitaire
