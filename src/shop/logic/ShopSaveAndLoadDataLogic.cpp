#include "shop/logic/ShopSaveAndLoadDataLogic.h"

#include "shop/data/MoneyLocal.h"
#include "shop/data/ShopStoredData.h"
#include "shop/logic/ShopFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <memory>

namespace Shop::Logic {

ShopSaveAndLoadDataLogic::ShopSaveAndLoadDataLogic() = default;
ShopSaveAndLoadDataLogic::~ShopSaveAndLoadDataLogic() = default;

using Data::EnumCurrencyType;

void ShopSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad || !_shop)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void ShopSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void ShopSaveAndLoadDataLogic::SaveData() {
    auto& record = _saveAndLoad->data->shop;
    if (!record)
        record = std::make_shared<Data::ShopStoredData>();
    record->money = _shop->money;
    record->emeralds = _shop->emeralds;
    record->emeraldsSpent = _shop->emeraldsSpent;
    record->currencyGrantsApplied = _shop->currencyGrantsApplied;
}

void ShopSaveAndLoadDataLogic::LoadData(bool complete) {
    const std::shared_ptr<Data::ShopStoredData>& record = _saveAndLoad->data->shop;
    const bool saved = complete && record;
    if (saved) {
        _shop->emeraldsSpent = record->emeraldsSpent;
        _shop->currencyGrantsApplied = record->currencyGrantsApplied;
    }
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    if (prefs.HasKey(Data::MoneyLocal::Key)) {
        Data::MoneyLocal legacy;
        std::string error;
        if (platform::json::FromJson(prefs.GetString(Data::MoneyLocal::Key), legacy, &error)) {
            platform::Log::Info("Wallet taken from the older device record: " + legacy.ToString(), this);
            _shop->SetCurrencyAmount(EnumCurrencyType::Emeralds, legacy.emeralds, false);
            _shop->SetCurrencyAmount(EnumCurrencyType::Coins, legacy.money, false);
            prefs.DeleteKey(Data::MoneyLocal::Key);
            return;
        }
        // Kept, not deleted: the player's coins may be in it, and a later build may read it.
        platform::Log::Error("The older wallet record \"LocalMoney\" is unreadable and was left as it is: " + error,
                             this);
    }
    if (saved) {
        _shop->SetCurrencyAmount(EnumCurrencyType::Emeralds, record->emeralds, false);
        _shop->SetCurrencyAmount(EnumCurrencyType::Coins, record->money, false);
        return;
    }
    _shop->SetCurrencyAmount(EnumCurrencyType::Emeralds, _shop->settings.emeraldsAtStart, false);
    _shop->SetCurrencyAmount(EnumCurrencyType::Coins, _shop->settings.moneyAtStart, false);
}

} // namespace Shop::Logic
