// The pop-ups that explain what the board refused: energy required (a generator had no energy), player level
// required (a merge, or the dungeon event, needs a higher level) and item opened (a drop opened a locked
// item). They never change the running step. When it wakes it also connects the tutorial to the screen
// manager: the four tutorial pop-up screens follow their records' flags, and the back key rests while a
// step runs.
#pragma once

#include "events/dungeons/DungeonsFeature.h"
#include "items/logic/ItemsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/ViewsBaseLogic.h"
#include "views/ViewsCustomLogic.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <memory>

namespace Tutorial::Logic {

class PopupsLogic : public framework::UpdateSystem {
public:
    void HidePlayerLevelRequiredPopup();
    void HideItemWasOpenedPopup();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void BindScreens();
    void ShowPlayerLevelRequired(const std::string& text);

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Dungeons::DungeonsFeature> _dungeons{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Views::Logic::ViewsCustomLogic> _viewsCustom{this};
    framework::Inject<Views::Logic::ViewsBaseLogic> _viewsBase{this};

    Items::Logic::ItemsFeature::MatchResultPtr _matchResult;
    std::shared_ptr<Items::Data::ItemGenerationResult> _itemGenerationResult;
    // The energy when the out-of-energy pop-up opened; more than that and the pop-up is out of date.
    int32_t _energyAtEnergyRequired = 0;
    int _playerLevelCloseListener = 0;
    int _itemOpenedCloseListener = 0;
};

} // namespace Tutorial::Logic
