// One item of a solitaire game: an item to find or a decoy, and whether it has been found.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

namespace Solitaire::Data {

struct SolitaireItemData {
    Items::Data::ItemTypeAndLevel item;
    bool isFake = false;
    bool isCollected = false;

    template <class V> void Fields(V& v) {
        v("item", item);
        v("isFake", isFake);
        v("isCollected", isCollected);
    }
};

} // namespace Solitaire::Data
