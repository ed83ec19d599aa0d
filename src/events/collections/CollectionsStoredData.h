// The item collections and the field rewards, claimed or not.
#pragma once

#include "events/collections/CollectionData.h"
#include "events/collections/CollectionFieldReward.h"

#include <vector>

namespace Collections::Data {

struct CollectionsStoredData {
    std::vector<CollectionData> collections;
    std::vector<CollectionFieldReward> fieldsRewards;

    template <class V> void Fields(V& v) {
        v("collections", collections);
        v("fieldsRewards", fieldsRewards);
    }
};

} // namespace Collections::Data
