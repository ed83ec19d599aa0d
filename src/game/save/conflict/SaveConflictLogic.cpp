/*
 * Decides whether the device's and the cloud's saves need a choice by the player, and carries that
 * choice out. ConflictCheck waits for the login, the cloud and the local data, then passes the
 * parsed cloud root to InitializeConflictResolvingCallback, which settles the matter or fills the
 * two boxes and queues the screen. A pick leads through SelectSave to the confirmation, and
 * accepting it hands the chosen save to a command and reloads the scene. Two flags record a
 * settled conflict: a static one for the process and localData.saveConflictResolved, which is
 * stored on the device.
 */
#include "game/save/conflict/SaveConflictLogic.h"

#include "core/save/LocalSaveAndLoadDataLogic.h"
#include "core/save/commands/ResolveSaveConflictCommand.h"
#include "game/save/StoredDataForm.h"
#include "game/save/StoredDataRecords.h"
#include "game/save/conflict/SaveConflictResolveViewRefs.h"
#include "game/save/conflict/SaveDataConflictViewRefs.h"

#include "core/cloud/PlayFabInstallCredentials.h"
#include "core/commands/CommandExtensions.h"
#include "core/localization/Loc.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"

#include "common/Yield.h"
#include "platform/cloud/ICloudService.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace SaveAndLoadData::Logic {

using Data::ConflictResolveResult;

// Static, so it outlives the scene reload that follows an accepted choice: the logic of the new
// scene then finds the conflict already resolved.
bool SaveConflictLogic::_conflictResolved = false;

// --- waking and wiring ---------------------------------------------------------------------------------

void SaveConflictLogic::OnAwake() {
    SaveAndLoadDataFeature* facade = _saveAndLoadDataFeature.Get();
    if (!facade)
        return;
    // Before any load handler runs: the command log's replay at load must find the check still to come.
    facade->conflictCheckPending = true;
    // Skips a missing button and keeps the listener's id with the button, which OnDestroyed needs
    // to detach it again.
    const auto bind = [this](Common::MyButton* button, std::function<void()> action) {
        if (button)
            _buttonListeners.emplace_back(button, button->onClick.AddListener(std::move(action)));
    };
    if (Views::SaveConflictResolveViewRefs* confirm = facade->saveConflictResolveView.Get()) {
        bind(confirm->acceptButton.Get(), [this] { OnConflictResolveAccept(); });
        bind(confirm->cancelButton.Get(), [this] { OnConflictResolveCancel(); });
    }
    if (Views::SaveDataConflictViewRefs* screen = facade->saveConflictView.Get()) {
        // Side 0 is the device's box and side 1 the cloud's, in the order BuildConflictScreen adds
        // them. Further boxes get no listener.
        for (size_t side = 0; side < screen->conflictBoxes.size() && side < 2; ++side)
            if (Views::SaveConflictBoxRefs* box = screen->conflictBoxes[side].Get())
                bind(box->selectSaveButton.Get(), [this, side] { SelectSave(side == 0); });
    }
    if (_purchases)
        _connections.push_back(_purchases->OnProductBought.Subscribe(
            [this](Purchases::Data::EnumProduct, const Purchases::Data::Product&) { ProductBought(); }));
}

void SaveConflictLogic::OnStart() {
    StartConflictCheck();
}

// The listeners capture this object, so they have to go with it. A button that was destroyed first
// yields null and is skipped.
void SaveConflictLogic::OnDestroyed() {
    for (auto& [button, id] : _buttonListeners)
        if (Common::MyButton* live = button.Get())
            live->onClick.RemoveListener(id);
    _buttonListeners.clear();
    _connections.clear();
}

void SaveConflictLogic::OnApplicationQuit() {
    ForgetConflictResolvedInProcess();
}

// May be called repeatedly: while a check is still waiting, a second one is not started beside it.
// ProductBought relies on this.
void SaveConflictLogic::StartConflictCheck() {
    if (_check && _check.IsRunning())
        return;
    _check = StartRoutine(ConflictCheck());
}

// --- the check -----------------------------------------------------------------------------------------

