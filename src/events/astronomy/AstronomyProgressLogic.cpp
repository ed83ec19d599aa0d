/*
 * Connects the astronomy progress rules to the board, the message box and the event's screen. On
 * waking it registers as a veto listener; from then on the board's generate and match questions
 * are turned into plain inputs for the rule functions, and a refusal may come back with a message.
 * Completed dialogs and tasks drive the second part: they re-evaluate the upgrades button or start
 * the arrow animation at the door. The connections and the running animation are released on
 * destruction, because their callbacks use this object or the scene.
 */
#include "events/astronomy/AstronomyProgressLogic.h"

#include "core/localization/Loc.h"
#include "items/refs/ArrowTipRefs.h"
#include "items/refs/ItemRefs.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Astronomy {

using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Logic::ItemsFeature;

void AstronomyProgressLogic::OnAwake() {
    if (_items) {
        _generateVeto = _items->AddGenerateItemResultListener(*this);
        _matchVeto = _items->AddMatchResultListener(*this);
    }
    if (_dialogs)
        _onDialogComplete = _dialogs->OnDialogComplete.Subscribe([this](const std::string& id) { DialogComplete(id); });
    // The dialog may have come before the twelfth task.
    if (_astronomy)
        _onTaskComplete = _astronomy->OnTaskComplete().Subscribe([this] { OnStart(); });
}

void AstronomyProgressLogic::OnDestroyed() {
    _generateVeto.Disconnect();
    _matchVeto.Disconnect();
    _onDialogComplete.Disconnect();
    _onTaskComplete.Disconnect();
    _sequence.Kill();
}

// Works out the button's state from scratch, so it serves as the start-up step and as the answer
// to both later triggers, whichever comes first. With the dialog done and 11 tasks the button
// stays off; the twelfth task switches it on. A missing dialogs or astronomy feature also means
// off.
void AstronomyProgressLogic::OnStart() {
    const bool dialogDone = _dialogs && std::find(_dialogs->completeDialogs.begin(), _dialogs->completeDialogs.end(),
                                                  UpgradesDialogId) != _dialogs->completeDialogs.end();
    SetUpgradesButtonInteractable(dialogDone && _astronomy && _astronomy->CompleteTasksCount() >= TasksForUpgrades);
}

void AstronomyProgressLogic::SetUpgradesButtonInteractable(bool interactable) {
    AstronomyViewRefs* refs = _astronomy ? _astronomy->view.Get() : nullptr;
    if (refs && refs->openUpgradesBtn && refs->openUpgradesBtn->btn)
        refs->openUpgradesBtn->btn->SetInteractable(interactable);
}

void AstronomyProgressLogic::DialogComplete(const std::string& id) {
    if (id == StartDialogId)
        ShowPointerAtDoor();
    else if (id == UpgradesDialogId)
        OnStart();
}

void AstronomyProgressLogic::ShowPointerAtDoor() {
    if (!_items || !_items->arrowTipView)
        return;
    Items::Refs::ItemRefs* door = nullptr;
    // Takes the first opened door on the main board, passing over one already marked for
    // destruction, which would leave the arrow pointing at nothing.
    for (Items::Refs::ItemRefs* item :
         _items->GetItems(EnumField::Main, AstronomyFeature::Door().type, Items::Data::EnumItemAccessState::Opened))
        if (item && !item->record->needToDestroy) {
            door = item;
            break;
        }
    // No door to point at: nothing to show.
    if (!door)
        return;
    Items::Refs::ArrowTipRefs& pointer = *_items->arrowTipView;
    // Ended before the pointer is switched on: the old sequence's completion callback hides this
    // same pointer, and if it ran afterwards the new arrow would vanish at once.
    if (_sequence)
        _sequence.Kill(true);
    if (pointer.view)
        pointer.view->isActive = true;
    platform::ui::Image* arrow = pointer.arrow.Get();
    if (!arrow)
        return;
    platform::GameObject& arrowObject = arrow->GetGameObject();
    // Builds one leg of the bobbing, moving only the arrow's local height from wherever it is to y
    // within half a second.
    const auto height = [&arrowObject](float y) {
        return platform::tween::Tweens::To(
            arrowObject.GetEngine(), [&arrowObject] { return arrowObject.GetTransform().localPosition.y; },
            [&arrowObject](float value) { arrowObject.GetTransform().localPosition.y = value; }, y, 0.5f);
    };
    // The callbacks hold these as Refs and test them on each run, since the door or the pointer
    // may be gone before the animation ends.
    platform::Ref<Items::Refs::ItemRefs> target = door;
    platform::Ref<Items::Refs::ArrowTipRefs> tip = &pointer;
    _sequence = platform::tween::Tweens::Sequence(arrowObject.GetEngine());
    // One loop is two legs, to 130 and back to 150, so three loops of 2 x 0.5 seconds keep the
    // arrow up for about 3 seconds.
    _sequence.Append(height(130.0f)).Append(height(150.0f)).SetLoops(3).SetTarget(&arrowObject);
    // The position is copied on every update, not once, so the pointer stays with the door if that
    // moves meanwhile. The bobbing runs on the arrow's own local height.
    _sequence.OnUpdate([target, tip] {
        if (target && tip)
            platform::ui::RectTransform::SetWorldPosition(
                tip->GetGameObject(), platform::ui::RectTransform::WorldPosition(target->GetGameObject()));
    });
    _sequence.OnComplete([tip] {
        if (tip && tip->view)
            tip->view->isActive = false;
    });
}

