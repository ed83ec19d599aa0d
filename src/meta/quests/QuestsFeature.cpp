/*
 * Answers questions about quests from lookups keyed by id, state and type, and collects wanted
 * changes in a queue. A posted change touches neither the list nor the lookups until the quest
 * logic takes the queue, applies it and raises the events. Direct edits of the list and the
 * refresh of the daily orders are forwarded to the injected IQuestsList instead. The remaining
 * methods hand out buttons and item slots of the quests window, which may not be built, so their
 * callers must expect null or no value.
 */
#include "meta/quests/QuestsFeature.h"

#include "core/save/StoredData.h"
#include "meta/quests/QuestsStoredData.h"
#include "meta/quests/views/OpenQuestsBtnRefs.h"
#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "meta/quests/views/QuestsReadiness.h"

#include <utility>

namespace Quests {

namespace {

// Shared empty lists, so that the getters returning a reference have something to refer to when a
// key is absent, without adding an entry to the lookup.
const QuestsFeature::QuestDatas NoQuests;
const std::vector<Settings::QuestSettings> NoRows;

} // namespace

Data::EnumQuestState QuestsFeature::GetQuestState(const std::string& questId) const {
    return GetQuestData(questId).state;
}

Data::QuestData QuestsFeature::GetQuestData(const std::string& questId) const {
    if (questId.empty())
        return {};
    auto found = QuestIdToData.find(questId);
    return found == QuestIdToData.end() ? Data::QuestData{} : found->second;
}

// The pointer leads into the lookup itself and is good only while that entry stays. Code that may
// change the lookups in between should copy the row first, as CompleteQuests does.
const Settings::QuestSettings* QuestsFeature::GetQuestSettings(const std::string& questId) const {
    auto found = QuestIdToSettings.find(questId);
    return found == QuestIdToSettings.end() ? nullptr : &found->second;
}

const std::vector<Settings::QuestSettings>& QuestsFeature::GetQuestSettings(Data::EnumQuestType type) const {
    auto found = QuestTypeToSettings.find(type);
    return found == QuestTypeToSettings.end() ? NoRows : found->second;
}

Views::EnumQuestItemMark QuestsFeature::QuestMarkOf(Items::Data::ItemTypeAndLevel identity) const {
    return Views::QuestsReadiness::GetMark(*this, identity);
}

// Bodies are joined without merging duplicates: a task asking for the same item twice and another
// asking for it once give three entries. Orders are left out.
std::vector<Items::Data::ItemTypeAndLevel> QuestsFeature::ItemsAskedByTasksInProgress() const {
    std::vector<Items::Data::ItemTypeAndLevel> asked;
    for (const Data::QuestData& quest : GetQuestDatas(Data::EnumQuestState::InProgress)) {
        const Settings::QuestSettings* row = GetQuestSettings(quest.id);
        if (row && row->type == Data::EnumQuestType::Task)
            asked.insert(asked.end(), row->body.begin(), row->body.end());
    }
    return asked;
}

std::vector<QuestBalloons> QuestsFeature::BalloonsOfQuestsInProgress() const {
    std::vector<QuestBalloons> offers;
    for (const Data::QuestData& quest : GetQuestDatas(Data::EnumQuestState::InProgress))
        if (const Settings::QuestSettings* row = GetQuestSettings(quest.id); row && !row->balloons.empty())
            offers.push_back({row->questId, row->balloons, row->pricesWithDiscount, row->prices});
    return offers;
}

std::optional<Experience::CharacterLook> QuestsFeature::LookOf(Room::Data::EnumCharacter character) const {
    for (const Settings::CharacterSettings& row : settings.characters)
        if (row.character == character)
            return Experience::CharacterLook{row.sprite, row.nameKey, row.showAtPlayerLevelUp};
    return std::nullopt;
}

// No value means that the cards are not ready: the window is missing or one of its three card
// lists is empty. Otherwise the slots come in the order main world, parallel world, orders.
std::optional<std::vector<QuestCardItemSlot>> QuestsFeature::QuestCardItemSlots() const {
    if (!questsView)
        return std::nullopt;
    const Refs::QuestsViewRefs& view = *questsView;
    if (view.MainWorldQuestsPreviews.empty() || view.ParallelWorldQuestsPreviews.empty() || view.ordersPreviews.empty())
        return std::nullopt;
    std::vector<QuestCardItemSlot> slots;
    auto add = [&slots](const Refs::QuestPreviewViewRefs* card) {
        if (!card)
            return;
        for (const auto& slot : card->items) {
            if (!slot)
                continue;
            // The reader keeps its own reference and looks the item up at each call, so it follows
            // a card whose item changes and gives no value once the slot is gone.
            platform::Ref<Refs::ItemAtQuestViewRefs> ref = slot;
            slots.push_back({slot->itemInfoBtn, [ref]() -> std::optional<Items::Data::ItemTypeAndLevel> {
                                 if (const auto* live = ref.Get())
                                     return live->itemTypeAndLevel;
                                 return std::nullopt;
                             }});
        }
    };
    for (const auto& card : view.MainWorldQuestsPreviews)
        add(card.Get());
    for (const auto& card : view.ParallelWorldQuestsPreviews)
        add(card.Get());
    for (const auto& card : view.ordersPreviews)
        add(card.Get());
    return slots;
}

// The handler is not told which quest changed. The caller must keep the returned connection in
// order to disconnect later.
framework::Connection QuestsFeature::SubscribeQuestChanged(std::function<void()> handler) {
    return OnQuestChanged.Subscribe([handler = std::move(handler)](const Data::QuestData&) { handler(); });
}

// This is the live list of the lookup. A caller that adds, removes or replaces quests while
// walking it must take a copy first.
const QuestsFeature::QuestDatas& QuestsFeature::GetQuestDatas(Data::EnumQuestState state) const {
    auto found = QuestStateToDatas.find(state);
    return found == QuestStateToDatas.end() ? NoQuests : found->second;
}

const QuestsFeature::QuestDatas& QuestsFeature::GetQuestDatas(Data::EnumQuestType type) const {
    auto found = QuestTypeToDatas.find(type);
    return found == QuestTypeToDatas.end() ? NoQuests : found->second;
}

// The batch is already published when the handler runs, so it can be read through
// LastChangedQuests().
framework::Connection QuestsFeature::SubscribeQuestChangesApplied(std::function<void()> handler) {
    return OnQuestChangesApplied.Subscribe([handler = std::move(handler)](const QuestDatasArray&) { handler(); });
}

// Nothing is checked here: the drain reports and skips an empty id, and drops a request for the
// state the quest already has.
void QuestsFeature::PostQuestChange(const Data::QuestData& change) {
    _questsToChange.push_back(change);
}

void QuestsFeature::ChangeQuests(const QuestDatas& changes) {
    for (const Data::QuestData& change : changes)
        PostQuestChange(change);
}

QuestsFeature::QuestDatas QuestsFeature::TakeQueuedQuestChanges() {
    // The queue is emptied before the first request is applied, so a handler that posts during the
    // drain appends to a new list and not to the one being walked.
    return std::exchange(_questsToChange, {});
}

namespace {
constexpr const char* List = "IQuestsList";
} // namespace

// Without an IQuestsList this edit is dropped, as are the forwarded calls below.
void QuestsFeature::AddQuest(const Data::QuestData& quest) {
    if (IQuestsList* list = _missing.Find(_list, "AddQuest", List, this))
        list->AddQuest(quest);
}

void QuestsFeature::RemoveQuest(const Data::QuestData& quest) {
    if (IQuestsList* list = _missing.Find(_list, "RemoveQuest", List, this))
        list->RemoveQuest(quest);
}

void QuestsFeature::ReplaceQuestAtIndex(int index, const Data::QuestData& quest) {
    if (IQuestsList* list = _missing.Find(_list, "ReplaceQuestAtIndex", List, this))
        list->ReplaceQuestAtIndex(index, quest);
}

void QuestsFeature::RefreshDailiesByEmeralds() {
    if (IQuestsList* list = _missing.Find(_list, "RefreshDailiesByEmeralds", List, this))
        list->RefreshDailiesByEmeralds();
}

bool QuestsFeature::IsDailiesRefreshForSale() const {
    const IQuestsList* list = _missing.Find(_list, "IsDailiesRefreshForSale", List, this);
    // Without an IQuestsList the answer is false, so a seller who asks first takes no emeralds for
    // a refresh that could not happen.
    return list && list->IsDailiesRefreshForSale();
}

namespace {
// Null both when the window is not built and when its first card is not set; the button getters
// below pass that on.
const Refs::QuestPreviewViewRefs* FirstCard(const QuestsFeature& quests) {
    return quests.questsView ? quests.questsView->MainWorldQuestPreviewViewTemplate.Get() : nullptr;
}
} // namespace

platform::ui::Button* QuestsFeature::CompleteButton() const {
    const Refs::QuestPreviewViewRefs* card = FirstCard(*this);
    return card ? card->greenCompleteBtn.Get() : nullptr;
}

platform::ui::Button* QuestsFeature::DebugCompleteButton() const {
    const Refs::QuestPreviewViewRefs* card = FirstCard(*this);
    return card ? card->completeDebugBtn.Get() : nullptr;
}

platform::ui::Button* QuestsFeature::OpenQuestsButton() const {
    return openQuestsBtn ? openQuestsBtn->btn.Get() : nullptr;
}

platform::ui::Canvas* QuestsFeature::OpenQuestsButtonCanvas() const {
    return openQuestsBtn ? openQuestsBtn->canvas.Get() : nullptr;
}

platform::ui::Canvas* QuestsFeature::CompleteButtonCanvas() const {
    const Refs::QuestPreviewViewRefs* card = FirstCard(*this);
    return card ? card->completeBtnCanvas.Get() : nullptr;
}

// The quests' record is made only when it is absent and create is set; otherwise an absent one
// gives null. An existing record is reused, so quests and balloons share it whichever comes first.
// The pointer is not owned by the caller and lasts as long as the record.
Balloons::Data::BalloonsSavedPart* QuestsFeature::BalloonsPart(SaveAndLoadData::Data::StoredData& data, bool create) {
    if (!data.quests && create)
        data.quests = std::make_shared<Data::QuestsStoredData>();
    return data.quests.get();
}

} // namespace Quests
