/*
 * Holds the live save root and turns requests into events, so features and the save logics never
 * call each other from here. Before a save, PrepareData first drains the features' queues and then
 * has them copy their state into the root; StampForSave marks that root with its writer, time and
 * count. The readers of the device and cloud copies pass the question on to ISavedCopies and
 * answer null without one.
 */
#include "core/save/SaveAndLoadDataFeature.h"

#include "core/save/IStoredDataForm.h"
#include "core/save/StoredData.h"

#include "core/cloud/PlayFabInstallCredentials.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

namespace SaveAndLoadData {

// The root exists from construction, so handlers can use data before any load. make_shared needs
// the full StoredData, which the header only declares.
SaveAndLoadDataFeature::SaveAndLoadDataFeature() : data(std::make_shared<StoredData>()) {}

SaveAndLoadDataFeature::~SaveAndLoadDataFeature() = default;

void SaveAndLoadDataFeature::KeepLastText(std::string text) {
    platform::CloudText replaced = std::exchange(json, platform::CloudText(std::move(text)));
    platform::LetGoOf(GetEngine().Pool(), replaced.Release());
}

void SaveAndLoadDataFeature::SaveData(bool force) {
    OnInternalSave.Invoke(force);
}

void SaveAndLoadDataFeature::StampForSave(StoredData& root) const {
    root.overrideData = false;
    root.saveTime = GetEngine().Clock().LocalNowTicks();
    // Each save names its writer and counts on, so another device can tell a later state of its own line of
    // play from a rival copy.
    const std::string installId = GetEngine().Prefs().GetString(PlayFab::PlayFabInstallCredentials::InstallIdKey, "");
    // Without an install id the root keeps the writer it already names.
    if (!installId.empty())
        root.saveInstallId = installId;
    // Counting from the last handed-over text makes repeated stamps agree: after 41 was handed
    // over, two stamps both give 42. Before the first handover the root's own count is the base.
    // At the largest int64 the count stays put, since adding one would overflow.
    const int64_t base = handedOverSaveCount.value_or(root.saveCount);
    root.saveCount = base < std::numeric_limits<int64_t>::max() ? base + 1 : base;
}

void SaveAndLoadDataFeature::PrepareData() {
    // Must come before OnSave: a change applied after the features copied their state would be
    // absent from this save. The result is ignored, so a save goes ahead even when the queues did
    // not settle.
    ApplyPendingChanges();
    OnSave.Invoke();
}

bool SaveAndLoadDataFeature::ApplyPendingChanges() {
    for (int round = 0; round < MaxApplyPendingRounds; ++round) {
        // The flag starts false in each round, so one quiet round ends the loop. If round one
        // fills another queue and round two empties it, round three applies nothing and returns
        // true.
        bool applied = false;
        OnApplyPendingChanges.Invoke(applied);
        if (!applied)
            return true;
    }
    // Producers that keep feeding each other: save what stands now rather than never save.
    platform::Log::Error(fmt::format("The queued changes did not settle in {0} rounds before a save; the save holds "
                                     "what was applied so far",
                                     MaxApplyPendingRounds),
                         this);
    return false;
}

void SaveAndLoadDataFeature::ResolveConflict(Data::ConflictResolveResult result) {
    // Cleared before the event, so handlers already see the check as settled.
    conflictCheckPending = false;
    OnConflictResolved.Invoke(result);
}

bool SaveAndLoadDataFeature::IsExternal() const {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return false;
    return GetEngine().Prefs().GetInt(ExternalOnKey, 0) == 1;
}

std::shared_ptr<SaveAndLoadDataFeature::StoredData> SaveAndLoadDataFeature::ActualLocalData() const {
    ISavedCopies* copies = _missing.Find(_copies, "ActualLocalData", "ISavedCopies", this);
    return copies ? copies->ReadDeviceCopy() : nullptr;
}

std::shared_ptr<SaveAndLoadDataFeature::StoredData> SaveAndLoadDataFeature::ServerData() const {
    ISavedCopies* copies = _missing.Find(_copies, "ServerData", "ISavedCopies", this);
    return copies ? copies->ReadCloudCopy() : nullptr;
}

bool SaveAndLoadDataFeature::IsLocalSaveExists(const platform::KeyValueStore& prefs, const IStoredDataForm& form) {
    const std::string text = prefs.GetString(PlayerPrefsKey, "");
    if (text.empty())
        return false;
    platform::json::Tree tree;
    std::string error;
    if (!platform::json::Parse(platform::json::StripWhitespace(text), tree, &error) || !tree.is_object())
        return false;
    StoredData probe;
    return form.Read(tree, probe, &error);
}

} // namespace SaveAndLoadData
