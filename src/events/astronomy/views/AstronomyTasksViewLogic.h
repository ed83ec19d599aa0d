// The astronomy tasks window: opened by the screen's tasks button and by the room's spheres, on the tasks
// page when a task can be handed in or no collection is ready (else on the collections page). It draws the
// task cards (those that can be handed in first), the time left or the finished text, the ready marks on the
// board items a task wants and the tasks button's tick and dot, and hands a task in from its card.
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/collections/CollectionsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/ItemsFeature.h"
#include "resources/item-info/ItemInfoFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <vector>

namespace Astronomy::Views {

class AstronomyTasksViewLogic : public framework::UpdateSystem {
public:
    void ShowView();
    void ShowTasksPage();
    void ShowCollectionsPage();
    // The tasks on offer in card order: those whose item lies opened on the board first, else as offered.
    std::vector<AstronomyFeature::TaskPtr> OrderedTasks() const;
    void CompleteFromCard(const GameEvents::Views::EventTaskViewRefs& card);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    bool HasOpenedItem(Items::Data::ItemTypeAndLevel item) const;
    void DrawBoardMarks();
    void DrawTasks();
    void DrawTimer();
    void RefreshNotifier();
    void BindButtons();

    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<Collections::CollectionsFeature> _collections{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _info{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    std::vector<framework::Connection> _connections;
    bool _needToDraw = true;
};

} // namespace Astronomy::Views
