// The quests window's content: the tabs, the three card lists and their cards, the board's item markers, the
// quests button's check marks and sound, the orders area and the story's "to be continued" marker. Redrawn
// only in frames in which something it shows changed.
#include "meta/quests/views/QuestsView.h"

#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"
#include "core/worlds/World.h"
#include "core/worlds/WorldsCaretaker.h"
#include "items/refs/ItemRefs.h"
#include "meta/quests/QuestsViewRefs.h"
#include "meta/quests/views/OpenQuestsBtnRefs.h"
#include "meta/quests/views/QuestContainerCover.h"
#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "meta/quests/views/QuestsReadiness.h"
#include "views/ViewRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Quests::Views {

using Data::EnumQuestsPage;
using Data::EnumQuestState;
using Data::EnumQuestType;
using Data::QuestData;
using Items::Data::EnumItemAccessState;
using Room::Data::EnumCharacter;
using Settings::QuestSettings;

namespace {

// A list as tall as the cards it shows, its padding and spacing counted, so that what stands below it in the
// scrolled column (the parallel world's list, the "to be continued" marker) follows without a gap.
void FitToShownCards(platform::GameObject* holder) {
    // Leaves the height alone when there is no holder or the holder has no vertical layout, since
    // padding and spacing are read from that layout.
    if (!holder)
        return;
    const auto* layout = holder->GetComponent<platform::ui::VerticalLayoutGroup>();
    if (!layout)
        return;
    // With paddings of 10 and 90, spacing 20 and two active cards 200 tall, the height is 100 +
    // 400 + 20 = 520. With no active card it is the padding alone.
    float height = layout->padding.top + layout->padding.bottom;
    int shown = 0;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        // ActiveSelf is the child's own flag, so the sum does not depend on whether the holder
        // itself is switched on. Hidden pool cards add neither height nor spacing.
        const platform::GameObject* child = holder->Child(i);
        if (!child || !child->ActiveSelf())
            continue;
        height += platform::ui::RectTransform::RectSize(*child).y;
        ++shown;
    }
    // n cards have n - 1 gaps. The guard also keeps an empty list from subtracting one spacing.
    if (shown > 1)
        height += layout->spacing * static_cast<float>(shown - 1);
    platform::ui::RectTransform::SetSizeWithCurrentAnchors(*holder, platform::ui::Axis::Vertical, height);
}

} // namespace
using Worlds::Data::EnumWorld;

