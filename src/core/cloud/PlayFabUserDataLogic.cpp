/*
 * Keeps a local copy of the player's cloud data, sends changes to it in batches and takes server
 * gifts through a cloud script. Initialize fills _dataCache. A write changes the cache first and
 * marks its key in _changedKeys; ModifyUserData then moves the marked keys into a request and
 * counts them in _keysInFlight until OnUpdateAnswered. While a key is in either collection, data
 * read from the cloud must not replace its cached value. After a successful write the remaining
 * keys are read again, and a gift answer updates its key directly.
 */
#include "core/cloud/PlayFabUserDataLogic.h"

#include "core/cloud/PlayFabFeature.h"

#include "common/Yield.h"
#include "platform/cloud/ICloudService.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace PlayFab {

using platform::Log;

namespace {

std::string ErrorReport(const platform::CloudError& error) {
    return fmt::format("{0} (error {1})", error.message, static_cast<int>(error.code));
}

void Answer(const PlayFabResultCallback& callback, EnumPlayFabRequestResult result) {
    if (callback)
        callback(result);
}

} // namespace

// A check that only logs: nothing is stored here, and the methods below work from _feature itself.
void PlayFabUserDataLogic::OnAwake() {
    PlayFabUserDataFeature* userData = _feature ? _feature->UserData.Get() : nullptr;
    if (!userData) {
        Log::Error("PlayFab: the user data facade is missing; user data cannot be read or written", this);
        return;
    }
}

void PlayFabUserDataLogic::OnDestroyed() {
    _connections.clear();
}

platform::ICloudService* PlayFabUserDataLogic::Cloud() const {
    return _feature ? _feature->Services().cloud : nullptr;
}

// --- initialisation and the cache ----------------------------------------------------------------

void PlayFabUserDataLogic::Initialize() {
    platform::ICloudService* cloud = Cloud();
    // A non-null cloud also proves that _feature is set, so it can be dereferenced in the second
    // half of the test.
    if (!cloud || !_feature->HasInternetReachability()) {
        OnInitializationComplete.Invoke(false);
        return;
    }
    platform::Ref<PlayFabUserDataLogic> self(this);
    cloud->GetUserData([self](platform::CloudResult<platform::CloudUserData>&& answer) {
        PlayFabUserDataLogic* logic = self.Get();
        if (!logic)
            return;
        if (!answer.Ok()) {
            Log::Warning("PlayFab: the user data could not be read: " + ErrorReport(*answer.error), logic);
            logic->OnInitializationComplete.Invoke(false);
            return;
        }
        logic->FillCache(std::move(answer.value));
        logic->OnInitializationComplete.Invoke(true);
    });
}

// True from the moment a key is changed until the last request carrying it is answered. Both
// collections count, because ModifyUserData clears the first when it sends, while the cloud may
// still hold the old text.
bool PlayFabUserDataLogic::HoldsUnconfirmedWrite(const std::string& key) const {
    return _changedKeys.count(key) > 0 || _keysInFlight.count(key) > 0;
}

void PlayFabUserDataLogic::FillCache(platform::CloudUserData&& data) {
    UserDataMap fresh;
    for (auto& [key, record] : data)
        fresh.emplace(key, std::move(record.value));
    // A key written here that the cloud has not confirmed yet: what the cloud holds is older.
    for (auto& [key, value] : _dataCache)
        if (HoldsUnconfirmedWrite(key))
            fresh[key] = std::move(value);
    // Replaces the contents, not the map object: a pointer from GetUserDataFromServer stays
    // usable, but iterators and references into the old entries do not. A key that is neither in
    // the answer nor waiting for confirmation disappears.
    _dataCache = std::move(fresh);
}

void PlayFabUserDataLogic::UpdateCache(platform::CloudUserData&& data, const std::vector<std::string>& asked) {
    for (const std::string& key : asked) {
        // Tested again although RefreshCache already filtered the keys: a write made between the
        // question and this answer is newer than what the cloud returned.
        if (HoldsUnconfirmedWrite(key))
            continue;
        if (auto it = data.find(key); it != data.end())
            _dataCache[key] = std::move(it->second.value);
        else
            _dataCache.erase(key);
    }
}

void PlayFabUserDataLogic::RefreshCache(const std::vector<std::string>& written) {
    platform::ICloudService* cloud = Cloud();
    if (!cloud)
        return;
    // What the update carried the cloud now holds as it was sent, and a key still to be sent keeps its value
    // here: only the other keys are read, with the server's gift keys, which the back office may have filled
    // since. A save text is never read back after its own write.
    std::set<std::string> keys{std::string(platform::ServerCurrencyKey), std::string(platform::ServerBoxKey)};
    for (const auto& [key, value] : _dataCache)
        keys.insert(key);
    // With "A" and "B" cached and "A" just written, the request asks for "B" and the two gift
    // keys. "B" is dropped too, by the next loop, if it has a write of its own waiting.
    for (const std::string& key : written)
        keys.erase(key);
    std::vector<std::string> asked;
    for (const std::string& key : keys)
        if (!HoldsUnconfirmedWrite(key))
            asked.push_back(key);
    if (asked.empty())
        return;
    platform::Ref<PlayFabUserDataLogic> self(this);
    cloud->GetUserDataKeys(asked, [self, asked](platform::CloudResult<platform::CloudUserData>&& answer) {
        PlayFabUserDataLogic* logic = self.Get();
        if (!logic)
            return;
        if (!answer.Ok()) {
            Log::Warning("PlayFab: the user data could not be read back after a write: " + ErrorReport(*answer.error),
                         logic);
            return;
        }
        logic->UpdateCache(std::move(answer.value), asked);
    });
}

