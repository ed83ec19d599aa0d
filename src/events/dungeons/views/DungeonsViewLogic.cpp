/*
 * Draws the dungeon screen and the button that opens it, and performs the walk between dungeon
 * parts. Events bind the controls and start the work; OnUpdate then performs the due walk steps,
 * redraws the button and timers, and redraws the task cards when something they depend on has
 * changed. The screen has two copies of a part: a walk draws the next part into the upper copy,
 * scrolls both, and then either switches back to the lower copy or leaves them as they are. While
 * a walk runs, a flag on the dungeons feature blocks the close button, item info and ordinary card
 * redraws.
 */
#include "events/dungeons/views/DungeonsViewLogic.h"

#include "events/dungeons/refs/DungeonViewRefs.h"
#include "events/dungeons/views/ObstacleAnimations.h"

#include "common/DelayedCallUtil.h"
#include "core/localization/Loc.h"
#include "meta/quests/views/CheckMarkRefs.h"
#include "views/TimeText.h"
#include "views/View.h"
#include "views/ViewRefs.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Dungeons::Views {

using Data::EnumDungeonEventState;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using ViewId = ::Views::Data::EnumView;
using platform::tween::Tweens;

namespace {

// Compares first because the button's texts go through here every frame; an unchanged text is not
// written again.
void SetText(platform::ui::Text* text, const std::string& value) {
    if (text && text->text != value)
        text->text = value;
}

// Skips the call when the object already has the wanted state, so callers may repeat it every
// frame. A null object is ignored.
void SetActive(platform::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

template <class W> void SetActive(const platform::Ref<W>& widget, bool active) {
    if (W* w = widget.Get())
        SetActive(&w->GetGameObject(), active);
}

// Being no template, this overload wins for a reference to a game object, which is passed on
// directly instead of through GetGameObject.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    SetActive(object.Get(), active);
}

void SetAlpha(platform::ui::Graphic* graphic, float alpha) {
    if (graphic)
        graphic->color.a = alpha;
}

void SetAlpha(platform::ui::CanvasGroup* group, float alpha) {
    if (group)
        group->alpha = alpha;
}

// Without duration and delay the value is set at once and no tween is made. A running fade is not
// stopped here, so a caller that could overlap one has to kill it first.
void Fade(platform::ui::CanvasGroup* group, float to, float duration, float delay = 0.0f) {
    if (!group)
        return;
    if (duration <= 0.0f && delay <= 0.0f) {
        group->alpha = to;
        return;
    }
    Tweens::Fade(*group, to, duration).SetDelay(delay);
}

// The same for pictures and texts, without a delay; a duration of zero or less sets the alpha at
// once.
void Fade(platform::ui::Graphic* graphic, float to, float duration) {
    if (!graphic)
        return;
    if (duration <= 0.0f) {
        graphic->color.a = to;
        return;
    }
    Tweens::Fade(*graphic, to, duration);
}

void SetLocalY(platform::GameObject& object, float y) {
    object.GetTransform().localPosition.y = y;
}

// The percent of a chance, a value exactly halfway going to the even neighbour (0.125 shows 12%).
std::string Percent(float chance) {
    // Rounding also hides the float's error: 0.35 is stored slightly low and gives 34.9999994,
    // which shows as 35% where a plain cast would show 34%.
    return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(chance) * 100.0))) + "%";
}

// Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and then
// 1,234,567. The sign is left off until the end so that -123456 gives -123,456 with no comma after
// the minus.
std::string WithThousands(int value) {
    std::string digits = std::to_string(std::abs(value));
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

} // namespace

DungeonsViewLogic::DungeonsViewLogic() = default;
DungeonsViewLogic::~DungeonsViewLogic() = default;

void DungeonsViewLogic::OnAwake() {
    if (!_dungeons)
        return;
    _connections.push_back(
        _dungeons->OnLoadedDungeon.Subscribe([this](Refs::DungeonViewRefs* view) { OnLoadedDungeon(view); }));
    _connections.push_back(_dungeons->OnGotoNextDungeonPartEffect.Subscribe(
        [this](Refs::TaskRefs* task) { GoToNextDungeonPartEffect(task); }));
    if (_views) {
        // The order matters: HideView cleans up first, and only then may ViewSetActive queue the
        // screen again for after a level-up.
        _connections.push_back(_views->OnSetActive.Subscribe([this](ViewId view, bool active) {
            ShowOnViewSetActive(view, active);
            ViewSetActive(view, active);
        }));
    }
    if (_exp)
        _connections.push_back(_exp->OnEnoughExpForLevelUp.Subscribe([this] {
            // Reaching a new level while the dungeon screen is active adds the dungeon to the
            // waiting views. With another screen in front nothing is queued.
            if (_views && _dungeons->DungeonView && _dungeons->DungeonView->view &&
                _dungeons->DungeonView->view->isActive)
                _views->AddWaiting(ViewId::Dungeon);
        }));
    if (_tools && _tools->core)
        _connections.push_back(_tools->core->OnToolsAmountChanged.Subscribe(
            [this](GoldenTools::Data::EnumTool, int32_t, GoldenTools::Data::EnumToolsChangeReason) {
                // Just sets a mark, so several changes in one frame lead to at most one redraw,
                // made by OnUpdate.
                _needToDrawTasks = true;
            }));
    if (Refs::OpenDungeonBtnViewRefs* button = _dungeons->openDungeonBtnView.Get())
        if (platform::ui::Button* btn = button->btn.Get())
            btn->onClick.AddListener([this] { OpenDungeonBtnClicked(); });
}

// The subscriptions capture this object and are cut even if the dungeons feature is missing. The
// button handlers can be reached only through that feature, hence the check between the two parts.
void DungeonsViewLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
    if (!_dungeons)
        return;
    if (Refs::OpenDungeonBtnViewRefs* button = _dungeons->openDungeonBtnView.Get())
        if (platform::ui::Button* btn = button->btn.Get())
            btn->onClick.RemoveAllListeners();
    if (Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get())
        if (platform::ui::Button* close = view->closeBtn.Get())
            close->onClick.RemoveAllListeners();
}

const Settings::DungeonEventSettings* DungeonsViewLogic::CurrentEvent() const {
    return _dungeons ? _dungeons->CurrentDungeonsEventSettings() : nullptr;
}

// Null stands for no current event, an empty quest id, no quests feature or an unknown quest.
// Callers treat that as nothing being required to start.
const Quests::Settings::QuestSettings* DungeonsViewLogic::StartQuest() const {
    const Settings::DungeonEventSettings* event = CurrentEvent();
    if (!event || event->dungeonStartQuestId.empty() || !_quests)
        return nullptr;
    return _quests->GetQuestSettings(event->dungeonStartQuestId);
}

