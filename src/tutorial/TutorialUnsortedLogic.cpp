/*
 * Each update runs the idle clock, the item tint and the cover in turn, then remembers the step
 * type so the next update can notice a change. The drag hand runs apart from this: an event starts
 * it, and a looping tween sequence then drives its position and images through callbacks. Without
 * a TutorialFeature, neither waking nor updating does anything.
 */
#include "tutorial/TutorialUnsortedLogic.h"

#include "items/refs/ItemRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Tutorial::Logic {

using Data::EnumTutorialStepType;
using Items::Data::EnumItemAccessState;
using platform::tween::Tween;
using platform::tween::Tweens;
using Views::Data::EnumView;

namespace {

// A step of the sequence that only calls back.
Tween Callback(platform::Engine& engine, std::function<void()> action) {
    // A tween from 0 to 0 over 0 seconds changes nothing; it exists so that OnComplete runs the
    // action at its place in the sequence.
    return Tweens::To(
               engine, [] { return 0.0f; }, [](float) {}, 0.0f, 0.0f)
        .OnComplete(std::move(action));
}

void SetAlpha(const platform::Ref<platform::ui::Image>& image, float alpha) {
    if (image)
        image->color.a = alpha;
}

bool Listed(const std::vector<EnumTutorialStepType>& list, EnumTutorialStepType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

} // namespace

void TutorialUnsortedLogic::OnAwake() {
    if (!_tutorial)
        return;
    _onShowMatchHand = _tutorial->OnShowMatchHandAnimation.Subscribe(
        [this](Refs::HandTutorialRefs& hand, platform::Vector2 source, platform::Vector2 destination) {
            ShowMatchHandAnimation(hand, source, destination);
        });
    _tutorial->BuildStepLookup();
}

void TutorialUnsortedLogic::OnDestroyed() {
    // The handler captures this, so it must not outlive the component.
    _onShowMatchHand.Disconnect();
}

void TutorialUnsortedLogic::OnUpdate() {
    if (!_tutorial)
        return;
    UpdateIdleClock();
    TintItems();
    UpdateCover();
    // Stored last because UpdateCover compares the running type with this value; storing it
    // earlier would hide the change.
    _stepType = _tutorial->currentStepType;
}

void TutorialUnsortedLogic::UpdateIdleClock() {
    platform::Engine& engine = GetEngine();
    // Unscaled time keeps the clock at real pace when game time is slowed or paused. The fraction
    // stays in this double and only whole seconds are published: 2.9 gives 2.
    _secondsFromLastAction += engine.GetTime().unscaledDeltaTime;
    const auto& pointer = engine.GetInput().PointerEventsThisFrame();
    const bool pressedOrReleased = std::any_of(pointer.begin(), pointer.end(), [](const platform::PointerEvent& e) {
        // Moves do not count, so a long drag lets the idle time grow until the finger lifts.
        return e.type != platform::PointerEvent::Type::Move;
    });
    if (pressedOrReleased) {
        _secondsFromLastAction = 0;
        _tutorial->OnActionRegistered.Invoke();
    }
    _tutorial->secondsFromLastAction = static_cast<int32_t>(std::floor(_secondsFromLastAction));
}

void TutorialUnsortedLogic::TintItems() {
    if (!_items || !_items->items)
        return;
    const platform::Color locked = _items->settings.lockedItemColor.ToColor();
    const platform::Color ice = _items->settings.lockedItemIceColor.ToColor();
    for (Items::Refs::ItemRefs* item : *_items->items) {
        if (!item || !item->itemImage || !item->record->data)
            continue;
        // Starting from white each frame removes the tint as soon as an item is unlocked or raised
        // above the cover. It also overwrites any colour set elsewhere, alpha included.
        platform::Color colour = platform::Color::White();
        if (!item->record->isOverCover && item->record->data->accessState == EnumItemAccessState::Locked)
            colour = item->record->data->field == Items::Data::EnumField::Xmas ? ice : locked;
        item->itemImage->color = colour;
    }
}

void TutorialUnsortedLogic::UpdateCover() {
    const EnumTutorialStepType type = _tutorial->currentStepType;
    // The cover is requested only when the type changes. _stepType starts as None, so a first
    // update with no step type asks for nothing.
    if (type == _stepType || !_views)
        return;
    const Settings::TutorialSettings& settings = _tutorial->settings;
    // Types with a custom cover leave FieldCover as the previous type left it, neither opened nor
    // closed here.
    if (Listed(settings.tutorialsWithCustomFieldCover, type))
        return;
    // Asked whether or not the screen is already in the active list: an opening still on its way counts too.
    _views->SetActive(EnumView::FieldCover, Listed(settings.tutorialsWithFieldCover, type));
}

void TutorialUnsortedLogic::ShowMatchHandAnimation(Refs::HandTutorialRefs& hand, platform::Vector2 source,
                                                   platform::Vector2 destination) {
    // Stops the loop of an earlier call; otherwise two sequences would move the same hand.
    hand.animation.Kill();
    platform::GameObject& handObject = hand.GetGameObject();
    platform::ui::RectTransform::SetWorldPosition(handObject, source);

    const Settings::MatchTutorialEffectSettings& timing = _tutorial->settings.matchEffect;
    platform::Engine& engine = GetEngine();
    platform::Ref<platform::GameObject> handRef(&handObject);
    platform::Ref<platform::ui::Image> up = hand.fingerUpImage;
    platform::Ref<platform::ui::Image> down = hand.fingerDownImage;
    // With the default timings one loop lasts 0.3 + 0.2 + 0.2 + 0.8 + 0.2 + 0.2 + 0.3 + 0.4 = 2.6
    // seconds. Without a finger-up image both fades are skipped and it lasts 2.0.
    Tween sequence = Tweens::Sequence(engine);
    // Runs at the start of each loop: the hand returns to the source with both images transparent,
    // ready for the fade-in. The callbacks hold their own copies of the references and test them,
    // since they run long after this method has returned.
    sequence.Append(Callback(engine, [handRef, up, down, source] {
        if (handRef)
            platform::ui::RectTransform::SetWorldPosition(*handRef, source);
        SetAlpha(up, 0);
        SetAlpha(down, 0);
    }));
    if (up)
        sequence.Append(Tweens::Fade(*up, 1.0f, timing.fadeTime));
    sequence.AppendInterval(timing.fingerDownDelay);
    sequence.Append(Callback(engine, [up, down] {
        SetAlpha(up, 0);
        SetAlpha(down, 1);
    }));
    sequence.AppendInterval(timing.beforeMoveDelay);
    sequence.Append(Tweens::Move(handObject, destination, timing.moveTime));
    sequence.AppendInterval(timing.fingerUpDelay);
    sequence.Append(Callback(engine, [up, down] {
        SetAlpha(up, 1);
        SetAlpha(down, 0);
    }));
    sequence.AppendInterval(timing.beforeFadeOut);
    if (up)
        sequence.Append(Tweens::Fade(*up, 0.0f, timing.fadeTime));
    sequence.AppendInterval(timing.beforeResetDelay);
    // A loop count of -1 repeats without end, so the sequence has to be killed to stop it.
    sequence.SetLoops(-1, platform::tween::LoopType::Restart).SetTarget(&handObject);
    // Kept so that the next call can kill this sequence.
    hand.animation = sequence;
}

} // namespace Tutorial::Logic
