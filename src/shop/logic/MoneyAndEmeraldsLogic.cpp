/*
 * Carries transactions from the shop facade into currency commands, mirrors its shown balances in
 * the counter texts, and feeds server grants into the same commands. The facade's fields are the
 * shared state: real and shown balances, fly sources and the id of the last applied grant.
 * Start-up is ordered: handlers are attached in OnAwake, the finished load releases the waiting
 * transactions and unsaved grants, and then StartUpRoutine leads to the cloud reads. Those reads
 * form a cycle: a look that finds records ends its routine, and GrantAnswered starts the next one.
 */
#include "shop/logic/MoneyAndEmeraldsLogic.h"

#include "shop/commands/CurrencyTransactionCommand.h"
#include "shop/logic/ServerCurrencyRecords.h"
#include "shop/logic/ShopFeature.h"
#include "shop/views/EmeraldsViewRefs.h"
#include "shop/views/MoneyViewRefs.h"

#include "items/data/EnumItemType.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "core/commands/CommandExtensions.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "common/Yield.h"
#include "platform/cloud/CloudCredentials.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Shop::Logic {

MoneyAndEmeraldsLogic::MoneyAndEmeraldsLogic()
    : _grants({ServerCurrencyRecords::CurrencyKey, ServerCurrencyRecords::PendingGrantKey, "grants", "grant"}, *this,
              *this) {}
MoneyAndEmeraldsLogic::~MoneyAndEmeraldsLogic() = default;

using Data::EnumCurrencyType;

void MoneyAndEmeraldsLogic::OnAwake() {
    // Subscribed before the facade check below, so a double tap can arrive with no wallet;
    // TryPickUpMoneyAndEmeralds checks for that itself and leaves the item alone.
    if (_items)
        _onItemDoubleTapped = _items->OnItemDoubleTapped.Subscribe(
            [this](const Items::Data::BoardItem& item) { TryPickUpMoneyAndEmeralds(item); });
    // Stopping here also skips the load subscription, and with it StartUpRoutine, so no server
    // grant is requested without a wallet to receive it.
    if (!_shop) {
        platform::Log::Error("The wallet found no shop facade", this);
        return;
    }
    if (platform::ui::Button* button = (_shop->moneyView ? _shop->moneyView->btn.Get() : nullptr))
        _moneyClickId = button->onClick.AddListener([this] {
            if (_shop)
                _shop->OpenShop(Data::EnumShopPart::MoneyPacks);
        });
    if (platform::ui::Button* button = (_shop->emeraldsView ? _shop->emeraldsView->btn.Get() : nullptr))
        _emeraldsClickId = button->onClick.AddListener([this] {
            if (_shop)
                _shop->OpenShop(Data::EnumShopPart::EmeraldsPacks);
        });
    if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) { OnAllDataLoaded(); });
    // Must be in place before TakeWaitingTransactions is called, here or in OnAllDataLoaded, so
    // that the transactions released there find their handler.
    _onTransactionCreated = _shop->OnTransactionCreated.Subscribe(
        [this](const Data::CurrencyTransactionPtr& transaction) { RegisterTransaction(transaction); });
    _onSetCurrencyAmount =
        _shop->OnSetCurrencyAmountCallback.Subscribe([this](EnumCurrencyType type, int32_t amount, bool withEffect) {
            OnSetCurrencyAmount(type, amount, withEffect);
        });
    // Without a save nothing will set the balances outright, so the early transactions can go now.
    if (!_saveAndLoad)
        _shop->TakeWaitingTransactions();
}

void MoneyAndEmeraldsLogic::OnDestroyed() {
    _onItemDoubleTapped.Disconnect();
    _onAllDataLoaded.Disconnect();
    _onTransactionCreated.Disconnect();
    _onSetCurrencyAmount.Disconnect();
    // The facade or either view may already be gone at teardown, so each is looked up again
    // instead of relying on what OnAwake found.
    if (ShopFeature* shop = _shop.Get()) {
        if (platform::ui::Button* button = (shop->moneyView ? shop->moneyView->btn.Get() : nullptr))
            button->onClick.RemoveListener(_moneyClickId);
        if (platform::ui::Button* button = (shop->emeraldsView ? shop->emeraldsView->btn.Get() : nullptr))
            button->onClick.RemoveListener(_emeraldsClickId);
    }
}

void MoneyAndEmeraldsLogic::RegisterTransaction(const Data::CurrencyTransactionPtr& transaction) {
    ::Commands::CommandExtensions::Execute(std::make_shared<Commands::CurrencyTransactionCommand>(transaction));
}

