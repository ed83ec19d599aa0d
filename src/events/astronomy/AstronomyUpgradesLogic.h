// The astronomy generator upgrades: packs grouped by the level they lead to (group = level - 2), resources
// handed in from the astronomy board (destroyed first; only what was destroyed counts), the goal bought with
// emeralds (its price worked out again when bought), and on a completed pack the opened generators of that
// type on the board replaced by the new level; generators spawned later take the level in force.
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/astronomy/IAstronomyLogics.h"

#include "items/logic/ItemsFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <map>
#include <vector>

namespace Astronomy {

class AstronomyUpgradesLogic : public framework::SingleBehaviour, public IAstronomyUpgrades {
public:
    using Pack = Settings::AstronomyUpgradePackSettings;
    static constexpr int INDEX_OFFSET = 2;

    void AdvanceUpgrade(Items::Data::ItemTypeAndLevel generator, Items::Data::ItemTypeAndLevel resource,
                        uint16_t advanceAmount) override;
    // The price passed is what the card showed; the price charged is worked out now.
    void ForceUpgrade(Items::Data::ItemTypeAndLevel generator, int32_t upgradePrice) override;
    int32_t ForceUpgradePrice(const Data::AstronomyUpgradeData& record) const override;
    std::vector<const Pack*> GetPacksListByIndex(int index) override;
    int32_t GetLevel(Items::Data::EnumItemType itemType) const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void ValidatePacks();
    const Pack* GetGoalByItemAndId(Items::Data::ItemTypeAndLevel item, int id);
    AstronomyFeature::UpgradePtr RecordForGoal(Items::Data::ItemTypeAndLevel generator) const;
    void AdvanceUpgradeGoal(int goalGroupId, Data::AstronomyUpgradeData& upgradeData, bool force);
    // Destroys up to `amount` opened pieces on the astronomy board; answers how many it destroyed.
    uint16_t DestroyResourcesOfType(Items::Data::ItemTypeAndLevel resource, uint16_t amount);
    void UpgradeGenerators(const Data::AstronomyUpgradeData& upgradeData);
    void BeforeItemSpawned(Items::Data::ItemSpawnData& spawn) const;

    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<IAstronomyTutorial> _tutorial{this};
    framework::Connection _onBeforeItemSpawned;
    std::map<int, std::vector<const Pack*>> _sortedPacks;
};

} // namespace Astronomy