namespace {

// Does nothing when the ref is empty, so callers can pass optional parts of a prefab unchecked.
// For a component it switches the whole game object that carries it.
template <class T> void SetActive(const platform::Ref<T>& ref, bool active) {
    if (T* object = ref.Get())
        object->GetGameObject().SetActive(active);
}

// Overload for refs that hold a game object directly; being no template, it wins over the one
// above when both match.
void SetActive(const platform::Ref<platform::GameObject>& ref, bool active) {
    if (platform::GameObject* object = ref.Get())
        object->SetActive(active);
}

// Changes only the alpha, so the tint set on the graphic stays as it is.
void SetAlpha(platform::ui::Graphic* graphic, float alpha) {
    if (graphic)
        graphic->color.a = alpha;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The first `limit` rows of that type, then by descending key (body length, plus 1000 when completable),
// ties in list order.
std::vector<QuestSettings> Cards(const std::vector<QuestSettings>& rows, EnumQuestType type, int32_t limit,
                                 const std::vector<QuestSettings>& completable) {
    std::vector<QuestSettings> cards;
    // The limit is applied here, before the sort, so it decides which rows get in and the key only
    // decides their order. A limit of zero or less yields no cards.
    for (const QuestSettings& row : rows)
        if (row.type == type && static_cast<int32_t>(cards.size()) < limit)
            cards.push_back(row);
    // A ready row with one body entry scores 1001 and goes above an unready one with three, which
    // scores 3. Among rows that are equally ready, the longer body comes first.
    auto key = [&](const QuestSettings& row) {
        const bool ready = std::any_of(completable.begin(), completable.end(),
                                       [&](const QuestSettings& c) { return c.questId == row.questId; });
        return static_cast<int>(row.body.size()) + (ready ? 1000 : 0);
    };
    // Stability matters: rows with equal keys keep their list order, so cards do not swap places
    // from one redraw to the next.
    std::stable_sort(cards.begin(), cards.end(),
                     [&](const QuestSettings& a, const QuestSettings& b) { return key(a) > key(b); });
    return cards;
}

// One talk card to draw. The dialog id stays empty for a plain bubble, which has a character but
// no dialog.
struct TalkEntry {
    EnumCharacter character = EnumCharacter::None;
    std::string dialogId;
};

} // namespace

// Compares the values last seen with the current ones and reads the change flags; it clears no
// flag and stores nothing. An absent shop counts as zero emeralds and locked, and absent items as
// null, so a service that is not there needs no special case.
bool QuestsView::ContentChanged() const {
    return _firstRefresh || _needRepairSomeItems || _metalRestored || _page != _quests->questsPage ||
           _emeralds != (_shop ? _shop->emeralds : 0) || _shopUnlocked != (_shop && _shop->isUnlocked) ||
           _itemsOnField != (_items ? _items->items : nullptr) || _questsChanged || _bubblesChanged ||
           _bubblesDialogsChanged || _language != Localization::LocalizationFeature::Language();
}

// Without the items nothing can be counted, so no quest is reported as complete.
std::vector<QuestSettings> QuestsView::GetCompleteQuests(const std::vector<QuestSettings>& rows) const {
    return _items ? QuestsReadiness::GetCompleteQuests(rows, *_items) : std::vector<QuestSettings>();
}

// The insert succeeds only for an id not yet in the set, so a quest without a row is logged once
// and not again on each redraw.
void QuestsView::LogMissingRow(const std::string& questId) {
    if (_loggedMissingRows.insert(questId).second)
        platform::Log::Error("Quest " + questId + " is in progress but has no settings row; its card is left out",
                             this);
}

// Returns a pointer into the settings' own vector, or null when the character has no entry. Use it
// at once and don't keep it, as a change to that vector can invalidate it. With duplicate entries
// the first one wins.
const Settings::CharacterSettings* QuestsView::Character(EnumCharacter character) const {
    const auto& characters = _quests->settings.characters;
    auto found = std::find_if(characters.begin(), characters.end(),
                              [character](const Settings::CharacterSettings& c) { return c.character == character; });
    return found == characters.end() ? nullptr : &*found;
}

// Redraws in a fixed order: page look, sorting of rows and dialogs into lists, cards, then the
// markers and areas outside the lists, and the list heights last, because they depend on which
// cards ended up active. It needs the facade to be set, and leaves early without a view or when
// both world lists have no card pool.
void QuestsView::Refresh() {
    QuestsFeature& quests = *_quests;
    Refs::QuestsViewRefs* view = quests.questsView.Get();
    if (!view || (view->MainWorldQuestsPreviews.empty() && view->ParallelWorldQuestsPreviews.empty()))
        return;
    if (!ContentChanged())
        return;
    // The page is written back to the facade, so DrawOrdersArea and the sale check below see Tasks
    // too and not None.
    if (quests.questsPage == EnumQuestsPage::None)
        quests.questsPage = EnumQuestsPage::Tasks;
    // From here on there are just two looks: whatever is not Tasks is drawn as the orders page.
    const bool tasks = quests.questsPage == EnumQuestsPage::Tasks;

    SetAlpha(view->questsText.Get(), tasks ? 1.0f : 0.6f);
    SetAlpha(view->ordersText.Get(), tasks ? 0.6f : 1.0f);
    SetAlpha(view->questsImage.Get(), tasks ? 1.0f : 0.6f);
    SetAlpha(view->ordersImage.Get(), tasks ? 0.6f : 1.0f);
    for (const auto& object : view->enableWithQuests)
        SetActive(object, tasks);
    for (const auto& object : view->enableWithOrders)
        SetActive(object, !tasks);

    // Quests without a settings row are reported here, as the rows used below are settings and
    // cannot name a quest that has none.
    for (const QuestData& quest : quests.GetQuestDatas(EnumQuestState::InProgress))
        if (!quests.GetQuestSettings(quest.id))
            LogMissingRow(quest.id);
    const std::vector<QuestSettings> rows = QuestsReadiness::RowsInProgress(quests);
    // Worked out from the full set of rows, before the limit cuts the cards. A ready quest that
    // gets no card can therefore still light the check mark on the quests button.
    const std::vector<QuestSettings> completable = GetCompleteQuests(rows);
    const int32_t limit = quests.settings.maxQuestsToShow;
    // The limit holds for tasks and orders separately: with a limit of 5 there can be five of
    // each.
    const std::vector<QuestSettings> taskCards = Cards(rows, EnumQuestType::Task, limit, completable);
    const std::vector<QuestSettings> orderCards = Cards(rows, EnumQuestType::Order, limit, completable);

    // Talk entries: dialog bubbles of the main world, then those of any other world (None included).
    std::vector<TalkEntry> mainTalk;
    std::vector<TalkEntry> parallelTalk;
    if (_room)
        for (const std::string& dialogId : _room->DialogBubbles()) {
            const std::optional<QuestsDialogPart> part = _room->DialogPart(dialogId);
            if (!part) {
                platform::Log::Error("The dialog bubble " + dialogId + " has no dialog; it gets no talk card", this);
                continue;
            }
            (part->world == EnumWorld::Main ? mainTalk : parallelTalk).push_back({part->initiator, dialogId});
        }
    // Plain bubbles carry no world, so they are placed in the main-world list.
    const std::vector<EnumCharacter> plainBubbles = _room ? _room->Bubbles() : std::vector<EnumCharacter>();

    std::vector<QuestSettings> mainTasks;
    std::vector<QuestSettings> parallelTasks;
    // Splitting the sorted cards keeps their order within each world. A task whose world is None
    // goes into neither list, unlike a talk entry without a world, which goes to the parallel one.
    for (const QuestSettings& row : taskCards) {
        if (row.world == EnumWorld::Main)
            mainTasks.push_back(row);
        else if (row.world != EnumWorld::None)
            parallelTasks.push_back(row);
    }

    // The main-world list: main talk cards, plain talk bubbles, then the main-world tasks.
    const int mainTotal = static_cast<int>(mainTalk.size() + plainBubbles.size() + mainTasks.size());
    // Shared by the three loops that fill this list, so that each goes on where the one before
    // stopped and the cards have the order talk, plain bubbles, tasks.
    size_t next = 0;
    // Skips empty refs in the pool and returns null once it is used up. The index is left one past
    // the card handed out: the first call turns 0 into 1 and returns card 0, which is why the fill
    // helpers pass index - 1 as the card's position.
    auto takeCard = [](auto& pool, size_t& index) -> Refs::NewQuestPreviewViewRefs* {
        while (index < pool.size()) {
            Refs::NewQuestPreviewViewRefs* card = pool[index++].Get();
            if (card)
                return card;
        }
        return nullptr;
    };
    // RefreshTalkPreview switches the card on itself. A talk card can always be answered, so it is
    // passed as completable and gets the green background.
    auto fillTalk = [&](auto& pool, size_t& index, const TalkEntry& entry, int total) {
        Refs::NewQuestPreviewViewRefs* card = takeCard(pool, index);
        if (!card)
            return;
        RefreshTalkPreview(entry.character, *card, entry.dialogId);
        SetNewQuestPreviewVisualState(*card, total, static_cast<int>(index) - 1, true);
    };
    // The row is copied onto the card, so the card does not depend on the local lists of this
    // redraw. RefreshPreview must run before the visual state, which needs its answer on whether
    // the quest is ready.
    auto fillQuest = [&](auto& pool, size_t& index, const QuestSettings& row, int total) {
        Refs::NewQuestPreviewViewRefs* card = takeCard(pool, index);
        if (!card)
            return;
        card->GetGameObject().SetActive(true);
        card->settings = row;
        const bool ready = RefreshPreview(&row, *card);
        SetNewQuestPreviewVisualState(*card, total, static_cast<int>(index) - 1, ready);
    };
    for (const TalkEntry& entry : mainTalk)
        fillTalk(view->MainWorldQuestsPreviews, next, entry, mainTotal);
    for (EnumCharacter character : plainBubbles)
        fillTalk(view->MainWorldQuestsPreviews, next, TalkEntry{character, {}}, mainTotal);
    for (const QuestSettings& row : mainTasks)
        fillQuest(view->MainWorldQuestsPreviews, next, row, mainTotal);
    // The rest of the pool may still be on from an earlier, longer list. Switching it off here
    // also keeps those cards out of the height measured by FitToShownCards.
    for (; next < view->MainWorldQuestsPreviews.size(); ++next)
        SetActive(view->MainWorldQuestsPreviews[next], false);

    // The parallel-world list: its talk cards, then its tasks.
    const int parallelTotal = static_cast<int>(parallelTasks.size() + parallelTalk.size());
    SetActive(view->ParallelWorldQuestsHolder, parallelTotal > 0);
    // The cover names the parallel world of its tasks, or of a talk entry that has one; without either it
    // keeps the world it showed.
    EnumWorld parallelWorld = parallelTasks.empty() ? EnumWorld::None : parallelTasks.front().world;
    // Asked only when no task has named the world. The dialog part is looked up again because a
    // talk entry does not hold its world, and the first entry with a world other than None
    // decides.
    for (const TalkEntry& entry : parallelTalk)
        if (parallelWorld == EnumWorld::None && _room)
            if (const std::optional<QuestsDialogPart> part = _room->DialogPart(entry.dialogId))
                parallelWorld = part->world;
    if (parallelTotal > 0 && parallelWorld != EnumWorld::None)
        if (QuestContainerCover* cover = view->questContainerCover.Get())
            if (const Worlds::Data::World* world =
                    Worlds::WorldsCaretaker::Packaged(GetEngine().Packaged()).GetWorld(parallelWorld))
                cover->UpdateVisual(*world);
    // The parallel list has its own pool, so counting starts again from its first card.
    next = 0;
    for (const TalkEntry& entry : parallelTalk)
        fillTalk(view->ParallelWorldQuestsPreviews, next, entry, parallelTotal);
    for (const QuestSettings& row : parallelTasks)
        fillQuest(view->ParallelWorldQuestsPreviews, next, row, parallelTotal);
    for (; next < view->ParallelWorldQuestsPreviews.size(); ++next)
        SetActive(view->ParallelWorldQuestsPreviews[next], false);

    // The orders list.
    for (size_t i = 0; i < view->ordersPreviews.size(); ++i) {
        Refs::QuestPreviewViewRefs* card = view->ordersPreviews[i].Get();
        if (!card)
            continue;
        // Orders are matched by position: card i shows order i, and cards beyond the last order
        // are hidden.
        if (i >= orderCards.size()) {
            card->GetGameObject().SetActive(false);
            continue;
        }
        card->GetGameObject().SetActive(true);
        card->settings = orderCards[i];
        const bool ready = RefreshPreview(&orderCards[i], *card);
        // Orders use a single green background, with none of the first, middle and last variants
        // that the world lists have.
        SetActive(card->GreenCompleteBack, ready);
    }

    DrawBoardMarkers(rows);
    // Gets the completable rows of both types, so ready orders count as well as ready tasks.
    DrawCheckMarks(completable);
    UpdateNotificator();
    DrawOrdersArea();
    // The task list is held still during the two tutorial steps that complete a quest. Without a
    // tutorial it scrolls freely.
    if (view->tasksScroll)
        view->tasksScroll->SetEnabled(!_tutorial ||
                                      (_tutorial->CurrentStep() != Tutorial::Data::EnumTutorialStep::CompleteQuest1 &&
                                       _tutorial->CurrentStep() != Tutorial::Data::EnumTutorialStep::CompleteQuest2));
    const bool sale = _shop && _shop->isUnlocked && _quests->questsPage == EnumQuestsPage::Tasks;
    SetActive(view->checkInSaleButton, sale);
    SetActive(view->checkInSaleSeparator, sale);
    // Must come before the padding below, which depends on whether the marker is on after this
    // redraw.
    ShowHideToBeContinued();

    // Set back on each redraw, since the larger value below would otherwise stay once the main
    // list has cards again.
    if (platform::ui::VerticalLayoutGroup* layout = view->MainWorldQuestHolderVirticalLayoutGroup.Get())
        layout->padding.bottom = 93;
    // The larger bottom padding applies only when the main list is empty and the marker is not
    // shown.
    SetActive(view->MainWorldQuestsHolder, mainTotal != 0);
    if (mainTotal == 0 && view->MainWorldQuestHolderVirticalLayoutGroup &&
        !(view->toBeContinuedObj && view->toBeContinuedObj->ActiveSelf()))
        view->MainWorldQuestHolderVirticalLayoutGroup->padding.bottom = 117;
    // Last on purpose: the heights count the padding chosen above and only the cards left active
    // by the loops before.
    FitToShownCards(view->MainWorldQuestsHolder.Get());
    FitToShownCards(view->ParallelWorldQuestsHolder.Get());
}

// Fills a card for a quest and returns whether it can be completed, which the callers turn into
// the green backgrounds. A null row gives false and leaves the card untouched. Cards are reused,
// so parts that an earlier quest or talk entry may have switched on are set again here.
bool QuestsView::RefreshPreview(const QuestSettings* row, Refs::QuestPreviewViewRefs& card) {
    if (!row)
        return false;
    const std::vector<QuestItemProgress> progress =
        _items ? QuestsReadiness::CountItems(*row, *_items) : std::vector<QuestItemProgress>();
    // A quest with no body shows its text in the other text field and hides canBeCompleteObj. Both
    // fields receive the same string, but only one of them is visible.
    const bool withBody = !row->body.empty();
    SetActive(card.itemsObject, !progress.empty());
    SetActive(card.text, withBody);
    SetActive(card.cannotBeCompleteText, !withBody);
    const std::string text = row->text.empty() ? std::string() : Localization::Loc::Localize(row->text);
    if (card.text)
        card.text->text = text;
    if (card.cannotBeCompleteText)
        card.cannotBeCompleteText->text = text;
    SetActive(card.canBeCompleteObj, withBody);
    // Slots are filled by position, one per kind of item. Spare slots are hidden, or they would
    // still show items of the quest drawn before.
    for (size_t i = 0; i < card.items.size(); ++i) {
        Refs::ItemAtQuestViewRefs* slot = card.items[i].Get();
        if (!slot)
            continue;
        if (i >= progress.size()) {
            slot->GetGameObject().SetActive(false);
            continue;
        }
        const QuestItemProgress& p = progress[i];
        slot->GetGameObject().SetActive(true);
        slot->itemTypeAndLevel = p.identity;
        if (slot->progressText)
            slot->progressText->text = std::to_string(p.have) + "/" + std::to_string(p.need);
        // Exactly one of the two holders is on: 2/3 is gray, while 3/3 is already green.
        SetActive(slot->grayProgressHolder, p.have < p.need);
        SetActive(slot->greenProgressHolder, p.have >= p.need);
        if (slot->itemImage && _items)
            slot->itemImage->sprite = _items->GetItemSprite(p.identity, false);
    }
    // Kinds that don't fit on the card are not drawn, but they still count below, because
    // readiness is taken from the full progress list.
    if (progress.size() > card.items.size())
        platform::Log::Error("Quest " + row->questId + " asks for more kinds of items than its card shows", this);
    const bool result = QuestsReadiness::CardCanBeCompleted(progress);

    // Both reward parts start hidden, and a quest with rewards then shows one of them: the plain
    // one until it is ready, the collectable one after. The gray button is used only for quests
    // without rewards, where nothing else would mark them as unready.
    SetActive(card.rewardObj, false);
    SetActive(card.rewardToCollectObj, false);
    if (!row->rewards.empty()) {
        SetActive(card.rewardObj, !result);
        SetActive(card.rewardToCollectObj, result);
        // Only the first reward is pictured, and both images get it, so the picture is right
        // whichever of the two parts is shown.
        const std::string sprite = _items ? _items->GetItemSprite(row->rewards.front(), false) : std::string();
        for (platform::ui::Image* image : {card.rewardSprite.Get(), card.rewardToCollectSprite.Get()})
            if (image)
                image->sprite = sprite;
        SetActive(card.grayCompleteBtn, false);
    } else {
        SetActive(card.grayCompleteBtn, !result);
    }
    SetActive(card.greenCompleteBtn, result);
    SetActive(card.questInfoBtn, true);
    // Needs the developer feature as well as a finished tutorial step; without a tutorial the
    // button stays hidden.
    SetActive(card.completeDebugBtn,
              framework::DevFeature::IsOn(_dev.Get()) && _tutorial &&
                  _tutorial->IsComplete(Tutorial::Data::EnumTutorialStep::MatchElixirWithLocked));
    // Only a count of exactly three uses the tighter variant's own field; one, two or no items
    // take the spacing for two.
    if (card.layoutGroup)
        card.layoutGroup->spacing = progress.size() == 3 ? card.threeItemsSpacing : card.twoItemsSpacing;
    // A character without an entry clears the sprite, so a reused card does not keep the portrait
    // of the quest before.
    if (card.portraitImage) {
        const Settings::CharacterSettings* character = Character(row->character);
        card.portraitImage->sprite = character ? character->sprite : std::string();
    }
    // The same card may have been a talk card on the last redraw, so its talk parts are switched
    // off.
    SetActive(card.talkBtn, false);
    SetActive(card.talkText, false);
    // Event badges go by the start of the quest id: an id such as "dungeon_1" turns on the dungeon
    // badge.
    SetActive(card.dungeonEventObj, StartsWith(row->questId, "dungeon"));
    SetActive(card.bakeryEventObj, StartsWith(row->questId, "bakery"));
    // The button colour follows whether dailies can be generated, not the state of this order.
    // Both sprites must be set, so a card lacking either keeps the one it has.
    if (row->type == EnumQuestType::Order && card.completeButtonBackImage && !card.blueSmallButtonSprite.empty() &&
        !card.greenSmallButtonSprite.empty())
        card.completeButtonBackImage->sprite =
            _quests->dailiesCanBeGenerated ? card.blueSmallButtonSprite : card.greenSmallButtonSprite;
    return result;
}

// The counterpart of RefreshPreview for a character who wants to talk. It switches off the quest
// parts and turns on the talk parts, so a card can change between the two roles.
void QuestsView::RefreshTalkPreview(EnumCharacter character, Refs::QuestPreviewViewRefs& card,
                                    const std::string& dialogId) {
    if (character == EnumCharacter::None) {
        platform::Log::Error("Don't refresh talk preview for dialogId = " + dialogId + ". Character == None", this);
        return;
    }
    const Settings::CharacterSettings* entry = Character(character);
    card.GetGameObject().SetActive(true);
    // Character and dialog id are kept on the card together. The id is empty for a plain bubble
    // and replaces the one of an earlier dialog.
    card.talkCharacter = character;
    card.dialogId = dialogId;
    if (!entry)
        // The card still lets the player answer the character, without a portrait or a name.
        platform::Log::Error("Character " + std::to_string(static_cast<int>(character)) +
                                 " has no entry among the quests' characters; its talk card has no portrait",
                             this);
    if (card.portraitImage)
        card.portraitImage->sprite = entry ? entry->sprite : std::string();
    // Each quest part that RefreshPreview can turn on and a talk card does not use has to be
    // switched off here, or it would show through on a reused card. A part added there needs a
    // line here.
    SetActive(card.grayCompleteBtn, false);
    SetActive(card.greenCompleteBtn, false);
    SetActive(card.completeDebugBtn, false);
    SetActive(card.questInfoBtn, false);
    SetActive(card.rewardObj, false);
    SetActive(card.text, false);
    SetActive(card.itemsObject, false);
    SetActive(card.cannotBeCompleteText, false);
    SetActive(card.rewardToCollectObj, false);
    SetActive(card.talkBtn, true);
    SetActive(card.talkText, true);
    SetActive(card.canBeCompleteObj, true);
    // The name is localized first and then passed as the argument of the sentence. Without an
    // entry the argument is empty.
    if (card.talkText)
        card.talkText->text = Localization::Loc::Localize(
            "wants_to_talk", entry ? Localization::Loc::Localize(entry->nameKey) : std::string());
    // A talk card has no quest, so the badge goes by the dialog id.
    SetActive(card.dungeonEventObj, StartsWith(dialogId, "dungeon"));
    SetActive(card.bakeryEventObj, StartsWith(dialogId, "bakery"));
}

// Picks the background that fits the card's place in its list. In a completable list of three,
// index 0 gets the first, 1 the middle and 2 the last variant; a list of one gets its own. The
// conditions exclude one another, so at most one is on. The divider depends on the index alone and
// is absent above the first card.
void QuestsView::SetNewQuestPreviewVisualState(Refs::NewQuestPreviewViewRefs& card, int total, int index,
                                               bool completable) {
    SetActive(card.PointLineDivider, index > 0);
    SetActive(card.CompleteGreenBackIfOnlyOneQuest, completable && total == 1);
    SetActive(card.CompleteGreenBackIfFirst, completable && total > 1 && index == 0);
    SetActive(card.CompleteGreenBackIfMiddleOneQuest, completable && index > 0 && index < total - 1);
    SetActive(card.CompleteGreenBackIfLastQuest, completable && index == total - 1 && total != 1);
}

void QuestsView::ShowHideToBeContinued() {
    Refs::QuestsViewRefs* view = _quests->questsView.Get();
    if (!view || !view->toBeContinuedObj)
        return;
    // Without a room the marker is hidden. The costlier checks below run only once the last pack
    // is complete, and only then is the room used, so it is known to be there.
    bool shown = _room && _room->LastPackComplete();
    if (shown) {
        // Only tasks hold the marker back; orders in progress don't. A waiting dialog bubble or a
        // running dialog hides it too, as there is still story to see.
        bool task = false;
        for (const QuestData& quest : _quests->GetQuestDatas(EnumQuestState::InProgress)) {
            const QuestSettings* row = _quests->GetQuestSettings(quest.id);
            // A quest without a row was logged by the refresh and counts as no task.
            if (row && row->type == EnumQuestType::Task)
                task = true;
        }
        shown = !task && _room->DialogBubbles().empty() && !_room->DialogBusy();
    }
    view->toBeContinuedObj->SetActive(shown);
}

// Works in two passes, first clearing the markers and then setting them. The rows only tell
// whether there is anything to mark; the mark itself comes from the facade.
void QuestsView::DrawBoardMarkers(const std::vector<QuestSettings>& rows) {
    if (!_items)
        return;
    const Items::Logic::ItemsFeature::ItemViews& board = _items->GetItems(Items::Data::EnumField::Main);
    for (Items::Refs::ItemRefs* item : board) {
        if (!item)
            continue;
        // Cleared before the check for empty rows and without regard to the item's state, so a
        // marker also goes out when the last quest ends or the item is no longer open.
        SetActive(item->readyGreenObj, false);
        SetActive(item->readyBlueObj, false);
    }
    if (rows.empty())
        return;
    for (Items::Refs::ItemRefs* item : board) {
        // Only opened items that need no repair are marked; the others keep the cleared state from
        // the first pass.
        if (!item || !item->record->data || item->record->data->accessState != EnumItemAccessState::Opened ||
            item->record->data->needRepair)
            continue;
        const EnumQuestItemMark mark = QuestsReadiness::GetMark(*_quests, item->record->data->typeAndLevel);
        SetActive(item->readyGreenObj, mark == EnumQuestItemMark::Green);
        SetActive(item->readyBlueObj, mark == EnumQuestItemMark::Blue);
    }
}

// Shows at most one mark on the quests button, green before blue, and plays the sound when a mark
// is about to appear.
void QuestsView::DrawCheckMarks(const std::vector<QuestSettings>& completable) {
    Refs::OpenQuestsBtnRefs* button = _quests->openQuestsBtn.Get();
    if (!button)
        return;
    // Green stands for a ready quest that is not a daily and asks for something; one with an empty
    // body lights no mark. Blue stands for a ready daily.
    auto green = std::find_if(completable.begin(), completable.end(),
                              [](const QuestSettings& r) { return !r.isDaily && !r.body.empty(); });
    auto blue = std::find_if(completable.begin(), completable.end(), [](const QuestSettings& r) { return r.isDaily; });
    const bool hasGreen = green != completable.end();
    const bool hasBlue = blue != completable.end();
    Refs::CheckMarkRefs* greenMark = button->greenCheckMark.Get();
    Refs::CheckMarkRefs* blueMark = button->blueCheckMark.Get();
    // Read before the marks are switched below, because the sound depends on what was visible
    // until now.
    const bool greenHidden = !greenMark || !greenMark->IsActive();
    const bool blueHidden = !blueMark || !blueMark->IsActive();
    // A first ready daily brings up blue with a sound. If another quest becomes ready, green
    // replaces blue and the sound plays again. A redraw with green already showing is silent.
    if ((hasGreen && greenHidden) || (!hasGreen && blueHidden && hasBlue))
        PlaySound(Audio::Data::EnumSound::QuestCanBeComplete);
    if (greenMark)
        greenMark->SetActive(hasGreen);
    if (blueMark)
        blueMark->SetActive(!hasGreen && hasBlue);
}

// Uses the view unchecked, so it may be called only after Refresh has found one.
void QuestsView::DrawOrdersArea() {
    Refs::QuestsViewRefs* view = _quests->questsView.Get();
    // The refresh button needs dailies that can be generated, the orders page and a known next
    // cost. The same flag sets the scroll area's height, so the list and the button change
    // together.
    const bool withButton = _quests->dailiesCanBeGenerated && _quests->questsPage == EnumQuestsPage::Orders &&
                            NextRefreshCost().has_value();
    if (platform::GameObject* area = view->ordersScrollViewRect.Get())
        area->GetTransform().size.y =
            withButton ? view->ordersScrollViewHeightWithRefreshBtn : view->ordersScrollViewHeightWithoutRefreshBtn;
    SetActive(view->refreshBtn, withButton);
    if (view->refreshCostText) {
        // Set even while the button is hidden; without a next cost the text is emptied so that no
        // old price remains.
        const std::optional<int32_t> cost = NextRefreshCost();
        view->refreshCostText->text = cost ? std::to_string(*cost) : std::string();
    }
    // The cover lies over the orders until they have been spawned for the first time, whichever
    // page is open.
    SetActive(view->ordersCoverObj, !_quests->isOrdersWasSpawned);
}

} // namespace Quests::Views
