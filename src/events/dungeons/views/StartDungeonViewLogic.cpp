/*
 * Fills the start-dungeon window and handles its closing and its start button. OnUpdate runs
 * ShowView, which copies the start quest's items into the slots while the window is not on screen.
 * The button goes through StartBtnClicked, which queues the quest's completion and then hides the
 * window. Filling and completing both take the quest from StartQuestId, where an empty string
 * means there is none.
 */
#include "events/dungeons/views/StartDungeonViewLogic.h"

#include "events/dungeons/refs/DungeonViewRefs.h"

#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "views/ViewRefs.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Dungeons::Views {

using ViewId = ::Views::Data::EnumView;

void StartDungeonViewLogic::OnAwake() {
    Refs::StartDungeonViewRefs* view = _dungeons ? _dungeons->StartDungeonView.Get() : nullptr;
    if (!view)
        return;
    if (Common::SpriteTapCatcher* catcher = view->tapCatcher.Get())
        catcher->OnClick.AddListener([this] { HideView(); });
    if (platform::ui::Button* start = view->startBtn.Get())
        start->onClick.AddListener([this] { StartBtnClicked(); });
}

// RemoveAllListeners drops every listener on the two controls, not just those from OnAwake, which
// capture this object and must not outlive it.
void StartDungeonViewLogic::OnDestroyed() {
    Refs::StartDungeonViewRefs* view = _dungeons ? _dungeons->StartDungeonView.Get() : nullptr;
    if (!view)
        return;
    if (Common::SpriteTapCatcher* catcher = view->tapCatcher.Get())
        catcher->OnClick.RemoveAllListeners();
    if (platform::ui::Button* start = view->startBtn.Get())
        start->onClick.RemoveAllListeners();
}

std::string StartDungeonViewLogic::StartQuestId() const {
    const Settings::DungeonEventSettings* event = _dungeons ? _dungeons->CurrentDungeonsEventSettings() : nullptr;
    return event ? event->dungeonStartQuestId : std::string{};
}

void StartDungeonViewLogic::HideView() {
    if (_views)
        _views->SetActive(ViewId::StartDungeon, false);
}

// The window closes even when CompleteDungeonQuest finds nothing to complete.
void StartDungeonViewLogic::StartBtnClicked() {
    CompleteDungeonQuest();
    HideView();
}

void StartDungeonViewLogic::CompleteDungeonQuest() {
    const std::string id = StartQuestId();
    if (id.empty() || !_quests)
        return;
    const auto& quests = _quests->quests;
    // A change is posted just for a quest already in the list; with another id the press leaves
    // the quests untouched.
    if (std::none_of(quests.begin(), quests.end(), [&id](const auto& quest) { return quest.id == id; }))
        return;
    _quests->PostQuestChange(Quests::Data::QuestData{id, Quests::Data::EnumQuestState::Complete});
}

void StartDungeonViewLogic::OnUpdate() {
    if (!_dungeons || !_dungeons->settingsValid)
        return;
    if (GetEngine().GetInput().GetKeyDown(platform::KeyCode::Escape) && _views &&
        _views->IsActiveOrWaiting(ViewId::StartDungeon))
        HideView();
    ShowView();
}

// Relies on OnUpdate having checked _dungeons. A visible window is left alone, so its slots are
// not rewritten in front of the player.
void StartDungeonViewLogic::ShowView() {
    Refs::StartDungeonViewRefs* view = _dungeons->StartDungeonView.Get();
    if (!view || (view->view && view->view->GetGameObject().ActiveInHierarchy()))
        return;
    const std::string id = StartQuestId();
    const Quests::Settings::QuestSettings* quest = id.empty() || !_quests ? nullptr : _quests->GetQuestSettings(id);
    if (!quest)
        return;
    for (std::size_t i = 0; i < view->items.size(); ++i) {
        Quests::Refs::ItemAtQuestViewRefs* slot = view->items[i].Get();
        if (!slot)
            continue;
        // With three slots and two items in the quest, slots 0 and 1 are shown and slot 2 is
        // hidden. Items beyond the last slot are not shown.
        const bool shown = i < quest->body.size();
        // This runs every frame while the window is closed, so the slot is switched just when its
        // state differs.
        if (slot->GetGameObject().ActiveSelf() != shown)
            slot->GetGameObject().SetActive(shown);
        if (!shown)
            continue;
        const Items::Data::ItemTypeAndLevel item = quest->body[i];
        if (platform::ui::Image* image = slot->itemImage.Get(); image && _items)
            image->sprite = _items->GetItemSprite(item, false);
        if (platform::GameObject* green = slot->greenProgressHolder.Get(); green && !green->ActiveSelf())
            green->SetActive(true);
        if (platform::GameObject* gray = slot->grayProgressHolder.Get(); gray && gray->ActiveSelf())
            gray->SetActive(false);
        if (platform::ui::Text* text = slot->progressText.Get())
            text->text = "1/1";
        slot->itemTypeAndLevel = item;
    }
}

} // namespace Dungeons::Views
