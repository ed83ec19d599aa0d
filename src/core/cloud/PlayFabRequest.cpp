#include "core/cloud/PlayFabRequest.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabRequestsQueueFeature.h"

namespace PlayFab {

namespace {

PlayFabRequestsQueueFeature* QueueOf(PlayFabFeature* playFab) {
    return playFab ? playFab->RequestsQueue.Get() : nullptr;
}

} // namespace

PlayFabRequest::PlayFabRequest(PlayFabFeature& playFab) : _playFab(&playFab) {}

void PlayFabRequest::Execute() {
    PlayFabFeature* playFab = PlayFab();
    if (playFab && playFab->HasInternetReachability()) {
        OnExecute();
        return;
    }
    _executionResult = EnumPlayFabRequestResult::Failed;
    Fail();
}

void PlayFabRequest::Fail() {
    // Kept alive through the listeners, which may drop the last other reference.
    std::shared_ptr<PlayFabRequest> self = shared_from_this();
    if (PlayFabRequestsQueueFeature* queue = QueueOf(PlayFab()))
        queue->OnRequestFailed(self);
    if (OnRequestFailedCallback)
        OnRequestFailedCallback(*this);
    OnRequestFailed();
}

void PlayFabRequest::Cancel() {
    if (OnRequestCanceledCallback)
        OnRequestCanceledCallback(*this);
}

void PlayFabRequest::CompleteRequest(EnumPlayFabRequestResult result) {
    std::shared_ptr<PlayFabRequest> self = shared_from_this();
    _executionResult = result;
    PlayFabRequestsQueueFeature* queue = QueueOf(PlayFab());
    switch (result) {
    case EnumPlayFabRequestResult::Completed:
    case EnumPlayFabRequestResult::CompletedWithoutResult:
        if (queue)
            queue->OnCompleteRequest(self);
        if (OnRequestCompletedCallback)
            OnRequestCompletedCallback(*this);
        OnRequestCompleted();
        break;
    case EnumPlayFabRequestResult::Failed:
        Fail();
        break;
    case EnumPlayFabRequestResult::Invalid:
        if (queue)
            queue->OnRequestCanceled(self);
        if (OnRequestInvalidCallback)
            OnRequestInvalidCallback(*this);
        OnRequestCanceled();
        break;
    case EnumPlayFabRequestResult::Canceled:
        if (OnRequestCanceledCallback)
            OnRequestCanceledCallback(*this);
        break;
    }
}

} // namespace PlayFab
