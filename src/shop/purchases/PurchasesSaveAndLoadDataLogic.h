// The purchases' save: the product records (bought and type only), the payer statistics and the granted
// store transactions go into the save root's member `purchases` and come back at load; without a saved game
// the facade keeps its empty list and zeros.
#pragma once

#include "shop/purchases/PurchasesFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/json/ChangeStamp.h"

#include <cstdint>
#include <memory>

namespace Purchases::Data {
struct PurchasesStoredData;
}

namespace Purchases::Logic {

class PurchasesSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    PurchasesSaveAndLoadDataLogic();
    ~PurchasesSaveAndLoadDataLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<PurchasesFeature> _purchases{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
    // The record this logic wrote last, the stamp it gave it and the granted list's change count then.
    std::weak_ptr<const Data::PurchasesStoredData> _written;
    platform::json::ChangeStamp _writtenStamp;
    uint64_t _writtenChanges = 0;
};

} // namespace Purchases::Logic
