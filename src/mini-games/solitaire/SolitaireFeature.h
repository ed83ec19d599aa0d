// The solitaire mini-game's facade: its settings, the day's game (items, field, turns, found items), the
// counters the subscription offer reads, the events its components and the tutorial listen to, and the two
// questions the tutorial asks (which tiles show an item, whether a tile is turned to show it), handed on to
// ISolitaireTiles (the board's logic, found by injection). Components subscribe when they wake; a question
// nobody answers logs once and gives no tiles and false. Main thread only.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "mini-games/solitaire/ISolitaireTiles.h"
#include "mini-games/solitaire/SolitaireCellRefs.h"
#include "mini-games/solitaire/SolitaireFieldData.h"
#include "mini-games/solitaire/SolitaireItemData.h"
#include "mini-games/solitaire/SolitaireSettings.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Solitaire {

class SolitaireFeature : public framework::SingleBehaviour {
public:
    SolitaireSettings settings;
    // Cleared when the settings were refused at start or a game could not be generated: no game starts and
    // the subscription offer hides its play button.
    bool isPlayable = true;

    // From this moment (UTC ticks) a new game may start; 0 until a save is loaded.
    int64_t NextAvailableTime = 0;
    bool isGameInProgress = false;
    // A completed game's rewards are still to be taken; not saved.
    bool isRewardCollection = false;
    // The items to find first, then the decoys; their order decides which side id shows which item.
    std::vector<Data::SolitaireItemData> currentItems;
    std::vector<Items::Data::ItemTypeAndLevel> itemsCollected;
    // Null when no game.
    std::shared_ptr<Data::SolitaireFieldData> currentField;
    // One turn count per tile of currentField; empty when no game.
    std::vector<int32_t> currentRotations;
    int32_t gamesPlayedCount = 0;
    int32_t totalMatchesCount = 0;

    platform::Ref<Refs::SolitaireFieldRefs> field;
    platform::Ref<Refs::SolitaireRewardsRefs> rewardRefs;
    // The template of the icon a found item flies to the chest with.
    platform::Ref<platform::ui::Image> transitionIcon;

    bool IsFirstFreeGamesComplete() const { return gamesPlayedCount >= settings.freeGamesCount; }
    int32_t FreeGamesCountLeft() const {
        return settings.freeGamesCount > gamesPlayedCount ? settings.freeGamesCount - gamesPlayedCount : 0;
    }

    framework::Event<> OnGameReset;
    framework::Event<> OnGameComplete;
    framework::Event<> OnGameStarted;
    framework::Event<> OnFieldGenerated;
    // Field, items (null for the developer fill), turn counts (null for the field's starting turns).
    framework::Event<const Data::SolitaireFieldData&, const std::vector<Data::SolitaireItemData>*,
                     const std::vector<int32_t>*>
        OnLoadField;
    framework::Event<Refs::SolitaireCellRefs*> OnCellStartRotating;
    framework::Event<Refs::SolitaireCellRefs*> OnCellRotated;
    framework::Event<Items::Data::ItemTypeAndLevel> OnAddReward;
    framework::Event<Items::Data::ItemTypeAndLevel> OnItemMatched;
    framework::Event<Items::Data::ItemTypeAndLevel> OnItemCollected;
    framework::Event<> OnGenerateFieldAndItems;
    framework::Event<> OnClearRewards;
    framework::Event<> OnTransitionAnimationComplete;
    framework::Event<> OnRewardCollected;
    framework::Event<> OnGiveReward;

    // The two tiles that show the item, in board order; empty when nobody answers.
    std::vector<Refs::SolitaireCellRefs*> GetMatchingCells(Items::Data::ItemTypeAndLevel item) const;
    // The tile's side that faces the item's other tile shows the item.
    bool IsCellRotationCorrect(const Refs::SolitaireCellRefs& cell, Items::Data::ItemTypeAndLevel item) const;

    // Opens the day's game: the saved one if there is one, else a newly generated one.
    void StartGame();
    void LoadField(const Data::SolitaireFieldData& data, const std::vector<Data::SolitaireItemData>* items,
                   const std::vector<int32_t>* turns) {
        OnLoadField.Invoke(data, items, turns);
    }
    void GenerateFieldAndItems() { OnGenerateFieldAndItems.Invoke(); }
    void ResetGame() { OnGameReset.Invoke(); }
    void CellStartRotating(Refs::SolitaireCellRefs* cell) { OnCellStartRotating.Invoke(cell); }
    void CellRotated(Refs::SolitaireCellRefs* cell) { OnCellRotated.Invoke(cell); }
    void ItemMatched(Items::Data::ItemTypeAndLevel item) { OnItemMatched.Invoke(item); }
    void AddReward(Items::Data::ItemTypeAndLevel item) { OnAddReward.Invoke(item); }
    void ItemCollected(Items::Data::ItemTypeAndLevel item) { OnItemCollected.Invoke(item); }
    void ClearRewards() { OnClearRewards.Invoke(); }
    void GiveReward() { OnGiveReward.Invoke(); }
    void GameCompleted() { OnGameComplete.Invoke(); }
    void TransitionAnimationComplete() { OnTransitionAnimationComplete.Invoke(); }
    void RewardCollected() { OnRewardCollected.Invoke(); }

private:
    framework::Inject<ISolitaireTiles> _tiles{this};
    framework::MissingImplementation _missing{"SolitaireFeature"};
};

} // namespace Solitaire
