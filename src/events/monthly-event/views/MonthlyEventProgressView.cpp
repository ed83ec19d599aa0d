/*
 * Runs one showing of the pop-up as a chain of callbacks: the view's activation starts
 * ShowProgress, the end of the slide calls ChangeProgress, and the bar's completion calls Finish,
 * which either plays the bar again or closes the view. `_playing` spans the whole chain and bars a
 * second start, while `_repeatAnimationProgressBar` carries news of further points from the
 * event's signal to Finish. The progress connection is kept apart from the others because it is
 * replaced with each event.
 */
#include "events/monthly-event/views/MonthlyEventProgressView.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace MonthlyEvent::Views {

using ::Views::Data::EnumView;

void MonthlyEventProgressView::OnAwake() {
    if (!_monthlyEvent)
        return;
    _connections.push_back(_monthlyEvent->OnChangedMonthlyEvent.Subscribe(
        [this](const std::shared_ptr<Data::MonthlyEvent>& event) { Bind(event); }));
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe([this](EnumView view, bool active) {
            if (view == EnumView::MonthlyEventProgress && active)
                ShowProgress();
        }));
    Bind(_monthlyEvent->CurrentEvent());
    PlaceAt(startPosition);
}

void MonthlyEventProgressView::OnDestroyed() {
    _slide.Kill();
    _progressConnection.Disconnect();
    for (framework::Connection& c : _connections)
        c.Disconnect();
    _connections.clear();
}

void MonthlyEventProgressView::Bind(const std::shared_ptr<Data::MonthlyEvent>& event) {
    _progressConnection.Disconnect();
    if (!event)
        return;
    // A flag and not a count: three gains during one play lead to a single repeat, which shows the
    // points as they then stand.
    _progressConnection = event->OnChangedProgress.Subscribe([this](int32_t) {
        if (_views && _views->IsActive(EnumView::MonthlyEventProgress) && !_repeatAnimationProgressBar)
            _repeatAnimationProgressBar = true;
    });
}

void MonthlyEventProgressView::PlaceAt(float y) {
    if (platform::GameObject* rect = progressBarRect.Get())
        rect->GetTransform().localPosition.y = y;
}

void MonthlyEventProgressView::ShowProgress() {
    // Asked again while it slides or plays (more points while open), the play in progress is repeated instead.
    if (_slide.IsActive() || _playing)
        return;
    _playing = true;
    if (const Settings::SkinMonthlyEventSettings* skin = _monthlyEvent ? _monthlyEvent->GetCurrentSkin() : nullptr)
        if (platform::ui::Image* image = targetItemImage.Get(); image && !skin->SpriteTargetItem.empty())
            image->sprite = skin->SpriteTargetItem;
    platform::GameObject* rect = progressBarRect.Get();
    if (!rect || !progressBar) {
        Finish();
        return;
    }
    PlaceAt(startPosition);
    platform::Vector2 to = rect->GetTransform().localPosition;
    to.y = endPosition;
    _slide = platform::tween::Tweens::MoveLocal(*rect, to, SlideSeconds).OnComplete([this] { ChangeProgress(); });
}

void MonthlyEventProgressView::ChangeProgress() {
    // The event may end during the slide, so it is looked up again before the bar plays.
    if (!_monthlyEvent || !_monthlyEvent->ExistActiveEvent()) {
        Finish();
        return;
    }
    progressBar->ChangeProgress(true, [this] { Finish(); }, true);
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::AddExperience, 1.0f});
}

void MonthlyEventProgressView::Finish() {
    if (_repeatAnimationProgressBar && _monthlyEvent && _monthlyEvent->ExistActiveEvent()) {
        // Cleared before the replay starts, so points that arrive during it can ask for another
        // one.
        _repeatAnimationProgressBar = false;
        ChangeProgress();
        return;
    }
    _repeatAnimationProgressBar = false;
    // Cleared before the view is closed, so the next opening is not turned away by ShowProgress.
    _playing = false;
    if (_views)
        _views->SetActive(EnumView::MonthlyEventProgress, false);
    PlaceAt(startPosition);
}

} // namespace MonthlyEvent::Views