// Needs both the setting and the developer feature; either one alone leaves the prices in force.
bool DungeonsViewLogic::DeveloperPass() const {
    return _dungeons->settings.itemsAndToolsNotRequiredForDungeon && framework::DevFeature::IsOn(_dev.Get());
}

bool DungeonsViewLogic::EffectRunning() const {
    return _dungeons && _dungeons->isGoingToNextDungeonPartEffectActive;
}

// Counts opened items on the main board alone. Roads and the ready marks are judged by this test.
bool DungeonsViewLogic::OnMainBoard(Items::Data::ItemTypeAndLevel item) const {
    if (!_items)
        return false;
    return !_items->GetRecords(EnumField::Main, item, EnumItemAccessState::Opened).empty();
}

// The wider test over all fields, used when the button is clicked; an item lying on another board
// is enough here.
bool DungeonsViewLogic::OnAnyBoard(Items::Data::ItemTypeAndLevel item) const {
    if (!_items)
        return false;
    const std::vector<EnumField>& fields = _items->AllFields();
    return std::any_of(fields.begin(), fields.end(), [&](EnumField field) {
        return !_items->GetRecords(field, item, EnumItemAccessState::Opened).empty();
    });
}

// A tool price decides alone, even if the road also names an item. A road with neither price
// cannot be paid without the developer pass.
bool DungeonsViewLogic::RoadPayable(const Data::DungeonRoadData& road) const {
    if (DeveloperPass())
        return true;
    if (road.taskToolsAmount.tool != GoldenTools::Data::EnumTool::None)
        return _tools && _tools->core && _tools->core->HasToolsAmount(road.taskToolsAmount);
    return !road.taskItem.IsEmpty() && OnMainBoard(road.taskItem);
}

// An empty result means that the sprite is unknown; DrawTask then leaves the card's old picture in
// place.
std::string DungeonsViewLogic::ToolSprite(GoldenTools::Data::EnumTool tool) const {
    if (_tools && _tools->core)
        if (const GoldenTools::Settings::ToolSettings* settings = _tools->core->GetSettings(tool))
            return settings->sprite;
    return {};
}

// --- the screen's life ---------------------------------------------------------------------------------

void DungeonsViewLogic::OnLoadedDungeon(Refs::DungeonViewRefs* view) {
    if (!view || !_dungeons)
        return;
    // Handlers are attached on the first load alone, so a repeated load event does not make one
    // click act twice. Init below still runs on each load.
    if (!_bound) {
        _bound = true;
        if (platform::ui::Button* close = view->closeBtn.Get())
            close->onClick.AddListener([this] {
                // Closing is ignored while the parts are moving; the button works again after the
                // EndWalk step.
                if (!EffectRunning())
                    HideView();
            });
        // Takes a function instead of an item, because the item has to be read at the click:
        // DrawTask changes a card's item whenever its road changes.
        const auto info = [this](const platform::Ref<platform::ui::Button>& button, auto item) {
            if (platform::ui::Button* b = button.Get())
                b->onClick.AddListener([this, item] { ShowItemInfo(item()); });
        };
        for (const auto& task : view->tasks)
            if (Refs::TaskRefs* card = task.Get())
                info(card->infoBtn, [card] { return card->item; });
        info(view->grandPrizeItemInfoBtn, [this] {
            // With no prize the item is empty, and ShowItemInfo ignores an empty item.
            const auto& prizes = _dungeons->dungeonData->grandPrizes;
            return prizes.empty() ? Items::Data::ItemTypeAndLevel{} : prizes.front();
        });
        info(view->nextGrandPrizeItemInfoBtn, [this] {
            const auto& prizes = _dungeons->dungeonData->nextGrandPrizes;
            return prizes.empty() ? Items::Data::ItemTypeAndLevel{} : prizes.front();
        });
        info(view->dailyRewardItemInfoBtn, [this] { return _dungeons->dungeonData->dailyReward; });
    }
    // The positions are measured before this class moves the copies, so they are the places where
    // the copies rest.
    Init(*view);
    _dungeonPartsPassed = _dungeons->dungeonData->dungeonPartsPassed;
}

// Stores the resting places that ShowView, ScrollParts and SwitchParts return to. It must not run
// in the middle of a scroll, or the places on the way would be taken for the resting ones.
void DungeonsViewLogic::Init(Refs::DungeonViewRefs& view) {
    _roadsLocalPositionsX.clear();
    if (Refs::DungeonPartRefs* lower = view.lowerDungeonPart.Get()) {
        // A missing road still takes an entry, so that the list's indexes match those of the
        // part's roads.
        for (const auto& road : lower->roads)
            _roadsLocalPositionsX.push_back(road ? road->GetGameObject().GetTransform().localPosition.x : 0.0f);
        _lowerDungeonPartPosY = lower->GetGameObject().GetTransform().localPosition.y;
    }
    if (Refs::DungeonPartRefs* upper = view.upperDungeonPart.Get())
        _upperDungeonPartPosY = upper->GetGameObject().GetTransform().localPosition.y;
}

void DungeonsViewLogic::ShowItemInfo(Items::Data::ItemTypeAndLevel item) {
    const Data::DungeonData& record = *_dungeons->dungeonData;
    // Item info stays closed during a walk and while a daily reward or grand prize is waiting to
    // be given.
    if (EffectRunning() || record.tryGiveDailyReward || record.needToGiveGrandPrizes || item.IsEmpty() || !_itemInfo)
        return;
    _itemInfo->ShowItemInfo(item, ItemInfo::Data::EnumSource::Dungeon, ItemInfo::Data::EnumItemInfoPage::ItemsChain,
                            nullptr);
}

void DungeonsViewLogic::ShowOnViewSetActive(ViewId view, bool isActive) {
    if (view != ViewId::Dungeon)
        return;
    if (isActive)
        ShowView();
    else
        HideView();
}

void DungeonsViewLogic::ViewSetActive(ViewId view, bool isActive) {
    // When the screen closes with a level-up active or waiting, it is queued again so that the
    // player returns to the dungeon.
    if (view == ViewId::Dungeon && !isActive && _views && _views->IsActiveOrWaiting(ViewId::LevelUp))
        _views->AddWaiting(ViewId::Dungeon);
    // The button's canvas is raised for as long as the hint is active, and lowered again with it.
    if (view == ViewId::OpenDungeonHint && _dungeons)
        if (Refs::OpenDungeonBtnViewRefs* button = _dungeons->openDungeonBtnView.Get())
            if (platform::ui::Canvas* canvas = button->canvas.Get())
                canvas->overrideSorting = isActive;
}

