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
    const ShopFeature& shop = *_shop;
    record->flashSaleOffers = shop.flashSaleOffersDatas;
    record->dailyDealsOffers = shop.dailyDealsOffersDatas;
    record->flashSaleRefreshesCount = shop.flashSaleRefreshesCount;
    record->dailyDealsWatched = shop.dailyDealsWatched;
    record->specialOffersGroup = shop.specialOffersGroup;
    const auto config = shop.specialOffersConfig();
    record->specialOffersConfig = config ? *config : ShopFeature::OffersConfig{};
    record->activeSpecialOffers = shop.activeSpecialOffers ? *shop.activeSpecialOffers : ShopFeature::Offers{};
    record->placementDatas = shop.placementsDatas;
    record->completeSpecialOffersDatas = shop.completeSpecialOffers;
    record->emeraldsSpent = shop.emeraldsSpent;
    record->lastEmeraldsOfferGoodsAmount = shop.lastEmeraldsOfferGoodsAmount;
    record->waitingForOfferBought = shop.waitingForSpecialOfferBought;
    record->flashSaleBoughtCount = shop.flashSaleBoughtCount;
    record->boxesBoughtCount = shop.boxesBoughtCount;
    record->powerUpsBoughtCount = shop.powerUpsBoughtCount;
    record->nextFlashSalesRefreshDate = shop.NextFlashSalesUpdateTime;
    record->emeralds = shop.emeralds;
    record->money = shop.money;
    record->lastShowOnStartSpecialOffersTicks = shop.lastShowOnStartSpecialOffersTicks;
    record->currencyGrantsApplied = shop.currencyGrantsApplied;
}

bool ShopSaveAndLoadDataLogic::LoadLocalMoney() {
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    if (!prefs.HasKey(Data::MoneyLocal::Key))
        return false;
    Data::MoneyLocal legacy;
    std::string error;
    if (!platform::json::FromJson(prefs.GetString(Data::MoneyLocal::Key), legacy, &error)) {
        // Kept, not deleted: the player's coins may be in it, and a later build may read it.
        platform::Log::Error("The older wallet record \"LocalMoney\" is unreadable and was left as it is: " + error,
                             this);
        return false;
    }
    platform::Log::Info("Wallet taken from the older device record: " + legacy.ToString(), this);
    _shop->SetCurrencyAmount(EnumCurrencyType::Emeralds, legacy.emeralds, false);
    _shop->SetCurrencyAmount(EnumCurrencyType::Coins, legacy.money, false);
    prefs.DeleteKey(Data::MoneyLocal::Key);
    return true;
}

void ShopSaveAndLoadDataLogic::LoadData(bool complete) {
    const std::shared_ptr<Data::ShopStoredData>& record = _saveAndLoad->data->shop;
    const bool saved = complete && record;
    if (saved)
        _shop->currencyGrantsApplied = record->currencyGrantsApplied;
    const bool fromLocalMoney = LoadLocalMoney();
    if (!fromLocalMoney) {
        if (!saved) {
            // A new game: the settings' wallet and nothing else.
            _shop->SetCurrencyAmount(EnumCurrencyType::Emeralds, _shop->settings.emeraldsAtStart, false);
            _shop->SetCurrencyAmount(EnumCurrencyType::Coins, _shop->settings.moneyAtStart, false);
            return;
        }
        _shop->SetCurrencyAmount(EnumCurrencyType::Emeralds, record->emeralds, false);
        _shop->SetCurrencyAmount(EnumCurrencyType::Coins, record->money, false);
    }
    if (!record)
        return;
    LoadOffers(*record);
}

void ShopSaveAndLoadDataLogic::LoadOffers(Data::ShopStoredData& record) {
    ShopFeature& shop = *_shop;
    // Absent lists were read as empty ones: the current lists stay only when the record never had them.
    shop.flashSaleOffersDatas = record.flashSaleOffers;
    shop.flashSaleRefreshesCount = record.flashSaleRefreshesCount;
    shop.dailyDealsOffersDatas = record.dailyDealsOffers;
    shop.dailyDealsWatched = record.dailyDealsWatched;
    shop.specialOffersGroup = record.specialOffersGroup;
    // An empty saved configuration keeps the one the facade holds, which may be the remote one already.
    if (!record.specialOffersConfig.empty())
        shop.SetSpecialOffersConfig(std::make_shared<const ShopFeature::OffersConfig>(record.specialOffersConfig));
    shop.activeSpecialOffers = std::make_shared<const ShopFeature::Offers>(record.activeSpecialOffers);
    shop.placementsDatas = record.placementDatas;
    if (!record.completeSpecialOffersIds.empty()) {
        // The older list of finished ids, carried over once with completion ticks 0 and never written again.
        for (const std::string& id : record.completeSpecialOffersIds)
            shop.completeSpecialOffers.emplace_back(id, 0);
        record.completeSpecialOffersIds.clear();
    } else {
        shop.completeSpecialOffers = record.completeSpecialOffersDatas;
    }
    const auto& pushes = _saveAndLoad->data->pushes;
    shop.starterPackShown = pushes && pushes->starterPackShown;
    shop.emeraldsSpent = record.emeraldsSpent;
    shop.lastEmeraldsOfferGoodsAmount = record.lastEmeraldsOfferGoodsAmount;
    const int64_t waitingTicks = record.waitingForOfferBought ? record.waitingForOfferBought->startTicks : 0;
    platform::Log::Info("SPECIAL OFFER load " + std::to_string(waitingTicks), this);
    shop.waitingForSpecialOfferBought = record.waitingForOfferBought;
    shop.flashSaleBoughtCount = record.flashSaleBoughtCount;
    shop.boxesBoughtCount = record.boxesBoughtCount;
    shop.powerUpsBoughtCount = record.powerUpsBoughtCount;
    shop.NextFlashSalesUpdateTime = record.nextFlashSalesRefreshDate;
    shop.lastShowOnStartSpecialOffersTicks = record.lastShowOnStartSpecialOffersTicks;
}

} // namespace Shop::Logic
