#include "core/cloud/ServerGrantClaims.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "core/connectivity/InternetConnectionFeature.h"

#include "platform/cloud/CloudCredentials.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace PlayFab {

namespace {

// The kept record: {"<listName>": [takes]}.
struct KeptList {
    std::string_view listName;
    std::vector<PendingServerGrant> grants;

    template <class V> void Fields(V& v) { v(listName, grants); }
};

} // namespace

ServerGrantClaims::ServerGrantClaims(Names names, platform::Component& context, IServerGrantOwner& owner)
    : _names(names), _context(context), _owner(owner) {}

bool ServerGrantClaims::Look(PlayFabFeature* cloud, InternetConnection::InternetConnectionFeature* internet) {
    // A take asked for without an answer goes first: the key may no longer show what it took.
    const std::vector<PendingServerGrant> kept = Read();
    const auto unanswered =
        std::find_if(kept.begin(), kept.end(), [](const PendingServerGrant& g) { return !g.Confirmed(); });
    if (unanswered != kept.end()) {
        platform::Log::Info(fmt::format("Asking the server again for {0} claim {1}, whose answer never came",
                                        _names.noun, unanswered->claim),
                            &_context);
        Send(*unanswered, cloud, internet);
        return false;
    }
    PlayFabUserDataFeature* userData = cloud ? cloud->UserData.Get() : nullptr;
    const UserDataMap* data = userData ? userData->GetUserDataFromServer() : nullptr;
    const auto found = data ? data->find(_names.cloudKey) : UserDataMap::const_iterator();
    // Nothing granted: look again later, without writing anything to the server.
    if (!data || found == data->end() || found->second.empty())
        return true;
    Claim(found->second, cloud, internet);
    return false;
}

void ServerGrantClaims::Claim(const std::string& records, PlayFabFeature* cloud,
                              InternetConnection::InternetConnectionFeature* internet) {
    if (!cloud || !cloud->UserData)
        return;
    // On the device before the server is asked: if the game dies before the answer, the next start asks
    // again under the same claim instead of losing what the server took. Random, so no two claims of any
    // device or run are alike.
    std::vector<PendingServerGrant> kept = Read();
    const PendingServerGrant grant{0, records, platform::NewRequestId()};
    kept.push_back(grant);
    Keep(kept);
    Send(grant, cloud, internet);
}

void ServerGrantClaims::Send(const PendingServerGrant& grant, PlayFabFeature* cloud,
                             InternetConnection::InternetConnectionFeature* internet) {
    PlayFabUserDataFeature* userData = cloud ? cloud->UserData.Get() : nullptr;
    if (!userData)
        return;
    const platform::Ref<platform::Component> alive(&_context);
    const platform::Ref<PlayFabFeature> cloudRef(cloud);
    const platform::Ref<InternetConnection::InternetConnectionFeature> internetRef(internet);
    userData->ConsumeServerGrant(
        _names.cloudKey, grant.records, grant.claim,
        [this, alive, cloudRef, internetRef, grant](EnumPlayFabRequestResult result) {
            if (!alive)
                return;
            if (result == EnumPlayFabRequestResult::Failed) {
                // Maybe taken, maybe not: the same claim again once the connection is back.
                if (InternetConnection::InternetConnectionFeature* connection = internetRef.Get())
                    connection->AddReconnectListener([this, alive, cloudRef, internetRef, grant] {
                        if (alive)
                            Send(grant, cloudRef.Get(), internetRef.Get());
                    });
                return;
            }
            if (result == EnumPlayFabRequestResult::Completed)
                Confirm(grant.claim);
            else if (result == EnumPlayFabRequestResult::CompletedWithoutResult)
                Drop(grant.claim);
            _owner.GrantAnswered();
        });
}

int32_t ServerGrantClaims::NextId(const std::vector<PendingServerGrant>& kept, int32_t lastApplied) {
    int32_t last = lastApplied;
    for (const PendingServerGrant& g : kept)
        last = std::max(last, g.id);
    // Never 0, which marks a take still waiting for the server, even after a damaged saved counter; it stops
    // at the end of the range rather than wrap.
    last = std::max(last, 0);
    return last < std::numeric_limits<int32_t>::max() ? last + 1 : last;
}

void ServerGrantClaims::Confirm(const std::string& claim) {
    std::vector<PendingServerGrant> kept = Read();
    const auto grant =
        std::find_if(kept.begin(), kept.end(), [&](const PendingServerGrant& g) { return g.claim == claim; });
    if (grant == kept.end() || grant->Confirmed()) {
        // A late repeat of an answer already followed: the take is applied already.
        platform::Log::Warning(
            fmt::format("Server {0} claim {1} was answered again; it is applied once", _names.noun, claim), &_context);
        return;
    }
    grant->id = NextId(kept, _owner.LastAppliedGrantId());
    const PendingServerGrant applied = *grant;
    // Confirmed on the device before it is applied: if the game dies before a save holds it, the next start
    // applies it from here.
    Keep(kept);
    _owner.ApplyGrant(applied.records, applied.id);
}

void ServerGrantClaims::Drop(const std::string& claim) {
    std::vector<PendingServerGrant> kept = Read();
    const size_t dropped =
        std::erase_if(kept, [&](const PendingServerGrant& g) { return !g.Confirmed() && g.claim == claim; });
    if (dropped == 0)
        return;
    platform::Log::Info(
        fmt::format("Server {0} claim {1} took nothing: the server no longer holds those records", _names.noun, claim),
        &_context);
    Keep(kept);
}

void ServerGrantClaims::ApplyUnsaved() {
    std::vector<PendingServerGrant> kept = Read();
    if (kept.empty())
        return;
    // What the loaded game holds is done with; takes still waiting for the server's answer stay.
    const int32_t saved = _owner.LastAppliedGrantId();
    std::erase_if(kept, [saved](const PendingServerGrant& g) { return g.Confirmed() && g.id <= saved; });
    Keep(kept);
    for (const PendingServerGrant& grant : kept) {
        if (!grant.Confirmed())
            continue;
        platform::Log::Info(
            fmt::format("Applying server {0} {1}, which the saved game does not hold yet", _names.noun, grant.id),
            &_context);
        _owner.ApplyGrant(grant.records, std::max(_owner.LastAppliedGrantId(), grant.id));
    }
}

std::vector<PendingServerGrant> ServerGrantClaims::Read() {
    KeptList kept{_names.listName, {}};
    platform::KeyValueStore& prefs = _context.GetEngine().Prefs();
    const std::string text = prefs.GetString(_names.pendingKey);
    if (text.empty())
        return {};
    std::string error;
    if (!platform::json::FromJson(text, kept, &error)) {
        platform::Log::Error(fmt::format("The server {0}s kept on the device are unreadable and were set aside: {1}",
                                         _names.noun, error),
                             &_context);
        prefs.SetString(std::string(_names.pendingKey) + "_corrupt", text);
        prefs.DeleteKey(_names.pendingKey);
        prefs.Save();
        return {};
    }
    return std::move(kept.grants);
}

void ServerGrantClaims::Keep(const std::vector<PendingServerGrant>& grants) {
    platform::KeyValueStore& prefs = _context.GetEngine().Prefs();
    KeptList kept{_names.listName, grants};
    prefs.SetString(_names.pendingKey, platform::json::ToPlainJson(kept));
    prefs.Save();
}

} // namespace PlayFab
