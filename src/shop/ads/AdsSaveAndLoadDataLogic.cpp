/*
 * Copies the show records between the facade's list and the save root on the save feature's two
 * events. The lists hold shared pointers, so the records themselves are not duplicated.
 */
#include "shop/ads/AdsSaveAndLoadDataLogic.h"

#include "shop/ads/AdsStoredData.h"

#include "core/save/StoredData.h"

#include <memory>

namespace Ads::Logic {

void AdsSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad || !_ads)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void AdsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void AdsSaveAndLoadDataLogic::SaveData() {
    auto& record = _saveAndLoad->data->ads;
    // Made on the first save that finds none; later saves reuse it.
    if (!record)
        record = std::make_shared<Data::AdsStoredData>();
    record->datas = _ads->adsDatas;
}

void AdsSaveAndLoadDataLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->ads;
    if (!complete || !record)
        return;
    // An incomplete load has returned above, so it leaves the list untouched.
    _ads->adsDatas.clear();
    for (const auto& data : record->datas)
        if (data) // a broken entry is dropped, the others kept
            _ads->adsDatas.push_back(data);
}

} // namespace Ads::Logic
