/*
 * Runs the window that lists the active Christmas tasks as cards and lets the player hand in items
 * for them. The logic class passes the services to the window, the cards read them from their
 * parent window, and task, item and window events all end in the window's Rebuild. Completing goes
 * the other way: a card destroys the item and raises its event, and the window passes the task to
 * the caretaker. Cards and reward icons are pooled in the window, so both must cope with being
 * used again for another task.
 */
#include "events/xmas/views/XmasTasksView.h"

#include "events/xmas/XmasTaskCards.h"

#include "common/DelayedCallUtil.h"
#include "events/game-events/RewardBarsLogic.h"
#include "items/refs/ItemRefs.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Xmas::Views {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using ::Views::Data::EnumView;

namespace {

void Show(platform::GameObject* object, bool shown) {
    // Objects already in the wanted state are not switched again, and null is ignored.
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

// --- a reward icon ---

void XmasTaskRewardItemView::SetData(uint16_t amount, const std::string& sprite, const std::string& labelText) {
    if (platform::ui::Image* image = icon.Get())
        image->sprite = sprite;
    if (platform::ui::Text* text = amountLabel.Get())
        text->text = fmt::format("+{0}", amount);
    if (platform::ui::Text* text = label.Get()) {
        // An empty text also hides the label, and a later non-empty one shows it again, because
        // the same icon serves different rewards.
        text->text = labelText;
        Show(&text->GetGameObject(), !labelText.empty());
    }
}

// --- a card ---

void XmasTaskView::OnEnable() {
    // A tutorial may have lifted the complete button over its shade; a card shown again starts plain.
    if (platform::ui::Canvas* canvas = completeButtonCanvas.Get())
        canvas->overrideSorting = false;
}

// The window is looked up through the parents on each call, so a card must stand under the window
// before its data is set. Outside one the result is null, which the callers check for.
XmasTasksView* XmasTaskView::Window() const {
    return GetGameObject().GetComponentInParent<XmasTasksView>();
}

void XmasTaskView::OnDestroy() {
    // Drops the spare icons and templates that all cards of the window share. The templates were
    // taken from a card, and the next card to rebuild fills them in again because it finds the
    // table empty.
    if (XmasTasksView* window = Window()) {
        window->rewardPool.clear();
        window->rewardAliases.clear();
    }
}

void XmasTaskView::Bind() {
    // Rebuild calls this each time, and a pooled card is rebuilt for many tasks. Without the flag
    // the listeners would pile up and one click would complete the task several times.
    if (_bound)
        return;
    _bound = true;
    if (platform::ui::Button* button = completeButton.Get())
        button->onClick.AddListener([this] { OnCompleteButtonClicked(true); });
    if (platform::ui::Button* button = debugButton.Get())
        button->onClick.AddListener([this] { OnCompleteButtonClicked(false); });
    if (platform::ui::Button* button = infoButton.Get())
        button->onClick.AddListener([this] {
            // The task is read at the click, not when the listener is added, so a reused card
            // shows the item of its present task.
            if (_task && _infoFeature)
                _infoFeature->ShowItemInfo(_task->item, ItemInfo::Data::EnumSource::XmasTasks,
                                           ItemInfo::Data::EnumItemInfoPage::None, nullptr);
        });
}

void XmasTaskView::SetData(const XmasTasksCaretaker::TaskPtr& task) {
    _task = task;
    Rebuild();
}

// Takes a spare icon of the type from the window's pool, or makes one from its template. It
// returns null when there is no window or no template for the type, and the caller then leaves
// that reward out.
XmasTaskRewardItemView* XmasTaskView::GetIcon(const std::string& type, platform::GameObject& group) {
    XmasTasksView* window = Window();
    if (!window)
        return nullptr;
    auto& stack = window->rewardPool[type];
    // References to icons destroyed in the meantime are thrown away until a live one turns up.
    while (!stack.empty()) {
        platform::Ref<XmasTaskRewardItemView> ref = stack.back();
        stack.pop_back();
        if (XmasTaskRewardItemView* icon = ref.Get()) {
            platform::GameObject& object = icon->GetGameObject();
            // The spare may still hang under another card, or stand earlier in this group. Moving
            // it here and to the end keeps the rewards in the order in which they are added.
            object.SetParent(&group);
            object.GetTransform().localScale = {1, 1};
            object.SetAsLastSibling();
            Show(&object, true);
            return icon;
        }
    }
    const auto alias = window->rewardAliases.find(type);
    if (alias == window->rewardAliases.end())
        return nullptr;
    platform::GameObject* made = group.Instantiate(alias->second);
    return made ? made->GetComponent<XmasTaskRewardItemView>() : nullptr;
}

// Hides the group's icons and offers them to the pool. They stay children of the group until
// GetIcon moves them, so the loop can go by index.
void XmasTaskView::ReturnIcons(platform::GameObject* group) {
    XmasTasksView* window = Window();
    if (!group || !window)
        return;
    for (int i = 0; i < group->ChildCount(); ++i) {
        platform::GameObject* child = group->Child(i);
        auto* icon = child ? child->GetComponent<XmasTaskRewardItemView>() : nullptr;
        if (!icon)
            continue;
        // The type is told from the object's name alone: a name that starts with the small type
        // goes to the small stack, and whatever else to the big one. Renaming the small template
        // would mix up the two.
        const std::string type =
            child->Name().rfind(SmallItemType, 0) == 0 ? std::string(SmallItemType) : std::string(BigItemType);
        auto& stack = window->rewardPool[type];
        // An icon hidden earlier is still a child here and may already be in the pool. Adding it
        // twice would let one icon be handed out for two rewards.
        if (std::none_of(stack.begin(), stack.end(), [icon](const auto& r) { return r.Get() == icon; }))
            stack.emplace_back(icon);
        Show(child, false);
    }
}

void XmasTaskView::ClearBuild() {
    // Both groups are emptied, because the item may have come to the board or left it since the
    // last build, which changes the group in use.
    ReturnIcons(bigItemRoot.Get());
    ReturnIcons(smallItemRoot.Get());
}

void XmasTaskView::Rebuild() {
    XmasTasksView* window = Window();
    // The services are fetched anew at each build; without a window they all become null, and the
    // steps that need them are skipped.
    _itemsFeature = window ? window->items.Get() : nullptr;
    _infoFeature = window ? window->itemInfo.Get() : nullptr;
    _shop = window ? window->shop.Get() : nullptr;
    _dev = window ? window->dev.Get() : nullptr;
    _views = window ? window->views : nullptr;
    // The first card to be built supplies the templates for the whole window.
    if (window && window->rewardAliases.empty()) {
        window->rewardAliases[SmallItemType] = smallRewardTemplate;
        window->rewardAliases[BigItemType] = bigRewardTemplate;
    }
    Bind();
    if (platform::ui::Button* button = debugButton.Get())
        Show(&button->GetGameObject(), framework::DevFeature::IsOn(_dev));
    if (!_task) {
        platform::Log::Error("Can't rebuild view, because Task data was not set");
        return;
    }
    if (platform::ui::Image* image = requiredItemIcon.Get(); image && _itemsFeature)
        image->sprite = _itemsFeature->GetItemSprite(_task->item, false);
    bool onField = false;
    if (_itemsFeature)
        for (const Items::Data::BoardItem& item :
             _itemsFeature->GetRecords(EnumField::Xmas, _task->item, EnumItemAccessState::Opened))
            if (item.data && !item.needToDestroy) {
                // One live item is enough, since a task asks for a single item type and level.
                onField = true;
                break;
            }
    Show(canBeCompletedObjectsGroup.Get(), onField);
    Show(cantBeCompletedObjectsGroup.Get(), !onField);

    // The old icons go back before new ones are taken, so this card can reuse them at once.
    ClearBuild();
    platform::GameObject* group = onField ? smallItemRoot.Get() : bigItemRoot.Get();
    const std::string type = onField ? SmallItemType : BigItemType;
    if (!group)
        return;
    auto add = [&](int32_t amount, const std::string& sprite, const std::string& label) {
        // The icon takes 16 bits, so the amount is clamped before the cast: 70000 becomes 65535
        // instead of wrapping to 4464, and a negative amount becomes 0.
        if (XmasTaskRewardItemView* icon = GetIcon(type, *group))
            icon->SetData(static_cast<uint16_t>(std::clamp(amount, 0, 65535)), sprite, label);
    };
    const std::string xpSprite = _shop ? _shop->GetCurrencySprite(Shop::Data::EnumCurrencyType::Experience) : "";
    // Experience and event points are added even when they are 0, while the currency needs an
    // amount above 0 and the item a real type.
    add(_task->xp, xpSprite, "XP");
    add(_task->xPoints, xPointsSprite, "");
    if (_task->currencyReward.Amount() > 0)
        add(_task->currencyReward.Amount(), _shop ? _shop->GetCurrencySprite(_task->currencyReward.Type()) : "", "");
    if (_task->itemReward.type != Items::Data::EnumItemType::None)
        add(1, _itemsFeature ? _itemsFeature->GetItemSprite(_task->itemReward, false) : "", "");
}

// Picks which of the matching board items is given up. The choice itself is made by
// PriorityItemToHandIn, from the number of inner recipe items and the cooldown left.
std::shared_ptr<Items::Data::ItemData> XmasTaskView::PriorityItemToDestroy() const {
    if (!_task || !_itemsFeature)
        return nullptr;
    std::vector<std::shared_ptr<Items::Data::ItemData>> items;
    std::vector<TaskCards::HandInCandidate> candidates;
    for (const Items::Data::BoardItem& item :
         _itemsFeature->GetRecords(EnumField::Xmas, _task->item, EnumItemAccessState::Opened)) {
        if (!item.data || item.needToDestroy || item.IsReturning())
            continue;
        // The two lists grow together, so the chosen index into the candidates is also the index
        // of the item.
        items.push_back(item.data);
        candidates.push_back({item.data->innerItemsForRecipe.size(), item.data->cooldownTimeLeftInMinutes});
    }
    const std::optional<size_t> chosen = TaskCards::PriorityItemToHandIn(candidates);
    return chosen ? items[*chosen] : nullptr;
}

// The flag does more than close the window: true comes from the player's button and requires an
// item, false from the debug button, which may go on without one.
void XmasTaskView::OnCompleteButtonClicked(bool closeWindow) {
    if (!_task)
        return;
    const std::shared_ptr<Items::Data::ItemData> item = PriorityItemToDestroy();
    // A task is paid only for an item really handed in; only the developer's button completes without one.
    if (!item && closeWindow) {
        platform::Log::Warning("The Christmas task " + _task->id + " has no item on the board to hand in");
        Rebuild();
        return;
    }
    // An item can only have been found through the items feature, so the pointer needs no check
    // here.
    if (item)
        _itemsFeature->DestroyItem(item, 0.0f);
    if (closeWindow && _views)
        _views->SetActive(EnumView::XmasTasks, false);
    // Collects where the visible reward icons stand, to pass on with the completed task. Build
    // fills only one of the two groups, so the search stops at the first that has any.
    std::vector<platform::Rect> sources;
    for (platform::GameObject* root : {smallItemRoot.Get(), bigItemRoot.Get()}) {
        if (!root)
            continue;
        for (int i = 0; i < root->ChildCount(); ++i)
            if (platform::GameObject* child = root->Child(i); child && child->ActiveSelf())
                sources.push_back(platform::ui::RectTransform::WorldRect(*child));
        if (!sources.empty())
            break;
    }
    // The handler may lead to a rebuild that gives this card another task, so a copy of the
    // pointer keeps the completed one alive and unchanged during the call.
    const XmasTasksCaretaker::TaskPtr task = _task;
    OnTaskCompleted.Invoke(task, sources);
}

// --- the window ---

void XmasTasksView::OnDestroy() {
    _cardConnections.clear();
    _pool.clear();
    _spawnedViews.clear();
}

XmasTaskView* XmasTasksView::TakeCard() {
    platform::GameObject* root = viewsRoot.Get();
    if (!root)
        return nullptr;
    // Spare cards come first; those destroyed since they were pooled are dropped.
    while (!_pool.empty()) {
        platform::Ref<XmasTaskView> ref = _pool.back();
        _pool.pop_back();
        if (XmasTaskView* card = ref.Get()) {
            card->GetGameObject().SetParent(root);
            card->GetGameObject().GetTransform().localScale = {1, 1};
            return card;
        }
    }
    platform::GameObject* made = root->Instantiate(cardTemplate);
    auto* card = made ? made->GetComponent<XmasTaskView>() : nullptr;
    // Subscribed only when a card is made. A pooled card keeps this connection, and a second one
    // would complete its task twice.
    if (card)
        _cardConnections.push_back(card->OnTaskCompleted.Subscribe(
            [this](const XmasTasksCaretaker::TaskPtr& task, const std::vector<platform::Rect>& sources) {
                if (feature)
                    feature->tasksCaretaker.CompleteTask(task, &sources);
            }));
    return card;
}

XmasTaskView* XmasTasksView::BuildTask(const XmasTasksCaretaker::TaskPtr& task) {
    XmasTaskView* card = TakeCard();
    if (!card)
        return nullptr;
    Show(&card->GetGameObject(), true);
    // The next rebuild returns to the pool the cards recorded here.
    _spawnedViews.emplace_back(card);
    card->SetData(task);
    return card;
}

std::vector<XmasTaskView*> XmasTasksView::TasksViews() const {
    std::vector<XmasTaskView*> cards;
    // The cards come in reverse order of making, which is not always their order on screen.
    for (auto it = _spawnedViews.rbegin(); it != _spawnedViews.rend(); ++it)
        if (XmasTaskView* card = it->Get())
            cards.push_back(card);
    return cards;
}

bool XmasTasksView::VerticalScrolling() const {
    const platform::ui::ScrollRect* list = scroll.Get();
    return list && list->vertical;
}

// Updates the marks on the board's items every time, but builds the cards only when the window is
// open or waiting, or when forced. That is why it can be called for every task and item event.
void XmasTasksView::Rebuild(bool force) {
    if (!feature)
        return;
    Items::Logic::ItemsFeature* items = this->items.Get();
    const bool open = views && views->IsActiveOrWaiting(EnumView::XmasTasks);
    if (open) {
        for (const auto& ref : _spawnedViews)
            if (XmasTaskView* card = ref.Get()) {
                // The icons are returned before the new cards are built, so the whole list can
                // share them.
                card->ClearBuild();
                _pool.emplace_back(card);
                Show(&card->GetGameObject(), false);
            }
        _spawnedViews.clear();
    }
    const std::vector<XmasTasksCaretaker::TaskPtr>& active = feature->tasksCaretaker.ActiveTasks();
    _itemsOnField.clear();
    bool anyMarked = false;
    if (items)
        for (Items::Refs::ItemRefs* item : items->GetItems(EnumField::Xmas, EnumItemAccessState::Opened)) {
            if (!item || !item->record->data)
                continue;
            // The mark is cleared first, so an item that no task asks for any more loses it.
            Show(item->readyGreenObj.Get(), false);
            _itemsOnField.push_back(item->record->data->typeAndLevel);
            const bool asked = std::any_of(active.begin(), active.end(), [item](const auto& task) {
                return task && task->item == item->record->data->typeAndLevel;
            });
            if (asked) {
                Show(item->readyGreenObj.Get(), true);
                anyMarked = true;
            }
        }
    // The notifier is set before the early return below, so it stays right while the window is
    // closed.
    if (const Refs::XmasViewRefs* refs = feature->view.Get())
        Show(refs->taskCanBeCompletedNotifier.Get(), anyMarked);
    if (!force && !open)
        return;

    // The list's order: every card goes to the top or the bottom as it is made, then the story's to the top.
    for (const XmasTasksCaretaker::TaskPtr& task : std::vector<XmasTasksCaretaker::TaskPtr>(active)) {
        XmasTaskView* card = BuildTask(task);
        if (!card || !task)
            continue;
        // Story cards are only remembered here, because cards placed at the top later in this loop
        // would push them down.
        if (task->character != ::Room::Data::EnumCharacter::Room)
            _priorityTasks.push_back(card);
        const bool onField = std::find(_itemsOnField.begin(), _itemsOnField.end(), task->item) != _itemsOnField.end();
        if (onField)
            card->GetGameObject().SetAsFirstSibling();
        else
            card->GetGameObject().SetAsLastSibling();
    }
    // Room tasks A (no item), B and C (both with items) and a character's task D without one stand
    // as C, B, A, D after the loop, and as D, C, B, A after this step. With several story cards,
    // the last one made ends on top.
    for (XmasTaskView* card : _priorityTasks)
        card->GetGameObject().SetAsFirstSibling();
    _priorityTasks.clear();
    // The cards stand one under the other in their sibling order (the pool's hidden ones take no place).
    if (platform::GameObject* root = viewsRoot.Get()) {
        // Three visible cards stand at 0, 1 and 2 card heights, and the root becomes three heights
        // tall; with no cards its height is 0.
        float y = 0;
        for (int i = 0; i < root->ChildCount(); ++i)
            if (platform::GameObject* child = root->Child(i); child && child->ActiveSelf()) {
                child->GetTransform().localPosition = {0, y};
                y += cardHeight;
            }
        root->GetTransform().size.y = y;
    }
    if (platform::ui::ScrollRect* list = scroll.Get()) {
        list->vertical = active.size() > 1;
        // The window may be destroyed before the delayed call runs, so the call holds a reference
        // that it checks, not a bare pointer.
        const platform::Ref<platform::ui::ScrollRect> target = list;
        auto toTop = [target] {
            if (platform::ui::ScrollRect* s = target.Get())
                s->SetVerticalNormalizedPosition(1);
        };
        // A window still waiting in the queue is at the top when it opens.
        if (GetGameObject().ActiveInHierarchy())
            Common::DelayedCallUtil::DelayedCall(*this, 0.1f, toTop);
        else
            toTop();
    }
}

// --- the window's logic ---

void XmasTasksViewLogic::OnAwake() {
    // Without the feature or the window nothing is connected, so the handlers below can use both
    // without checking.
    if (!_feature || !tasksView)
        return;
    tasksView->feature = _feature.Get();
    tasksView->views = _views.Get();
    tasksView->items = _items.Get();
    tasksView->itemInfo = _itemInfo.Get();
    tasksView->shop = _shop.Get();
    tasksView->dev = _dev.Get();
    // Events that came while the window was closed built no cards, so the list is made afresh on
    // opening.
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe([this](EnumView view, bool active) {
            if (view == EnumView::XmasTasks && active)
                Opened();
        }));
    // The listener's number is kept so that only this one is removed at the end; -1 means there is
    // none.
    if (const Refs::XmasViewRefs* refs = _feature->view.Get())
        if (platform::ui::Button* open = refs->openTasksBtn.Get())
            _openTasksListener = open->onClick.AddListener([this] { OpenTasksClicked(); });
    XmasTasksCaretaker& tasks = _feature->tasksCaretaker;
    _connections.push_back(
        tasks.OnTaskAdded.Subscribe([this](const XmasTasksCaretaker::TaskPtr&) { tasksView->Rebuild(false); }));
    _connections.push_back(tasks.OnTaskCompleted.Subscribe(
        [this](const XmasTasksCaretaker::TaskPtr&, const XmasTasksCaretaker::Sources*) { tasksView->Rebuild(false); }));
    if (_items) {
        _connections.push_back(
            _items->OnItemDestroyed.Subscribe([this](const Items::Data::BoardItem&) { tasksView->Rebuild(false); }));
        _connections.push_back(
            _items->OnAfterItemSpawned.Subscribe([this](const Items::Data::BoardItem&) { tasksView->Rebuild(false); }));
    }
}

void XmasTasksViewLogic::OnDestroyed() {
    // The handlers capture this object, so they are cut off before it goes away.
    for (framework::Connection& c : _connections)
        c.Disconnect();
    _connections.clear();
    if (_openTasksListener >= 0 && _feature)
        if (const Refs::XmasViewRefs* refs = _feature->view.Get())
            if (platform::ui::Button* open = refs->openTasksBtn.Get())
                open->onClick.RemoveListener(_openTasksListener);
    _openTasksListener = -1;
}

void XmasTasksViewLogic::OpenTasksClicked() {
    if (_views)
        _views->AddWaiting(EnumView::XmasTasks);
}

void XmasTasksViewLogic::Opened() {
    // The cards are brought up to date first, then the reward bar is set up with the feature's
    // ladder.
    tasksView->Rebuild(false);
    if (_rewardBars)
        _rewardBars->Setup(_feature.Get(), EnumView::XmasTasks, nullptr, tasksView->rewardBar, tasksView->view.Get(),
                           _feature->Ladder());
}

void XmasTasksViewLogic::OnUpdate() {
    if (!_feature || !tasksView)
        return;
    // Exactly one of the two texts is wanted at a time: the finished text from 0 seconds down, the
    // countdown above that.
    const float left = _feature->EventTimeLeftInSeconds();
    Show(tasksView->finishedText.Get(), left <= 0);
    if (Common::TimeText* time = tasksView->timeLeft.Get()) {
        Show(&time->GetGameObject(), left > 0);
        if (left > 0)
            time->SetTime(left);
    }
}

} // namespace Xmas::Views
