// The store's listener and the buy flow. When it wakes it binds the purchases facade's delegates; Init
// registers the catalogue with the store (and again every 1200 s of game time after the first success). A
// buy fails at once offline, before the store is up, or for a product the store cannot sell; otherwise the
// store is asked. A purchase the store reports completed is granted only after its receipt has been checked
// against the receipt key of the store settings (a failing one is refused and logged), and only once per
// store transaction: the grant and the transaction id are saved together, and the purchase is confirmed to
// the store only once that save is on the device. A game killed in between finds the transaction in its save
// when the store reports the purchase again, and only confirms it.
//
// The free grant without the store that an authoring environment would give is compiled only into builds
// made with MERGE_DEVELOPER_BUILD, never switched on at run time.
#pragma once

#include "shop/purchases/EnumProduct.h"
#include "shop/purchases/IPurchasesStore.h"
#include "shop/purchases/Product.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/purchases/StoreSettings.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"
#include "platform/store/IStoreService.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class LocalStoreService;
}

namespace Purchases::Logic {

// What the player is told of a purchase that did not simply go through.
enum class PurchaseNotice { Declined, Cancelled, Pending, Refused, Failed, NotSaved };

class PurchasesLogic : public framework::UpdateSystem, public IPurchasesStore {
public:
    // The toast's text of a notice.
    static const char* NoticeText(PurchaseNotice notice);

    static constexpr float ReinitializeDelay = 1200.0f;
    // The last granted transactions kept in the save, enough for any purchase the store may report again.
    static constexpr size_t GrantedTransactionsKept = 64;

    PurchasesLogic();
    ~PurchasesLogic() override;

    Settings::StoreSettings storeSettings;

    // The store the logic talks to; the local store made from the store settings when none is set.
    void SetService(platform::IStoreService* service) { _service = service; }
    platform::IStoreService* Service();
    platform::LocalStoreService* LocalStore() { return _localStore.get(); }

    void Init() override;
    void InitAgain();
    void BuyProduct(Data::EnumProduct type) override;
    std::string GetProductCost(Data::EnumProduct type, bool asSymbol) const override;
    std::string GetProductKeyCost(const std::string& storeKey) const override;
    std::string ProductTypeToId(Data::EnumProduct type) const override;
    // Purchases granted and saved but not confirmed to the store yet.
    size_t AwaitingConfirmation() const { return _awaitingConfirmation.size(); }
    bool HasGrantsAwaitingSave() const override { return !_awaitingConfirmation.empty(); }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void OnInitialized(platform::IStoreController& controller);
    // A subscription the store does not report running (lapsed, cancelled, unknown or without a record) is
    // no longer bought.
    void EndLapsedSubscriptions(const platform::IStoreController& controller);
    void OnInitializeFailed(platform::StoreInitializationFailureReason reason, const std::string& message);
    void OnPurchaseCompleted(const platform::StorePurchase& purchase);
    void PurchaseFailed(const std::string& productId, const std::string& reason);
    void PurchaseDeferred(const std::string& productId);
    // Ends the purchase in flight and raises OnPurchaseFailed.
    void Fail(Data::EnumProduct product, const std::string& reason);
    void EndInFlight(Data::EnumProduct product);
    void Tell(PurchaseNotice notice);
    // Logs the catalogue's products that nothing in the game pays out (they are refused before the charge),
    // and the available products without a catalogue entry.
    void CheckCatalogueAgainstGrants() const;
    void BuyProductID(const std::string& id);
    // The grant: counters, then OnProductBought and OnProductsUpdated.
    void ProductBought(Data::EnumProduct type, const Data::Product& product);
    void ConfirmWhenSaved(const std::string& transactionId);
    // Completed purchases nothing could pay out when they came, granted once something can.
    void RetryNotGrantable();
    // Saves at once, and tells the player once per purchase when that save could not reach the disk.
    void ForceSave();
    bool IsSavedOnDevice(const std::string& transactionId) const;
    void PlayFabOnInitializationComplete(PlayFab::PlayFabStatus status);
    platform::Routine ReinitializeRoutine();

    framework::Inject<PurchasesFeature> _purchases{this};
    framework::Inject<InternetConnection::InternetConnectionFeature> _internet{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Time::TimeFeature> _time{this};

    std::unique_ptr<platform::LocalStoreService> _localStore;
    platform::IStoreService* _service = nullptr;
    bool _reinitializeStarted = false;
    std::vector<std::string> _awaitingConfirmation;
    // Awaiting transactions whose failed save the player was told of.
    std::vector<std::string> _toldUnsaved;
    std::vector<platform::StorePurchase> _notGrantable;
    float _secondsSinceSaveAsked = 0;
    framework::Connection _onPlayFabInitialized;
};

} // namespace Purchases::Logic
