/*
 * Drives the quests window: it decides when the window opens or closes and on which page, and
 * answers its buttons. Handlers of quest, bubble and repair events mostly record what happened in
 * flags and queues; OnUpdate works through them once per frame, calls Refresh, then clears the
 * flags and stores the current values for the next comparison. Whether the window is requested is
 * kept in the view record's isActive and the page in the facade's questsPage, so code that opens
 * the window sets the page before ShowView. Completions and bought refreshes are only requested
 * here; the facade and the shop carry them out.
 */
#include "meta/quests/views/QuestsView.h"

#include "core/localization/LocalizationFeature.h"
#include "items/logic/ItemRecordOf.h"
#include "meta/quests/QuestsViewRefs.h"
#include "meta/quests/views/OpenQuestsBtnRefs.h"
#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "meta/quests/views/QuestsReadiness.h"
#include "views/ViewRefs.h"
#include "wallet/currency/CurrencyTransaction.h"

#include "common/TimeHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace Quests::Views {

using Data::EnumQuestsPage;
using Data::EnumQuestState;
using Data::EnumQuestType;
using Data::QuestData;
using Settings::QuestSettings;
using ViewId = ::Views::Data::EnumView;

namespace {

// Skips a null button, so callers can pass optional references unchecked. The ids of all buttons
// go into one list, with no note of which button each belongs to.
void Clicked(std::vector<int>& listeners, platform::ui::Button* button, std::function<void()> action) {
    if (button)
        listeners.push_back(button->onClick.AddListener(std::move(action)));
}

} // namespace

// --- activation ---

void QuestsView::OnAwake() {
    QuestsFeature& quests = *_quests;
    // The handler only queues the batch, so no window opens or closes in the middle of the
    // facade's own notification. Null batches are dropped here, which is why CloseOnCompletion and
    // OpenOnNewQuest can dereference theirs unchecked.
    _questChangesConnection =
        quests.OnQuestChangesApplied.Subscribe([this](const QuestsFeature::QuestDatasArray& batch) {
            if (batch)
                _questBatches.push_back(batch);
        });
    if (quests.openQuestsBtn && quests.openQuestsBtn->btn)
        Clicked(_listeners, quests.openQuestsBtn->btn.Get(), [this] { ShowViewWithCorrectPage(); });
    if (Refs::QuestsViewRefs* view = quests.questsView.Get()) {
        Clicked(_listeners, view->openQuestsBtn.Get(), [this] { SwitchToTasksPage(); });
        Clicked(_listeners, view->openOrdersBtn.Get(), [this] { SwitchToOrdersPage(); });
        Clicked(_listeners, view->refreshBtn.Get(), [this] { TryRefreshDailyQuests(); });
        Clicked(_listeners, view->checkInSaleButton.Get(), [this] { OpenExtendedShop(); });
    }
    // The room, metal and screen links are optional and tested before use, while _quests is
    // dereferenced unconditionally: without the facade nothing here can run.
    if (_room) {
        _bubbleConnection = _room->BubbleSetActiveEvent().Subscribe(
            [this](Room::Data::EnumCharacter c, bool active) { RegisterNewBubbles(c, active); });
        _dialogBubbleConnection = _room->BubbleDialogSetActiveEvent().Subscribe(
            [this](const std::string& id, bool active) { RegisterNewDialogBubbles(id, active); });
        _addedQuestConnection = _room->AddedQuestEvent().Subscribe(
            [this](Room::Refs::RoomQuestRefs& marker) { SubscribeQuestOnEvent(marker); });
    }
    if (_metal) {
        _needRepairConnection =
            _metal->OnNeedRepair.Subscribe([this](Items::Refs::ItemRefs*) { _needRepairSomeItems = true; });
        _restoredConnection = _metal->OnRestored.Subscribe([this](Items::Refs::ItemRefs*) { _metalRestored = true; });
    }
    if (_views)
        _viewsConnection = _views->OnSetActive.Subscribe(
            [this](ViewId view, bool active) { UnregisterNewBubblesAndDialogsOnViewShown(view, active); });
    Init();
}