const PlayFab::UserDataMap* SaveConflictLogic::ServerDataMap() const {
    if (!_playFab || !_playFab->UserData)
        return nullptr;
    return _playFab->UserData->GetUserDataFromServer();
}

// Tells whether the server sent any save text, not whether it can be read.
// InitializeConflictResolvingCallback uses the difference: text without a parsed root is a broken
// copy, no text means nothing to compare with.
bool SaveConflictLogic::HasServerSaveText() const {
    const PlayFab::UserDataMap* map = ServerDataMap();
    if (!map)
        return false;
    const auto found = map->find(USER_DATA_KEY);
    return found != map->end() && !found->second.empty();
}

// Both copies are read through the save JSON layer, so old saves are compared and shown in their
// fixed form. Null stands for a copy that could not be read, or for a scene without that layer.
std::shared_ptr<SaveConflictLogic::StoredData> SaveConflictLogic::ReadRoot(const std::string& text) const {
    return _fixSaveData ? _fixSaveData->GetFixedData(text) : nullptr;
}

// Each loop waits for one precondition and yields a frame at a time. Cloud data already fetched at
// login is used first; the service is asked only when that holds no save text.
platform::Routine SaveConflictLogic::ConflictCheck() {
    while (!_playFab || !_playFab->IsLoggedIn())
        co_yield nullptr;
    // Disabled ends the wait as well; otherwise a player whose cloud is switched off would wait
    // here for ever.
    while (_playFab->Status() != PlayFab::PlayFabStatus::Initialized &&
           _playFab->Status() != PlayFab::PlayFabStatus::Disabled)
        co_yield nullptr;
    while (!_saveAndLoadDataFeature || !_saveAndLoadDataFeature->ActualLocalData())
        co_yield nullptr;
    // An absent key reads as 1, so a device that never ran the resolving command passes at once.
    // Any other value means that command has not completed, and its save must not be compared yet.
    while (GetEngine().Prefs().GetInt(Commands::ResolveSaveConflictCommand::ConflictCommandCompletedKey, 1) != 1)
        co_yield nullptr;

    if (const PlayFab::UserDataMap* map = ServerDataMap()) {
        if (const auto found = map->find(USER_DATA_KEY); found != map->end() && !found->second.empty()) {
            if (std::shared_ptr<StoredData> server = ReadRoot(found->second)) {
                InitializeConflictResolvingCallback(server);
                co_return;
            }
            // Waiting for a readable cloud copy would keep the conflict open for good and the cloud copy
            // broken: the player is told and keeps the device's save, which then repairs the cloud's.
            ShowUnreadableCloudCopy();
            co_return;
        }
    }
    platform::ICloudService* cloud = _playFab->Services().cloud;
    if (!cloud)
        co_return;
    // The answer can arrive after the scene is gone. The reference then gives null, where a
    // captured this would dangle.
    platform::Ref<SaveConflictLogic> self(this);
    // No error handler: a failed request leaves the conflict open until the check runs again.
    cloud->GetUserData([self](const platform::CloudResult<platform::CloudUserData>& answer) {
        SaveConflictLogic* logic = self.Get();
        if (!logic || !answer.Ok())
            return;
        if (logic->HasServerSaveText())
            return;
        const auto found = answer.value.find(USER_DATA_KEY);
        if (found == answer.value.end()) {
            // The cloud holds no save under this key. With null and no server text, the callback
            // ends in Settle, provided the device's data has been loaded.
            logic->InitializeConflictResolvingCallback(nullptr);
            return;
        }
        logic->InitializeConflictResolvingCallback(logic->ReadRoot(found->second.value));
    });
}