void DungeonsViewLogic::ShowView() {
    Refs::DungeonViewRefs* view = _dungeons ? _dungeons->DungeonView.Get() : nullptr;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    if (!view || record.state != EnumDungeonEventState::InProgress)
        return;
    // Zero duration sets the bar and its number at once; opening the screen plays no animation.
    DrawSteps(0.0f, 0.0f);
    // The lower copy is the one seen at rest. The upper one is drawn by the walk's DrawUpperPart
    // step.
    if (Refs::DungeonPartRefs* lower = view->lowerDungeonPart.Get())
        DrawDungeonPart(*lower, record.enterId, record.roads, true);
    DrawTasks();
    // Ends any movement left on a copy before placing it, because a running tween would otherwise
    // pull it away again on the next frame.
    const auto reset = [this, &record](Refs::DungeonPartRefs* part, float y) {
        if (!part)
            return;
        Tweens::Kill(part->GetGameObject());
        SetLocalY(part->GetGameObject(), y);
        // The energy booster appears from the second event on, when at least one event has been
        // passed.
        SetActive(part->energyBoosterObj, record.eventsPassed > 0);
    };
    reset(view->lowerDungeonPart.Get(), _lowerDungeonPartPosY);
    reset(view->upperDungeonPart.Get(), _upperDungeonPartPosY);
}

void DungeonsViewLogic::HideView() {
    Refs::DungeonViewRefs* view = _dungeons ? _dungeons->DungeonView.Get() : nullptr;
    if (!view)
        return;
    // The record is marked inactive directly, so code that tests it sees the screen as closed from
    // this moment.
    if (::Views::ViewRefs* record = view->view.Get())
        record->isActive = false;
    if (_views && _views->IsActiveOrWaiting(ViewId::ItemsInfo))
        _views->SetActive(ViewId::ItemsInfo, false);
    SetActive(view->overlayBtn, false);
    // The tutorial's covers belong to the screen: they go with it and come back when it is fully open again.
    for (Refs::DungeonTutorialCoverRefs* cover :
         {_dungeons->TutorialFirstView.Get(), _dungeons->TutorialSecondRef.Get()})
        if (cover && cover->view && _views && _views->IsActive(cover->view->type)) {
            // The sorting is put back along with the view; left raised, the canvas would stay
            // above the others without its cover.
            if (platform::ui::Canvas* canvas = cover->canvasToOverrideSorting.Get())
                canvas->overrideSorting = false;
            _views->SetActive(cover->view->type, false);
        }
}

void DungeonsViewLogic::HandleBackButton() {
    const Refs::DungeonTutorialCoverRefs* first = _dungeons->TutorialFirstView.Get();
    const Refs::DungeonTutorialCoverRefs* second = _dungeons->TutorialSecondRef.Get();
    // The key is ignored while either cover is open, and also when a cover reference is missing.
    if (!first || !second || (first->view && first->view->isActive) || (second->view && second->view->isActive))
        return;
    if (!GetEngine().GetInput().GetKeyDown(platform::KeyCode::Escape) || !_views)
        return;
    // Asks both the window's own record and the view system, so a window that is merely waiting is
    // not closed. The key closes the two info windows and leaves the dungeon screen open.
    const auto close = [this](ViewId id, const Refs::DungeonInfoViewRefs* info) {
        if (info && info->view && info->view->isActive && _views->IsActiveOrWaiting(id))
            _views->SetActive(id, false);
    };
    close(ViewId::DungeonGrandPrizeInfo, _dungeons->GrandPrizeInfoView.Get());
    close(ViewId::DungeonDailyRewardInfo, _dungeons->DailyRewardInfoView.Get());
}

// --- every frame ---------------------------------------------------------------------------------------

void DungeonsViewLogic::OnUpdate() {
    if (!_dungeons || !_dungeons->settingsValid)
        return;
    // Steps go first so that an EndWalk falling due in this frame already allows the card redraw
    // below.
    for (const WalkStep& step : _walk.Advance(static_cast<float>(GetEngine().GetTime().deltaTime))) {
        _played.push_back(step);
        Perform(step);
    }
    HandleBackButton();
    DrawOpenDungeonBtn();
    DrawTimers();
    DrawTasksIfItemsOrDungeonStateChanged();
    // The values just compared are stored after the comparison. Stored any earlier, they would
    // equal the current ones and no change would be noticed.
    const Data::DungeonData& record = *_dungeons->dungeonData;
    _dungeonPartsPassed = record.dungeonPartsPassed;
    _itemsList = _items ? _items->items : nullptr;
    _dungeonState = record.state;
    // Copies the list of shared pointers, not the roads, so the next comparison notices a replaced
    // road but not a field edited inside one.
    _roads = record.roads;
    _needToDrawTasks = false;
}

// Collects what the button's look and its click are decided from, so both judge the same state.
// Without an experience feature the level counts as 0.
OpenDungeonBtnFacts DungeonsViewLogic::ButtonFacts() const {
    OpenDungeonBtnFacts facts;
    if (!_dungeons)
        return facts;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    facts.state = record.state;
    facts.eventsPassed = record.eventsPassed;
    facts.secondsLeft = record.dungeonEventSecondsLeft;
    facts.isFinished = record.isFinished;
    facts.playerLevel = _exp ? _exp->playerLevel : 0;
    const Settings::DungeonEventSettings* event = CurrentEvent();
    // No current event is treated like an event without a start quest.
    facts.startQuestIdEmpty = !event || event->dungeonStartQuestId.empty();
    if (const Quests::Settings::QuestSettings* quest = StartQuest())
        for (const Items::Data::ItemTypeAndLevel& item : quest->body)
            if (!OnMainBoard(item))
                facts.startItemMissing = true;
    return facts;
}