const UserDataMap* PlayFabUserDataLogic::GetUserDataFromServer() const {
    // A missing feature counts as NotInitialized. Disabled is let through, so the cache can still
    // be read in that state even though CanEdit refuses writes.
    const PlayFabStatus status = _feature ? _feature->Status() : PlayFabStatus::NotInitialized;
    if (status == PlayFabStatus::NotInitialized || status == PlayFabStatus::Initializing) {
        Log::Warning("PlayFab was not initialized!", this);
        return nullptr;
    }
    return &_dataCache;
}

// --- writes ----------------------------------------------------------------------------------------

bool PlayFabUserDataLogic::CanEdit(bool warnWhenNotInitialized) const {
    const bool initialized = _feature && _feature->Status() == PlayFabStatus::Initialized;
    if (initialized && _feature->IsDataEditEnabled())
        return true;
    // Warns only about a missing initialisation; when the account is initialised but editing is
    // switched off, the refusal is silent here.
    if (!initialized && warnWhenNotInitialized)
        Log::Warning("PlayFab was not initialized", this);
    return false;
}

void PlayFabUserDataLogic::ModifyUserDataOnServer(const std::string& key, const platform::CloudText& value,
                                                  const PlayFabResultCallback& callback) {
    if (key.empty() || platform::IsServerOwnedUserDataKey(key)) {
        // The cloud refuses such an update whole, which would fail every other write of the batch with it.
        Log::Error(key.empty() ? std::string("PlayFab: a user data key cannot be empty")
                               : fmt::format("PlayFab: the key \"{0}\" is written by the server only; gifts are taken "
                                             "with ConsumeServerGrant",
                                             key),
                   this);
        Answer(callback, EnumPlayFabRequestResult::Failed);
        return;
    }
    if (!CanEdit(true)) {
        Answer(callback, EnumPlayFabRequestResult::Failed);
        return;
    }
    _modifyUserDataCallbacksList.push_back(callback);
    _dataCache[key] = value;
    _changedKeys.insert(key);
    // A batch is already scheduled and will pick up this key and callback. Two writes of one key
    // before it goes out send just the later text, and both callbacks get the answer of that one
    // request.
    if (_writePending)
        return;
    _writePending = true;
    if (!StartRoutine(PendingWrite())) {
        // No routine means no later batch, so this one is sent now. If the flag stayed set, later
        // writes would return above and wait for a send that never comes.
        _writePending = false;
        ModifyUserData();
    }
}

platform::Routine PlayFabUserDataLogic::PendingWrite() {
    // The wait is what gathers writes: whatever is changed before it ends joins the same request.
    co_yield Utils::Yield::WaitForFixedUpdate();
    // Done once issued: a write made from here on starts the next batch.
    _writePending = false;
    ModifyUserData();
}

void PlayFabUserDataLogic::ModifyUserData() {
    std::vector<PlayFabResultCallback> callbacks;
    // Emptied before anyone is answered: a callback may call ModifyUserDataOnServer again, and its
    // new entry must go to the next batch, not into the list being walked.
    callbacks.swap(_modifyUserDataCallbacksList);
    // The request shares each text with the cache (and lets go of it on the cloud's worker); the answer only
    // needs to know the keys.
    UserDataMap changes;
    std::vector<std::string> sent(_changedKeys.begin(), _changedKeys.end());
    for (const std::string& key : sent)
        changes.emplace(key, _dataCache[key]);
    _changedKeys.clear();
    if (changes.empty()) {
        for (const auto& callback : callbacks)
            Answer(callback, EnumPlayFabRequestResult::Completed);
        return;
    }
    platform::ICloudService* cloud = Cloud();
    if (!cloud) {
        Log::Error("PlayFab: no cloud service is installed; the user data was not written", this);
        OnUpdateAnswered(sent, callbacks,
                         {platform::CloudError{platform::CloudErrorCode::ServiceUnavailable, "No cloud service"}, {}});
        return;
    }
    // A count rather than a flag, since one key can be in several requests: sent twice, it stands
    // at 2, and the first answer lowers it to 1, so the key stays protected until the second
    // arrives.
    for (const std::string& key : sent)
        ++_keysInFlight[key];
    platform::Ref<PlayFabUserDataLogic> self(this);
    cloud->UpdateUserData(std::move(changes), [self, sent = std::move(sent), callbacks = std::move(callbacks)](
                                                  platform::CloudResult<platform::CloudNothing>&& answer) {
        if (PlayFabUserDataLogic* logic = self.Get())
            logic->OnUpdateAnswered(sent, callbacks, answer);
    });
}

