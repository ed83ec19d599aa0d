#include "core/cloud/PlayFabRequestsQueueFeature.h"

namespace PlayFab {

void PlayFabRequestsQueueFeature::AddRequestInQueue(const PlayFabRequestPtr& request) {
    OnRequestAddedInQueueCallback.Raise(request);
}

void PlayFabRequestsQueueFeature::ContinueExecution() {
    OnContinueExecutionCallback.Raise();
}

void PlayFabRequestsQueueFeature::Clear() {
    OnClear.Raise();
}

void PlayFabRequestsQueueFeature::OnCompleteRequest(const PlayFabRequestPtr& request) {
    OnCompleteRequestCallback.Raise(request);
}

void PlayFabRequestsQueueFeature::OnRequestFailed(const PlayFabRequestPtr& request) {
    OnRequestFailedCallback.Raise(request);
}

void PlayFabRequestsQueueFeature::OnRequestCanceled(const PlayFabRequestPtr& request) {
    OnRequestCanceledCallback.Raise(request);
}

} // namespace PlayFab