// Runs every frame: the facts give a look, and the look is copied onto the objects. Nothing is
// decided here beyond the locked case and the item slots.
void DungeonsViewLogic::DrawOpenDungeonBtn() {
    Refs::OpenDungeonBtnViewRefs* button = _dungeons->openDungeonBtnView.Get();
    if (!button)
        return;
    const OpenDungeonBtnFacts facts = ButtonFacts();
    const OpenDungeonBtnLook look = LookOfOpenDungeonBtn(facts);
    SetActive(button->catObj, look.cat);
    SetActive(button->castleObj, look.castle);
    if (::Views::View* panel = button->view.Get()) {
        // The stored flag remembers what the panel was last told, so Show and Hide run on a change
        // and not on each frame.
        if (look.panel && !button->isActive) {
            button->isActive = true;
            panel->Show();
        } else if (!look.panel && button->isActive) {
            button->isActive = false;
            panel->Hide();
        }
    }
    SetActive(button->lockObj, look.lock);
    SetActive(button->startDialogObj, look.startDialog);
    SetActive(button->createItemsObj, look.createItems);
    SetActive(button->startEventObj, look.startEvent);
    SetActive(button->levelToUnlockText, look.levelToUnlock);
    SetActive(button->timeLeftText, look.timeLeft);
    SetActive(button->timeLeftWithLockText, look.timeLeftWithLock);
    // A locked button shows neither the task bubble nor the check mark. Otherwise both stay as
    // DrawTasks last set them.
    if (look.locked) {
        SetActive(button->bubble, false);
        if (Quests::Refs::CheckMarkRefs* mark = button->checkMark.Get())
            mark->SetActive(false);
    }
    SetText(button->levelToUnlockText.Get(),
            _levelText.Get("level", std::to_string(_dungeons->settings.dungeonEventPlayerLevelRequirement)));
    if (look.createItems)
        if (const Quests::Settings::QuestSettings* quest = StartQuest())
            for (std::size_t i = 0; i < quest->body.size() && i < button->itemsToCreate.size(); ++i) {
                Refs::StartDungeonItemRefs* slot = button->itemsToCreate[i].Get();
                if (!slot)
                    continue;
                if (platform::ui::Image* image = slot->itemImage.Get(); image && _items)
                    image->sprite = _items->GetItemSprite(quest->body[i], false);
                SetActive(slot->readyObj, OnMainBoard(quest->body[i]));
            }
}

void DungeonsViewLogic::OpenDungeonBtnClicked() {
    if (!_dungeons || !_dungeons->settingsValid)
        return;
    // The facts are gathered anew at the click rather than kept from the last drawing.
    const OpenDungeonBtnFacts facts = ButtonFacts();
    // Stays true without a start quest. It looks at all boards, unlike the fact about missing
    // items, so the click can tell an item on another board from one that does not exist.
    bool allOnBoards = true;
    if (const Quests::Settings::QuestSettings* quest = StartQuest())
        for (const Items::Data::ItemTypeAndLevel& item : quest->body)
            allOnBoards = allOnBoards && OnAnyBoard(item);
    const Settings::DungeonEventSettings* event = CurrentEvent();
    switch (ClickOfOpenDungeonBtn(facts, allOnBoards)) {
    case OpenDungeonClick::ShowLevelRequired:
        if (_messageBox)
            _messageBox->ShowInfoBox(
                Localization::Loc::Localize("reach_level_to_unlock_the_event",
                                            std::to_string(_dungeons->settings.dungeonEventPlayerLevelRequirement)));
        break;
    case OpenDungeonClick::PlayStartDialog:
        if (event && _dialogs)
            _dialogs->ShowDialog(event->dungeonStartDialogId, false);
        if (event && _room)
            _room->SetActiveBubbleDialog(event->dungeonStartDialogId, false);
        break;
    case OpenDungeonClick::OpenStartWindow:
        if (_views)
            _views->SetActive(ViewId::StartDungeon, true);
        // Remembers that the button has been used, which ends the first reason for the tutorial's
        // hint.
        _dungeons->isBtnOpenDungeonClicked = true;
        break;
    case OpenDungeonClick::OpenDungeon:
        if (_views)
            _views->AddWaiting(ViewId::Dungeon);
        _dungeons->isBtnOpenDungeonClicked = true;
        break;
    case OpenDungeonClick::Nothing:
        break;
    }
}

void DungeonsViewLogic::DrawTimers() {
    const Data::DungeonData& record = *_dungeons->dungeonData;
    if (Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get())
        if (Common::TimeText* left = view->eventTimeLeftText.Get())
            left->SetTime(record.dungeonEventSecondsLeft);
    if (Refs::OpenDungeonBtnViewRefs* button = _dungeons->openDungeonBtnView.Get()) {
        if (Common::TimeText* left = button->timeLeftText.Get())
            left->SetTime(record.dungeonEventSecondsLeft);
        // The text beside the lock counts down to the opening, while the other two count down to
        // the end of the event.
        if (Common::TimeText* opens = button->timeLeftWithLockText.Get())
            opens->SetTime(record.dungeonEventSecondsTillOpened);
    }
}

void DungeonsViewLogic::DrawTasksIfItemsOrDungeonStateChanged() {
    // During a walk the cards are left to its own steps; a redraw from here could disturb their
    // fades.
    if (EffectRunning())
        return;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    const Items::Logic::ItemsFeature::ItemViewsArray items = _items ? _items->items : nullptr;
    // The item list is compared by identity, so this notices a new list rather than a change
    // inside the old one.
    if (items != _itemsList || record.state != _dungeonState || _needToDrawTasks || record.roads != _roads ||
        record.dungeonPartsPassed != _dungeonPartsPassed)
        DrawTasks();
}

// --- the task cards ------------------------------------------------------------------------------------

void DungeonsViewLogic::DrawTasks() {
    const Data::DungeonData& record = *_dungeons->dungeonData;
    // With the event finished or no roads, the cards and the button's marks keep what was last
    // drawn.
    if (record.isFinished || record.roads.empty())
        return;
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    const bool notRequired = DeveloperPass();
    // Gathered over all the roads drawn: one payable road is enough for the check mark on the
    // button.
    bool canBePassed = false;
    const auto count = static_cast<std::size_t>(_dungeons->settings.CountTasks());
    for (std::size_t i = 0; i < count && i < record.roads.size(); ++i) {
        const Data::DungeonRoadData* road = record.roads[i].get();
        if (!road)
            continue;
        // Without a card, for instance before the screen is loaded, the road is still judged so
        // that the button's check mark is right.
        if (view && i < view->tasks.size() && view->tasks[i])
            DrawTask(*road, *view->tasks[i], notRequired, canBePassed);
        else if (RoadPayable(*road))
            canBePassed = true;
        DrawTasksOnOpenDungeonBtn(static_cast<int>(i), *road);
    }
    if (Refs::OpenDungeonBtnViewRefs* button = _dungeons->openDungeonBtnView.Get()) {
        // The bubble with the wanted items and the check mark exclude each other: one payable road
        // replaces the first with the second.
        SetActive(button->bubble, !canBePassed);
        if (Quests::Refs::CheckMarkRefs* mark = button->checkMark.Get())
            mark->SetActive(canBePassed);
    }
}

