#include "core/cloud/PlayFabRequestsQueueLogic.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabRequest.h"

#include "common/Yield.h"
#include "platform/core/Log.h"

namespace PlayFab {

void PlayFabRequestsQueueLogic::Initialize() {
    OnInitializationComplete.Invoke(true);
}

void PlayFabRequestsQueueLogic::OnAwake() {
    PlayFabRequestsQueueFeature* queue = _feature ? _feature->RequestsQueue.Get() : nullptr;
    if (!queue) {
        platform::Log::Error("PlayFab: the request queue facade is missing; queued requests will not run", this);
        return;
    }
    _connections.push_back(
        queue->OnRequestAddedInQueueCallback.Subscribe([this](const PlayFabRequestPtr& r) { OnRequestAdded(r); }));
    _connections.push_back(queue->OnContinueExecutionCallback.Subscribe([this] { StartExecution(); }));
    _connections.push_back(
        queue->OnCompleteRequestCallback.Subscribe([this](const PlayFabRequestPtr& r) { OnRequestCompleted(r); }));
    _connections.push_back(
        queue->OnRequestFailedCallback.Subscribe([this](const PlayFabRequestPtr& r) { OnRequestFailed(r); }));
    _connections.push_back(
        queue->OnRequestCanceledCallback.Subscribe([this](const PlayFabRequestPtr& r) { OnRequestCanceled(r); }));
    _connections.push_back(queue->OnClear.Subscribe([this] { Clear(); }));
}

void PlayFabRequestsQueueLogic::OnDestroyed() {
    _connections.clear();
}

void PlayFabRequestsQueueLogic::OnRequestAdded(const PlayFabRequestPtr& request) {
    if (!request)
        return;
    _requests.push_back(request);
    _requestsExecuted.insert(request);
    StartExecution();
}

void PlayFabRequestsQueueLogic::StartExecution() {
    StartRoutine(ExecutionRoutine());
}

platform::Routine PlayFabRequestsQueueLogic::ExecutionRoutine() {
    co_yield Utils::Yield::WaitForSeconds(WaitSeconds);
    if (_nextRequest && _nextRequest->ExecutionResult() == EnumPlayFabRequestResult::Failed) {
        PlayFabRequestPtr retried = _nextRequest;
        retried->Execute();
    } else if (_nextRequest && _nextRequest->ExecutionResult() == EnumPlayFabRequestResult::Canceled) {
        ExecuteNextRequest();
    } else if (!_nextRequest && !_requests.empty()) {
        ExecuteNextRequest();
    }
}

void PlayFabRequestsQueueLogic::ExecuteNextRequest() {
    if (_requests.empty()) {
        _nextRequest = nullptr;
        return;
    }
    _nextRequest = _requests.front();
    _requests.pop_front();
    PlayFabRequestPtr running = _nextRequest;
    running->Execute();
}

void PlayFabRequestsQueueLogic::OnRequestCompleted(const PlayFabRequestPtr& request) {
    if (!IsFollowed(request))
        return;
    _nextRequest = nullptr;
    StartExecution();
}

void PlayFabRequestsQueueLogic::OnRequestFailed(const PlayFabRequestPtr& request) {
    if (!IsFollowed(request))
        return;
    if (_nextRequest)
        _requests.push_back(_nextRequest);
    _nextRequest = nullptr;
}

void PlayFabRequestsQueueLogic::OnRequestCanceled(const PlayFabRequestPtr& request) {
    if (!IsFollowed(request))
        return;
    _nextRequest = nullptr;
    _requests.clear();
}

void PlayFabRequestsQueueLogic::Clear() {
    while (!_requests.empty()) {
        PlayFabRequestPtr request = _requests.front();
        _requests.pop_front();
        request->Cancel();
    }
    _requestsExecuted.clear();
    // The running request's answer is no longer followed; were it kept as running, nothing queued later
    // would ever start.
    _nextRequest = nullptr;
}

} // namespace PlayFab
