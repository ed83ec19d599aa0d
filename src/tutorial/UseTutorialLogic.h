// The hint of a Use step (tap a generator): while the engine checks the step it names the first ready
// generator of the step's kind and makes sure the board has a free cell for what it gives; when the step
// runs it opens the use-hint screen, lifts the generator's cell above the cover and puts the hand on it. A Use
// step whose generator is not ready when its type is set is cancelled, to start again when it is.
#pragma once

#include "framework/Event.h"
#include "items/logic/ItemsFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <memory>

namespace Tutorial::Logic {

class UseTutorialLogic : public framework::UpdateSystem {
public:
    // Puts the hand at a position on screen.
    static void SetHandPosTo(Refs::TutorialHandUseViewRefs& refs, platform::Vector2 sourcePos);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override {}

private:
    void FindItemToUse(const Settings::TutorialStepSettings& settings, Data::FindItemsResult& result);
    void FindFreeCellsForStep(const Settings::TutorialStepSettings& settings, Data::FindFreeCellsResult& result);
    void ShowTutorial(Data::EnumTutorialStepType type);
    void HideTutorial(Data::EnumTutorialStepType type);
    Items::Refs::ItemRefs* PrevItem() const;
    void PutBackPrevItem();

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};

    Items::Refs::ItemRefs* _prevItemToUse = nullptr;
    std::shared_ptr<Items::Data::ItemData> _prevItemData;
    framework::Connection _onFindFreeCells;
    framework::Connection _onFindItems;
    framework::Connection _onShow;
    framework::Connection _onHide;
};

} // namespace Tutorial::Logic
