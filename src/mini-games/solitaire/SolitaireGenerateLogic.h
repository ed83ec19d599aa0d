// Makes the new game when the facade asks for one (SolitaireGeneration.h) from the player's level and the
// item catalogue; a game that cannot be made is logged and leaves the facade without a game.
#pragma once

#include "mini-games/solitaire/SolitaireFeature.h"

#include "items/logic/ItemsFeature.h"
#include "wallet/experience/ExperienceWallet.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Solitaire::Logic {

class SolitaireGenerateLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override { _onGenerate.Disconnect(); }

private:
    void Generate();

    framework::Inject<SolitaireFeature> _solitaire{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onGenerate;
};

} // namespace Solitaire::Logic
