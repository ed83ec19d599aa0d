#include "core/cloud/PlayFabRequestsQueueFeature.h"

namespace PlayFab {

void PlayFabRequestsQueueFeature::AddRequestInQueue(const PlayFabRequestPtr& request) {
    OnRequestAddedInQueueCallback.Invoke(request);
}

void PlayFabRequestsQueueFeature::ContinueExecution() {
    OnContinueExecutionCallback.Invoke();
}

void PlayFabRequestsQueueFeature::Clear() {
    OnClear.Invoke();
}

void PlayFabRequestsQueueFeature::OnCompleteRequest(const PlayFabRequestPtr& request) {
    OnCompleteRequestCallback.Invoke(request);
}

void PlayFabRequestsQueueFeature::OnRequestFailed(const PlayFabRequestPtr& request) {
    OnRequestFailedCallback.Invoke(request);
}

void PlayFabRequestsQueueFeature::OnRequestCanceled(const PlayFabRequestPtr& request) {
    OnRequestCanceledCallback.Invoke(request);
}

} // namespace PlayFab