// With an effect only the real balance moves. Setting 150 coins over 100 leaves moneyVisible at
// 100 for the effect to raise; without an effect both become 150. Setting 40 with an effect needs
// no special case, because OnUpdate pulls the shown count down. Other currencies are ignored.
void MoneyAndEmeraldsLogic::OnSetCurrencyAmount(EnumCurrencyType type, int32_t amount, bool withEffect) {
    if (!_shop)
        return;
    if (type == EnumCurrencyType::Coins) {
        _shop->money = amount;
        if (!withEffect)
            _shop->moneyVisible = amount;
    } else if (type == EnumCurrencyType::Emeralds) {
        _shop->emeralds = amount;
        if (!withEffect)
            _shop->emeraldsVisible = amount;
    }
}

void MoneyAndEmeraldsLogic::TryRefreshView(bool force) {
    if (!_shop)
        return;
    // The remembered counts start at -1, so the first unforced call with ordinary balances writes
    // the texts. A change in either count rewrites both.
    if (!force && _shop->moneyVisible == _prevMoneyVisible && _shop->emeraldsVisible == _prevEmeraldsVisible)
        return;
    _prevMoneyVisible = _shop->moneyVisible;
    _prevEmeraldsVisible = _shop->emeraldsVisible;
    if (platform::ui::Text* text = (_shop->moneyView ? _shop->moneyView->moneyText.Get() : nullptr))
        text->text = std::to_string(_prevMoneyVisible);
    if (platform::ui::Text* text = (_shop->emeraldsView ? _shop->emeraldsView->emeraldsText.Get() : nullptr))
        text->text = std::to_string(_prevEmeraldsVisible);
}

void MoneyAndEmeraldsLogic::OnUpdate() {
    TryRefreshView(false);
    if (!_shop)
        return;
    // Shown counts are only ever lowered here, never raised. With 70 coins owned and 100 shown,
    // this pass sets the shown count to 70 and the refresh at the start of the next pass writes
    // it. With 100 owned and 70 shown nothing changes, which leaves the rise to the fly effect.
    _shop->moneyVisible = std::min(_shop->moneyVisible, _shop->money);
    _shop->emeraldsVisible = std::min(_shop->emeraldsVisible, _shop->emeralds);
}

// Works in a fixed order: find the amount, build the transaction, set the fly source, create the
// transaction, destroy the item. The item's text, field and position are all read while it still
// exists, and every early return leaves it on the board.
void MoneyAndEmeraldsLogic::TryPickUpMoneyAndEmeralds(const Items::Data::BoardItem& item) {
    using Items::Data::EnumItemType;
    if (!item.data || !_shop || !_items)
        return;
    const Items::Data::ItemTypeAndLevel typeAndLevel = item.data->typeAndLevel;
    const bool coins = typeAndLevel.type == EnumItemType::MetalCoin;
    if (!coins && typeAndLevel.type != EnumItemType::Emerald)
        return;
    const std::vector<int32_t>& amounts =
        coins ? _shop->settings.moneyForCoinsDoubleTapped : _shop->settings.emeraldsForDoubleTapped;
    const int32_t level = typeAndLevel.level;
    // Levels count from 1 while the table counts from 0. With amounts {5, 10, 25}, level 2 reads
    // index 1 and grants 10; levels 0 and 4 are refused, as is every level when the table is
    // empty.
    if (level < 1 || level > static_cast<int32_t>(amounts.size())) {
        // Nothing is granted, so the item stays: the player loses nothing to the broken table.
        platform::Log::Error(fmt::format("No {0} amount for a double-tapped item of level {1}; it stays on the board",
                                         coins ? "coin" : "emerald", level),
                             this);
        return;
    }
    auto transaction = std::make_shared<Data::CurrencyTransaction>(
        _items->ItemToString(*item.data), Data::EnumCurrencyChangeCategory::ConsumeItem,
        coins ? EnumCurrencyType::Coins : EnumCurrencyType::Emeralds, amounts[level - 1], true, false);
    // The source has to be set before CreateTransaction, since the fly effect starts from it.
    // Without a cell it becomes an empty reference, which also clears the place left by an earlier
    // gain.
    Items::Refs::CellRefs* cell = _items->GetCell(item.data->field, item.data->position);
    platform::Ref<platform::GameObject> zone =
        cell ? cell->collectablesSpawnZone : platform::Ref<platform::GameObject>();
    (coins ? _shop->moneySource : _shop->emeraldsSource) = zone;
    _shop->CreateTransaction(transaction);
    _items->DestroyItem(item.data, 0.0f);
}

