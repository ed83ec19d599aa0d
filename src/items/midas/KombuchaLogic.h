// Kombucha brewing: a level-3 magic mushroom dropped on a level-1 juice (the mandrake's leftover) turns
// both into a level-1 kombucha on the juice's cell, from the player level of the juice's recipes on. It acts
// on the drop's result as soon as the board has judged it; a drop that merged is left alone.
#pragma once

#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "wallet/experience/ExperienceWallet.h"

namespace Items::Midas {

class KombuchaLogic : public framework::SingleBehaviour {
public:
    static constexpr Data::ItemTypeAndLevel Mushroom{Data::EnumItemType::MagicMushroom, 3};
    static constexpr Data::ItemTypeAndLevel Juice{Data::EnumItemType::Juice, 1};
    static constexpr Data::ItemTypeAndLevel Kombucha{Data::EnumItemType::Bkombucha, 1};

    void MatchResultChecked(const Logic::ItemsFeature::MatchResultPtr& result);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<Logic::ItemsFeature> _items{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};
    framework::Connection _onMatchResultChecked;
};

} // namespace Items::Midas
