// Keeps the pending rewards in the saved game: written at every save, read back at load.
#pragma once

#include "resources/rewards/RewardsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Rewards {

class RewardsSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    RewardsSaveAndLoadDataLogic();
    ~RewardsSaveAndLoadDataLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<RewardsFeature> _rewards{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Rewards
