/*
 * Serves the facade's two claims and feeds its advance event. Both claims take the same path: find
 * the record in the facade's own maps, test it, pay through Pay, and only then mark it claimed in
 * place, so a failed payment leaves the record unclaimed. Separately, known-level changes from the
 * items feature are passed on to the facade between OnAwake and OnDestroyed.
 */
#include "events/collections/CollectionsLogic.h"

#include "common/EnumNames.h"
#include "items/data/FieldNotFoundException.h"
#include "items/data/ItemData.h"
#include "items/data/ItemNotFoundException.h"
#include "wallet/currency/CurrencyTransaction.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Collections {

CollectionsLogic::CollectionsLogic() = default;
CollectionsLogic::~CollectionsLogic() = default;

void CollectionsLogic::OnAwake() {
    if (!_items)
        return;
    // The item's type and field form the key, so a level found on another field is ignored. A
    // claimed collection still passes this test, because HasCollection looks only for the record.
    _onKnownLevel = _items->OnItemKnownLevelUpdated.Subscribe(
        [this](const Items::Logic::ItemsFeature::ItemDataPtr& item, int32_t, int32_t currentLevel) {
            if (!item || !_collections)
                return;
            const Data::ShortCollectionData key(item->typeAndLevel.type, item->field);
            if (_collections->HasCollection(key))
                _collections->AdvanceCollection(key, currentLevel);
        });
}

void CollectionsLogic::OnDestroyed() {
    // The handler captures this, so the subscription must not outlive the object.
    _onKnownLevel.Disconnect();
}

// A claimed record is never ready, which is what stops a second payment. The levels must be equal:
// with a highest level of 8, a known level of 7 gives false and 8 gives true. A type without
// settings is not ready.
bool CollectionsLogic::IsReady(const Data::CollectionData& data) const {
    if (data.isCompleted || !_items)
        return false;
    const auto* settings = _items->GetSettings(data.collectionType);
    return settings && _items->GetItemMaxKnownLevel(data.collectionType) == settings->maxLevel;
}

bool CollectionsLogic::Pay(const std::string& id, Shop::Data::EnumCurrencyType currency, uint16_t amount) {
    if (!_shop) {
        platform::Log::Error("A collection reward finds no wallet; nothing is claimed");
        return false;
    }
    std::shared_ptr<Shop::Data::CurrencyTransaction> transaction;
    // The transaction's constructor throws out_of_range for a currency without a balance. Catching
    // it here turns that into a refused claim, before anything reaches the wallet.
    try {
        transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
            id, Shop::Data::EnumCurrencyChangeCategory::CompleteCollection, currency, amount, true, false);
    } catch (const std::out_of_range&) {
        platform::Log::Error(fmt::format("{}: the reward's currency {} has no balance; nothing is claimed", id,
                                         static_cast<int>(currency)));
        return false;
    }
    // Both sources are emptied before CreateTransaction runs, so values set there earlier do not
    // accompany this reward.
    _shop->moneySource = {};
    _shop->emeraldsSource = {};
    _shop->CreateTransaction(transaction);
    return true;
}

std::pair<bool, Data::CollectionData> CollectionsLogic::CompleteCollection(const Data::ShortCollectionData& key) {
    Data::CollectionData* record = _collections ? _collections->Find(key) : nullptr;
    if (!record) {
        platform::Log::Error(Common::Exceptions::ItemNotFoundException(key.item).what());
        return {false, {}};
    }
    if (!IsReady(*record)) {
        platform::Log::Warning(fmt::format("The collection of item type {} is {}; nothing is claimed",
                                           static_cast<int>(key.item),
                                           record->isCompleted ? "claimed already" : "not ready"));
        // The caller gets the unchanged record along with the refusal; the empty record is
        // returned only when the key is unknown.
        return {false, *record};
    }
    const std::string id = fmt::format("complete_collection_{}", Extensions::EnumName(key.item));
    if (!Pay(id, record->rewardType, record->reward))
        return {false, *record};
    return {true, record->Complete()};
}

bool CollectionsLogic::CompleteField(Items::Data::EnumField field) {
    if (!_collections)
        return false;
    const auto found = _collections->FieldRewards.find(field);
    if (found == _collections->FieldRewards.end()) {
        platform::Log::Error(Common::Exceptions::FieldNotFoundException(field).what());
        return false;
    }
    if (!_collections->IsFieldCollectionCanBeCollected(field)) {
        platform::Log::Warning(fmt::format("The field reward of field {} is {}; nothing is claimed",
                                           static_cast<int>(field),
                                           found->second.isCompleted ? "claimed already" : "not claimable yet"));
        return false;
    }
    const std::string id = fmt::format("complete_field_collection_{}", Extensions::EnumName(field));
    if (!Pay(id, found->second.rewardType, found->second.reward))
        return false;
    // The iterator points into the facade's map, so this marks the stored reward itself, and the
    // next call stops at the claimability test.
    found->second.Complete();
    return true;
}

} // namespace Collections
