// The cloud account's requests made while no logic answers PlayFabFeature, kept in the order they were made
// for the logic that binds (see PlayFabFeature): the starts, the logics announced for the chain and the
// actions waiting for an attempt. Each kept request is handed over once.
#pragma once

#include "core/cloud/IPlayFabInitialization.h"

#include "platform/core/Object.h"

#include <functional>
#include <vector>

namespace PlayFab {

class IPlayFabInitializable;

class PlayFabKeptRequests {
public:
    enum class Kind { Start, AddListener, AfterInitialize, AfterAttempt };

    struct Request {
        Kind kind;
        IPlayFabInitializable* initializable = nullptr;
        platform::Ref<platform::Object> life; // the announced logic, to tell whether it is still there
        std::function<void()> action;
    };

    static Request Start() { return {Kind::Start, nullptr, {}, {}}; }
    static Request AddListener(IPlayFabInitializable& initializable);
    static Request AfterInitialize(std::function<void()> action) {
        return {Kind::AfterInitialize, nullptr, {}, std::move(action)};
    }
    static Request AfterAttempt(std::function<void()> action) {
        return {Kind::AfterAttempt, nullptr, {}, std::move(action)};
    }
    // The facade's operation that made a request of this kind.
    static const char* Operation(Kind kind);
    // Asks the logic what the request asks (a logic announced and destroyed since is skipped).
    static void Ask(IPlayFabInitialization& initialization, const Request& request);

    void Keep(Request request) { _kept.push_back(std::move(request)); }
    const std::vector<Request>& Kept() const { return _kept; }
    // Hands every kept request over, oldest first, and forgets them; one a handed request makes is not kept.
    void HandOver(IPlayFabInitialization& initialization);

private:
    std::vector<Request> _kept;
};

} // namespace PlayFab