// Fills the three card pools. The template itself becomes the first card and the maker adds
// siblings under the same parent up to the count. It belongs to OnAwake alone: a second run would
// make more siblings and wire the template's buttons twice.
void QuestsView::Init() {
    Refs::QuestsViewRefs* view = _quests->questsView.Get();
    if (!view)
        return;
    // With 4 quests and 2 dialogs allowed the pool holds 6 cards; with -1 dialogs it holds 4. The
    // lower bound of 1 matches the template, which is always in the pool, and keeps a negative sum
    // from becoming a huge size_t.
    const auto worldCards = static_cast<size_t>(
        std::max(1, _quests->settings.maxQuestsToShow + std::max(0, _quests->settings.maxDialogsToShow)));
    const auto orderCards = static_cast<size_t>(std::max(1, _quests->settings.maxQuestsToShow));
    auto fill = [&](auto& pool, auto* first, const auto& make, size_t count) {
        if (!first)
            return;
        pool.clear();
        pool.emplace_back(first);
        platform::GameObject* parent = first->GetGameObject().Parent();
        // Without a maker or a parent the loop ends at once and the pool keeps just the template.
        while (pool.size() < count && make && parent)
            pool.emplace_back(make(*parent));
        for (auto& card : pool)
            if (card)
                WireCard(*card);
    };
    fill(view->MainWorldQuestsPreviews, view->MainWorldQuestPreviewViewTemplate.Get(), view->MakeWorldCard, worldCards);
    fill(view->ParallelWorldQuestsPreviews, view->ParallelWorldQuestPreviewViewTemplate.Get(), view->MakeWorldCard,
         worldCards);
    fill(view->ordersPreviews, view->orderPreviewViewTemplate.Get(), view->MakeOrderCard, orderCards);
}

// The handlers hold a reference that is resolved at each click, so a click does nothing once it
// yields null. The debug button shares the green button's closure and so passes the same checks.
void QuestsView::WireCard(Refs::QuestPreviewViewRefs& card) {
    platform::Ref<Refs::QuestPreviewViewRefs> ref(&card);
    auto complete = [this, ref] {
        if (Refs::QuestPreviewViewRefs* c = ref.Get())
            CompleteBtnClicked(*c);
    };
    Clicked(_listeners, card.greenCompleteBtn.Get(), complete);
    Clicked(_listeners, card.completeDebugBtn.Get(), complete);
    Clicked(_listeners, card.talkBtn.Get(), [this, ref] {
        if (Refs::QuestPreviewViewRefs* c = ref.Get())
            TalkBtnClicked(*c);
    });
}

void QuestsView::OnStart() {
    if (_quests->OnQuestViewSpawned.HasSubscribers())
        _quests->OnQuestViewSpawned.Invoke();
}

void QuestsView::OnDestroyed() {
    // The buttons belong to the same scene and go with it; the listeners' ids die with them.
    _listeners.clear();
    // The subscribed handlers capture this, so no subscription may outlive this object. Every
    // connection is reset, including those made for each marker's bubble pool.
    _bubbleConnection = {};
    _dialogBubbleConnection = {};
    _viewsConnection = {};
    _addedQuestConnection = {};
    _needRepairConnection = {};
    _restoredConnection = {};
    _questChangesConnection = {};
    _bubblePoolConnections.clear();
}

// --- per frame ---

bool QuestsView::IsRequested() const {
    const Refs::QuestsViewRefs* view = _quests->questsView.Get();
    return view && view->view && view->view->isActive;
}