// Turns a rule's verdict into the board's answer, showing its message on the way. The message is
// only a side effect: a shake check, an empty key or a missing message box keeps it quiet, but the
// refusal still stands.
bool AstronomyProgressLogic::Answer(const AstronomyVeto& veto, bool isShakeCheck) const {
    if (!veto.allowed && !isShakeCheck && !veto.messageKey.empty() && _messageBox)
        _messageBox->ShowInfoBox(veto.arguments.empty() ? Localization::Loc::Localize(veto.messageKey)
                                                        : Localization::Loc::Localize(veto.messageKey, veto.arguments));
    return veto.allowed;
}

bool AstronomyProgressLogic::AllowsMatch(const ItemsFeature::ItemDataPtr& item1, const ItemsFeature::ItemDataPtr& item2,
                                         bool isShakeCheck) {
    // Short-circuiting matters here, as each check may open an info box: a refused pair shows one
    // message at most.
    return FirstTasksCheck(item1, item2, isShakeCheck) && SecondTasksCheck(item1, item2, isShakeCheck) &&
           UpgradeCheck(item1, item2, isShakeCheck);
}

bool AstronomyProgressLogic::GenerateItemCheck(Items::Refs::ItemRefs* item) const {
    // A null item, or one without data, counts as no sphere; the rule is still asked.
    const bool sphere = item && item->record->data && item->record->data->field == EnumField::Astronomy &&
                        item->record->data->typeAndLevel.type == EnumItemType::Sphere;
    const AstronomyTutorialStep step = _tutorial ? _tutorial->CurrentStep() : AstronomyTutorialStep::None;
    // Generating has no shake check, so a refusal with a message key is shown.
    return Answer(Astronomy::GenerateItemCheck(sphere, _astronomy ? _astronomy->CompleteTasksCount() : 0, step), false);
}

bool AstronomyProgressLogic::FirstTasksCheck(const ItemsFeature::ItemDataPtr& item1,
                                             const ItemsFeature::ItemDataPtr& item2, bool isShakeCheck) const {
    // Without both items or the event's state there is nothing to judge, so this gate lets the
    // pair through and leaves the decision to the others.
    if (!item1 || !item2 || !_astronomy)
        return true;
    return Answer(Astronomy::FirstTasksCheck(item1->typeAndLevel.type, item2->typeAndLevel.type,
                                             _astronomy->CompleteTasksCount()),
                  isShakeCheck);
}

bool AstronomyProgressLogic::SecondTasksCheck(const ItemsFeature::ItemDataPtr& item1,
                                              const ItemsFeature::ItemDataPtr& item2, bool isShakeCheck) const {
    if (!item1 || !item2 || !_astronomy)
        return true;
    return Answer(Astronomy::SecondTasksCheck(item1->typeAndLevel.type, item2->typeAndLevel.type,
                                              _astronomy->CompleteTasksCount()),
                  isShakeCheck);
}

bool AstronomyProgressLogic::UpgradeCheck(const ItemsFeature::ItemDataPtr& item1,
                                          const ItemsFeature::ItemDataPtr& item2, bool isShakeCheck) const {
    if (!item1 || !item2 || !_astronomy || !_items)
        return true;
    // Gathers everything the rule needs into one input, so the rule itself does not have to reach
    // into the features.
    AstronomyUpgradeCheckInput in;
    in.item1 = item1->typeAndLevel;
    in.item2 = item2->typeAndLevel;
    in.item1OnAstronomyBoard = item1->field == EnumField::Astronomy;
    if (_monthlyEvent && _monthlyEvent->ExistActiveEvent()) {
        const EnumItemType monthly = _monthlyEvent->CurrentEvent()->Settings->Item.type;
        // Both items must be of the monthly event's type; a mixed pair does not count. With no
        // active event the field keeps its default.
        in.monthlyEventPair = in.item1.type == monthly && in.item2.type == monthly;
    }
    in.isShakeCheck = isShakeCheck;
    // Pointers to the feature's own lists, not copies, so the rule sees the current tasks and
    // upgrade levels. The input lives only for this call.
    in.possibleTasks = &_astronomy->possibleTasks;
    in.upgrades = &_astronomy->upgradesData;
    const ItemsFeature* items = _items.Get();
    in.settingsOf = [items](EnumItemType type) { return items->GetSettings(type); };
    return Answer(Astronomy::UpgradeCheck(in), isShakeCheck);
}

} // namespace Astronomy