// Takes the parsed cloud root, or null when there is none or it is unreadable. An earlier
// settlement is honoured first, unless a rival copy has turned up; after that the two roots are
// compared, and they reach the screen only if they differ.
void SaveConflictLogic::InitializeConflictResolvingCallback(const std::shared_ptr<StoredData>& serverData) {
    SaveAndLoadDataFeature* facade = _saveAndLoadDataFeature.Get();
    if (!facade)
        return;
    bool resolvedBefore = _conflictResolved || facade->localData.saveConflictResolved;
    if (resolvedBefore && IsRivalCopy(serverData)) {
        // Settled before, but the cloud has since been written by another install from a state this one has
        // not seen: the two have parted, and the player chooses again instead of one silently replacing the
        // other.
        platform::Log::Warning(fmt::format("The cloud save was written by another device (save {0}) since this "
                                           "device last saw it; the save conflict is open again",
                                           serverData->saveCount),
                               this);
        resolvedBefore = false;
        facade->localData.saveConflictResolved = false;
        // Stored at once, so that a restart before the player has chosen still finds the conflict
        // open.
        LocalSaveAndLoadDataLogic::WriteNow(GetEngine().Prefs(), facade->localData);
    }
    _conflictResolved = resolvedBefore;
    // A cloud root marked overrideData gets past an earlier settlement and goes on to the
    // comparison below.
    if (resolvedBefore && (!serverData || !serverData->overrideData)) {
        Settle(ConflictResolveResult::None, serverData.get());
        return;
    }
    std::shared_ptr<StoredData> local = facade->ActualLocalData();
    if (HasServerSaveText()) {
        // With no device copy to compare, the current game is saved first and its root stands in
        // for one.
        if (!local) {
            facade->SaveData(true);
            if (!serverData)
                return Fallback();
            local = facade->data;
        } else {
            if (!serverData)
                return Fallback();
            // Equal roots leave nothing to choose, so the player is not asked. Passing the server
            // root lets Settle remember who wrote it.
            if (StoredDataForm().Equal(*serverData, *local))
                return Settle(ConflictResolveResult::None, serverData.get());
        }
    } else {
        if (serverData && local)
            return;
        return Fallback();
    }

    const bool cloudDisabled = _playFab && _playFab->Status() == PlayFab::PlayFabStatus::Disabled;
    const bool hasPurchases = serverData->purchases && serverData->purchases->purchasesCount > 0;
    // A disabled cloud alone does not bring up the screen; purchases in the cloud copy or its
    // override mark still do, because the player could lose something by not being asked.
    if (!cloudDisabled || hasPurchases || serverData->overrideData) {
        ShowViewAfterDataLoaded(local, serverData);
        return;
    }
    if (!local)
        Fallback();
}

// Settles without a choice, but not before some data has been loaded: until then the conflict
// stays open for a later check.
void SaveConflictLogic::Fallback() {
    if (_saveAndLoadDataFeature->loadedFrom == Data::EnumDataLoadedFrom::None)
        return;
    Settle(ConflictResolveResult::None);
}

// A copy is a rival when another install wrote it and it is not the very one recorded by Settle.
// If install B's save 7 was recorded, B's save 7 passes, while B's save 8 or a save of install C
// is a rival.
bool SaveConflictLogic::IsRivalCopy(const std::shared_ptr<StoredData>& server) const {
    if (!server || server->saveInstallId.empty())
        return false; // an older save names no writer: the settled rule holds
    const Data::LocalStoredData& local = _saveAndLoadDataFeature->localData;
    const std::string mine = GetEngine().Prefs().GetString(PlayFab::PlayFabInstallCredentials::InstallIdKey, "");
    if (server->saveInstallId == mine)
        return false;
    return server->saveInstallId != local.knownCloudInstallId || server->saveCount != local.knownCloudSaveCount;
}

// Records the cloud copy's writer and count for IsRivalCopy; a copy that names no writer leaves
// the earlier record as it was. The flag is stored before the facade is told, so whatever reacts
// to the resolution finds it already written.
void SaveConflictLogic::Settle(ConflictResolveResult result, const StoredData* server) {
    if (server && !server->saveInstallId.empty()) {
        _saveAndLoadDataFeature->localData.knownCloudInstallId = server->saveInstallId;
        _saveAndLoadDataFeature->localData.knownCloudSaveCount = server->saveCount;
    }
    _saveAndLoadDataFeature->localData.saveConflictResolved = true;
    LocalSaveAndLoadDataLogic::WriteNow(GetEngine().Prefs(), _saveAndLoadDataFeature->localData);
    _saveAndLoadDataFeature->ResolveConflict(result);
}

