// Claiming what the back office grants under a cloud key (the board's item gifts under "Box", the wallet's
// currency under "Currency") exactly once, whatever moment the game dies at.
//
// The protocol, one take at a time:
// 1. The text read from the key is kept on the device under a new random claim, unconfirmed (id 0), before
//    the server is asked (Claim).
// 2. The server is asked to take exactly that text under that claim (PlayFabUserDataFeature::
//    ConsumeServerGrant). Asking again with the same claim takes nothing more, so an unanswered take is asked
//    again with its claim at the next look or the next start, before the key is read again.
// 3. Completed: the take is confirmed with the next id (one above every id kept and the saved game's last
//    applied id, never 0, stopping at the top of the range rather than wrapping), kept on the device, and only
//    then handed to the owner to apply and save. Nothing taken: the kept take is dropped. Failed (maybe
//    taken, maybe not): the same claim again once the connection is back.
// 4. At start, once the saved game is loaded, confirmed takes whose id the saved game holds are dropped and
//    the others applied again (ApplyUnsaved): a take confirmed but killed before a save held it.
//
// The kept list is a plain JSON record under the owner's device key; an unreadable one is set aside under the
// key with "_corrupt" added, never deleted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Component;
}

namespace InternetConnection {
class InternetConnectionFeature;
}

namespace PlayFab {

class PlayFabFeature;

// One take kept on the device.
struct PendingServerGrant {
    int32_t id = 0; // 0 until the server answered that it was taken
    std::string records;
    std::string claim;

    bool Confirmed() const { return id != 0; }

    template <class V> void Fields(V& v) {
        v("id", id);
        v("records", records);
        v("claim", claim);
    }
};

// What the owner of a grant key does with the takes the protocol hands it.
class IServerGrantOwner {
public:
    virtual ~IServerGrantOwner() = default;
    // The id of the last take the loaded game holds (its saved counter).
    virtual int32_t LastAppliedGrantId() const = 0;
    // Applies a confirmed take's records and records `id` as the last applied; then saves (forced), so the
    // take and its id reach the disk together.
    virtual void ApplyGrant(const std::string& records, int32_t id) = 0;
    // The server answered a take: the owner looks at the key again later.
    virtual void GrantAnswered() = 0;
};

class ServerGrantClaims {
public:
    struct Names {
        const char* cloudKey;   // the back office's key ("Box")
        const char* pendingKey; // the device key of the kept takes ("BoxGiftPending")
        const char* listName;   // the member holding the takes in the kept record ("gifts")
        const char* noun;       // what the log lines call one take ("gift")
    };

    // `context` names the owner in log lines and keeps the server's late answers from reaching a destroyed one.
    ServerGrantClaims(Names names, platform::Component& context, IServerGrantOwner& owner);

    // One look at the key: an unanswered take is asked again first; else a non-empty key is claimed. True when
    // there was nothing to take (look again later), false when a take went out.
    bool Look(PlayFabFeature* cloud, InternetConnection::InternetConnectionFeature* internet);
    // Keeps the text under a new claim, then asks the server to take it.
    void Claim(const std::string& records, PlayFabFeature* cloud,
               InternetConnection::InternetConnectionFeature* internet);
    // At start: drops what the loaded game holds and applies the confirmed rest.
    void ApplyUnsaved();

    // The steps of an answer, for the answer's callback and for tests.
    void Confirm(const std::string& claim);
    void Drop(const std::string& claim);
    std::vector<PendingServerGrant> Read();
    void Keep(const std::vector<PendingServerGrant>& grants);

    // The id a newly confirmed take gets: one above the highest of `kept` and `lastApplied`, at least 1,
    // and never past the top of the range.
    static int32_t NextId(const std::vector<PendingServerGrant>& kept, int32_t lastApplied);

private:
    void Send(const PendingServerGrant& grant, PlayFabFeature* cloud,
              InternetConnection::InternetConnectionFeature* internet);

    Names _names;
    platform::Component& _context;
    IServerGrantOwner& _owner;
};

} // namespace PlayFab
