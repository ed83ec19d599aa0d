// The wallet: turns every transaction created through the shop facade into a logged currency command and
// runs it at once, keeps the coin and emerald counters on screen (a fall shows within the frame, a rise as
// the fly pieces land), opens the shop when a counter is tapped, sets balances outright at load, and turns
// double-tapped coin and emerald items into gains.
//
// It also collects the currency the server grants under the cloud key "Currency": once the cloud account is
// ready it reads the key, keeps the records it read on the device under a new claim, then takes them from
// the server under that claim (the server removes exactly those, so two devices never both get them, and
// answers a repeated claim the same way without taking more), applies them once the server has answered
// and looks again 10 seconds later. A grant whose answer never came is asked for again with its claim
// before the key is read again; one taken but not saved before the game was killed is applied at the next
// start. Either way it reaches the wallet once (the claim protocol is PlayFab::ServerGrantClaims, shared with the
// board's gifts).
#pragma once

#include "wallet/currency/CurrencyTransaction.h"
#include "wallet/currency/EnumCurrencyType.h"
#include "shop/logic/ServerCurrencyRecords.h"
#include "shop/logic/ShopFeature.h"

#include "items/logic/ItemsFeature.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/ServerGrantClaims.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>

namespace Items::Refs {
class ItemRefs;
}

namespace Shop::Logic {

class MoneyAndEmeraldsLogic : public framework::UpdateSystem, private PlayFab::IServerGrantOwner {
public:
    MoneyAndEmeraldsLogic();
    ~MoneyAndEmeraldsLogic() override;

    // Seconds between two reads of the granted currency.
    static constexpr float RecallDelay = 10.0f;
    // Seconds to wait before the first read when a save conflict was resolved while the game ran.
    static constexpr float AfterConflictDelay = 5.0f;

    // Wraps the transaction in a currency command and runs it.
    void RegisterTransaction(const Data::CurrencyTransactionPtr& transaction);
    // Writes the shown counts into the counters; unless forced only when they changed.
    void TryRefreshView(bool force);
    // The double-tap handler: coin and emerald items become gains and leave the board.
    void TryPickUpMoneyAndEmeralds(const Items::Data::BoardItem& item);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void OnSetCurrencyAmount(Data::EnumCurrencyType type, int32_t amount, bool withEffect);
    void OnAllDataLoaded();

    // --- server-granted currency ---
    platform::Routine StartUpRoutine();
    platform::Routine LoadDataFromCurrencyPlayFabRoutine();
    platform::Routine RecallCurrencyLoadData();
    // One pass; true when the key holds nothing yet and should be looked at again later.
    bool LoadDataFromCurrencyPlayFab();
    void ExecuteGrantRecords(const std::string& records);
    // The claim protocol's owner: the grant's records become transactions and the wallet saves them with its id.
    int32_t LastAppliedGrantId() const override;
    void ApplyGrant(const std::string& records, int32_t id) override;
    void GrantAnswered() override;

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<InternetConnection::InternetConnectionFeature> _internet{this};

    int32_t _prevMoneyVisible = -1;
    int32_t _prevEmeraldsVisible = -1;
    bool _conflictWasResolved = false;
    int _moneyClickId = 0;
    int _emeraldsClickId = 0;

    framework::Connection _onItemDoubleTapped;
    framework::Connection _onAllDataLoaded;
    framework::Connection _onTransactionCreated;
    framework::Connection _onSetCurrencyAmount;
    PlayFab::ServerGrantClaims _grants;
};

} // namespace Shop::Logic