// --- the screen ----------------------------------------------------------------------------------------

std::string SaveConflictLogic::AgeText(int64_t ageTicks) {
    const int64_t totalSeconds = std::max<int64_t>(ageTicks, 0) / platform::TicksPerSecond;
    const int64_t days = totalSeconds / 86400;
    const int64_t hours = totalSeconds / 3600 % 24;
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t seconds = totalSeconds % 60;
    if (days >= 1)
        return fmt::format("{0}{1} {2}{3}", days, Localization::Loc::Localize("d"), hours,
                           Localization::Loc::Localize("h"));
    if (totalSeconds >= 3600)
        return fmt::format("{0}{1} {2}{3}", hours, Localization::Loc::Localize("h"), minutes,
                           Localization::Loc::Localize("m"));
    return fmt::format("{0}{1} {2}{3}", minutes, Localization::Loc::Localize("m"), seconds,
                       Localization::Loc::Localize("s"));
}

// Shows the money and emeralds the player has right now, which may have moved on since the last
// save. The caller must have given `shown` a shop record of its own, as it is written without a
// check.
void SaveConflictLogic::ApplyLiveWallet(StoredData& shown) const {
    if (!_shop)
        return;
    shown.shop->money = _shop->money;
    shown.shop->emeralds = _shop->emeralds;
}

void SaveConflictLogic::ShowViewAfterDataLoaded(const std::shared_ptr<StoredData>& local,
                                                const std::shared_ptr<StoredData>& server) {
    SaveAndLoadDataFeature& facade = *_saveAndLoadDataFeature;
    Views::SaveDataConflictViewRefs* screen = facade.saveConflictView.Get();
    if (!screen || screen->conflictBoxes.size() < 2 || !_views) {
        platform::Log::Error("The save conflict cannot be shown: its screen is missing", this);
        return;
    }
    // A copy, so the shown wallet never reaches the device copy the load keeps.
    StoredData shown = *local;
    // Copying the root copies just the pointer to its shop record, so the record is cloned too. A
    // save without one gets a default record for ApplyLiveWallet to write into.
    shown.shop = local->shop ? std::make_shared<Shop::Data::ShopStoredData>(*local->shop)
                             : std::make_shared<Shop::Data::ShopStoredData>();
    ApplyLiveWallet(shown);
    const int64_t now = Time::NowOr(_time.Get(), GetEngine().Clock().LocalNowTicks());
    if (Views::SaveConflictBoxRefs* box = screen->conflictBoxes[0].Get())
        FillBox(*box, shown, 0, true);
    // A cloud save stamped later than this device's time gives a negative age, which AgeText shows
    // as zero.
    if (Views::SaveConflictBoxRefs* box = screen->conflictBoxes[1].Get())
        FillBox(*box, *server, now - server->saveTime, false);
    _views->AddWaiting(::Views::Data::EnumView::SaveConflict);
}

