/*
 * Binds the quests window's previews to the running events, matching the two by event type.
 * OnAwake makes the previews, attaches their Play listeners and subscribes to the events; OnStart
 * then draws the state each event already has. From there two signals drive the rarer changes,
 * visibility and the next item's picture, while OnUpdate reads time and stars afresh. The previews
 * themselves are held by the quests window's view, so the methods reach them through Previews()
 * rather than a list of their own.
 */
#include "events/game-events/views/EventPreviewsAtQuestsViewLogic.h"

#include "events/game-events/views/EventPreviewAtQuestsViewRefs.h"

#include "meta/quests/QuestsViewRefs.h"
#include "views/TimeText.h"
#include "views/View.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace GameEvents::Views {

EventPreviewsAtQuestsViewLogic::EventPreviewsAtQuestsViewLogic() = default;
EventPreviewsAtQuestsViewLogic::~EventPreviewsAtQuestsViewLogic() = default;

// Collects the previews anew on each call and leaves out null entries. A missing quests window
// gives an empty list, which is why the loops over it need no check of their own.
std::vector<EventPreviewAtQuestsViewRefs*> EventPreviewsAtQuestsViewLogic::Previews() const {
    std::vector<EventPreviewAtQuestsViewRefs*> previews;
    if (_quests && _quests->questsView)
        for (const auto& preview : _quests->questsView->eventsPreviews)
            if (preview)
                previews.push_back(preview.Get());
    return previews;
}

// Takes the first preview of the event's type, or null for an event that has none, so callers must
// test the result.
EventPreviewAtQuestsViewRefs* EventPreviewsAtQuestsViewLogic::PreviewOf(const IGameEvent& gameEvent) const {
    for (EventPreviewAtQuestsViewRefs* preview : Previews())
        if (preview->eventType == gameEvent.EventType())
            return preview;
    return nullptr;
}

void EventPreviewsAtQuestsViewLogic::BuildPreviews() {
    if (!_quests || !_quests->questsView || !_quests->questsView->eventsPreviews.empty())
        return;
    Quests::Refs::QuestsViewRefs& view = *_quests->questsView;
    platform::GameObject* content = view.tasksScrollContentRect.Get();
    if (!content)
        return;
    // One preview per event, at the head of the quests list.
    int index = 0;
    // The order of this list is the order on screen: sibling indexes 0, 1 and 2 push whatever the
    // list already holds below the previews. An event type left out here gets no preview, and
    // PreviewOf then answers null for it.
    for (auto type : {Data::EnumGameEventType::Bakery, Data::EnumGameEventType::Astronomy, Data::EnumGameEventType::Xmas}) {
        EventPreviewAtQuestsViewRefs* preview = BuildEventPreview(*content, type, 940, 200);
        preview->GetGameObject().SetSiblingIndex(index++);
        view.eventsPreviews.emplace_back(preview);
    }
}

void EventPreviewsAtQuestsViewLogic::OnAwake() {
    // Has to come before the loop below, or the new previews would get no Play listener.
    BuildPreviews();
    for (EventPreviewAtQuestsViewRefs* preview : Previews())
        if (preview->playBtn) {
            // The listener keeps a Ref and tests it when the click comes, since the preview may be
            // gone by then.
            platform::Ref<EventPreviewAtQuestsViewRefs> held = preview;
            preview->playBtn->onClick.AddListener([this, held] {
                if (held)
                    PlayBtnClicked(*held);
            });
        }
    if (!_gameEvents)
        return;
    _onStateChanged = _gameEvents->OnEventStateChanged.Subscribe([this](IGameEvent* gameEvent, Data::EnumEventState) {
        if (gameEvent)
            DrawPreview(*gameEvent);
    });
    _onNextRewardSet =
        _gameEvents->OnNextRewardSet.Subscribe([this](IGameEvent* gameEvent, const Data::EventRewardPtr& nextReward) {
            if (gameEvent)
                DrawNextReward(*gameEvent, nextReward);
        });
}

