// Settles the difference between this install's save and the cloud's. Once the cloud account is logged in
// and a device copy exists, it compares the two: a conflict settled before, or copies with the same text,
// or a cloud that holds no save settle silently (cloud saves may then begin); a real difference shows the
// conflict screen with the device's current state beside the cloud save. The player picks a box and
// confirms; the chosen save becomes the pending conflict copy and the cloud's save (ResolveSaveConflictCommand)
// and the game scene is reloaded, where the load takes the pending copy.
//
// A settled conflict opens again when the cloud copy was written by another install from a state this one
// has not seen (each save names its writer's install id and counts the saves of its line of play): two
// devices that parted both keep their progress until the player chooses.
//
// A cloud copy that cannot be read is shown as such beside the device's save; keeping the device's save
// writes it to the cloud, which repairs the cloud copy.
//
// The check looks once per frame; a purchase while the conflict is open starts it again. Whether the
// conflict was settled in this process is remembered across scene reloads until the app quits.
#pragma once

#include "core/cloud/PlayFabFeature.h"
#include "core/commands/CommandsFeature.h"
#include "core/loading/LoaderFeature.h"
#include "core/save/FixSaveDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Routine.h"
#include "views/IViews.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Common {
class MyButton;
}

namespace SaveAndLoadData::Views {
class SaveConflictBoxRefs;
}

namespace SaveAndLoadData::Logic {

class SaveConflictLogic : public framework::SingleBehaviour {
public:
    using StoredData = Data::StoredData;

    static constexpr const char* USER_DATA_KEY = "UserData";
    static constexpr const char* PLAYER_PREFS_KEY = "StoredData";

    // The decision once both copies are known; serverData is the cloud's root, none when it has no save.
    void InitializeConflictResolvingCallback(const std::shared_ptr<StoredData>& serverData);
    // The player's pick of a box: true for the device's save.
    void SelectSave(bool isLocal);
    void OnConflictResolveAccept();
    void OnConflictResolveCancel();
    // A purchase: the check starts again while the conflict is open.
    void ProductBought();

    // The age text of a cloud save this many ticks old: "{0}{1} {2}{3}" in the two largest units.
    static std::string AgeText(int64_t ageTicks);
    // Whether the conflict was settled in this process; forgotten when the app quits.
    static bool IsConflictResolvedInProcess() { return _conflictResolved; }
    static void ForgetConflictResolvedInProcess() { _conflictResolved = false; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;

private:
    platform::Routine ConflictCheck();
    void StartConflictCheck();
    // The live cloud user-data cache; none while there is none.
    const PlayFab::UserDataMap* ServerDataMap() const;
    bool HasServerSaveText() const;
    std::shared_ptr<StoredData> ReadRoot(const std::string& text) const;
    // Closes the conflict; the cloud copy it was settled against (when given) is of this install's line of play.
    void Settle(Data::ConflictResolveResult result, const StoredData* server = nullptr);
    // A cloud copy written by another install from a state this install has not seen (older saves, which
    // name no writer, never are).
    bool IsRivalCopy(const std::shared_ptr<StoredData>& server) const;
    void Fallback();
    // The cloud holds a save text that cannot be read: the screen shows the device's save beside a cloud box
    // that says so and cannot be picked.
    void ShowUnreadableCloudCopy();
    void ShowViewAfterDataLoaded(const std::shared_ptr<StoredData>& local, const std::shared_ptr<StoredData>& server);
    void FillBox(Views::SaveConflictBoxRefs& box, const StoredData& data, int64_t ageTicks, bool isLocal);
    // The wallet's live coins and emeralds into the shown device copy.
    void ApplyLiveWallet(StoredData& shown) const;
    // Loads the game scene again (through the loading screen when there is one).
    void ReloadGameScene();

    static bool _conflictResolved;

    framework::Inject<SaveAndLoadDataFeature> _saveAndLoadDataFeature{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<FixSaveData::FixSaveDataFeature> _fixSaveData{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<::Commands::CommandsFeature> _commands{this};
    framework::Inject<Loader::LoaderFeature> _loader{this};
    std::vector<std::pair<platform::Ref<Common::MyButton>, int>> _buttonListeners;
    std::vector<framework::Connection> _connections;
    platform::RoutineHandle _check;
    bool _isSaveLocal = false;
};

} // namespace SaveAndLoadData::Logic
