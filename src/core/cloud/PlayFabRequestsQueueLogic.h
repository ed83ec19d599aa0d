// Runs the request queue (see PlayFabRequestsQueueFeature): each addition, completion and ContinueExecution
// starts a routine that waits three seconds of game time and then retries the running request when it
// failed, or starts the next queued one when none is running (or the running one was canceled). Only
// requests that went through this queue since the last Clear are followed.
#pragma once

#include "core/cloud/IPlayFabInitializable.h"
#include "framework/Event.h"
#include "core/cloud/PlayFabRequestsQueueFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Routine.h"

#include <deque>
#include <set>
#include <vector>

namespace PlayFab {

class PlayFabFeature;

class PlayFabRequestsQueueLogic : public framework::SingleBehaviour, public IPlayFabInitializable {
public:
    static constexpr float WaitSeconds = 3.0f;

    void Initialize() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnRequestAdded(const PlayFabRequestPtr& request);
    void StartExecution();
    platform::Routine ExecutionRoutine();
    void ExecuteNextRequest();
    void OnRequestCompleted(const PlayFabRequestPtr& request);
    void OnRequestFailed(const PlayFabRequestPtr& request);
    void OnRequestCanceled(const PlayFabRequestPtr& request);
    void Clear();
    bool IsFollowed(const PlayFabRequestPtr& request) const { return _requestsExecuted.count(request) > 0; }

    framework::Inject<PlayFabFeature> _feature{this};
    std::deque<PlayFabRequestPtr> _requests;
    std::set<PlayFabRequestPtr> _requestsExecuted;
    PlayFabRequestPtr _nextRequest;
    std::vector<framework::Connection> _connections;
};

} // namespace PlayFab