// The subscription tells only of later changes, so an event already in progress is shown from
// here.
void EventPreviewsAtQuestsViewLogic::OnStart() {
    if (_gameEvents)
        for (IGameEvent* gameEvent : _gameEvents->Events())
            DrawPreview(*gameEvent);
}

// Both handlers capture this object and must not be called once it is gone.
void EventPreviewsAtQuestsViewLogic::OnDestroyed() {
    _onStateChanged.Disconnect();
    _onNextRewardSet.Disconnect();
}

void EventPreviewsAtQuestsViewLogic::DrawPreview(const IGameEvent& gameEvent) {
    const bool running = gameEvent.EventState() == Data::EnumEventState::InProgress;
    for (EventPreviewAtQuestsViewRefs* preview : Previews())
        if (preview->eventType == gameEvent.EventType())
            preview->GetGameObject().SetActive(running);
}

void EventPreviewsAtQuestsViewLogic::OnUpdate() {
    if (!_gameEvents)
        return;
    for (IGameEvent* gameEvent : _gameEvents->Events()) {
        if (gameEvent->EventState() != Data::EnumEventState::InProgress)
            continue;
        EventPreviewAtQuestsViewRefs* preview = PreviewOf(*gameEvent);
        if (!preview)
            continue;
        // A time that has just run out, such as -0.4 seconds, is shown as 0.
        if (preview->timeLeftText)
            preview->timeLeftText->SetTime(std::max(gameEvent->EventTimeLeftInSeconds(), 0.0f));
        const Data::EventRewardPtr& next = gameEvent->NextReward();
        // Steps cost at least one star (authored ladders are checked at load); a zero is never divided by.
        const bool hasNext = next && next->HasRewards() && next->starsRequired > 0;
        if (preview->ProgressBarObject)
            preview->ProgressBarObject->SetActive(hasNext);
        // The time above is still updated without a next step; the bar's fill and text just keep
        // their last values.
        if (!hasNext)
            continue;
        // With 3 stars of 4 this is 0.75; with 5 of 4 it is 1.25, as nothing limits it here.
        preview->progressValue = static_cast<float>(gameEvent->Stars()) / static_cast<float>(next->starsRequired);
        if (preview->ProgressBar)
            preview->ProgressBar->fillAmount = preview->progressValue;
        if (preview->ProgressValue) {
            const std::string text = fmt::format("{0}/{1}", gameEvent->Stars(), next->starsRequired);
            // Runs every frame, so the label is assigned only when its string differs.
            if (preview->ProgressValue->text != text)
                preview->ProgressValue->text = text;
        }
    }
}

void EventPreviewsAtQuestsViewLogic::DrawNextReward(const IGameEvent& gameEvent,
                                                    const Data::EventRewardPtr& nextReward) {
    EventPreviewAtQuestsViewRefs* preview = PreviewOf(gameEvent);
    if (!preview || !preview->rewardObj)
        return;
    // A null step becomes an empty list and so hides the picture just as a step without items
    // does.
    const auto items = nextReward ? nextReward->Rewards() : std::vector<Items::Data::ItemTypeAndLevel>{};
    if (items.empty()) {
        preview->rewardObj->SetActive(false);
        return;
    }
    // The picture can stand for one item only: a step with two or more keeps it hidden.
    preview->rewardObj->SetActive(items.size() == 1);
    if (preview->rewardImage && _items)
        preview->rewardImage->sprite = _items->GetItemSprite(items.front(), false);
}

void EventPreviewsAtQuestsViewLogic::PlayBtnClicked(const EventPreviewAtQuestsViewRefs& preview) {
    if (!_quests || !_quests->questsView || !_quests->questsView->view)
        return;
    ::Views::ViewRefs& window = *_quests->questsView->view;
    if (!window.views.empty() && window.views[0] && window.views[0]->IsHiding())
        return;
    // Looked up before anything is closed, so a click that finds no event leaves the quests window
    // open.
    IGameEvent* gameEvent = _gameEvents ? _gameEvents->GetEvent(preview.eventType) : nullptr;
    if (!gameEvent)
        return;
    window.isActive = false;
    gameEvent->SetIsActive(true);
}

} // namespace GameEvents::Views
