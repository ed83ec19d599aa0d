/*
 * Drives the subscription and solitaire tutorial from events: closed windows, newly set steps,
 * shop button clicks, turned tiles and spawned items. Handlers check the running step or the
 * window and return when the event is not theirs, so they can stay subscribed for the object's
 * whole life. This class sets the first and last steps of the chain itself and reacts to those
 * between by their type. The hint items chosen when the play hint starts are shared state: they
 * guide the tiles and later name the item to take from the chest.
 */
#include "tutorial/SubscriptionTutorialLogic.h"

#include "common/DelayedCallUtil.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemInChestData.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SubscribeAtShopRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Solitaire::Refs::SolitaireCellRefs;
using Views::Data::EnumView;

namespace {
// Inclusive: level 5 still gets the tutorial, level 6 does not.
constexpr int32_t MaxPlayerLevel = 5;
constexpr const char* ChimneyPack = "chimney";
constexpr const char* FirstGateQuest = "20";
constexpr const char* SecondGateQuest = "27";
constexpr const char* SubscriptionDialog = "001-09";
constexpr float PlayHintDelay = 0.3f;
// Tiles hinted per item: the first two that can show it.
constexpr int CellsPerItem = 2;

// Switches only overrideSorting; the canvas keeps its sortingOrder for the next time it is raised.
// A null canvas is ignored, so callers can pass optional references straight in.
void SetRaised(platform::ui::Canvas* canvas, bool raised) {
    if (canvas)
        canvas->overrideSorting = raised;
}
} // namespace

// Without the tutorial feature nothing is subscribed. StepSet, ShowCloseSolitaireView and the play
// hint rely on that and use _tutorial without a check.
void SubscriptionTutorialLogic::OnAwake() {
    if (!_tutorial)
        return;
    if (_views) {
        _connections.push_back(_views->OnSetActive.Subscribe(
            [this](EnumView view, bool isActive) { ShowSubscriptionOnQuestsViewHidden(view, isActive); }));
        _connections.push_back(_views->OnSetActive.Subscribe(
            [this](EnumView view, bool isActive) { ShowTutorialOnSubscriptionViewHidden(view, isActive); }));
    }
    if (_solitaire)
        _connections.push_back(_solitaire->OnFieldGenerated.Subscribe([this] { ShowPlaySolitaireTutorial(); }));
    _connections.push_back(_tutorial->OnStepSet.Subscribe([this] { StepSet(); }));
    if (_shop && _shop->shopView && _shop->shopView->subscribeAtShop) {
        Shop::Views::SubscribeAtShopRefs& tile = *_shop->shopView->subscribeAtShop;
        if (tile.subscribeBtn)
            _subscribeListener = tile.subscribeBtn->onClick.AddListener([this] { CompleteTapSubscriptionStep(); });
        if (tile.playBtn)
            _playListener = tile.playBtn->onClick.AddListener([this] { CompleteTapSubscriptionStep(); });
    }
    if (_solitaire)
        _connections.push_back(
            _solitaire->OnCellRotated.Subscribe([this](SolitaireCellRefs* cell) { CellRotated(cell); }));
    _connections.push_back(_tutorial->OnStepSet.Subscribe([this] { ShowCloseSolitaireView(); }));
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe(
            [this](EnumView view, bool isActive) { CompleteCloseSolitaireStep(view, isActive); }));
    if (_items)
        _connections.push_back(_items->OnAfterItemSpawned.Subscribe(
            [this](const Items::Data::BoardItem& item) { CompleteDropFromChestStep(item); }));
    _connections.push_back(_tutorial->OnInitialized.Subscribe([this] { Initialize(); }));
}

// The button listeners are held as ids rather than connections, so they are removed by hand; -1
// means the listener was never added.
void SubscriptionTutorialLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
    if (_shop && _shop->shopView && _shop->shopView->subscribeAtShop) {
        Shop::Views::SubscribeAtShopRefs& tile = *_shop->shopView->subscribeAtShop;
        if (tile.subscribeBtn && _subscribeListener >= 0)
            tile.subscribeBtn->onClick.RemoveListener(_subscribeListener);
        if (tile.playBtn && _playListener >= 0)
            tile.playBtn->onClick.RemoveListener(_playListener);
    }
}

