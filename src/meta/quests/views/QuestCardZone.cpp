/*
 * Searches the window's card pools for the card bound to a quest id and returns the world
 * rectangle of its spawn zone. QuestCardZone first makes sure the window is active, then tries the
 * main world, the parallel world and the orders in turn. The first match wins.
 */
#include "meta/quests/views/QuestCardZone.h"

#include "meta/quests/QuestsFeature.h"
#include "meta/quests/QuestsViewRefs.h"
#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Quests::Views {

namespace {

// A template because the pools hold different card types; each converts to the base card pointer
// used here.
template <class Pool> std::optional<platform::Rect> Find(const Pool& pool, const std::string& questId) {
    for (const auto& ref : pool) {
        const Refs::QuestPreviewViewRefs* card = ref.Get();
        // Hidden cards keep their old settings, so without the ActiveSelf test a stale card could
        // match the id.
        if (card && card->GetGameObject().ActiveSelf() && card->settings && card->settings->questId == questId &&
            card->collectablesSpawnZone)
            return platform::ui::RectTransform::WorldRect(*card->collectablesSpawnZone);
    }
    return std::nullopt;
}

} // namespace

std::optional<platform::Rect> QuestCardZone(const QuestsFeature& quests, const std::string& questId) {
    const Refs::QuestsViewRefs* view = quests.questsView.Get();
    if (!view || !view->view || !view->view->isActive)
        return std::nullopt;
    if (auto zone = Find(view->MainWorldQuestsPreviews, questId))
        return zone;
    if (auto zone = Find(view->ParallelWorldQuestsPreviews, questId))
        return zone;
    return Find(view->ordersPreviews, questId);
}

} // namespace Quests::Views
