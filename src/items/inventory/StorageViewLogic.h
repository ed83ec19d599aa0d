// Drives the inventory window and the inventory button. It redraws the window only in frames in which
// something it shows changed (the stored items, the opened cells, the coins shown, the unlock, the quests,
// the event cells, the golden tools owned): every opened cell with its record or empty, the buy cell with its price,
// the event cells, the button's quest and order check marks, the button's interactable state and the scrolling; the
// cells' backgrounds follow the game event (checked every frame, set only when they differ). It
// opens the window scrolled to the first free cell, takes an item back to a free cell of its own board,
// and sells the next cell for coins through the wallet.
#pragma once

#include "core/audio/AudioFeature.h"
#include "items/logic/IGameEventsState.h"
#include "framework/Event.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/IGoldenToolsCounters.h"
#include "items/logic/IItemInfoForBoard.h"
#include "items/logic/IQuestsProgress.h"
#include "wallet/experience/ExperienceWallet.h"
#include "wallet/currency/CurrencyWallet.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Storage::Refs {
class StorageItemRefs;
}

namespace Storage {

class StorageViewLogic : public framework::UpdateSystem {
public:
    // Cells per row of the window, and the most rows it counts when it scrolls.
    static constexpr int32_t CellsPerRow = 5;
    static constexpr int32_t MaxRows = 25;

    // Opens the window scrolled to the row of the first free cell.
    void ShowView();
    // Takes the cell's item back to a free cell of its board; nothing when that board is full.
    void Release(Refs::StorageItemRefs& cell);
    // Sells the next cell for coins.
    void BuyCell();
    // The normalised vertical scroll position (1 top, 0 bottom) that shows the first free cell.
    static float ScrollTarget(int32_t openedCellsCount, int32_t storedItemsCount, Common::Vec2Int scrollOffsets);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    bool NeedsRedraw() const;
    void Redraw();
    void FillCells(std::vector<platform::Ref<Refs::StorageItemRefs>>& cells, const StorageFeature::ItemList& records,
                   int32_t places, bool switchOn);
    void DrawRecord(Refs::StorageItemRefs& cell, const StorageFeature::ItemDataPtr& record, bool switchOn);
    void DrawCheckMarks();
    void DrawBackgrounds();
    Refs::StorageItemRefs* CreateCellView(std::vector<platform::Ref<Refs::StorageItemRefs>>& cells);
    void BindCell(Refs::StorageItemRefs& cell);
    // Opens the item information panel for the cell's record; bound on every cell view, the scene's too.
    void BindInfoButton(Refs::StorageItemRefs& cell);
    void OnTransactionComplete(const Shop::Data::CurrencyTransactionPtr& transaction);
    int32_t PlayerLevel() const;
    // Green: asked for by a quest in progress that is not daily; blue: only by daily orders; none for an item
    // waiting for repair.
    Quests::Views::EnumQuestItemMark QuestMark(const Items::Data::ItemData& item) const;
    void PlaySound(Audio::Data::EnumSound sound);
    void ScrollTo(float target);

    framework::Inject<StorageFeature> _storage{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Shop::Logic::CurrencyWallet> _shop{this};
    framework::Inject<Quests::IQuestsProgress> _quests{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};
    framework::Inject<GameEvents::IGameEventsState> _gameEvents{this};
    framework::Inject<ItemInfo::IItemInfoForBoard> _itemInfo{this};
    framework::Inject<GoldenTools::IGoldenToolsCounters> _tools{this};

    int32_t _openedCellsCount = 0;
    int32_t _moneyVisible = 0;
    bool _storageUnlocked = false;
    bool _previousEventHolderActiveState = false;
    bool _storageItemsChanged = true;
    bool _toolsAmountChanged = false;
    // A batch of quest changes was applied since the last update.
    bool _questsChanged = false;
    bool _refreshView = false;
    // What the cells' backgrounds were last painted for; they are painted again only when it changes (only
    // this logic paints them).
    struct PaintedBackgrounds {
        const void* view = nullptr;
        size_t cells = 0;
        size_t eventCells = 0;
        GameEvents::Data::EnumGameEventType type = GameEvents::Data::EnumGameEventType::None;
        std::string opened;
        std::string event;
        bool operator==(const PaintedBackgrounds&) const = default;
    };
    PaintedBackgrounds _painted;
    framework::Connection _onItemsChanged;
    framework::Connection _onTransactionComplete;
    framework::Connection _onLeveledUp;
    framework::Connection _onToolsAmountChanged;
    framework::Connection _onQuestChangesApplied;
    int _openBtnListener = -1;
};

} // namespace Storage