// A feature that is not there does not block the tutorial. The two quests close it only together:
// with "20" complete and "27" still open it may start.
bool SubscriptionTutorialLogic::IsSubscriptionTutorialCanBeStarted() const {
    if (_exp && _exp->playerLevel > MaxPlayerLevel)
        return false;
    if (_events && _events->IsPackComplete(ChimneyPack))
        return false;
    if (!_quests)
        return true;
    const auto complete = [this](const char* id) {
        return _quests->GetQuestData(id).state == Quests::Data::EnumQuestState::Complete;
    };
    return !(complete(FirstGateQuest) && complete(SecondGateQuest));
}

// Reads _tutorial unchecked, so callers must have tested it or run from a subscription made in
// OnAwake.
bool SubscriptionTutorialLogic::IsPlayComplete() const {
    return _tutorial->IsComplete(EnumTutorialStep::SubscriptionPlaySolitaire);
}

void SubscriptionTutorialLogic::Unlock() {
    if (_subscription && !_subscription->IsUnlocked())
        _subscription->SetIsUnlocked(true);
}

// Unlocks here as well because the handler called below returns before its own unlock once the
// solitaire step is complete. That call acts as if the quest window had just closed, so a session
// that begins with the dialog already done need not wait for a real close.
void SubscriptionTutorialLogic::Initialize() {
    if (!IsSubscriptionTutorialCanBeStarted())
        Unlock();
    ShowSubscriptionOnQuestsViewHidden(EnumView::Quests, false);
}

void SubscriptionTutorialLogic::ShowSubscriptionOnQuestsViewHidden(EnumView view, bool isActive) {
    if (view != EnumView::Quests || isActive || !_tutorial || IsPlayComplete())
        return;
    if (!IsSubscriptionTutorialCanBeStarted()) {
        Unlock();
        return;
    }
    if (!_dialogs)
        return;
    const auto& done = _dialogs->completeDialogs;
    if (std::find(done.begin(), done.end(), SubscriptionDialog) == done.end())
        return;
    // With a running subscription there is nothing to offer, so the window is skipped and the
    // chain starts as if it had been closed.
    if (_subscription && _subscription->IsActive()) {
        ShowTutorialOnSubscriptionViewHidden(EnumView::Subscription, false);
        return;
    }
    if (_views)
        _views->SetActive(EnumView::Subscription, true);
    if (_subscription && _time)
        _subscription->lastForceShowSubscriptionTicks = _time->nowUtc;
}

// Runs at each close of the window until the solitaire step is complete, so an unfinished chain
// starts again from the shop.
void SubscriptionTutorialLogic::ShowTutorialOnSubscriptionViewHidden(EnumView view, bool isActive) {
    if (view != EnumView::Subscription || isActive || !_tutorial || IsPlayComplete() ||
        !IsSubscriptionTutorialCanBeStarted())
        return;
    _tutorial->SetStep(EnumTutorialStep::SubscriptionOpenShop, EnumTutorialStepType::OpenShop);
}

// The tile's canvas field is a game object, not a canvas component; the component is added on
// first use. Null means the shop, its view or the tile is absent.
platform::ui::Canvas* SubscriptionTutorialLogic::TileCanvas() {
    if (!_shop || !_shop->shopView || !_shop->shopView->subscribeAtShop || !_shop->shopView->subscribeAtShop->canvas)
        return nullptr;
    platform::GameObject& tile = *_shop->shopView->subscribeAtShop->canvas;
    auto* canvas = tile.GetComponent<platform::ui::Canvas>();
    return canvas ? canvas : tile.AddComponent<platform::ui::Canvas>();
}

void SubscriptionTutorialLogic::StepSet() {
    if (_tutorial->currentStepType != EnumTutorialStepType::TapSubscription)
        return;
    Unlock();
    if (_views)
        _views->SetActive(EnumView::TapSubscriptionHint, true);
    // The tile may not be on screen yet when the step is set, so raising it is left to OnUpdate,
    // which retries each frame.
    _waitingStep = _tutorial->currentStep;
}

