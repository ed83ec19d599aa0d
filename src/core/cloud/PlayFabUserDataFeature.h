// The player's cloud user data as other features use it: a map of key -> text ("UserData" holds the save
// text; "Currency" and "Box" hold gifts that only the server writes). Reads come from a cache, writes are
// sent in batches; PlayFabUserDataLogic answers all three requests as IPlayFabUserData (found by injection;
// with none on the scene each request logs once, a read finds no data and a write or take fails).
//
// The gift keys are never written by the game: a feature that has read gifts from one of them hands the
// text it read back to ConsumeServerGrant, and the server removes exactly those records (gifts added since
// stay). Completed means the records are the caller's to apply now, and no one else's; a caller applies
// them only then.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"
#include "core/cloud/IPlayFabUserData.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"

#include "framework/SingleBehaviour.h"

#include <map>
#include <string>

namespace PlayFab {

class PlayFabUserDataFeature : public framework::SingleBehaviour {
public:
    // The cached user data (the live map: later changes show through), or null while the account is not
    // initialised or when nobody answers.
    const UserDataMap* GetUserDataFromServer() const;
    // Sets one key in the cache at once and sends it with the other writes of this frame. The callback gets
    // Completed once the cloud has stored it, Failed otherwise (at once when writing is not possible now).
    // The text is shared with the cache and the request, not copied.
    void ModifyUserDataOnServer(const std::string& key, const platform::CloudText& value,
                                PlayFabResultCallback callback = {});
    // Takes the gift records of "Currency" or "Box" that were read as `valueRead` (the text held when it was
    // read). Completed: they were taken for this caller; CompletedWithoutResult: they were no longer there
    // (taken already), nothing to apply; Failed: nothing was taken, try again later.
    // A non-empty claim is an id the caller made for this one take (unique across devices and runs, not a
    // secret) and kept before asking: asking again with the same claim and text is answered Completed again
    // once they were taken for it, and takes nothing more, so a caller that never heard the answer can ask.
    void ConsumeServerGrant(const std::string& key, const std::string& valueRead, const std::string& claim,
                            PlayFabResultCallback callback);

private:
    IPlayFabUserData* Data(const char* operation) const {
        return _missing.Find(_data, operation, "IPlayFabUserData", this);
    }

    framework::Inject<IPlayFabUserData> _data{this};
    framework::MissingImplementation _missing{"PlayFabUserDataFeature"};
};

} // namespace PlayFab