void SaveConflictLogic::ShowUnreadableCloudCopy() {
    SaveAndLoadDataFeature& facade = *_saveAndLoadDataFeature;
    const std::shared_ptr<StoredData> local = facade.ActualLocalData();
    Views::SaveDataConflictViewRefs* screen = facade.saveConflictView.Get();
    if (!local || !screen || screen->conflictBoxes.size() < 2 || !_views) {
        // Nothing to choose between: the device's game goes on and its next cloud save replaces the broken copy
        // (its text is kept aside on the device by the load).
        platform::Log::Warning("The cloud save cannot be read; the next cloud save replaces it", this);
        Settle(ConflictResolveResult::None);
        return;
    }
    platform::Log::Warning("The cloud save cannot be read; the save conflict screen offers the device's save", this);
    StoredData shown = *local;
    shown.shop = local->shop ? std::make_shared<Shop::Data::ShopStoredData>(*local->shop)
                             : std::make_shared<Shop::Data::ShopStoredData>();
    ApplyLiveWallet(shown);
    if (Views::SaveConflictBoxRefs* box = screen->conflictBoxes[0].Get())
        FillBox(*box, shown, 0, true);
    if (Views::SaveConflictBoxRefs* box = screen->conflictBoxes[1].Get()) {
        // A default root sets the side's picture and captions; the lines below then replace the
        // level, age and amounts, which would otherwise read as a real save with nothing in it.
        FillBox(*box, StoredData(), 0, false);
        const Settings::SaveDataConflictSettings& settings = facade.conflictSettings;
        if (platform::ui::Text* text = box->saveTime.Get())
            text->text = Localization::Loc::Localize(settings.cloudSaveUnreadableLocalizeKey);
        if (platform::ui::Text* text = box->saveLevel.Get())
            text->text = "";
        for (const auto& item : box->compareItems)
            if (Views::SaveCompareItemRefs* shownItem = item.Get())
                if (platform::ui::Text* amount = shownItem->itemAmountLabel.Get())
                    amount->text = "-";
        // The cloud side cannot be picked, since accepting it would fail at reading the same text
        // again.
        if (Common::MyButton* button = box->selectSaveButton.Get())
            button->SetInteractable(false);
    }
    _views->AddWaiting(::Views::Data::EnumView::SaveConflict);
}

// Fills one box from a root whose experience or shop record may be missing; their values then show
// as 0. The device's box shows a fixed caption in place of an age, so ageTicks counts for the
// cloud's alone.
void SaveConflictLogic::FillBox(Views::SaveConflictBoxRefs& box, const StoredData& data, int64_t ageTicks,
                                bool isLocal) {
    const Settings::SaveDataConflictSettings& settings = _saveAndLoadDataFeature->conflictSettings;
    const int32_t level = data.experience ? data.experience->playerLevel : 0;
    if (platform::ui::Text* text = box.saveLevel.Get())
        text->text = Localization::Loc::Localize("level", std::to_string(level));
    if (platform::ui::Text* text = box.saveTime.Get())
        text->text = isLocal ? Localization::Loc::Localize(settings.currentSaveStateLocalizeKey)
                             : AgeText(ageTicks) + " " + Localization::Loc::Localize("ago");
    if (platform::ui::Image* image = box.saveTypeDisplay.Get())
        image->sprite = isLocal ? settings.localSaveSprite : settings.serverSaveSprite;
    if (platform::ui::Text* text = box.saveSelectButtonLabel.Get())
        text->text =
            Localization::Loc::Localize(isLocal ? settings.deviceSaveLocalizeKey : settings.cloudSaveLocalizeKey);
    // The order is that of the rows made by BuildBox. The sprites are references into the facade's
    // settings, which outlive this call.
    const struct {
        const std::string& sprite;
        const char* label;
        int32_t amount;
    } items[] = {
        {settings.xpSprite, "xp", data.experience ? data.experience->experience : 0},
        {settings.coinsSprite, "", data.shop ? data.shop->money : 0},
        {settings.emeraldsSprite, "", data.shop ? data.shop->emeralds : 0},
    };
    for (size_t i = 0; i < box.compareItems.size() && i < 3; ++i) {
        Views::SaveCompareItemRefs* item = box.compareItems[i].Get();
        if (!item)
            continue;
        if (platform::ui::Image* image = item->itemDisplay.Get())
            image->sprite = items[i].sprite;
        if (platform::ui::Text* text = item->itemLabel.Get())
            text->text = items[i].label;
        if (platform::ui::Text* text = item->itemAmountLabel.Get())
            text->text = std::to_string(items[i].amount);
    }
}

// Just remembers the side and asks for confirmation; no save is touched until
// OnConflictResolveAccept reads _isSaveLocal.
void SaveConflictLogic::SelectSave(bool isLocal) {
    SaveAndLoadDataFeature& facade = *_saveAndLoadDataFeature;
    _isSaveLocal = isLocal;
    Views::SaveConflictResolveViewRefs* confirm = facade.saveConflictResolveView.Get();
    if (confirm && confirm->view)
        confirm->view->isActive = true;
    if (_views)
        _views->SetActive(::Views::Data::EnumView::SaveConflict, false);
    const Settings::SaveDataConflictSettings& settings = facade.conflictSettings;
    if (confirm && confirm->caution)
        confirm->caution->text = Localization::Loc::Localize(
            settings.saveCautionLocalizeKey,
            Localization::Loc::Localize(isLocal ? settings.deviceLocalizeKey : settings.serverLocalizeKey));
}

