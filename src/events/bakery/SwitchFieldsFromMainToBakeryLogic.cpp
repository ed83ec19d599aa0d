/*
 * Entering and leaving take different paths. The door, a left swipe and ShowView only raise
 * needToSwitchToBakery, which the next OnUpdate consumes to set up a visit; leaving runs at once
 * in SwitchToMainView. Both paths change the visible board first and call ChangeField last, after
 * the visit's data is written. Swipes are judged against _skipSwapFields, which each update
 * computes at its end for the next one.
 */
#include "events/bakery/SwitchFieldsFromMainToBakeryLogic.h"

#include "events/bakery/views/BakeryViewRefs.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/refs/MainViewRefs.h"
#include "views/ViewRefs.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"

#include <cmath>

namespace Bakery {

using Data::EnumBakeryState;
using Data::EnumExitBakeryReason;
using Items::Data::EnumField;

namespace {

// The width of the reference resolution the pointer positions are given in.
constexpr float ScreenWidth = 1080.0f;

} // namespace

void SwitchFieldsFromMainToBakeryLogic::OnAwake() {
    if (_bakery && _bakery->backToMainBtn && _bakery->backToMainBtn->btn)
        _backListener = _bakery->backToMainBtn->btn->onClick.AddListener(
            [this] { SwitchToMainView(EnumExitBakeryReason::BackButton); });
}

// The listener captures this, so it must not outlive the object. An id of -1 means none was added.
void SwitchFieldsFromMainToBakeryLogic::OnDestroyed() {
    if (_backListener >= 0 && _bakery && _bakery->backToMainBtn && _bakery->backToMainBtn->btn)
        _bakery->backToMainBtn->btn->onClick.RemoveListener(_backListener);
    _backListener = -1;
    _onSelection.Disconnect();
}

void SwitchFieldsFromMainToBakeryLogic::OnStart() {
    // Every run of the program begins on the main board.
    if (!_items)
        return;
    ShowBoard(EnumField::Main);
    _items->ChangeField(EnumField::Main);
    // Subscribed after the change to the main board, so a selection event raised by that change
    // does not reach the door handler.
    _onSelection = _items->OnCellSelectionChanged.Subscribe(
        [this](const Items::Logic::CellSelection& selection) { SwitchToBakeryViewOnDoorDoubleTapped(selection); });
}

void SwitchFieldsFromMainToBakeryLogic::ShowView() {
    if (_bakery)
        _bakery->needToSwitchToBakery = true;
}

void SwitchFieldsFromMainToBakeryLogic::OnUpdate() {
    if (!_bakery || !_items)
        return;
    // Requests are served before swipes are read, so a left swipe in this frame opens the bakery
    // in the next update.
    SwitchToBakeryView();
    SwitchViewsOnSwipe();
    const EnumBakeryState state = _bakery->state;
    // A finished event still lets the player swipe out of its board, but not back in from the main
    // one.
    const bool playable = state == EnumBakeryState::InProgress ||
                          (state == EnumBakeryState::Finished && _items->field == EnumField::Bakery);
    // Computed after the swipes were handled: the pointer release that ends an item drag is still
    // judged by the previous update's value, when the item was being dragged, and does not count
    // as a swipe.
    _skipSwapFields = _items->draggingItem != nullptr || (_views && !_views->isFieldVisible) || !playable ||
                      (_tutorial && _tutorial->CurrentStepType() != Tutorial::Data::EnumTutorialStepType::None);
}

// At 10,000,000 ticks a second GuardTicks is 0.2 s: a change 1,500,000 ticks ago still blocks, one
// 2,000,000 ago passes. Without the views feature nothing blocks.
bool SwitchFieldsFromMainToBakeryLogic::GuardPassed() const {
    if (!_views)
        return true;
    return GetEngine().Clock().LocalNowTicks() - _views->fieldVisibleChangedTime >= GuardTicks;
}

void SwitchFieldsFromMainToBakeryLogic::SwitchToBakeryViewOnDoorDoubleTapped(
    const Items::Logic::CellSelection& selection) {
    // The subscription can fire while this system is disabled, hence the check. The same item as
    // current and previous selection is what marks the second tap.
    if (!IsSystemActiveAndEnabled() || !_bakery || !selection.item || selection.item != selection.previousItem)
        return;
    const Items::Refs::ItemRefs* item = selection.item;
    if (!Items::RecordOf(item)->data ||
        Items::RecordOf(item)->data->typeAndLevel.type != Items::Data::EnumItemType::BakeryDoor)
        return;
    if ((_views && !_views->isFieldVisible) || !GuardPassed())
        return;
    _bakery->needToSwitchToBakery = true;
}

void SwitchFieldsFromMainToBakeryLogic::SwitchToBakeryView() {
    if (!_bakery->needToSwitchToBakery)
        return;
    // Cleared before tasksView is tested, so a request made without that view is dropped and does
    // not wait for it.
    _bakery->needToSwitchToBakery = false;
    if (_bakery->tasksView)
        SetupBakery();
}

void SwitchFieldsFromMainToBakeryLogic::SetupBakery() {
    BakeryFeature& bakery = *_bakery;
    ShowBoard(EnumField::Bakery);
    if (bakery.bakeryView)
        bakery.bakeryView->isActive = true;
    // The counters and the entry time are reset before ChangeField, so code that reacts to the new
    // field finds the new visit's values.
    ++bakery.sessionId;
    bakery.completeTasksCountDuringSession = 0;
    bakery.energySpentDuringSession = 0;
    bakery.enterBakeryTime = GetEngine().Clock().LocalNowTicks();
    bakery.SetupRewardBars();
    // The quest hints follow the bakery's order buttons while its board is shown.
    if (_questsTutorial)
        _questsTutorial->WatchBakeryOrderButtons();
    _items->ChangeField(EnumField::Bakery);
}

void SwitchFieldsFromMainToBakeryLogic::SwitchToMainView(EnumExitBakeryReason reason) {
    if (!_bakery || !_items)
        return;
    if ((_views && !_views->isFieldVisible) || !GuardPassed())
        return;
    ShowBoard(EnumField::Main);
    if (_bakery->bakeryView)
        _bakery->bakeryView->isActive = false;
    // Written before ChangeField for the same reason: whoever handles the change can read why the
    // board was left. HideView passes None.
    _bakery->exitReason = reason;
    _items->ChangeField(EnumField::Main);
}

// Layers of fields other than Main and Bakery keep their state.
void SwitchFieldsFromMainToBakeryLogic::ShowBoard(EnumField field) {
    // The boards' screen areas: the one shown is active, the others not.
    for (const auto& layers : _items->fieldCellsLayers)
        if (layers && (layers->field == EnumField::Main || layers->field == EnumField::Bakery))
            layers->GetGameObject().SetActive(layers->field == field);
}

int SwitchFieldsFromMainToBakeryLogic::SwipeDirection(platform::Vector2 begin, platform::Vector2 end, float screenWidth,
                                                      float minPercent) {
    platform::Vector2 swipe{end.x - begin.x, end.y - begin.y};
    if (screenWidth <= 0.0f || std::fabs(swipe.x) / screenWidth < minPercent / 100.0f)
        return 0;
    const float length = std::sqrt(swipe.x * swipe.x + swipe.y * swipe.y);
    // Reached by a plain tap when minPercent is 0; without it the next step would divide by zero.
    if (length <= 0.00001f)
        return 0;
    swipe = {swipe.x / length, swipe.y / length};
    if (swipe.y <= -0.5f || swipe.y >= 0.5f)
        return 0;
    return swipe.x < 0.0f ? -1 : 1;
}

void SwitchFieldsFromMainToBakeryLogic::SwitchViewsOnSwipe() {
    const auto& events = GetEngine().GetInput().PointerEventsThisFrame();
    for (const platform::PointerEvent& event : events) {
        if (event.type == platform::PointerEvent::Type::Down) {
            _firstPressPos = event.position;
            _pressed = true;
            continue;
        }
        if (event.type != platform::PointerEvent::Type::Up || !_pressed)
            continue;
        // Cleared even when the swipe is then ignored, so the next release needs a press of its
        // own. What counts is whether swipes are allowed at the release, not at the press.
        _pressed = false;
        if (_skipSwapFields)
            continue;
        const int direction = SwipeDirection(_firstPressPos, event.position, ScreenWidth,
                                             _bakery->settings.swipeLengthToSwapFieldsInPercent);
        if (direction < 0 && _items->field == EnumField::Main)
            _bakery->needToSwitchToBakery = true;
        else if (direction > 0 && _items->field == EnumField::Bakery)
            SwitchToMainView(EnumExitBakeryReason::Swipe);
    }
}

} // namespace Bakery