// The order matters. The room check and the batches may first change the request or the page;
// Refresh then runs while the flags and last frame's values still stand; only afterwards are the
// values stored and the flags cleared. Clearing earlier would hide the changes from Refresh.
void QuestsView::OnUpdate() {
    QuestsFeature& quests = *_quests;
    const bool busy = _room && _room->RoomIsBusy();
    // Acts on the change only: the window is hidden in the frame the room becomes busy, not again
    // in each frame it stays busy.
    if (busy != _isRoomBusy) {
        _isRoomBusy = busy;
        if (busy && IsRequested())
            HideView();
    }
    // A batch applied while this update runs waits for the next one.
    const std::vector<QuestsFeature::QuestDatasArray> batches = std::exchange(_questBatches, {});
    _questsChanged = !batches.empty();
    // Closing is judged before opening, so a batch that completes one quest and starts another can
    // close the window and then ask for it again for the new quest.
    for (const QuestsFeature::QuestDatasArray& batch : batches) {
        CloseOnCompletion(batch);
        OpenOnNewQuest(batch);
    }
    // Runs only for a requested window, so this class leaves secondsLeftTillDailiesUpdate at its
    // last value while the window is closed.
    if (IsRequested())
        Countdown();
    Refresh();
    const bool requested = IsRequested();
    // True only in the first update that finds the window requested, so the lists return to the
    // top on opening and redraws of an open window keep the player's scroll position.
    if (requested && !_isQuestViewActive)
        if (Refs::QuestsViewRefs* view = quests.questsView.Get()) {
            for (platform::ui::ScrollRect* scroll : {view->tasksScroll.Get(), view->ordersScroll.Get()})
                if (scroll) {
                    // Stopped before the position is reset, so that leftover movement does not
                    // carry the list away from the top.
                    scroll->StopMovement();
                    if (scroll->content)
                        scroll->content->GetTransform().localPosition = {0, 0};
                }
        }
    // From here on the current values become the baseline for the next update. A missing shop
    // counts as 0 emeralds and a locked shop.
    _language = Localization::LocalizationFeature::Language();
    _questsChanged = false;
    _isQuestViewActive = requested;
    _itemsOnField = _items ? _items->items : nullptr;
    _emeralds = _shop ? _shop->emeralds : 0;
    _shopUnlocked = _shop && _shop->isUnlocked;
    _page = quests.questsPage;
    _bubblesChanged = false;
    _bubblesDialogsChanged = false;
    _needRepairSomeItems = false;
    _metalRestored = false;
    _firstRefresh = false;
}

// The verdict is overwritten by each entry: a rewarded main-world quest that is Complete gives
// true, but a main-world entry InProgress after it turns it back to false. An entry of a world
// other than Main gives true whatever its state.
void QuestsView::CloseOnCompletion(const QuestsFeature::QuestDatasArray& batch) {
    QuestsFeature& quests = *_quests;
    bool close = false;
    for (const QuestData& entry : *batch) {
        const QuestSettings* row = quests.GetQuestSettings(entry.id);
        if (!row)
            continue;
        // Only ever switched on here: once an order has appeared in a batch, later batches without
        // orders leave the flag set.
        quests.isOrdersWasSpawned = quests.isOrdersWasSpawned || row->type == EnumQuestType::Order;
        // The last entry with a row decides.
        close = (!row->rewards.empty() && entry.state == EnumQuestState::Complete) ||
                row->world != Worlds::Data::EnumWorld::Main;
    }
    if (close && IsRequested())
        HideView();
}

// Only the first entry that is in progress, has a row and is not daily counts, because both
// branches return. A batch with three new quests plays one sound and asks for the window at most
// once; new dailies alone do neither.
void QuestsView::OpenOnNewQuest(const QuestsFeature::QuestDatasArray& batch) {
    QuestsFeature& quests = *_quests;
    for (const QuestData& entry : *batch) {
        if (entry.state != EnumQuestState::InProgress)
            continue;
        const QuestSettings* row = quests.GetQuestSettings(entry.id);
        if (!row || row->isDaily)
            continue;
        PlaySound(Audio::Data::EnumSound::NewTaskAppeared);
        // A quest that asks for no items does not dictate the page; the general choice looks at
        // all the quests in progress instead.
        if (row->body.empty()) {
            ShowViewWithCorrectPage();
            return;
        }
        quests.questsPage = row->type == EnumQuestType::Task ? EnumQuestsPage::Tasks : EnumQuestsPage::Orders;
        // For a quest of another world the page is already selected, but the window is left as it
        // is.
        if (row->world == Worlds::Data::EnumWorld::Main)
            ShowView();
        return;
    }
}

