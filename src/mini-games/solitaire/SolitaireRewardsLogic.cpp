/*
 * Pays for found items and shows them at the end, as two separate steps. Pay hands over each item
 * as soon as it is matched, while itemsCollected only records what the window will show, so
 * clearing that list takes nothing away from the player. GiveReward opens the window, its opening
 * makes FillWindow draw the cells, and the button leads to TakeRewards. That last step clears
 * isRewardCollection, which lets SolitaireLogic drop games by the daily deadline again.
 */
#include "mini-games/solitaire/SolitaireRewardsLogic.h"

#include "common/DelayedCallUtil.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"
#include "views/EnumView.h"
#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

#include <memory>

namespace Solitaire::Logic {

namespace {

using ::Views::Data::EnumView;

} // namespace

void SolitaireRewardsLogic::OnAwake() {
    if (!_solitaire)
        return;
    SolitaireFeature& s = *_solitaire;
    _connections.push_back(s.OnItemMatched.Subscribe([this](Items::Data::ItemTypeAndLevel item) { Pay(item); }));
    _connections.push_back(s.OnAddReward.Subscribe(
        [this](Items::Data::ItemTypeAndLevel item) { _solitaire->itemsCollected.push_back(item); }));
    _connections.push_back(s.OnClearRewards.Subscribe([this] { _solitaire->itemsCollected.clear(); }));
    _connections.push_back(s.OnGiveReward.Subscribe([this] { GiveReward(); }));
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe([this](EnumView view, bool isActive) {
            if (view == EnumView::SolitaireRewards && isActive)
                FillWindow();
        }));
    if (s.rewardRefs && s.rewardRefs->getRewardsButton)
        _buttonListener = s.rewardRefs->getRewardsButton->onClick.AddListener([this] { TakeRewards(); });
}

void SolitaireRewardsLogic::OnDestroyed() {
    _connections.clear();
    if (_solitaire && _solitaire->rewardRefs && _solitaire->rewardRefs->getRewardsButton && _buttonListener >= 0)
        _solitaire->rewardRefs->getRewardsButton->onClick.RemoveListener(_buttonListener);
}

// A tool goes to the tools feature, one piece per match; other items go to the chest of the main
// field. An item type that IsTool accepts but that maps to no tool is logged and not paid, without
// falling through to the chest. With no tools feature, tools take the chest path too.
void SolitaireRewardsLogic::Pay(Items::Data::ItemTypeAndLevel item) {
    if (_tools && _tools->IsTool(item.type)) {
        const GoldenTools::Data::EnumTool tool = _tools->ToolOfItem(item.type);
        if (tool == GoldenTools::Data::EnumTool::None) {
            platform::Log::Error("Cant find tool of type: " + item.ToString());
            return;
        }
        _tools->AddToolSilent(tool, 1, GoldenTools::Data::EnumToolsChangeReason::Solitaire);
        return;
    }
    if (!_items) {
        platform::Log::Error("Solitaire: no board to pay the found item " + item.ToString() + " into");
        return;
    }
    _items->PostChestBatch(
        Items::Data::ItemsToChestTransaction(item, Items::Data::EnumField::Main, platform::Rect{}, false));
}

void SolitaireRewardsLogic::GiveReward() {
    // When the last turn completes two pairs, two animations end and this can be called twice.
    // FillWindow or TakeRewards has emptied the list by the second call, which then does nothing.
    if (_solitaire->itemsCollected.empty())
        return;
    if (_views && _solitaire->rewardRefs)
        _views->SetActive(EnumView::SolitaireRewards, true);
    else
        TakeRewards(); // no window to show them in: the rewards, paid already, are taken at once
}

// Takes a cell from the back of the pool, dropping references to destroyed ones, and builds a new
// one only when none is left. The result is not null, so FillWindow uses it unchecked.
Refs::SolitaireRewardCell* SolitaireRewardsLogic::TakeCell(platform::GameObject& parent) {
    while (!_pool.empty()) {
        platform::Ref<Refs::SolitaireRewardCell> cell = _pool.back();
        _pool.pop_back();
        if (cell) {
            cell->GetGameObject().SetActive(true);
            return cell.Get();
        }
    }
    using namespace ::Views::ScreenWidgets;
    platform::GameObject* object = parent.CreateChild("RewardCell");
    auto* cell = object->AddComponent<Refs::SolitaireRewardCell>();
    AddImage(*object, "cell")->raycastTarget = false;
    cell->icon = AddImage(*Stretched(*object, "Icon"), "");
    cell->icon->raycastTarget = false;
    cell->icon->GetGameObject().GetTransform().size = {-24, -24};
    return cell;
}

void SolitaireRewardsLogic::FillWindow() {
    SolitaireFeature& s = *_solitaire;
    // Cells of the last showing go back to the pool first, so the loop below can reuse them.
    for (const auto& cell : _activeCells)
        if (cell) {
            cell->GetGameObject().SetActive(false);
            _pool.push_back(cell);
        }
    _activeCells.clear();
    platform::ui::GridLayoutGroup* grid = s.rewardRefs ? s.rewardRefs->layoutGroup.Get() : nullptr;
    if (!grid)
        return;
    for (Items::Data::ItemTypeAndLevel item : s.itemsCollected) {
        Refs::SolitaireRewardCell* cell = TakeCell(grid->GetGameObject());
        // The pool hands out its last cell first, so reused cells come in reverse order. Moving
        // each one to the end makes the grid follow the order of itemsCollected.
        cell->GetGameObject().SetAsLastSibling();
        if (cell->icon)
            cell->icon->sprite = _items ? _items->GetItemSprite(item, false) : std::string();
        platform::Transform& t = cell->GetGameObject().GetTransform();
        t.localPosition = {0, 0};
        t.localScale = {1, 1};
        _activeCells.emplace_back(cell);
    }
    // The cells start in a heap and spread out to their places.
    const platform::Vector2 spacing = grid->spacing;
    grid->spacing = {0, 0};
    platform::Ref<platform::ui::GridLayoutGroup> held = grid;
    Common::DelayedCallUtil::DelayedCall(*this, SpreadDelaySeconds, [held, spacing] {
        if (held)
            held->spacing = spacing;
    });
    // The cells hold the pictures now, so the list is no longer needed. Without a grid the method
    // returns earlier and the list stays until TakeRewards clears it.
    s.itemsCollected.clear();
}

// Runs from the button, or straight from GiveReward when there is no window. The flag falls last,
// so handlers of RewardCollected still see isRewardCollection set.
void SolitaireRewardsLogic::TakeRewards() {
    SolitaireFeature& s = *_solitaire;
    s.itemsCollected.clear();
    if (_views)
        _views->SetActive(EnumView::SolitaireRewards, false);
    s.RewardCollected();
    s.isRewardCollection = false;
}

} // namespace Solitaire::Logic