void DungeonsViewLogic::DrawTask(const Data::DungeonRoadData& road, Refs::TaskRefs& task, bool notRequired,
                                 bool& canBePassed) {
    bool itemExist = false;
    bool toolsExist = false;
    std::string sprite;
    // The item comes first and the tool second, so for a road with both the tool's picture and
    // amount are what remains on the card. The field not in use is emptied, since item info reads
    // it on a click.
    if (!road.taskItem.IsEmpty()) {
        sprite = _items ? _items->GetItemSprite(road.taskItem, false) : std::string{};
        task.item = road.taskItem;
        task.tools = {};
        itemExist = OnMainBoard(road.taskItem);
    }
    if (road.taskToolsAmount.tool != GoldenTools::Data::EnumTool::None) {
        sprite = ToolSprite(road.taskToolsAmount.tool);
        task.item = {};
        task.tools = road.taskToolsAmount;
        toolsExist = _tools && _tools->core && _tools->core->HasToolsAmount(road.taskToolsAmount);
    }
    // An unknown picture keeps the previous sprite instead of blanking the card.
    if (!sprite.empty()) {
        if (platform::ui::Image* gray = task.itemImageGray.Get())
            gray->sprite = sprite;
        if (platform::ui::Image* normal = task.itemImageNormal.Get())
            normal->sprite = sprite;
    }
    SetText(task.toolsCountText.Get(), task.tools.tool != GoldenTools::Data::EnumTool::None
                                           ? std::to_string(task.tools.value) + " x"
                                           : std::string{});
    const bool ready = notRequired || itemExist || toolsExist;
    // Adds to the caller's result and does not reset it, because an earlier road may already be
    // payable.
    canBePassed = canBePassed || ready;
    SetActive(task.readyObj, ready);
    SetActive(task.itemImageNormal, ready);
    // The pay button exists only on a card that can be paid, and the coloured and grey pictures
    // swap with it.
    SetActive(task.btn, ready);
    SetActive(task.itemImageGray, !ready);
    SetText(task.chancesText.Get(), Percent(road.dailyRewardChance));
    SetText(task.coinsRewardText.Get(), std::to_string(road.rewardCoins));
    SetText(task.expRewardText.Get(), std::to_string(road.rewardExp));
    if (platform::ui::CanvasGroup* fader = task.canvasToFade.Get()) {
        const Data::DungeonData& record = *_dungeons->dungeonData;
        const bool waits =
            record.tryGiveDailyReward || record.needToGiveGrandPrizes || record.roomRewards.needToCollect;
        // A card is shown at rest only when no walk runs and no reward waits. The fade is killed
        // first, or it would overwrite the full alpha.
        if (!EffectRunning() && !waits) {
            Tweens::Kill(*fader);
            fader->alpha = 1.0f;
        } else {
            // The tween is not killed in this branch, so a return fade started by CheckCardReturn
            // can still bring the card back after the RedrawTasks step.
            fader->alpha = 0.0f;
        }
    }
}

void DungeonsViewLogic::DrawTasksOnOpenDungeonBtn(int taskId, const Data::DungeonRoadData& road) {
    Refs::OpenDungeonBtnViewRefs* button = _dungeons->openDungeonBtnView.Get();
    Refs::DungeonBubbleWithItemRefs* bubble = button ? button->bubble.Get() : nullptr;
    // The bubble may have fewer slots than there are roads; a road without a slot is skipped.
    if (!bubble || taskId < 0 || taskId >= static_cast<int>(bubble->items.size()))
        return;
    platform::ui::Image* image = bubble->items[static_cast<std::size_t>(taskId)].Get();
    if (!image)
        return;
    if (!road.taskItem.IsEmpty() && _items)
        image->sprite = _items->GetItemSprite(road.taskItem, false);
    if (road.taskToolsAmount.tool != GoldenTools::Data::EnumTool::None)
        image->sprite = ToolSprite(road.taskToolsAmount.tool);
}

// --- the steps bar and the part copies -----------------------------------------------------------------

void DungeonsViewLogic::DrawSteps(float duration, float delay) {
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    if (!view)
        return;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    // At least 1, because the width below divides by it.
    const int n = std::max(1, _dungeons->settings.stepsForDungeonComplete);
    // A step count lower than the last one means that a dungeon was completed. With 10 steps,
    // going from 8 to 0 animates up to 10 and then drops to 0, while going from 8 to 9 animates to
    // 9.
    const int target =
        duration > 0.0f && record.dungeonStepsPassed < _prevDungeonStepsPassed ? n : record.dungeonStepsPassed;
    const float min = view->stepsProgressBarRectWidthMin;
    const float max = view->stepsProgressBarRectWidthMax;
    const auto width = [min, max, n](int steps) {
        // With widths from 20 to 220 and 4 of 10 steps this gives 20 + 200 * 4 / 10 = 100. Steps
        // above the total stop at the full width.
        return min + (max - min) * static_cast<float>(std::min(steps, n)) / static_cast<float>(n);
    };
    platform::ui::Text* text = view->stepsText.Get();
    if (text)
        Tweens::Kill(*text);
    platform::GameObject* bar = view->stepsProgressBarRect.Get();
    const int passed = record.dungeonStepsPassed;
    if (duration == 0.0f) {
        if (bar)
            platform::ui::RectTransform::SetSizeWithCurrentAnchors(*bar, platform::ui::Axis::Horizontal, width(target));
        SetText(text, std::to_string(passed));
    } else {
        if (bar) {
            Tweens::Kill(*bar);
            // The callback runs after this function has returned, so it holds copies of the width
            // function and the step count. It sets the true width, which differs from the target
            // after a completed dungeon.
            Tweens::Width(*bar, width(target), duration).SetDelay(delay).OnComplete([bar, width, passed] {
                platform::ui::RectTransform::SetSizeWithCurrentAnchors(*bar, platform::ui::Axis::Horizontal,
                                                                       width(passed));
            });
        }
        if (text) {
            // The reading and writing functions share this value and outlive the call, so it is
            // held by a shared pointer rather than on the stack.
            auto shown = std::make_shared<float>(static_cast<float>(_prevDungeonStepsPassed));
            Tweens::To(
                GetEngine(), [shown] { return *shown; },
                [shown, text](float value) {
                    *shown = value;
                    // The value passes through fractions on its way and is rounded to the nearest
                    // whole step.
                    text->text = WithThousands(static_cast<int>(std::lround(value)));
                },
                static_cast<float>(target), duration)
                .SetDelay(delay)
                .SetTarget(text)
                .OnComplete([text, passed] { text->text = std::to_string(passed); });
        }
    }
    // Updated at once and not when the animation ends; the next call counts on from here.
    _prevDungeonStepsPassed = passed;
}