void MoneyAndEmeraldsLogic::OnAllDataLoaded() {
    // Only now: the load sets the balances outright and would overwrite what came before.
    if (_shop)
        _shop->TakeWaitingTransactions();
    // Forced, so the counters are written even if the loaded balances equal the ones last shown.
    TryRefreshView(true);
    // Follows the load because LastAppliedGrantId answers from currencyGrantsApplied, which is
    // saved with the wallet; an earlier call could take an applied grant for a new one.
    if (_shop)
        _grants.ApplyUnsaved();
    StartRoutine(StartUpRoutine());
}

// --- server-granted currency ---

platform::Routine MoneyAndEmeraldsLogic::StartUpRoutine() {
    co_yield Utils::Yield::WaitForFixedUpdate();
    // Noted before the wait below, to tell a conflict settled before start-up from one settled
    // while this routine waits. In the first case reading starts as soon as the cloud is ready, in
    // the second 5 seconds later.
    _conflictWasResolved = _saveAndLoad && _saveAndLoad->localData.saveConflictResolved;
    while (!_playFab || _playFab->Status() != PlayFab::PlayFabStatus::Initialized || !_saveAndLoad ||
           !_saveAndLoad->dataLoaded || !_saveAndLoad->localData.saveConflictResolved)
        co_yield nullptr;
    if (!_conflictWasResolved)
        co_yield Utils::Yield::WaitForSeconds(AfterConflictDelay);
    StartRoutine(LoadDataFromCurrencyPlayFabRoutine());
}

platform::Routine MoneyAndEmeraldsLogic::LoadDataFromCurrencyPlayFabRoutine() {
    while (!_playFab || _playFab->Status() != PlayFab::PlayFabStatus::Initialized || !_playFab->IsDataEditEnabled())
        co_yield nullptr;
    // Looks at once, then every 10 seconds while the key is empty. Any other result ends the loop.
    while (LoadDataFromCurrencyPlayFab())
        co_yield Utils::Yield::WaitForSeconds(RecallDelay);
}

// The same routine keeps looking while the key stays empty (not a new one every RecallDelay seconds).
platform::Routine MoneyAndEmeraldsLogic::RecallCurrencyLoadData() {
    // Waits before looking, unlike the first read, so a new look comes at least 10 seconds after
    // the answer that started this routine.
    do
        co_yield Utils::Yield::WaitForSeconds(RecallDelay);
    while (LoadDataFromCurrencyPlayFab());
}

bool MoneyAndEmeraldsLogic::LoadDataFromCurrencyPlayFab() {
    return _grants.Look(_playFab.Get(), _internet.Get());
}

int32_t MoneyAndEmeraldsLogic::LastAppliedGrantId() const {
    return _shop ? _shop->currencyGrantsApplied : 0;
}

// Called by the claim protocol with the records of one confirmed grant and its id.
void MoneyAndEmeraldsLogic::ApplyGrant(const std::string& records, int32_t id) {
    if (!_shop) {
        // Kept confirmed on the device: the next start applies it.
        platform::Log::Error(fmt::format("No wallet to apply server grant {0} to; it is applied at the next start", id),
                             this);
        return;
    }
    // The records run first, then the id is stored, then both are saved together. For grant 7, a
    // save with the id but not the coins would lose the gift, and one with the coins but not the
    // id would let it be applied again.
    ExecuteGrantRecords(records);
    _shop->currencyGrantsApplied = id;
    if (_saveAndLoad)
        _saveAndLoad->SaveData(true);
}

// The look that found the grant has ended its own loop, so the next reads depend on the routine
// started here.
void MoneyAndEmeraldsLogic::GrantAnswered() {
    StartRoutine(RecallCurrencyLoadData());
}

// Records that ToTransactions refuses are simply left out. ApplyGrant still stores the grant's id
// afterwards, so a grant with no usable record is finished, not retried.
void MoneyAndEmeraldsLogic::ExecuteGrantRecords(const std::string& records) {
    // Straight to the command, not through the shop's entry: the complete events still announce them.
    for (const Data::CurrencyTransactionPtr& transaction : ServerCurrencyRecords::ToTransactions(records))
        RegisterTransaction(transaction);
}

} // namespace Shop::Logic