void QuestsView::Countdown() {
    if (!_time)
        return;
    const int64_t now = _time->nowUtc;
    // Both times are in ticks. The lower bound keeps a negative span from reaching the label.
    const int64_t span = std::max<int64_t>(0, Helpers::TimeHelper::NextDay00(now) - now);
    const double seconds = static_cast<double>(span) / static_cast<double>(platform::TicksPerSecond);
    // Stored before the label is looked up, so the facade gets the value even when there is no
    // label to show it.
    _quests->secondsLeftTillDailiesUpdate = static_cast<float>(seconds);
    Refs::QuestsViewRefs* view = _quests->questsView.Get();
    if (!view || !view->refreshTimeLeft)
        return;
    // Rounded down and split: 27045 seconds give 27045 / 3600 = 7, 450 % 60 = 30 and 27045 % 60 =
    // 45, shown as "7:30:45". Hours are not padded and do not wrap at 24.
    const auto whole = static_cast<int64_t>(std::floor(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>((whole / 60) % 60), static_cast<long long>(whole % 60));
    view->refreshTimeLeft->text = text;
}

// --- opening and closing ---

void QuestsView::ShowView() {
    if (_views)
        _views->AddWaiting(ViewId::Quests);
    // The bubbles count as seen as soon as the window is asked for.
    // UnregisterNewBubblesAndDialogsOnViewShown clears the lists again when the window becomes
    // active, which also covers bubbles that arrived in between and openings that bypass this
    // method.
    _newBubbles.clear();
    _newBubblesDialogs.clear();
}

void QuestsView::HideView() {
    if (Refs::QuestsViewRefs* view = _quests->questsView.Get(); view && view->view)
        view->view->isActive = false;
}

void QuestsView::ShowViewWithCorrectPage() {
    if (_views && _views->IsActive(ViewId::Dialog))
        return;
    QuestsFeature& quests = *_quests;
    std::vector<Items::Data::ItemTypeAndLevel> onBoard;
    if (_items && _items->items)
        for (const Items::Refs::ItemRefs* view : *_items->items)
            if (view && Items::RecordOf(view)->data)
                onBoard.push_back(Items::RecordOf(view)->data->typeAndLevel);
    std::vector<QuestSettings> inProgress;
    for (const QuestData& quest : quests.GetQuestDatas(EnumQuestState::InProgress)) {
        const QuestSettings* row = quests.GetQuestSettings(quest.id);
        if (!row) {
            platform::Log::Error("Quest with id " + quest.id + " not found! Make sure that quest \"" + quest.id +
                                 "\" exists in the config and that the quest ID contains no spaces");
            continue;
        }
        // An empty body would pass the all_of test below and count as ready, so quests that ask
        // for no items are left out and pull towards neither page.
        if (!row->body.empty())
            inProgress.push_back(*row);
    }
    // Tests presence, not amounts: each entry needs one item of the same type and level somewhere
    // on the board.
    auto present = [&](const QuestSettings& row) {
        return std::all_of(row.body.begin(), row.body.end(), [&](const Items::Data::ItemTypeAndLevel& entry) {
            return std::find(onBoard.begin(), onBoard.end(), entry) != onBoard.end();
        });
    };
    // Answers whether a row of that type exists, not which one comes first.
    auto first = [](const std::vector<QuestSettings>& rows, EnumQuestType type) {
        return std::any_of(rows.begin(), rows.end(), [type](const QuestSettings& r) { return r.type == type; });
    };
    std::vector<QuestSettings> ready;
    std::copy_if(inProgress.begin(), inProgress.end(), std::back_inserter(ready), present);
    const bool talk = _room && (!_room->Bubbles().empty() || !_room->DialogBubbles().empty());
    const bool readyTask = first(ready, EnumQuestType::Task);
    const bool readyOrder = first(ready, EnumQuestType::Order);
    const bool anyTask = first(inProgress, EnumQuestType::Task);
    const bool anyOrder = first(inProgress, EnumQuestType::Order);
    auto notComplete = [&](const char* id) { return quests.GetQuestState(id) != EnumQuestState::Complete; };
    // Without the experience feature the level counts as 1, which is within the early-game limit
    // below.
    const int32_t level = _exp ? _exp->playerLevel : 1;
    // The bakery event and the monthly event are not in the game yet: never running, never rewarding.
    const bool chimneyComplete = _events && _events->IsPackComplete("chimney");
    const bool shopShown = _tutorial && _tutorial->IsComplete(Tutorial::Data::EnumTutorialStep::SubscriptionOpenShop);
    // All four conditions must hold. At level 3 with quest 20 complete and 27 not, no chimney pack
    // and the shop step not complete, this is true; completing 27 as well makes it false.
    const bool earlyGame = level <= 5 && !chimneyComplete && (notComplete("20") || notComplete("27")) && !shopShown;
    EnumQuestsPage page = EnumQuestsPage::Tasks;
    // The order of the tests is the priority. Early in the game any order wins, even over a ready
    // task. Later a ready task or a waiting talk wins over a ready order. When a task and an order
    // are both in progress and neither is ready, the default stays: the tasks page.
    if (anyOrder && earlyGame)
        page = EnumQuestsPage::Orders;
    else if (readyTask || talk)
        // A running bakery event would also open the tasks page, unless an order is ready.
        page = EnumQuestsPage::Tasks;
    else if (readyOrder)
        page = EnumQuestsPage::Orders;
    else if (!anyTask && anyOrder)
        page = EnumQuestsPage::Orders;
    quests.questsPage = page;
    ShowView();
}

void QuestsView::OpenExtendedShop() {
    ExtendedShopOpened.Invoke();
    if (_views)
        _views->SetActive(ViewId::ExtendedShop, true);
}

// Writes only the shared page. Nothing is drawn here; that is left to Refresh in the update.
void QuestsView::SwitchToTasksPage() {
    _quests->questsPage = EnumQuestsPage::Tasks;
}

void QuestsView::SwitchToOrdersPage() {
    _quests->questsPage = EnumQuestsPage::Orders;
}

// --- the buttons of the cards ---

void QuestsView::CompleteBtnClicked(Refs::QuestPreviewViewRefs& card) {
    if (_room && _room->DialogTryingToShow())
        return;
    // A card that was not filled from a quest row has nothing to complete.
    if (!card.settings)
        return;
    TryChangeWorld(card);
    QuestsFeature& quests = *_quests;
    quests.PostQuestChange({card.settings->questId, EnumQuestState::Complete});
    // The list as it is now: the queued completion is applied in a later frame.
    const auto& inProgress = quests.GetQuestDatas(EnumQuestState::InProgress);
    // The quest just queued still counts as in progress, so completing the last non-daily one does
    // not close the window here; that is left to CloseOnCompletion once the change arrives.
    // Completing a daily while only dailies are in progress closes it at once.
    const bool taskLeft = std::any_of(inProgress.begin(), inProgress.end(), [&](const QuestData& q) {
        const QuestSettings* row = quests.GetQuestSettings(q.id);
        return row && !row->isDaily;
    });
    if (!taskLeft)
        HideView();
}

void QuestsView::TryChangeWorld(const Refs::QuestPreviewViewRefs& card) {
    if (!card.settings)
        return;
    const QuestSettings& row = *card.settings;
    // Handled before the comparison below, since None would differ from the current world and be
    // passed on to ChangeWorld.
    if (row.world == Worlds::Data::EnumWorld::None) {
        platform::Log::Error("Quest " + row.id +
                             " has no world parameter, make sure that the world parameter is set "
                             "in the config for quest " +
                             row.id + " and that its name has no mistakes!");
        return;
    }
    if (!_room || row.world == _room->CurrentWorld() || row.type == EnumQuestType::Order)
        return;
    _room->ChangeWorld(row.world);
}

void QuestsView::TalkBtnClicked(Refs::QuestPreviewViewRefs& card) {
    if (!_room || _room->DialogTryingToShow())
        return;
    // The dialog id tells the two kinds of talk card apart: empty means a character's bubble,
    // otherwise the bubble of that dialog.
    if (card.dialogId.empty())
        _room->SetActiveBubble(card.talkCharacter, false);
    else
        _room->SetActiveBubbleDialog(card.dialogId, false);
}

// --- the room's quest markers and bubbles ---

void QuestsView::SubscribeQuestOnEvent(Room::Refs::RoomQuestRefs& marker) {
    platform::Ref<Room::Refs::RoomQuestRefs> ref(&marker);
    Clicked(_listeners, marker.manyQuestsBtn.Get(), [this, ref] {
        if (Room::Refs::RoomQuestRefs* m = ref.Get())
            PointsBtnClicked(*m);
    });
    Room::Refs::RoomBubbles* pool = marker._roomBubbles.Get();
    if (!pool)
        return;
    // Bubbles that already exist are wired here and later ones through OnSpawned, so both halves
    // are needed to reach every bubble of the pool.
    for (const auto& bubble : pool->SpawnedBubbles())
        if (bubble)
            SubscribeBubble(*bubble);
    _bubblePoolConnections.push_back(
        pool->OnSpawned.Subscribe([this](Room::Refs::BubbleWithItemRefs& bubble) { SubscribeBubble(bubble); }));
}

// The page is chosen at click time from the quest the bubble holds then, so a bubble whose quest
// has changed still opens the matching page. A bubble that is gone or has no quest opens the tasks
// page.
void QuestsView::SubscribeBubble(Room::Refs::BubbleWithItemRefs& bubble) {
    platform::Ref<Room::Refs::BubbleWithItemRefs> ref(&bubble);
    auto open = [this, ref] {
        Room::Refs::BubbleWithItemRefs* b = ref.Get();
        const bool order = b && b->quest && b->quest->type == EnumQuestType::Order;
        _quests->questsPage = order ? EnumQuestsPage::Orders : EnumQuestsPage::Tasks;
        ShowView();
    };
    // All three buttons share one action: they open the window and complete nothing themselves.
    for (platform::ui::Button* button :
         {bubble.completeGreenBtn.Get(), bubble.completeBlueBtn.Get(), bubble.inProgressBtn.Get()})
        Clicked(_listeners, button, open);
}

void QuestsView::PointsBtnClicked(Room::Refs::RoomQuestRefs&) {
    QuestsFeature& quests = *_quests;
    for (const QuestData& quest : quests.quests) {
        if (quest.state != EnumQuestState::InProgress)
            continue;
        const QuestSettings* row = quests.GetQuestSettings(quest.id);
        if (!row || row->character != Room::Data::EnumCharacter::Chimney)
            continue;
        // The first match in the facade's list order decides, so a chimney task listed before a
        // chimney order opens the tasks page.
        quests.questsPage = row->type == EnumQuestType::Order ? EnumQuestsPage::Orders : EnumQuestsPage::Tasks;
        ShowView();
        return;
    }
    platform::Log::Error("The chimney's marker was pressed with no quest of the chimney in progress", this);
}

// --- the bought refresh of the daily orders ---

std::optional<int32_t> QuestsView::NextRefreshCost() const {
    const std::vector<int32_t>& ladder = _quests->settings.dailiesRefreshCostInGems;
    // Must come before the clamp: an empty ladder would make its upper bound -1, below the lower
    // bound of 0, which std::clamp does not allow.
    if (ladder.empty())
        return std::nullopt;
    // The count of refreshes is the index, held at the last step: with a ladder of 10, 20, 40 a
    // count of 0 costs 10, a count of 2 costs 40, and a count of 5 still costs 40.
    const auto last = static_cast<int32_t>(ladder.size()) - 1;
    return ladder[static_cast<size_t>(std::clamp(_quests->dailiesRefreshesCount, 0, last))];
}

bool QuestsView::RefreshForSale() const {
    return NextRefreshCost().has_value() && _quests->IsDailiesRefreshForSale();
}

void QuestsView::TryRefreshDailyQuests() {
    const std::optional<int32_t> cost = NextRefreshCost();
    // Nothing to buy: an empty ladder, or a refresh that could only draw the open pack again.
    if (!cost || !_quests->IsDailiesRefreshForSale()) {
        platform::Log::Warning("A refresh of the daily orders is not for sale now", this);
        return;
    }
    if (!_shop)
        return;
    // The price goes in as a negative change, so a cost of 20 becomes -20. A short balance does
    // not stop the purchase here: the transaction is still created, with its last argument false.
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        "refresh_dailies", Shop::Data::EnumCurrencyChangeCategory::RefreshDailies,
        Shop::Data::EnumCurrencyType::Emeralds, -*cost, _shop->emeralds >= *cost);
    // The dailies are refreshed in this callback and not after CreateTransaction, so a transaction
    // that does not complete refreshes nothing.
    transaction->TransactionComplete = [this](Shop::Data::CurrencyTransaction&) {
        PlaySound(Audio::Data::EnumSound::TaskUpdate);
        _quests->RefreshDailiesByEmeralds();
    };
    _shop->CreateTransaction(transaction);
}

