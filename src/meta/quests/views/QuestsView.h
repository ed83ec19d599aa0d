// The quests window: the story tasks (main world and parallel worlds, with the characters who want to talk)
// and the daily orders with their paid refresh, opened from the board's quests button. It is the only place
// where a quest is completed by hand: the green button of a card queues the completion with the quests'
// facade, whose logic applies it in a later frame. Every frame it opens or closes itself on quest changes,
// counts down to the daily refresh and, when something it shows changed, redraws the cards, the board's item
// markers and the quests button's check marks (QuestsViewContent.cpp), whether or not the window is shown.
#pragma once

#include "core/audio/AudioFeature.h"
#include "core/localization/EnumLanguage.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/quests/views/IQuestsRoomLink.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "items/tutorial/ITutorialState.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"
#include "items/metal/MetalFeature.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quests::Refs {
class NewQuestPreviewViewRefs;
class QuestPreviewViewRefs;
} // namespace Quests::Refs

namespace Quests::Views {

class QuestsView : public framework::UpdateSystem {
public:
    // Queues the window with the screen manager and forgets the new bubbles.
    void ShowView();
    // Clears the window's request.
    void HideView();
    // Chooses the page for what is ready and opens the window; nothing while a dialog is showing.
    void ShowViewWithCorrectPage();
    void SwitchToTasksPage();
    void SwitchToOrdersPage();
    // Queues the completion of the card's quest.
    void CompleteBtnClicked(Refs::QuestPreviewViewRefs& card);
    // Switches the room to the card's world (never for an order).
    void TryChangeWorld(const Refs::QuestPreviewViewRefs& card);
    // Takes the card's talk bubble out of the room.
    void TalkBtnClicked(Refs::QuestPreviewViewRefs& card);
    // Buys a refresh of the daily orders for emeralds.
    void TryRefreshDailyQuests();
    // The sale button: announces it, then opens the extended shop.
    void OpenExtendedShop();
    framework::Event<> ExtendedShopOpened;
    // Wires a room quest marker: its button for several quests and the buttons of its item bubbles, those
    // spawned later included.
    void SubscribeQuestOnEvent(Room::Refs::RoomQuestRefs& marker);
    void SubscribeBubble(Room::Refs::BubbleWithItemRefs& bubble);
    // Opens the page of the first quest in progress asked by the chimney; nothing (logged) without one.
    void PointsBtnClicked(Room::Refs::RoomQuestRefs& marker);
    void RegisterNewBubbles(Room::Data::EnumCharacter character, bool isActive);
    void RegisterNewDialogBubbles(const std::string& dialogId, bool isActive);
    void UnregisterNewBubblesAndDialogsOnViewShown(::Views::Data::EnumView view, bool isActive);
    // Sets the quests button's red point.
    void UpdateNotificator();

    // --- content (QuestsViewContent.cpp) ---
    // Redraws the content when something it shows changed.
    void Refresh();
    std::vector<Settings::QuestSettings> GetCompleteQuests(const std::vector<Settings::QuestSettings>& rows) const;
    // Fills the card from the row; answers the card rule. An absent row answers false and leaves the card.
    bool RefreshPreview(const Settings::QuestSettings* row, Refs::QuestPreviewViewRefs& card);
    void RefreshTalkPreview(Room::Data::EnumCharacter character, Refs::QuestPreviewViewRefs& card,
                            const std::string& dialogId);
    static void SetNewQuestPreviewVisualState(Refs::NewQuestPreviewViewRefs& card, int total, int index,
                                              bool completable);
    void ShowHideToBeContinued();
    // The price of the next bought refresh, or none when the ladder is empty.
    std::optional<int32_t> NextRefreshCost() const;
    bool RefreshForSale() const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Init();
    void WireCard(Refs::QuestPreviewViewRefs& card);
    bool IsRequested() const;
    void CloseOnCompletion(const QuestsFeature::QuestDatasArray& batch);
    void OpenOnNewQuest(const QuestsFeature::QuestDatasArray& batch);
    void Countdown();
    bool ContentChanged() const;
    void DrawBoardMarkers(const std::vector<Settings::QuestSettings>& rows);
    void DrawCheckMarks(const std::vector<Settings::QuestSettings>& completable);
    void DrawOrdersArea();
    // Logs a quest in progress without a row once per id.
    void LogMissingRow(const std::string& questId);
    const Settings::CharacterSettings* Character(Room::Data::EnumCharacter character) const;
    void PlaySound(Audio::Data::EnumSound sound);

    framework::Inject<QuestsFeature> _quests{this};
    framework::Inject<Experience::ExperienceFeature> _exp{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<IQuestsRoomLink> _room{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<Events::EventsFeature> _events{this};
    framework::Inject<Items::Metal::MetalFeature> _metal{this};

    int32_t _emeralds = -1;
    // The sale button shows once the shop is unlocked.
    bool _shopUnlocked = false;
    bool _isRoomBusy = false;
    Items::Logic::ItemsFeature::ItemViewsArray _itemsOnField;
    std::vector<Room::Data::EnumCharacter> _newBubbles;
    std::vector<std::string> _newBubblesDialogs;
    bool _bubblesChanged = false;
    bool _bubblesDialogsChanged = false;
    // A generator on the board came to need repair, or was restored, since the last refresh.
    bool _needRepairSomeItems = false;
    bool _metalRestored = false;
    Data::EnumQuestsPage _page = Data::EnumQuestsPage::None;
    Localization::Data::EnumLanguage _language = Localization::Data::EnumLanguage::None;
    // The quest batches applied since the last update, oldest first; each is followed up once.
    std::vector<QuestsFeature::QuestDatasArray> _questBatches;
    // The update now running follows up at least one batch.
    bool _questsChanged = false;
    bool _isQuestViewActive = false;
    bool _firstRefresh = true;
    std::set<std::string> _loggedMissingRows;
    std::vector<int> _listeners;
    framework::Connection _bubbleConnection;
    framework::Connection _dialogBubbleConnection;
    framework::Connection _viewsConnection;
    framework::Connection _addedQuestConnection;
    framework::Connection _needRepairConnection;
    framework::Connection _restoredConnection;
    framework::Connection _questChangesConnection;
    std::vector<framework::Connection> _bubblePoolConnections;
};

} // namespace Quests::Views
