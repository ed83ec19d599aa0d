// The subscription and solitaire tutorial. Early in the game, once the story dialog "001-09" is done, the
// subscription window opens whenever the quest window closes; when it closes, SubscriptionOpenShop starts a
// chain: tap the solitaire tile in the shop, turn the hinted solitaire tiles until the hinted items show,
// close the solitaire, take the won item out of the reward chest. Players past the tutorial's window (level
// above 5, the "chimney" story done, or quests "20" and "27" complete) only get the subscription unlocked.
#pragma once

#include "core/time/TimeFeature.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "mini-games/solitaire/SolitaireCellRefs.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <vector>

namespace Tutorial::Logic {

class SubscriptionTutorialLogic : public framework::UpdateSystem {
public:
    // The tutorial may still run: level 5 or below, the "chimney" story not done, quests "20" and "27" not
    // both complete.
    bool IsSubscriptionTutorialCanBeStarted() const;
    const std::vector<Items::Data::ItemTypeAndLevel>& HintItems() const { return _hintItems; }
    int HintItemId() const { return _hintItemId; }
    int HintCellId() const { return _hintCellId; }
    // The shop tile's canvas is still awaited for the running TapSubscription step.
    bool IsWaitingForTile() const { return _waitingStep != Data::EnumTutorialStep::None; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    // Only the wait for the shop tile runs per frame; it ends with its step.
    void OnUpdate() override;

private:
    void Initialize();
    void ShowSubscriptionOnQuestsViewHidden(Views::Data::EnumView view, bool isActive);
    void ShowTutorialOnSubscriptionViewHidden(Views::Data::EnumView view, bool isActive);
    void StepSet();
    void CompleteTapSubscriptionStep();
    void ShowPlaySolitaireTutorial();
    void StartPlayHint();
    bool ShowHintAtCell(Solitaire::Refs::SolitaireCellRefs* cell);
    void CellRotated(Solitaire::Refs::SolitaireCellRefs* cell);
    void ShowCloseSolitaireView();
    void CompleteCloseSolitaireStep(Views::Data::EnumView view, bool isActive);
    void TryStartDropFromChestStep();
    void CompleteDropFromChestStep(const Items::Data::BoardItem& item);
    void Unlock();
    bool IsPlayComplete() const;
    platform::ui::Canvas* TileCanvas();
    // The matching tiles of the current hint item; fewer than two end the play hint (logged).
    bool FetchCells();
    void EndPlayHint();
    // The play hint's hands and its screen off; the raised tiles are left as they are.
    void HideHandsAndScreen();

    framework::Inject<Subscription::SubscriptionFeature> _subscription{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Solitaire::SolitaireFeature> _solitaire{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Events::EventsFeature> _events{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Experience::ExperienceFeature> _exp{this};

    std::vector<Items::Data::ItemTypeAndLevel> _hintItems;
    int _hintItemId = 0;
    int _hintCellId = 0;
    std::vector<Solitaire::Refs::SolitaireCellRefs*> _cells;
    Data::EnumTutorialStep _waitingStep = Data::EnumTutorialStep::None;
    int _subscribeListener = -1;
    int _playListener = -1;
    std::vector<framework::Connection> _connections;
};

} // namespace Tutorial::Logic