// Draws one copy from the given roads: walls, obstacles, arrows, entrance and chest. The roads are
// an argument because a walk draws from the list it copied at its start. A reward room waiting to
// be collected replaces all of this.
void DungeonsViewLogic::DrawDungeonPart(Refs::DungeonPartRefs& part, int enterId, const Roads& roads,
                                        bool updateDungeonName) {
    const Data::DungeonData& record = *_dungeons->dungeonData;
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    // Undoes the FadeLowerPart step; without it the copy would stay invisible after the switch.
    SetAlpha(part.mainCanvasGroupToFade.Get(), 1.0f);
    const bool roomPending = record.roomRewards.needToCollect;
    const bool isLower = view && view->lowerDungeonPart.Get() == &part;
    for (const auto& enter : part.enters)
        if (enter)
            SetActive(enter->wallsLower, roomPending && isLower);
    if (roomPending) {
        DrawRoomWithRewards(part, enterId);
        // Leaves the road list of this copy as it was before the room appeared.
        return;
    }
    // Rebuilt in the order of the record's roads, because the walk finds the taken road by its
    // index in this list.
    part.roadsInOrder.clear();
    SetActive(part.finishObj, record.isFinished);
    SetActive(part.inProgressObj, !record.isFinished);
    if (part.roomWithRewards)
        SetActive(&part.roomWithRewards->GetGameObject(), false);
    if (view)
        SetActive(view->overlayBtn, false);
    for (std::size_t k = 0; k < roads.size(); ++k) {
        const Data::DungeonRoadData* road = roads[k].get();
        if (!road)
            continue;
        Refs::RoadRefs* roadView = nullptr;
        // Views are matched by road type, while the place on screen comes from the order in the
        // list.
        for (const auto& candidate : part.roads)
            if (candidate && candidate->type == road->roadType) {
                roadView = candidate.Get();
                break;
            }
        if (!roadView)
            continue;
        part.roadsInOrder.push_back(roadView);
        // The first road takes the first stored position whatever its type, so a road view can
        // stand in a different place from one part to the next.
        if (k < _roadsLocalPositionsX.size())
            roadView->GetGameObject().GetTransform().localPosition.x = _roadsLocalPositionsX[k];
        if (Refs::ObstacleRefs* obstacle = roadView->obstacle.Get()) {
            obstacle->type = road->obstacle;
            const Settings::ObstacleSettings* settings = nullptr;
            for (const Settings::ObstacleSettings& candidate : _dungeons->settings.obstacles)
                if (candidate.type == road->obstacle) {
                    settings = &candidate;
                    break;
                }
            // Stays null when the obstacle has no settings, no clip name or no clip of that name;
            // the still picture is shown in each of these cases.
            std::shared_ptr<const platform::animation::AnimationClip> clip =
                settings && !settings->animationClip.empty() ? ObstacleClip(settings->animationClip) : nullptr;
            if (settings && !settings->animationClip.empty() && !clip)
                platform::Log::Warning("Dungeon obstacle " + settings->configId + ": no clip named " +
                                           settings->animationClip + "; its still picture shows",
                                       this);
            if (platform::animation::Animator* animator = obstacle->animator.Get(); animator && clip) {
                // The override is made once per obstacle and kept; later draws put another clip
                // into its slot instead of building a new one.
                if (!obstacle->animatorOverride && animator->controller)
                    obstacle->animatorOverride = OverrideObstacleClip(*animator->controller, nullptr);
                if (obstacle->animatorOverride) {
                    for (platform::animation::AnimatorState& state : obstacle->animatorOverride->states)
                        if (state.name == ObstacleDefaultSlot)
                            state.clip = clip;
                    animator->controller = obstacle->animatorOverride;
                    animator->Play(ObstacleDefaultSlot);
                }
            }
            const std::string sprite = settings ? settings->sprite : std::string{};
            if (platform::ui::Image* image = obstacle->image.Get()) {
                image->sprite = sprite;
                // The animated and the still picture exclude each other, and the clip decides
                // which of them is active.
                SetActive(&image->GetGameObject(), clip != nullptr);
            }
            if (platform::ui::Image* still = obstacle->staticImage.Get()) {
                still->sprite = sprite;
                SetActive(&still->GetGameObject(), clip == nullptr);
            }
            // Both pictures return to full alpha because the FadeObstacle step leaves them at 0.
            SetAlpha(obstacle->image.Get(), 1.0f);
            SetAlpha(obstacle->staticImage.Get(), 1.0f);
        }
        // The state before the road is passed: obstacle visible, upper walls hidden.
        // RevealUpperWalls turns both round.
        SetAlpha(roadView->obstacleCanvasToFade.Get(), 1.0f);
        SetAlpha(roadView->upperWallsCanvasToFade.Get(), 0.0f);
        SetText(roadView->stepsCountText.Get(), std::to_string(road->steps));
        // The arrows are judged a frame later, once the board of this frame has settled.
        const std::shared_ptr<Data::DungeonRoadData> held = roads[k];
        // The shared pointer keeps the road alive until the next frame, even if the record
        // replaces its roads in between.
        Common::DelayedCallUtil::SkipFrame(*this, [this, roadView, held] {
            if (platform::ui::Image* arrow = roadView->arrowImage.Get()) {
                SetActive(&arrow->GetGameObject(), RoadPayable(*held));
                // Ends a fade begun by FadeLowerArrows, which would otherwise pull the arrow back
                // to 0.
                Tweens::Kill(*arrow);
                arrow->color.a = 1.0f;
            }
        });
    }
    for (const auto& enter : part.enters)
        if (enter)
            SetActive(&enter->GetGameObject(), false);
    // An index out of range leaves all entrances hidden. The chosen one starts transparent;
    // ShowUpperEntrance or SwitchParts makes it visible.
    if (enterId >= 0 && enterId < static_cast<int>(part.enters.size()))
        if (Refs::DungeonEnterRefs* enter = part.enters[static_cast<std::size_t>(enterId)].Get()) {
            SetActive(&enter->GetGameObject(), true);
            SetAlpha(enter->canvasGroup.Get(), 0.0f);
        }
    // No steps in the current dungeon but at least one dungeon passed means that one was just
    // completed. At the very start both counts are 0 and no chest shows.
    const bool chest = record.dungeonStepsPassed == 0 && record.dungeonsPassed > 0;
    for (const auto& object : part.chestObjs)
        SetActive(object, chest);
    // Outside a walk the chest is drawn open; the CloseChests step shuts it so that OpenChests can
    // play the opening.
    SetAlpha(part.closedChestImage.Get(), 0.0f);
    SetAlpha(part.openedChestImage.Get(), 1.0f);
    // The name changes when the screen is shown. Both draws made by a walk pass false and leave
    // the old name standing.
    if (updateDungeonName && view)
        SetText(view->dungeonNameText.Get(), Localization::Loc::Localize("dungeon") + " " + record.dungeonId);
}