void SubscriptionTutorialLogic::OnUpdate() {
    if (_waitingStep == EnumTutorialStep::None || !_tutorial)
        return;
    // The wait belongs to its step.
    if (_tutorial->currentStep != _waitingStep) {
        _waitingStep = EnumTutorialStep::None;
        return;
    }
    platform::ui::Canvas* canvas = TileCanvas();
    if (canvas && canvas->GetGameObject().ActiveInHierarchy()) {
        // Only ever lifts the order: 0 becomes 120, while 130 stays 130. TutorialBuilder draws the
        // pointing hand at 121, so a higher value here would put the tile over the hand.
        canvas->sortingOrder = std::max(canvas->sortingOrder, 120);
        SetRaised(canvas, true);
        _waitingStep = EnumTutorialStep::None;
    }
}

// Shared by the tile's subscribe and play buttons; the type check makes clicks outside the
// tutorial do nothing.
void SubscriptionTutorialLogic::CompleteTapSubscriptionStep() {
    if (!_tutorial || _tutorial->currentStepType != EnumTutorialStepType::TapSubscription)
        return;
    _tutorial->CompleteStep(_tutorial->currentStep);
    SetRaised(TileCanvas(), false);
    if (_views)
        _views->SetActive(EnumView::TapSubscriptionHint, false);
}

void SubscriptionTutorialLogic::ShowPlaySolitaireTutorial() {
    if (!IsSubscriptionTutorialCanBeStarted() || IsPlayComplete())
        return;
    // StartPlayHint tests completion again because the step may finish during this delay.
    Common::DelayedCallUtil::DelayedCall(*this, PlayHintDelay, [this] { StartPlayHint(); });
}

// Needs _hintItemId within _hintItems. True guarantees that _cells[0] and _cells[1] exist and are
// not null; matches of one tile and one null count as one and fail. On false both lists have been
// emptied, so the caller must return without indexing them.
bool SubscriptionTutorialLogic::FetchCells() {
    _cells = _solitaire ? _solitaire->GetMatchingCells(_hintItems[_hintItemId]) : std::vector<SolitaireCellRefs*>{};
    _cells.erase(std::remove(_cells.begin(), _cells.end(), nullptr), _cells.end());
    if (static_cast<int>(_cells.size()) >= CellsPerItem)
        return true;
    platform::Log::Error("Tutorial: the solitaire board has fewer than two tiles for a hint item; the play hint "
                         "is skipped",
                         this);
    EndPlayHint();
    return false;
}

void SubscriptionTutorialLogic::HideHandsAndScreen() {
    if (Refs::SolitaireTutorialRefs* hint = _tutorial->solitaire.Get()) {
        if (hint->handLeft)
            hint->handLeft->SetActive(false);
        if (hint->handRight)
            hint->handRight->SetActive(false);
    }
    if (_views)
        _views->SetActive(EnumView::SolitaireHint, false);
}

// Abandons the hint. Emptying _hintItems also stops CellRotated from advancing and keeps the chest
// step from starting.
void SubscriptionTutorialLogic::EndPlayHint() {
    for (SolitaireCellRefs* cell : _cells)
        SetRaised(cell ? cell->canvas.Get() : nullptr, false);
    HideHandsAndScreen();
    _hintItems.clear();
    _cells.clear();
}

void SubscriptionTutorialLogic::StartPlayHint() {
    if (IsPlayComplete())
        return;
    if (_views)
        _views->SetActive(EnumView::SolitaireHint, true);
    // The item won depends on the subscription: without it two clock tiles are hinted, with it two
    // fire tiles follow, four in all.
    _hintItems = {{EnumItemType::Clock, 3}};
    if (_subscription && _subscription->IsActive())
        _hintItems.push_back({EnumItemType::Fire, 6});
    _hintItemId = 0;
    _hintCellId = 0;
    if (!FetchCells())
        return;
    ShowHintAtCell(_cells[0]);
    // The first tile may already be turned the right way, and then no rotation event would come
    // for it, so it is checked at once.
    CellRotated(_cells[0]);
}

bool SubscriptionTutorialLogic::ShowHintAtCell(SolitaireCellRefs* cell) {
    Refs::SolitaireTutorialRefs* hint = _tutorial->solitaire.Get();
    if (hint && hint->cellHint)
        platform::ui::RectTransform::SetWorldPosition(
            *hint->cellHint, platform::ui::RectTransform::WorldPosition(cell->GetGameObject()));
    // The two limits meet so that one hand shows: x = 2 gives the right hand, x = 3 the left.
    if (hint && hint->handLeft)
        hint->handLeft->SetActive(cell->position.x > 2);
    if (hint && hint->handRight)
        hint->handRight->SetActive(cell->position.x < 3);
    SetRaised(cell->canvas.Get(), true);
    return true;
}