void PlayFabUserDataLogic::OnUpdateAnswered(const std::vector<std::string>& sent,
                                            const std::vector<PlayFabResultCallback>& callbacks,
                                            const platform::CloudResult<platform::CloudNothing>& answer) {
    // Done before the outcome is looked at, because the request is over either way. A key may have
    // no entry: the path without a cloud service comes here without counting its keys.
    for (const std::string& key : sent)
        if (auto it = _keysInFlight.find(key); it != _keysInFlight.end() && --it->second <= 0)
            _keysInFlight.erase(it);
    if (!answer.Ok()) {
        Log::Error("PlayFab: the user data could not be written: " + ErrorReport(*answer.error), this);
        // The cache keeps the values; they go out again with the next update.
        for (const std::string& key : sent)
            _changedKeys.insert(key);
        for (const auto& callback : callbacks)
            Answer(callback, EnumPlayFabRequestResult::Failed);
        return;
    }
    // The callbacks run before the refresh, so a key they write anew is already marked as changed
    // and RefreshCache leaves it out.
    for (const auto& callback : callbacks)
        Answer(callback, EnumPlayFabRequestResult::Completed);
    RefreshCache(sent);
}

// --- gifts -----------------------------------------------------------------------------------------

void PlayFabUserDataLogic::ConsumeServerGrant(const std::string& key, const std::string& valueRead,
                                              const std::string& claim, const PlayFabResultCallback& callback) {
    if (!platform::IsServerOwnedUserDataKey(key)) {
        Log::Error(fmt::format("PlayFab: \"{0}\" holds no server gifts; only \"Currency\" and \"Box\" do", key), this);
        Answer(callback, EnumPlayFabRequestResult::Failed);
        return;
    }
    platform::ICloudService* cloud = Cloud();
    if (!CanEdit(true) || !cloud) {
        Answer(callback, EnumPlayFabRequestResult::Failed);
        return;
    }
    nlohmann::json parameter{{"Key", key}, {"Value", valueRead}};
    // Without a claim the field is left out entirely instead of being sent as an empty text.
    if (!claim.empty())
        parameter["Claim"] = claim;
    platform::Ref<PlayFabUserDataLogic> self(this);
    cloud->ExecuteCloudScript("ConsumeGrant", parameter,
                              [self, key, valueRead, claim, callback](platform::CloudResult<nlohmann::json>&& answer) {
                                  if (PlayFabUserDataLogic* logic = self.Get())
                                      logic->OnGrantConsumed(key, valueRead, claim, callback, answer);
                              });
}

void PlayFabUserDataLogic::OnGrantConsumed(const std::string& key, const std::string& valueRead,
                                           const std::string& claim, const PlayFabResultCallback& callback,
                                           const platform::CloudResult<nlohmann::json>& answer) {
    if (!answer.Ok()) {
        Log::Error(
            fmt::format("PlayFab: the gifts of \"{0}\" could not be taken: {1}", key, ErrorReport(*answer.error)),
            this);
        Answer(callback, EnumPlayFabRequestResult::Failed);
        return;
    }
    const nlohmann::json& value = answer.value;
    // The order of the tests matters: each field is looked up only after the value is known to be
    // an object containing it, since indexing a const json with a missing key is undefined
    // behaviour. "Consumed" is likewise read only once wellFormed holds.
    const bool wellFormed = value.is_object() && value.contains("Consumed") && value["Consumed"].is_boolean() &&
                            value.contains("Left") && value["Left"].is_string();
    const bool consumed = wellFormed && value["Consumed"].get<bool>();
    // Under a claim the answer names what was taken for it: that is what the caller may apply.
    if (!wellFormed || (!claim.empty() && consumed && (!value.contains("Taken") || !value["Taken"].is_string()))) {
        Log::Error(fmt::format("PlayFab: the cloud's answer to taking the gifts of \"{0}\" is malformed", key), this);
        Answer(callback, EnumPlayFabRequestResult::Failed);
        return;
    }
    // Stored before any answer below, so a caller that reads the cache inside its callback finds
    // what is left, not the gifts it has just taken. It is stored even when nothing was consumed,
    // as the text read was then out of date.
    _dataCache[key] = value["Left"].get<std::string>();
    // get_ref throws unless the value is a string; the malformed check above has ruled that out
    // for this same case of a claim with Consumed true.
    if (!claim.empty() && consumed && value["Taken"].get_ref<const std::string&>() != valueRead) {
        // The claim was used before for other records: what this caller read was not taken for it.
        Log::Error(
            fmt::format("PlayFab: the claim {0} took other gifts of \"{1}\" before; nothing was taken now", claim, key),
            this);
        Answer(callback, EnumPlayFabRequestResult::CompletedWithoutResult);
        return;
    }
    // For example, Consumed false means the records were no longer there, so the caller gets
    // CompletedWithoutResult and applies nothing.
    Answer(callback, consumed ? EnumPlayFabRequestResult::Completed : EnumPlayFabRequestResult::CompletedWithoutResult);
}

} // namespace PlayFab