void DungeonsViewLogic::DrawRoomWithRewards(Refs::DungeonPartRefs& part, int enterId) {
    const Data::DungeonData& record = *_dungeons->dungeonData;
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    SetActive(part.finishObj, false);
    SetActive(part.inProgressObj, false);
    Refs::DungeonGoldenRewardsRefs* room = part.roomWithRewards.Get();
    if (room)
        SetActive(&room->GetGameObject(), true);
    // The overlay button is switched on only while the screen is active; HideView and the drawing
    // of an ordinary part switch it off.
    if (view && view->view && view->view->isActive)
        SetActive(view->overlayBtn, true);
    for (const auto& enter : part.enters)
        if (enter)
            SetActive(&enter->GetGameObject(), false);
    // The other entrances were just hidden, so a bad index leaves none visible.
    if (enterId >= 0 && enterId < static_cast<int>(part.enters.size()) &&
        part.enters[static_cast<std::size_t>(enterId)])
        SetActive(&part.enters[static_cast<std::size_t>(enterId)]->GetGameObject(), true);
    if (!room)
        return;
    // One slot per rolled item: a room holds 0 to 3 items, the slots beyond them are hidden.
    for (std::size_t i = 0; i < room->items.size(); ++i) {
        Refs::DungeonGoldenRewardItemRefs* slot = room->items[i].Get();
        if (!slot)
            continue;
        // With two rolled items, slots 0 and 1 are shown and the rest hidden. The test also guards
        // the item access below.
        const bool shown = i < record.roomRewards.items.size();
        SetActive(&slot->GetGameObject(), shown);
        if (platform::ui::Image* image = slot->image.Get(); shown && image && _items) {
            image->sprite = _items->GetItemSprite(record.roomRewards.items[i], false);
            SetActive(&image->GetGameObject(), true);
        }
    }
    const auto amount = [](Refs::DungeonGoldenRewardCurrencyRefs* refs, int value) {
        if (!refs)
            return;
        if (platform::ui::Text* text = refs->amountText.Get()) {
            SetText(text, std::to_string(value));
            // Alpha and pictures are restored on each draw, so a room starts whole even if an
            // earlier one left them hidden.
            text->color.a = 1.0f;
        }
        for (const auto& picture : refs->collectables)
            SetActive(picture, true);
    };
    amount(room->energy.Get(), record.roomRewards.energy);
    amount(room->coins.Get(), record.roomRewards.coins);
}

// --- the walk ------------------------------------------------------------------------------------------

void DungeonsViewLogic::GoToNextDungeonPartEffect(Refs::TaskRefs* taskRefs) {
    if (!_dungeons)
        return;
    // Done before the check for a running walk, so the cover's canvas is lowered even when this
    // call starts nothing.
    if (Refs::DungeonTutorialCoverRefs* second = _dungeons->TutorialSecondRef.Get())
        if (platform::ui::Canvas* canvas = second->canvasToOverrideSorting.Get())
            canvas->overrideSorting = false;
    if (_dungeons->isGoingToNextDungeonPartEffectActive)
        return;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    WalkFacts facts;
    facts.enterId = record.enterId;
    facts.cardsCount = view ? static_cast<int>(view->tasks.size()) : 0;
    // The same test that DrawDungeonPart uses for its chest, so the plan and the picture agree.
    facts.withChest = record.dungeonStepsPassed == 0 && record.dungeonsPassed > 0;
    facts.finished = record.isFinished;
    facts.roomWaits = record.roomRewards.needToCollect;
    facts.hasLowerRoads = view && view->lowerDungeonPart && !view->lowerDungeonPart->roadsInOrder.empty();
    const ChestTimings chests{_dungeons->settings.openChestDelay, _dungeons->settings.chestOpenFadeTime};
    // A refusal leaves the flag and the stored walk values untouched, so the walk in progress goes
    // on with its own.
    if (!_walk.Start(PlanWalk(_dungeons->settings.goToNextDungeon, chests, facts)))
        return;
    // Set before the first steps run: with a switch delay of 0, EndWalk is among them, and setting
    // the flag afterwards would leave it on for good.
    _dungeons->isGoingToNextDungeonPartEffectActive = true;
    _walkEnterId = facts.enterId;
    _walkWithChest = facts.withChest;
    // A copy, because the record may change before the last step; the upper copy and the later
    // redraw of the lower one must show the same roads.
    _walkRoads = record.roads;
    (void)taskRefs;
    // The steps at zero run in this frame, before anything is drawn.
    for (const WalkStep& step : _walk.Advance(0.0f)) {
        _played.push_back(step);
        Perform(step);
    }
}

