/*
 * Copies the pending list into the saved game on each save event and back on a completed load.
 */
#include "resources/rewards/RewardsSaveAndLoadDataLogic.h"

#include "resources/rewards/RewardsFeature.h"
#include "resources/rewards/RewardsStoredData.h"

#include "core/save/StoredData.h"

#include <memory>

namespace Rewards {

RewardsSaveAndLoadDataLogic::RewardsSaveAndLoadDataLogic() = default;
RewardsSaveAndLoadDataLogic::~RewardsSaveAndLoadDataLogic() = default;

void RewardsSaveAndLoadDataLogic::OnAwake() {
    // The handlers use both features unchecked, so they are subscribed only when both exist.
    if (!_saveAndLoad || !_rewards)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void RewardsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void RewardsSaveAndLoadDataLogic::SaveData() {
    if (!_saveAndLoad->data)
        return;
    auto& record = _saveAndLoad->data->rewards;
    if (!record)
        record = std::make_shared<Data::RewardsStoredData>();
    // Replaces the stored list whole, even with an empty one; that is how a collected reward
    // leaves the save.
    record->rewards = _rewards->rewards;
}

void RewardsSaveAndLoadDataLogic::LoadData(bool complete) {
    if (!complete || !_saveAndLoad->data)
        return;
    const auto& record = _saveAndLoad->data->rewards;
    // A save without pending rewards leaves the current list as it is.
    if (record && !record->rewards.empty())
        _rewards->rewards = record->rewards;
}

} // namespace Rewards
