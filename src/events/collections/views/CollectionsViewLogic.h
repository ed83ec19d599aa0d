// Draws the collections window of a field: built the first time it is shown, placed inside the caller's
// host rectangle, one row per collection (a cell per level of its item type, discovered levels shown and the
// others closed with a question mark, and a claim button while it is ready) under the field reward row (a
// cell per collection, its own currency and claim button), then scrolled to what can be claimed. Rows and
// cells are kept and reused; the window has no state of its own beyond them.
#pragma once

#include "events/collections/CollectionsFeature.h"

#include "items/logic/ItemsFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstddef>

namespace platform {
class GameObject;
}

namespace Collections::Views {

class CollectionUiElementRefs;
class CollectionViewRefs;

class CollectionsViewLogic : public framework::SingleBehaviour, public ICollectionsView {
public:
    // Game-time wait before the window scrolls to what can be claimed.
    static constexpr float NormalizeDelay = 0.2f;

    CollectionsViewLogic();
    ~CollectionsViewLogic() override;

    void Show(platform::GameObject& handle, Items::Data::EnumField field) override;
    void Refresh(Items::Data::EnumField field);
    void Normalize(Items::Data::EnumField field);

    CollectionViewRefs* View() const { return _view.Get(); }

private:
    void DrawCells(CollectionUiElementRefs& row, Items::Data::EnumItemType type);
    void DrawRewardGroup(CollectionUiElementRefs& row, const Data::CollectionData& record);
    void DrawFieldReward(Items::Data::EnumField field);
    void FitRow(CollectionUiElementRefs& row, size_t cells);
    void Layout();
    CollectionUiElementRefs* CreateRow();

    framework::Inject<CollectionsFeature> _collections{this};
    framework::Inject<ICollectionsLogic> _rules{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    platform::Ref<CollectionViewRefs> _view;
    platform::Ref<platform::GameObject> _separator;
};

} // namespace Collections::Views
