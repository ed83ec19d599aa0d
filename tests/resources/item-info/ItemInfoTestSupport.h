// The item info panel's tests share this: the game scene with the screens, the inventory and the panel, and
// helpers that open and close the panel as its openers do and read what it shows.
#pragma once

#include "resources/ResourcesTestSupport.h"

#include "resources/item-info/ItemInfoBaseLogic.h"
#include "resources/item-info/ItemInfoBuilder.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "resources/item-info/ItemInfoViewRefs.h"

#include "items/inventory/StorageBuilder.h"
#include "items/logic/SelectionLogic.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"

#include "platform/core/GameObject.h"

#include <memory>
#include <vector>

namespace iteminfotest {

using ItemInfo::Data::EnumItemInfoPage;
using ItemInfo::Data::EnumSource;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

class ItemInfoTest : public resourcestest::ResourcesTest {
protected:
    static void Scene(platform::Scene& scene) {
        Views::BuildViews(scene);
        Storage::BuildStorage(scene);
        ItemInfo::BuildItemInfo(scene);
        // The board's selection, which shows a selected cell's info button.
        scene.Find("Items")->AddComponent<Items::Logic::SelectionLogic>();
    }
    void StartGame() { Start(Scene); }

    ItemInfo::ItemInfoFeature& Info() const { return Get<ItemInfo::ItemInfoFeature>(); }
    ItemInfo::ItemInfoBaseLogic& Frame_() const { return Get<ItemInfo::ItemInfoBaseLogic>(); }
    ItemInfo::ItemInfoViewRefs& Panel() const { return *Info().infoView; }
    bool IsOpen() const { return Panel().view->isActive; }

    // Opens the panel for a kind, as a list outside the board does, and lets every page settle.
    void Open(ItemTypeAndLevel item, EnumSource source = EnumSource::Shop,
              EnumItemInfoPage page = EnumItemInfoPage::None) {
        Info().ShowItemInfo(item, source, page, nullptr);
        Frames(3);
    }
    // Opens the panel for a board item, as its cell's info button does.
    void Open(Items::Refs::ItemRefs* item) {
        Info().ShowItemInfo(item->record->data, EnumSource::Field, EnumItemInfoPage::None, nullptr);
        Frames(3);
    }
    void Close() {
        Panel().view->isActive = false;
        Frames(3);
    }
    std::vector<EnumItemInfoPage> Tabs() const { return Frame_().SortedPages(); }
    static bool Shown(const platform::GameObject* object) { return object && object->ActiveInHierarchy(); }
    // The meta record of a type, made when the type has none.
    Items::Data::ItemMetaData& Meta(EnumItemType type) {
        for (const auto& meta : Board().itemsMetaDatas)
            if (meta && meta->type == type)
                return *meta;
        Board().itemsMetaDatas.push_back(std::make_shared<Items::Data::ItemMetaData>(type));
        return *Board().itemsMetaDatas.back();
    }
};

} // namespace iteminfotest
