// The queue of cloud requests with retries: requests run one at a time, in the order they were added, each
// a few seconds after the previous one has finished; a request that fails goes to the back and waits for
// ContinueExecution (the connectivity service calls it after a reconnection). PlayFabRequestsQueueLogic
// does the work; these operations only tell it.
#pragma once

#include "framework/Event.h"

#include "framework/SingleBehaviour.h"

#include <memory>

namespace PlayFab {

class PlayFabRequest;
using PlayFabRequestPtr = std::shared_ptr<PlayFabRequest>;

class PlayFabRequestsQueueFeature : public framework::SingleBehaviour {
public:
    void AddRequestInQueue(const PlayFabRequestPtr& request);
    // Looks at the queue again after the usual wait.
    void ContinueExecution();
    // Cancels every queued request and forgets the one running.
    void Clear();
    // Told by the requests as they end.
    void OnCompleteRequest(const PlayFabRequestPtr& request);
    void OnRequestFailed(const PlayFabRequestPtr& request);
    void OnRequestCanceled(const PlayFabRequestPtr& request);

    framework::Event<const PlayFabRequestPtr&> OnRequestAddedInQueueCallback;
    framework::Event<> OnContinueExecutionCallback;
    framework::Event<const PlayFabRequestPtr&> OnCompleteRequestCallback;
    framework::Event<const PlayFabRequestPtr&> OnRequestFailedCallback;
    framework::Event<const PlayFabRequestPtr&> OnRequestCanceledCallback;
    framework::Event<> OnClear;
};

} // namespace PlayFab
