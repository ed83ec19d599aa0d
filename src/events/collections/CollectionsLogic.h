// The collections' rules: readiness (the board's known level of the type is its highest level), the claims
// and what they pay, and the advance notification when the board discovers a new level of a collection's
// type on the collection's own field. A claim pays only what can be claimed, so a second tap, or a second
// caller in the same frame, pays nothing.
#pragma once

#include "events/collections/CollectionsFeature.h"

#include "items/logic/ItemsFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Collections {

class CollectionsLogic : public framework::SingleBehaviour, public ICollectionsLogic {
public:
    CollectionsLogic();
    ~CollectionsLogic() override;

    bool IsReady(const Data::CollectionData& data) const override;
    std::pair<bool, Data::CollectionData> CompleteCollection(const Data::ShortCollectionData& key) override;
    bool CompleteField(Items::Data::EnumField field) override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    bool Pay(const std::string& id, Shop::Data::EnumCurrencyType currency, uint16_t amount);

    framework::Inject<CollectionsFeature> _collections{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onKnownLevel;
};

} // namespace Collections
