// The item collections' facade. A collection asks the player to discover every level of one item type on
// one board field; it is ready once the board's known level of the type reaches the type's highest level,
// and claiming it pays its currency reward once. When every collection of a field is claimed, the field's own
// reward can be claimed, once. The facade owns the collections per field (in the order they were created)
// and the field rewards; CollectionsLogic changes them, CollectionsSaveAndLoadLogic keeps them in the save
// and CollectionsViewLogic draws the window. Collections are created by the feature that owns the field
// (the astronomy event for its own board).
#pragma once

#include "events/collections/CollectionData.h"
#include "events/collections/CollectionFieldReward.h"
#include "events/collections/CollectionsSettings.h"
#include "events/collections/ShortCollectionData.h"

#include "items/data/EnumField.h"
#include "items/data/EnumItemType.h"
#include "wallet/currency/EnumCurrencyType.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
}

namespace Collections {

// The rules behind the facade's claims and queries; CollectionsLogic answers them.
class ICollectionsLogic {
public:
    virtual ~ICollectionsLogic() = default;
    virtual bool IsReady(const Data::CollectionData& data) const = 0;
    virtual std::pair<bool, Data::CollectionData> CompleteCollection(const Data::ShortCollectionData& key) = 0;
    virtual bool CompleteField(Items::Data::EnumField field) = 0;
};

// Shows the collections window of a field inside a host rectangle; CollectionsViewLogic does it.
class ICollectionsView {
public:
    virtual ~ICollectionsView() = default;
    virtual void Show(platform::GameObject& handle, Items::Data::EnumField field) = 0;
};

class CollectionsFeature : public framework::SingleBehaviour {
public:
    // A field's collections in the order they were created.
    using FieldCollections = std::vector<Data::CollectionData>;

    CollectionsFeature();
    ~CollectionsFeature() override;

    Settings::CollectionsSettings settings;
    std::map<Items::Data::EnumField, FieldCollections> Collections;
    std::map<Items::Data::EnumField, Data::CollectionFieldReward> FieldRewards;

    framework::Event<const Data::CollectionData&> OnCollectionComplete;
    framework::Event<Items::Data::EnumField> OnFieldCollectionComplete;
    framework::Event<const Data::ShortCollectionData&, int32_t> OnCollectionAdvance;

    // Adds a collection paying `rewardAmount`; an amount outside 0..65535 is refused with an error (false).
    bool CreateCollection(Items::Data::EnumItemType type, Items::Data::EnumField field,
                          Shop::Data::EnumCurrencyType currencyType, int32_t rewardAmount);
    // Adds the record unless its key exists (then an error, and the existing one stays).
    bool CreateCollection(const Data::CollectionData& data);
    // Adds the field's reward unless the field has one (then an error).
    bool CreateCollectionsFieldReward(const Data::CollectionFieldReward& reward);
    // A record with the key exists, claimed or not.
    bool HasCollection(const Data::ShortCollectionData& data) const;
    bool IsCollectionActive(const Data::ShortCollectionData& data) const { return HasCollection(data); }
    // The same as HasCollection: the record exists, whether or not it is claimed.
    bool IsComplete(const Data::ShortCollectionData& data) const { return HasCollection(data); }
    bool HasFieldReward(Items::Data::EnumField field) const;
    // (record's field, record) when it exists, else (None, empty record).
    std::pair<Items::Data::EnumField, Data::CollectionData>
    GetCollectionData(const Data::ShortCollectionData& collectionData) const;
    // The field's ready records, in their order; (false, empty) when none is ready.
    std::pair<bool, std::vector<Data::CollectionData>>
    TryGetReadyToCollectCollectionsOnField(Items::Data::EnumField field) const;
    // Some collection of the field is ready, or its field reward can be claimed; false without collections.
    bool IsAnyCollectionReadyToCollectOnField(Items::Data::EnumField field) const;
    // The field reward exists, is unclaimed and every collection of the field is claimed.
    bool IsFieldCollectionCanBeCollected(Items::Data::EnumField field) const;
    // Claims a ready, unclaimed collection (pays it) and raises OnCollectionComplete; anything else pays nothing.
    std::pair<bool, Data::CollectionData> CompleteCollection(const Data::ShortCollectionData& collectionData);
    // Claims a claimable field reward (pays it) and raises OnFieldCollectionComplete.
    bool CompleteField(Items::Data::EnumField field);
    void AdvanceCollection(const Data::ShortCollectionData& collectionData, int32_t currentLevel) {
        OnCollectionAdvance.Invoke(collectionData, currentLevel);
    }
    // Drops the field's collections and its field reward.
    void ResetFieldCollections(Items::Data::EnumField field);
    // Shows the field's collections window inside `handle`.
    void Show(platform::GameObject& handle, Items::Data::EnumField field);

    Data::CollectionData* Find(const Data::ShortCollectionData& key);
    const Data::CollectionData* Find(const Data::ShortCollectionData& key) const;

private:
    framework::Inject<ICollectionsLogic> _collectionsLogic{this};
    framework::Inject<ICollectionsView> _collectionsViewLogic{this};
};

} // namespace Collections
