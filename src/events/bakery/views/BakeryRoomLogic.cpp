/*
 * Binds the room's customers and buttons once in OnAwake, then redraws from OnUpdate when the
 * orders or the board's items differ from the last drawn ones. The customers found in the room are
 * kept in BakeryFeature's charactersRefs, which each redraw walks. One list of open orders per
 * redraw feeds both the customers' bubbles and the green ticks on the items, so the two agree.
 */
#include "events/bakery/views/BakeryRoomLogic.h"

#include "events/bakery/views/BakeryRoomRules.h"
#include "events/bakery/views/BakeryViewRefs.h"
#include "items/refs/ItemRefs.h"
#include "views/ViewRefs.h"
#include "views/components/SimpleEffects.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

#include <algorithm>

namespace Bakery::Views {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;

namespace {
// Below this a customer counts as away, and fades in with its next order.
constexpr float VisibleAlpha = 0.1f;
} // namespace

void BakeryRoomLogic::OnAwake() {
    if (!_bakery)
        return;
    BakeryFeature& bakery = *_bakery;
    // Keeps each button together with its listener id, because OnDestroyed needs both to remove
    // exactly the listeners added here. A missing button is skipped.
    const auto listen = [this](platform::ui::Button* button) {
        if (button)
            _listeners.push_back({platform::Ref<platform::ui::Button>(button),
                                  button->onClick.AddListener([this] { OpenTasksWindow(); })});
    };
    if (bakery.openBakeryTasksBtn)
        listen(bakery.openBakeryTasksBtn->btn.Get());
    // The list belongs to BakeryFeature, so it is emptied first; otherwise another OnAwake would
    // append to the earlier entries.
    bakery.charactersRefs.clear();
    if (Refs::BakeryRoomRefs* room = bakery.room.Get())
        for (Refs::CharacterAtBakeryRoomRefs* character :
             room->GetGameObject().GetComponentsInChildren<Refs::CharacterAtBakeryRoomRefs>(true)) {
            bakery.charactersRefs.emplace_back(character);
            listen(character->btn.Get());
            character->GetGameObject().SetActive(true);
            // The customer's picture is the one the quests give the character.
            if (character->characterImage && _quests)
                for (const auto& look : _quests->settings.characters)
                    if (look.character == character->character) {
                        character->characterImage->sprite = look.sprite;
                        // The first look authored for the character wins; later duplicates are not
                        // read.
                        break;
                    }
        }
}

void BakeryRoomLogic::OnDestroyed() {
    for (const Listener& listener : _listeners)
        if (platform::ui::Button* button = listener.button.Get())
            button->onClick.RemoveListener(listener.id);
    _listeners.clear();
}

void BakeryRoomLogic::OpenTasksWindow() {
    if (_bakery && _bakery->tasksView && _bakery->tasksView->view)
        _bakery->tasksView->view->isActive = true;
}

// Uses _items without a test, relying on OnUpdate having checked it before any customer is drawn.
bool BakeryRoomLogic::OpenedOnBakery(Items::Data::ItemTypeAndLevel item) const {
    return !_items->GetRecords(EnumField::Bakery, item, EnumItemAccessState::Opened).empty();
}

void BakeryRoomLogic::OnUpdate() {
    if (!_bakery || !_items || (_bakery->tasks == _tasks && _bakery->items == _bakeryItems))
        return;
    // Both are remembered before drawing, so the next update compares against the state this
    // redraw shows.
    _tasks = _bakery->tasks;
    _bakeryItems = _bakery->items;
    const BakeryFeature::Tasks open = _bakery->TasksInProgress();
    for (const auto& ref : _bakery->charactersRefs)
        if (Refs::CharacterAtBakeryRoomRefs* character = ref.Get())
            DrawCharacter(*character, RoomRules::FirstOrderOf(open, character->character));
    for (Items::Refs::ItemRefs* item : _items->GetItems(EnumField::Bakery, EnumItemAccessState::Opened)) {
        if (!item || !item->record->data || !item->readyGreenObj)
            continue;
        // Type and level must both match: an order for level 3 puts no tick on a level 2 item of
        // the same type.
        const bool asked = std::any_of(open.begin(), open.end(), [item](const BakeryFeature::TaskPtr& task) {
            return task->task == item->record->data->typeAndLevel;
        });
        // Set in both directions, so a tick also goes out once no open order asks for the item.
        item->readyGreenObj->SetActive(asked);
    }
}

void BakeryRoomLogic::DrawCharacter(Refs::CharacterAtBakeryRoomRefs& character, const BakeryFeature::TaskPtr& task) {
    platform::ui::CanvasGroup* group = character.canvasGroup.Get();
    if (!task && group && character.GetGameObject().ActiveSelf())
        Common::SimpleEffects::FadeOut(*group, true);
    // Stored even when null, so the customer does not hold on to an order that is no longer open.
    character.task = task;
    if (!task)
        return;
    // A customer at alpha 1 that moves on to another order is redrawn without a fade; one at alpha
    // 0, or inactive, fades in.
    if (group && (group->alpha < VisibleAlpha || !character.GetGameObject().ActiveSelf()))
        Common::SimpleEffects::FadeIn(*group);
    const bool ready = OpenedOnBakery(task->task);
    if (character.greenCheckObj)
        character.greenCheckObj->SetActive(ready);
    if (character.taskObj)
        character.taskObj->SetActive(!ready);
    // With the item ready the order's object is hidden, so its sprite and tint are left as they
    // were.
    if (ready)
        return;
    if (character.itemImage)
        character.itemImage->sprite = _items->GetItemSprite(task->task, false);
    // The tint takes three lookups: goods to dragon, dragon to colour text, text to colour. If one
    // of them fails the bubble keeps its present colour.
    const auto dragon = RoomRules::BubbleDragon(_items->settings.items, task->task.type);
    const std::string* colour = dragon ? RoomRules::BubbleColor(_bakery->settings.dragons, *dragon) : nullptr;
    if (colour && character.bubbleImage)
        if (const auto parsed = platform::ui::RichText::ParseColor(*colour))
            character.bubbleImage->color = *parsed;
}

} // namespace Bakery::Views
