// A cloud request that the request queue runs and retries: a subclass issues its service call in OnExecute
// and ends it with CompleteRequest. Completion tells the queue (through PlayFabRequestsQueueFeature), then
// the listener field of that outcome, then the subclass's own hook. Requests are shared (the queue and its
// caller both hold one); create them with std::make_shared.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"

#include "platform/core/Object.h"

#include <functional>
#include <memory>

namespace PlayFab {

class PlayFabFeature;

class PlayFabRequest : public std::enable_shared_from_this<PlayFabRequest> {
public:
    using Listener = std::function<void(PlayFabRequest& request)>;

    explicit PlayFabRequest(PlayFabFeature& playFab);
    virtual ~PlayFabRequest() = default;
    PlayFabRequest(const PlayFabRequest&) = delete;
    PlayFabRequest& operator=(const PlayFabRequest&) = delete;

    Listener OnRequestCompletedCallback;
    Listener OnRequestInvalidCallback;
    Listener OnRequestFailedCallback;
    Listener OnRequestCanceledCallback;

    // The cloud account; none once it is gone.
    PlayFabFeature* PlayFab() const { return _playFab.Get(); }
    EnumPlayFabRequestResult ExecutionResult() const { return _executionResult; }

    // Issues the request; without a network it fails at once.
    void Execute();
    void Cancel();
    void CompleteRequest(EnumPlayFabRequestResult result);

protected:
    virtual void OnExecute() = 0;
    virtual void OnRequestCompleted() {}
    virtual void OnRequestFailed() {}
    virtual void OnRequestCanceled() {}

private:
    void Fail();

    platform::Ref<PlayFabFeature> _playFab;
    EnumPlayFabRequestResult _executionResult = EnumPlayFabRequestResult::Completed;
};

} // namespace PlayFab