// Loops because the next tile may already be correct. With two hint items the (item, tile) pair
// goes (0,0), (0,1), (1,0), (1,1) and ends at item 2.
void SubscriptionTutorialLogic::CellRotated(SolitaireCellRefs* cell) {
    // Each pass moves the hint on by one tile; it ends after the last tile of the last item.
    while (cell && _tutorial && _tutorial->currentStepType == EnumTutorialStepType::PlaySolitaire &&
           _hintItemId < static_cast<int>(_hintItems.size())) {
        if (!_solitaire || !_solitaire->IsCellRotationCorrect(*cell, _hintItems[_hintItemId]))
            return;
        if (!FetchCells())
            return;
        // Must come before the indices move, while _hintCellId still points at the tile being
        // left.
        SetRaised(_cells[_hintCellId]->canvas.Get(), false);
        if (++_hintCellId == CellsPerItem) {
            ++_hintItemId;
            _hintCellId = 0;
        }
        if (_hintItemId >= static_cast<int>(_hintItems.size())) {
            // Unlike EndPlayHint this keeps _hintItems, whose last entry is the item the chest
            // step looks for.
            HideHandsAndScreen();
            _tutorial->CompleteStep(EnumTutorialStep::SubscriptionPlaySolitaire);
            return;
        }
        // The item may have changed just above, so the tiles are fetched again before the new
        // index is used.
        if (!FetchCells())
            return;
        cell = _cells[_hintCellId];
        ShowHintAtCell(cell);
    }
}

void SubscriptionTutorialLogic::ShowCloseSolitaireView() {
    if (_tutorial->currentStepType != EnumTutorialStepType::CloseSolitaire)
        return;
    if (_views)
        _views->SetActive(EnumView::CloseSolitaireHint, true);
    if (_solitaire && _solitaire->field)
        SetRaised(_solitaire->field->closeBtnCanvas.Get(), true);
}

void SubscriptionTutorialLogic::CompleteCloseSolitaireStep(EnumView view, bool isActive) {
    if (view != EnumView::Solitaire || isActive || !_tutorial ||
        _tutorial->currentStepType != EnumTutorialStepType::CloseSolitaire)
        return;
    if (_views)
        _views->SetActive(EnumView::CloseSolitaireHint, false);
    if (_solitaire && _solitaire->field)
        SetRaised(_solitaire->field->closeBtnCanvas.Get(), false);
    _tutorial->CompleteStep(_tutorial->currentStep);
    // Follows CompleteStep so that the chest step is set only after the closing step has ended.
    TryStartDropFromChestStep();
}

void SubscriptionTutorialLogic::TryStartDropFromChestStep() {
    if (_hintItems.empty() || !_items)
        return;
    // The last hint item is the one to collect: the level 6 fire with a subscription, otherwise
    // the level 3 clock.
    const ItemTypeAndLevel target = _hintItems.back();
    int index = -1;
    if (_items->itemsInChests)
        for (size_t i = 0; i < _items->itemsInChests->size(); ++i)
            if ((*_items->itemsInChests)[i].item == target) {
                index = static_cast<int>(i);
                break;
            }
    int free = 0;
    for (Items::Refs::CellRefs* cell : _items->GetCells(Items::Data::EnumField::Main))
        if (cell && !_items->GetItem(Items::Data::EnumField::Main, cell->position))
            ++free;
    // The items ahead of the target need room too: a target at index 2 needs three free cells on
    // the main board.
    if (free >= index + 1)
        _tutorial->SetStep(EnumTutorialStep::SubscriptionDropFromChest, EnumTutorialStepType::DropFromChest);
}

// Other items spawned during the step are ignored; type and level must both match the last hint
// item.
void SubscriptionTutorialLogic::CompleteDropFromChestStep(const Items::Data::BoardItem& item) {
    if (!_tutorial || _tutorial->currentStep != EnumTutorialStep::SubscriptionDropFromChest || _hintItems.empty() ||
        !item.data || item.data->typeAndLevel != _hintItems.back())
        return;
    _tutorial->CompleteStep(_tutorial->currentStep);
}

} // namespace Tutorial::Logic
