/*
 * Copies the shop's state between the facade and the save root's shop record whenever the save
 * feature raises OnSave or OnLoad. Fields that need no conversion go through one list of pairs
 * that serves both directions; the balances, the offers' configuration, the running offers and the
 * finished offers are handled by hand, because absent or older data changes what is done with
 * them. On load the balances are settled first and the offers after them. The handlers use both
 * injected features without a check, which holds because OnAwake subscribes only when both exist.
 */
#include "shop/logic/ShopSaveAndLoadDataLogic.h"

#include "shop/data/MoneyLocal.h"
#include "shop/data/ShopStoredData.h"
#include "shop/logic/ShopFeature.h"

#include "core/save/FieldPairs.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <memory>

namespace Shop::Logic {

namespace {

// The fields saved as they are and loaded back as they are, with the saved offers.
struct ShopFieldPairs {
    // Saving passes a const shop and a writable record, loading passes a writable shop, so both
    // types are deduced and Pair decides which way the value is copied. A field added here is
    // saved and loaded together; a field that needs its own rule on load belongs in SaveData and
    // LoadOffers instead.
    template <class Pair, class Facade, class Record> void operator()(Pair& pair, Facade& shop, Record& r) const {
        pair(shop.flashSaleOffersDatas, r.flashSaleOffers);
        pair(shop.dailyDealsOffersDatas, r.dailyDealsOffers);
        pair(shop.flashSaleRefreshesCount, r.flashSaleRefreshesCount);
        pair(shop.dailyDealsWatched, r.dailyDealsWatched);
        pair(shop.specialOffersGroup, r.specialOffersGroup);
        pair(shop.placementsDatas, r.placementDatas);
        pair(shop.emeraldsSpent, r.emeraldsSpent);
        pair(shop.lastEmeraldsOfferGoodsAmount, r.lastEmeraldsOfferGoodsAmount);
        pair(shop.waitingForSpecialOfferBought, r.waitingForOfferBought);
        pair(shop.pendingSpecialOffersBought, r.pendingOffersBought);
        pair(shop.flashSaleBoughtCount, r.flashSaleBoughtCount);
        pair(shop.boxesBoughtCount, r.boxesBoughtCount);
        pair(shop.powerUpsBoughtCount, r.powerUpsBoughtCount);
        pair(shop.NextFlashSalesUpdateTime, r.nextFlashSalesRefreshDate);
        pair(shop.lastShowOnStartSpecialOffersTicks, r.lastShowOnStartSpecialOffersTicks);
    }
};

} // namespace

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
    SaveAndLoadData::SaveFields(ShopFieldPairs{}, shop, *record);
    const auto config = shop.specialOffersConfig();
    // A missing configuration is stored as an empty one, which LoadOffers later takes to mean that
    // the present configuration stays.
    record->specialOffersConfig = config ? *config : ShopFeature::OffersConfig{};
    record->activeSpecialOffers = shop.activeSpecialOffers ? *shop.activeSpecialOffers : ShopFeature::Offers{};
    record->completeSpecialOffersDatas = shop.completeSpecialOffers;
    record->emeralds = shop.emeralds;
    record->money = shop.money;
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
    // The balances are set before the key is deleted, and the deletion is what makes the transfer
    // happen once: at the next load the key is gone and the saved game's balances count.
    _shop->SetCurrencyAmount(EnumCurrencyType::Emeralds, legacy.emeralds, false);
    _shop->SetCurrencyAmount(EnumCurrencyType::Coins, legacy.money, false);
    prefs.DeleteKey(Data::MoneyLocal::Key);
    return true;
}

void ShopSaveAndLoadDataLogic::LoadData(bool complete) {
    const std::shared_ptr<Data::ShopStoredData>& record = _saveAndLoad->data->shop;
    const bool saved = complete && record;
    // Restored for a saved game even when the wallet itself then comes from the older device
    // record.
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
    // The record can be null here only when the device record gave the balances, since the other
    // way to this line needs a saved game.
    if (!record)
        return;
    LoadOffers(*record);
}

void ShopSaveAndLoadDataLogic::LoadOffers(Data::ShopStoredData& record) {
    ShopFeature& shop = *_shop;
    // Absent lists were read as empty ones: the current lists stay only when the record never had them.
    SaveAndLoadData::LoadFields(ShopFieldPairs{}, shop, record);
    // An empty saved configuration keeps the one the facade holds, which may be the remote one already.
    if (!record.specialOffersConfig.empty())
        shop.SetSpecialOffersConfig(std::make_shared<const ShopFeature::OffersConfig>(record.specialOffersConfig));
    // A new list object is put in place instead of changing the old one, because
    // SpecialOffersLogic notices a change of offers by comparing the list pointers.
    shop.activeSpecialOffers = std::make_shared<const ShopFeature::Offers>(record.activeSpecialOffers);
    // With ticks 0 a one-time offer still counts as finished by its id, while a repeating one may
    // run again, as 0 lies before the start of its window. Clearing the ids sends a second load of
    // the same record to the other branch.
    if (!record.completeSpecialOffersIds.empty()) {
        // The older list of finished ids, carried over once with completion ticks 0 and never written again.
        for (const std::string& id : record.completeSpecialOffersIds)
            shop.completeSpecialOffers.emplace_back(id, 0);
        record.completeSpecialOffersIds.clear();
    } else {
        shop.completeSpecialOffers = record.completeSpecialOffersDatas;
    }
    const int64_t waitingTicks = record.waitingForOfferBought ? record.waitingForOfferBought->startTicks : 0;
    platform::Log::Info("SPECIAL OFFER load " + std::to_string(waitingTicks), this);
}

} // namespace Shop::Logic