// --- new bubbles and the red point ---

void QuestsView::RegisterNewBubbles(Room::Data::EnumCharacter character, bool isActive) {
    // The flag is raised even when the list stays the same. The list works as a set in order of
    // arrival: two activations of one character leave one entry, and a single deactivation removes
    // it.
    _bubblesChanged = true;
    auto found = std::find(_newBubbles.begin(), _newBubbles.end(), character);
    if (!isActive && found != _newBubbles.end())
        _newBubbles.erase(found);
    else if (isActive && found == _newBubbles.end())
        _newBubbles.push_back(character);
}

// Follows the same rules as RegisterNewBubbles, keyed by dialog id and with its own list and flag.
void QuestsView::RegisterNewDialogBubbles(const std::string& dialogId, bool isActive) {
    _bubblesDialogsChanged = true;
    auto found = std::find(_newBubblesDialogs.begin(), _newBubblesDialogs.end(), dialogId);
    if (!isActive && found != _newBubblesDialogs.end())
        _newBubblesDialogs.erase(found);
    else if (isActive && found == _newBubblesDialogs.end())
        _newBubblesDialogs.push_back(dialogId);
}

void QuestsView::UnregisterNewBubblesAndDialogsOnViewShown(ViewId view, bool isActive) {
    if (view != ViewId::Quests || !isActive)
        return;
    // Both flags are raised so that the emptied lists count as a change in the next update.
    _bubblesChanged = true;
    _bubblesDialogsChanged = true;
    _newBubbles.clear();
    _newBubblesDialogs.clear();
}

// The point is lit while either list holds an entry, so it can go out only when both are empty.
// Without a button or a point nothing happens.
void QuestsView::UpdateNotificator() {
    Refs::OpenQuestsBtnRefs* button = _quests->openQuestsBtn.Get();
    if (button && button->redPointObj)
        button->redPointObj->SetActive(!_newBubbles.empty() || !_newBubblesDialogs.empty());
}

// The sound is queued for the audio feature at full volume; without that feature it is dropped
// silently.
void QuestsView::PlaySound(Audio::Data::EnumSound sound) {
    if (_audio)
        _audio->soundsToPlay.push_back({sound, 1.0f});
}

} // namespace Quests::Views
