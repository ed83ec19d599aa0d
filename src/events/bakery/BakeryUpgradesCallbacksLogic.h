// Owns the levels of the six types the bakery tracks (the three appliances: upgrades bought; the three
// dragons: purchases made) and answers the facade's level queries (IBakeryItemLevels). A level's top is the
// length of its price ladder. The levels the bakery room drew last are kept beside the current ones; a
// changed level stays undrawn until the end of the first frame that shows the Bakery board.
//
// Both lists are completed with every tracked type missing from them, at level 0, when this logic wakes
// and again once the saved game is loaded, so a saved list that lacks a type never leaves a query without
// an answer.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/IBakeryItemLevels.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"

#include <array>

namespace Bakery {

class BakeryUpgradesCallbacksLogic : public framework::UpdateSystem, public IBakeryItemLevels {
public:
    static constexpr std::array<Items::Data::EnumItemType, 6> ItemTypes{
        Items::Data::EnumItemType::DragonIce,  Items::Data::EnumItemType::DragonFruit,
        Items::Data::EnumItemType::DragonFire, Items::Data::EnumItemType::Fridge,
        Items::Data::EnumItemType::Cooker,     Items::Data::EnumItemType::Stove};

    int32_t GetEventItemLevel(Items::Data::EnumItemType type) const override;
    int32_t GetEventItemMaxLevel(Items::Data::EnumItemType type) const override;
    bool ValidateLevel(Items::Data::EnumItemType type) const override;

    // Adds every tracked type missing from either list, at level 0.
    static void ValidateLevelsArray(std::vector<Data::BakeryItemLevelData>& levels);
    // The current levels become the drawn ones.
    void Validate();

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    int32_t GetEventItemLastLevel(Items::Data::EnumItemType type) const;
    platform::Routine UpgradeRoutine();

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Connection _onAllDataLoaded;
    bool _upgradeRoutine = false;
};

} // namespace Bakery