// Brings the choice back and closes the confirmation. The accept handler uses it too, when the
// chosen copy turns out to be unreadable.
void SaveConflictLogic::OnConflictResolveCancel() {
    if (_views)
        _views->AddWaiting(::Views::Data::EnumView::SaveConflict);
    Views::SaveConflictResolveViewRefs* confirm = _saveAndLoadDataFeature->saveConflictResolveView.Get();
    if (confirm && confirm->view)
        confirm->view->isActive = false;
}

// Reads and checks the chosen copy before anything is cleared, so a failure leaves the game as it
// was. After that the order matters: old requests and commands go first, then the resolving
// command runs, then the flags are set and the scene reloads.
void SaveConflictLogic::OnConflictResolveAccept() {
    SaveAndLoadDataFeature& facade = *_saveAndLoadDataFeature;
    std::string chosen;
    if (_isSaveLocal) {
        chosen = GetEngine().Prefs().GetString(PLAYER_PREFS_KEY, "");
    } else if (const PlayFab::UserDataMap* map = ServerDataMap()) {
        if (const auto found = map->find(USER_DATA_KEY); found != map->end())
            chosen = found->second;
    }
    const std::shared_ptr<StoredData> root = ReadRoot(chosen);
    if (!root) {
        // Nothing is given up for a copy that cannot be read: the player chooses again.
        platform::Log::Error(fmt::format("The chosen {0} save cannot be read; the conflict stays open",
                                         _isSaveLocal ? "device" : "cloud"),
                             this);
        OnConflictResolveCancel();
        return;
    }
    // Queued requests and logged commands belong to the state before the choice and must not be
    // applied on top of the chosen save. Clearing them ahead of Execute keeps the resolving
    // command out of it.
    if (_playFab && _playFab->RequestsQueue)
        _playFab->RequestsQueue->Clear();
    if (_commands)
        _commands->Clear();
    // Left set, the mark would get past the settled flag at the next check and could ask the
    // player again.
    root->overrideData = false;
    const std::string text = platform::json::ToPlainJson(*root);
    if (Views::SaveConflictResolveViewRefs* confirm = facade.saveConflictResolveView.Get(); confirm && confirm->view)
        confirm->view->isActive = false;
    ::Commands::CommandExtensions::Execute(std::make_shared<Commands::ResolveSaveConflictCommand>(text));
    _conflictResolved = true;
    const ConflictResolveResult result =
        _isSaveLocal ? ConflictResolveResult::LocalData : ConflictResolveResult::ServerData;
    facade.localData.saveConflictResolved = true;
    ReloadGameScene();
    facade.ResolveConflict(result);
}

void SaveConflictLogic::ReloadGameScene() {
    // Reload has an effect only if someone listens for it, so the callback's subscribers decide
    // which way to go.
    if (_loader && _loader->OnReloadCallback.HasSubscribers()) {
        _loader->Reload();
        return;
    }
    // No loading screen to do it (a start straight into the game scene): the scene loads again by itself.
    platform::Engine& engine = GetEngine();
    engine.LoadSceneAsync(engine.ActiveScene().Name());
}

// A purchase gives an unsettled conflict another chance to be checked, for instance after a failed
// cloud request ended the previous check without a result.
void SaveConflictLogic::ProductBought() {
    if (_conflictResolved)
        return;
    // Settle leaves the static flag alone, so the stored one is copied over here; a conflict
    // settled that way starts no further check.
    _conflictResolved = _saveAndLoadDataFeature && _saveAndLoadDataFeature->localData.saveConflictResolved;
    if (!_conflictResolved)
        StartConflictCheck();
}

} // namespace SaveAndLoadData::Logic
