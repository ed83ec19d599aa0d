#include "core/cloud/PlayFabKeptRequests.h"

#include "core/cloud/IPlayFabInitializable.h"

namespace PlayFab {

PlayFabKeptRequests::Request PlayFabKeptRequests::AddListener(IPlayFabInitializable& initializable) {
    return {Kind::AddListener, &initializable, dynamic_cast<platform::Object*>(&initializable), {}};
}

const char* PlayFabKeptRequests::Operation(Kind kind) {
    switch (kind) {
    case Kind::Start: return "Initialize";
    case Kind::AddListener: return "AddInitializationListener";
    case Kind::AfterInitialize: return "InvokeAfterInitialize";
    case Kind::AfterAttempt: return "InvokeAfterInitializationAttempt";
    }
    return "Initialize";
}

void PlayFabKeptRequests::Ask(IPlayFabInitialization& initialization, const Request& request) {
    switch (request.kind) {
    case Kind::Start: initialization.StartInitialization(); break;
    case Kind::AddListener:
        // A logic destroyed while its announcement was kept has nothing to start.
        if (request.life)
            initialization.AddInitializationListener(*request.initializable);
        break;
    case Kind::AfterInitialize: initialization.InvokeAfterInitialize(request.action); break;
    case Kind::AfterAttempt: initialization.InvokeAfterInitializationAttempt(request.action); break;
    }
}

void PlayFabKeptRequests::HandOver(IPlayFabInitialization& initialization) {
    std::vector<Request> kept;
    kept.swap(_kept);
    for (const Request& request : kept)
        Ask(initialization, request);
}

} // namespace PlayFab
