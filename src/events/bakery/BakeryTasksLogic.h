// Makes the bakery's orders, notices an order handed in, and pays it: coins through the wallet, experience
// at once and the order's stars with their flight to the counter, the matching item destroyed. It works only
// while the Bakery board is shown, and counts the energy spent there.
//
// An order is paid only for an opened item of its type and level that it really takes from the board: a
// handed-in order that finds none (the item is locked, closed, gone, or taken by another order in the same
// update) goes back to open and pays nothing. Only the orders window's developer button hands an order in
// without an item.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryOrderMaker.h"

#include "items/logic/ItemsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <map>
#include <vector>

namespace Bakery {

class BakeryTasksLogic : public framework::UpdateSystem {
public:
    // The transaction id of an order's payment.
    static std::string TransactionId(const Data::MenuTaskData& task);

    const BakeryOrderMaker& Maker() const { return _maker; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void EnergyChanged(const Energy::Data::EnergyTransactionPtr& transaction);
    void CalculateLastTasksWithChangedState();
    void GenerateNewTasks();
    void MakeResultsWhenTaskComplete();
    void RefreshLogicData();
    std::shared_ptr<Items::Data::ItemData> ClaimItem(const Data::MenuTaskData& task);

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Experience::ExperienceFeature> _exp{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    // Copies of the orders as they were after the previous update.
    std::vector<Data::MenuTaskData> _tasks;
    BakeryFeature::TasksArray _lastTasksWithChangedState;
    BakeryOrderMaker _maker;
    // The items taken by the orders handed in this update, by order id.
    std::map<int32_t, std::shared_ptr<Items::Data::ItemData>> _claimed;
    framework::Connection _onEnergyChanged;
};

} // namespace Bakery
