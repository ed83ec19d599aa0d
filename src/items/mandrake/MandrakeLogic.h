// The mandrake (the opened level-4 Mandrake of the main board): a plant that, once per
// mandrakeAutoGeneratorCooldown minutes, grows one of its eight leaves on an empty neighbouring cell, and
// catches up at once on the periods that passed while the game was closed. A tapped leaf costs one energy
// and becomes a level-1 herb. A plant that gave all its leaves, none of which is left, becomes a level-1
// juice (or goes away while the player is too low in level for the juice's recipes). The plant cannot be
// moved while one of its leaves lies on the board, and leaves are never moved.
//
// Each leaf wears the picture and offset authored for its side of the plant, drawn over the plant and in the
// authored order; the plant's badge counts down to the next leaf and tells how the wait can be skipped.
//
// A clock moved back before the start of a period restarts the period from the present, so a plant never
// waits longer than one period.
#pragma once

#include "items/logic/ItemsFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "wallet/energy/EnergyFeature.h"
#include "wallet/experience/ExperienceWallet.h"
#include "wallet/ads/IAdverts.h"
#include "wallet/subscription/ISubscriptionStatus.h"

#include <cstdint>
#include <vector>

namespace Items::Mandrake {

class MandrakeLogic : public framework::UpdateSystem {
public:
    static constexpr Data::ItemTypeAndLevel Plant{Data::EnumItemType::Mandrake, 4};
    static constexpr Data::ItemTypeAndLevel Leaf{Data::EnumItemType::MandrakeLeaf, 1};
    static constexpr int32_t LeavesCount = 8;
    static constexpr int64_t TicksPerMinute = 600'000'000;

    // The first empty neighbour of the cell, left, right, up, down, then the corners; none when there is none.
    Refs::CellRefs* GetEmptyAdjustmentCell(Data::EnumField field, Common::Vec2Int position) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void FindMandrakesAndLeafs();
    void RefillMandrake();
    void SpawnLeafs();
    void DestroyMandrakes();
    void CalculateMovingDisabled();
    // A tap on a leaf harvests it into a herb, for one energy.
    void SpawnHerbOnMandrakeLeafTapped(const Refs::CellRefs* cell);
    void DrawLeafs();
    void DrawMandrakesTimeLeftTillNextLeaf();
    bool HasOwnLeaf(const Data::ItemData& mandrake) const;
    float CooldownMinutes() const;

    framework::Inject<Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};
    framework::Inject<Ads::IAdverts> _ads{this};
    framework::Inject<Subscription::ISubscriptionStatus> _subscription{this};
    std::vector<Refs::ItemRefs*> _mandrakes;
    std::vector<Refs::ItemRefs*> _mandrakeLeafs;
    framework::Connection _onSelection;
    bool _skipDestroyMandrake = false;
};

} // namespace Items::Mandrake
