// Crafts the alchemy tasks from the craft buttons of the three task holders. A click checks the task's
// items against the board at that moment (not the last redraw); a craftable task pays its experience and
// coins (from the task itself, flying from its holder when one shows it), takes one matching opened item
// per asked item off the main board, advances the stage step and, when the obstacles reach a third of the
// stage's task count, ends the stage and moves to the next part (after the last, the first again).
#pragma once

#include "mini-games/alchemy/AlchemyInternalFeature.h"
#include "mini-games/alchemy/IAlchemyPayout.h"

#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "items/logic/ItemsFeature.h"

namespace Alchemy::Logic {

class AlchemyTasksDataLogic;

class AlchemyTasksLogic : public framework::SingleBehaviour {
public:
    // The holder of that road index was clicked; false when nothing was crafted.
    bool CraftButtonClicked(size_t index);
    void OnTaskComplete(const Settings::AlchemyTaskSettings& task);

protected:
    void OnAwake() override;

private:
    void GiveTaskReward(const Settings::AlchemyTaskSettings& task);

    framework::Inject<AlchemyInternalFeature> _alchemy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<AlchemyTasksDataLogic> _data{this};
    framework::Inject<IAlchemyPayout> _payout{this};
    framework::MissingImplementation _missing{"AlchemyTasksLogic"};
};

} // namespace Alchemy::Logic