void DungeonsViewLogic::Perform(const WalkStep& step) {
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    if (!view) {
        // The flag has to be cleared even without a screen, or every later walk would be refused.
        if (step.kind == WalkStepKind::EndWalk)
            _dungeons->isGoingToNextDungeonPartEffectActive = false;
        return;
    }
    const Data::DungeonData& record = *_dungeons->dungeonData;
    Refs::DungeonPartRefs* lower = view->lowerDungeonPart.Get();
    Refs::DungeonPartRefs* upper = view->upperDungeonPart.Get();
    // Steps without an index carry -1 and get no card here. For road steps the lookup may find a
    // card, but their cases do not use it.
    Refs::TaskRefs* card = step.index >= 0 && step.index < static_cast<int>(view->tasks.size())
                               ? view->tasks[static_cast<std::size_t>(step.index)].Get()
                               : nullptr;
    // Takes the road from the ordered list, whose indexes follow the record, and not from the
    // part's own list.
    const auto lowerRoad = [lower](int index) -> Refs::RoadRefs* {
        return lower && index >= 0 && index < static_cast<int>(lower->roadsInOrder.size())
                   ? lower->roadsInOrder[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    const auto enterOf = [](Refs::DungeonPartRefs* part, int index) -> Refs::DungeonEnterRefs* {
        return part && index >= 0 && index < static_cast<int>(part->enters.size())
                   ? part->enters[static_cast<std::size_t>(index)].Get()
                   : nullptr;
    };
    switch (step.kind) {
    case WalkStepKind::HidePaidCardButton:
        if (card)
            SetActive(card->btn, false);
        break;
    case WalkStepKind::FadeCardOut:
        if (card && card->canvasToFade) {
            // A fade still running on the card is ended first so that the two do not write the
            // same alpha.
            Tweens::Kill(*card->canvasToFade, true);
            Fade(card->canvasToFade.Get(), 0.0f, step.duration);
        }
        break;
    case WalkStepKind::CheckCardReturn:
        // The conditions are read again because the plan was made earlier and knows nothing of the
        // daily reward; if one is waiting, the card stays hidden.
        if (card && !record.isFinished && !_walkWithChest && !record.tryGiveDailyReward)
            Fade(card->canvasToFade.Get(), 1.0f, step.duration, step.delay);
        break;
    case WalkStepKind::RedrawTasks:
        DrawTasks();
        break;
    case WalkStepKind::DrawUpperPart:
        if (upper)
            DrawDungeonPart(*upper, _walkEnterId, _walkRoads, false);
        break;
    case WalkStepKind::FadeLowerArrows:
        if (lower)
            for (const auto& road : lower->roads)
                if (road)
                    Fade(road->arrowImage.Get(), 0.0f, step.duration);
        break;
    case WalkStepKind::ShowUpperEntrance:
        // Comes after DrawUpperPart, which leaves the entrance transparent.
        if (Refs::DungeonEnterRefs* enter = enterOf(upper, step.index))
            SetAlpha(enter->canvasGroup.Get(), 1.0f);
        break;
    case WalkStepKind::ScrollParts:
        if (lower && upper) {
            Tweens::Kill(lower->GetGameObject(), true);
            Tweens::Kill(upper->GetGameObject(), true);
            // Both copies start from their resting places, so the distance is the same for each
            // walk.
            SetLocalY(lower->GetGameObject(), _lowerDungeonPartPosY);
            SetLocalY(upper->GetGameObject(), _upperDungeonPartPosY);
            const float x = lower->GetGameObject().GetTransform().localPosition.x;
            // Both copies move by the same distance. With the lower at -100 and the upper at 500,
            // the lower goes to 2 * -100 - 500 = -700 and the upper to -100, each 600 down.
            Tweens::MoveLocal(lower->GetGameObject(), {x, 2 * _lowerDungeonPartPosY - _upperDungeonPartPosY},
                              step.duration);
            Tweens::MoveLocal(upper->GetGameObject(), {x, _lowerDungeonPartPosY}, step.duration);
        }
        break;
    case WalkStepKind::FillStepsBar:
        // The record already holds the new step count, and DrawSteps animates to it from the one
        // it remembered.
        DrawSteps(step.duration, 0.0f);
        break;
    case WalkStepKind::FadeObstacle:
        if (Refs::RoadRefs* road = lowerRoad(step.index)) {
            if (Refs::ObstacleRefs* obstacle = road->obstacle.Get()) {
                Fade(obstacle->image.Get(), 0.0f, step.duration);
                Fade(obstacle->staticImage.Get(), 0.0f, step.duration);
            }
            if (platform::particles::ParticleSystem* dust = road->dustPs.Get())
                dust->Play();
        }
        break;
    case WalkStepKind::RevealUpperWalls:
        if (Refs::RoadRefs* road = lowerRoad(step.index)) {
            Fade(road->obstacleCanvasToFade.Get(), 0.0f, step.duration);
            Fade(road->upperWallsCanvasToFade.Get(), 1.0f, step.duration);
        }
        break;
    case WalkStepKind::FadeLowerPart:
        // The lower copy and the upper entrance go together, leaving both transparent shortly
        // before the switch.
        if (lower)
            Fade(lower->mainCanvasGroupToFade.Get(), 0.0f, step.duration);
        if (Refs::DungeonEnterRefs* enter = enterOf(upper, step.index))
            Fade(enter->canvasGroup.Get(), 0.0f, step.duration);
        break;
    case WalkStepKind::SwitchParts:
        if (lower && upper) {
            // Any scroll still running is ended before the copies are placed, or it would go on
            // moving them.
            Tweens::Kill(lower->GetGameObject(), true);
            Tweens::Kill(upper->GetGameObject(), true);
            SetLocalY(lower->GetGameObject(), _lowerDungeonPartPosY);
            SetLocalY(upper->GetGameObject(), _upperDungeonPartPosY);
            // The lower copy, back in its place, is drawn with the roads the upper copy showed
            // there, so the picture stays the same while the copies change roles.
            DrawDungeonPart(*lower, step.index, _walkRoads, false);
            if (Refs::DungeonEnterRefs* enter = enterOf(lower, step.index))
                SetAlpha(enter->canvasGroup.Get(), 1.0f);
        }
        break;
    case WalkStepKind::EndWalk:
        // From here the close button, item info and ordinary card redraws work again, though the
        // chest steps may still follow.
        _dungeons->isGoingToNextDungeonPartEffectActive = false;
        break;
    case WalkStepKind::CloseChests:
        // The chest is played on the upper copy because, after a completed dungeon, the scroll
        // leaves that copy in view.
        if (upper) {
            SetAlpha(upper->closedChestImage.Get(), 1.0f);
            SetAlpha(upper->openedChestImage.Get(), 0.0f);
            SetAlpha(upper->closedBigChestImage.Get(), 1.0f);
            SetAlpha(upper->openedBigChestImage.Get(), 0.0f);
        }
        break;
    case WalkStepKind::OpenChests:
        if (upper) {
            ShowOpenChestEffect(upper->closedChestImage.Get(), upper->openedChestImage.Get(), upper->chestOpenPs.Get());
            ShowOpenChestEffect(upper->closedBigChestImage.Get(), upper->openedBigChestImage.Get(),
                                upper->bigChestOpenPs.Get());
        }
        break;
    }
}

// Fades the closed picture out and the open one in over the same time. Without an open picture
// nothing happens, not even the sound.
void DungeonsViewLogic::ShowOpenChestEffect(platform::ui::Image* closed, platform::ui::Image* opened,
                                            platform::particles::ParticleSystem* ps) {
    if (!opened)
        return;
    platform::GameObject* parent = opened->GetGameObject().Parent();
    // Every plan contains OpenChests, so the sound depends on whether the picture's parent is
    // really active; a hidden chest opens silently.
    if (parent && parent->ActiveInHierarchy() && _audio)
        _audio->soundsToPlay.push_back(Audio::Data::SoundData{Audio::Data::EnumSound::DungeonChestOpen, 1.0f});
    const float fade = _dungeons->settings.chestOpenFadeTime;
    Fade(closed, 0.0f, fade);
    Fade(opened, 1.0f, fade);
    // The particles' delay counts from this step, not from the start of the walk.
    if (ps)
        Common::DelayedCallUtil::DelayedCall(*this, _dungeons->settings.openChestPsDelay, [ps] { ps->Play(); });
}

} // namespace Dungeons::Views
