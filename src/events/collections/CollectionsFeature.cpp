/*
 * Holds the collections in lists by field, and at most one bonus per field, and answers what can
 * be claimed. Claiming is delegated to the collections logic, and the completion events are raised
 * here only after that logic reports success. The readiness of a single collection is also the
 * logic's decision, while a field's bonus is judged here from the claimed flags.
 */
#include "events/collections/CollectionsFeature.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Collections {

CollectionsFeature::CollectionsFeature() = default;
CollectionsFeature::~CollectionsFeature() = default;

// The range is checked before the cast because 70000 would otherwise become 4464. Both 0 and 65535
// are accepted, and the other overload then rejects duplicates.
bool CollectionsFeature::CreateCollection(Items::Data::EnumItemType type, Items::Data::EnumField field,
                                          Shop::Data::EnumCurrencyType currencyType, int32_t rewardAmount) {
    // The saved amount is 16 bits wide: a larger one would be stored cut down to a different reward.
    if (rewardAmount < 0 || rewardAmount > std::numeric_limits<uint16_t>::max()) {
        platform::Log::Error(
            fmt::format("A collection of item type {} on field {} cannot pay {}: a reward is from 0 to "
                        "65535; the collection is not created",
                        static_cast<int>(type), static_cast<int>(field), rewardAmount));
        return false;
    }
    return CreateCollection(Data::CollectionData(type, static_cast<uint16_t>(rewardAmount), currencyType, field));
}

// A collection is identified by its field and item type together, so the same item type may have a
// collection on another field. The reward plays no part in the comparison.
bool CollectionsFeature::CreateCollection(const Data::CollectionData& data) {
    if (HasCollection(Data::ShortCollectionData(data))) {
        platform::Log::Error("You are trying to add an existing collection!");
        return false;
    }
    Collections[data.field].push_back(data);
    return true;
}

bool CollectionsFeature::CreateCollectionsFieldReward(const Data::CollectionFieldReward& reward) {
    // A claimed bonus still occupies its field; ResetFieldCollections has to remove it before
    // another can be created.
    if (FieldRewards.count(reward.field)) {
        platform::Log::Error("You are trying to add an existing field reward data!");
        return false;
    }
    FieldRewards.emplace(reward.field, reward);
    return true;
}

// The result points into the stored list, so writing through it changes the collection itself.
// Don't keep it across calls that add or erase collections.
Data::CollectionData* CollectionsFeature::Find(const Data::ShortCollectionData& key) {
    const auto field = Collections.find(key.field);
    if (field == Collections.end())
        return nullptr;
    const auto found =
        std::find_if(field->second.begin(), field->second.end(),
                     [&key](const Data::CollectionData& data) { return data.collectionType == key.item; });
    return found == field->second.end() ? nullptr : &*found;
}

const Data::CollectionData* CollectionsFeature::Find(const Data::ShortCollectionData& key) const {
    // The non-const overload only searches, so sharing it through the cast modifies nothing, and
    // the result is handed out as const again.
    return const_cast<CollectionsFeature*>(this)->Find(key);
}

bool CollectionsFeature::HasCollection(const Data::ShortCollectionData& data) const {
    return Find(data) != nullptr;
}

bool CollectionsFeature::HasFieldReward(Items::Data::EnumField field) const {
    return FieldRewards.count(field) > 0;
}

// Returns a copy, so changing it leaves the stored collection as it was. An unknown key gives the
// field None with default data.
std::pair<Items::Data::EnumField, Data::CollectionData>
CollectionsFeature::GetCollectionData(const Data::ShortCollectionData& collectionData) const {
    if (const Data::CollectionData* found = Find(collectionData))
        return {found->field, *found};
    return {Items::Data::EnumField::None, {}};
}

// The flag is true exactly when the list has entries. Without the collections logic nothing counts
// as ready.
std::pair<bool, std::vector<Data::CollectionData>>
CollectionsFeature::TryGetReadyToCollectCollectionsOnField(Items::Data::EnumField field) const {
    std::vector<Data::CollectionData> ready;
    const auto found = Collections.find(field);
    if (found != Collections.end() && _collectionsLogic)
        for (const Data::CollectionData& data : found->second)
            if (_collectionsLogic->IsReady(data))
                ready.push_back(data);
    return {!ready.empty(), ready};
}

bool CollectionsFeature::IsAnyCollectionReadyToCollectOnField(Items::Data::EnumField field) const {
    // A field without an entry in Collections answers false here, even though
    // IsFieldCollectionCanBeCollected would accept one that has an unclaimed bonus.
    if (!Collections.count(field))
        return false;
    return TryGetReadyToCollectCollectionsOnField(field).first || IsFieldCollectionCanBeCollected(field);
}

// The bonus must exist and be unclaimed. With two of three collections claimed the answer is
// false; with no collections at all nothing holds the bonus back.
bool CollectionsFeature::IsFieldCollectionCanBeCollected(Items::Data::EnumField field) const {
    const auto reward = FieldRewards.find(field);
    if (reward == FieldRewards.end() || reward->second.isCompleted)
        return false;
    const auto found = Collections.find(field);
    if (found == Collections.end())
        return true;
    return std::all_of(found->second.begin(), found->second.end(),
                       [](const Data::CollectionData& data) { return data.isCompleted; });
}

std::pair<bool, Data::CollectionData>
CollectionsFeature::CompleteCollection(const Data::ShortCollectionData& collectionData) {
    if (!_collectionsLogic)
        return {false, {}};
    auto result = _collectionsLogic->CompleteCollection(collectionData);
    // Listeners are told after the logic has finished, and they receive the data it returned. A
    // refused claim raises no event.
    if (result.first)
        OnCollectionComplete.Invoke(result.second);
    return result;
}

bool CollectionsFeature::CompleteField(Items::Data::EnumField field) {
    if (!_collectionsLogic || !_collectionsLogic->CompleteField(field))
        return false;
    OnFieldCollectionComplete.Invoke(field);
    return true;
}

// Drops the claimed flags along with the entries, so the field's collections and bonus can be
// created anew. No event is raised.
void CollectionsFeature::ResetFieldCollections(Items::Data::EnumField field) {
    FieldRewards.erase(field);
    Collections.erase(field);
}

void CollectionsFeature::Show(platform::GameObject& handle, Items::Data::EnumField field) {
    if (_collectionsViewLogic)
        _collectionsViewLogic->Show(handle, field);
    else
        platform::Log::Error("CollectionsFeature.Show: nothing on the scene draws the collections window");
}

} // namespace Collections
