/*
 * Hands out bubbles from a pool that only grows. FindBubble looks through the spawned bubbles
 * first, and turns to ChooseTemplate and SpawnBubble when no bubble of the wanted kind is hidden.
 * Being active is the only sign that a bubble is in use, so a caller must activate a reused bubble
 * before asking for another of that kind, or it gets the same one again.
 */
#include "meta/room/RoomBubbles.h"

#include "platform/core/Log.h"

namespace Room::Refs {

BubbleWithItemRefs* RoomBubbles::SpawnBubble(const platform::ObjectTemplate& bubbleTemplate, int32_t siblingIndex) {
    platform::GameObject* container = containerForBubble.Get();
    // A template without a build function counts as missing.
    if (!container || !bubbleTemplate.build) {
        platform::Log::Error("A room bubble cannot be spawned without its container and template", this);
        return nullptr;
    }
    platform::GameObject* clone = container->Instantiate(bubbleTemplate);
    auto* bubble = clone ? clone->GetComponent<BubbleWithItemRefs>() : nullptr;
    if (!bubble) {
        platform::Log::Error("The room bubble template " + bubbleTemplate.name + " has no bubble record", this);
        return nullptr;
    }
    clone->SetSiblingIndex(siblingIndex);
    // Stored before the announcement, so a subscriber that reads SpawnedBubbles already finds the
    // new bubble there.
    _spawnedBubbles.emplace_back(bubble);
    if (OnSpawned.HasSubscribers())
        OnSpawned.Invoke(*bubble);
    return bubble;
}

const BubbleSpawnData* RoomBubbles::ChooseTemplate(int32_t itemCount, bool withArrow, int32_t alreadySpawned) const {
    if (withArrow) {
        const BubbleSpawnData* kinds[] = {&withArrowAnd1Item, &withArrowAnd2Item, &withArrowAnd3Item};
        const int limits[] = {MAX_BUBBLES_ARROW_WITH_1_ITEM, MAX_BUBBLES_ARROW_WITH_2_ITEM,
                              MAX_BUBBLES_ARROW_WITH_3_ITEM};
        // The range test must come before the lookup, as itemCount - 1 indexes both arrays.
        if (itemCount < 1 || itemCount > 3 || alreadySpawned >= limits[itemCount - 1])
            return nullptr;
        return kinds[itemCount - 1];
    }
    if (itemCount == 1 && alreadySpawned < MAX_BUBBLES_WITH_1_ITEM)
        return &bubble1Item;
    if (itemCount == 2 && alreadySpawned < MAX_BUBBLES_WITH_2_ITEM)
        return &bubble2Item;
    return nullptr;
}

BubbleWithItemRefs* RoomBubbles::FindBubble(bool withArrow, int32_t itemCount) {
    int32_t ofKind = 0;
    for (const auto& ref : _spawnedBubbles) {
        BubbleWithItemRefs* bubble = ref.Get();
        if (!bubble || bubble->withArrow != withArrow || static_cast<int32_t>(bubble->items.size()) != itemCount)
            continue;
        if (!bubble->GetGameObject().ActiveSelf())
            return bubble;
        // Past the loop every live bubble of the kind was visible, so this is the kind's full
        // count. Three visible one-item bubbles without an arrow give 3, which fails the limit of
        // 3, and no bubble is returned.
        ++ofKind;
    }
    if (static_cast<int>(_spawnedBubbles.size()) >= MAX_BUBBLES)
        return nullptr;
    const BubbleSpawnData* spawn = ChooseTemplate(itemCount, withArrow, ofKind);
    return spawn ? SpawnBubble(spawn->bubbleTemplate, spawn->siblingIndex) : nullptr;
}

// This also affects reuse: hiding frees the whole pool for FindBubble, and showing marks all of it
// as in use.
void RoomBubbles::SetVisibleBubble(bool visible) {
    for (const auto& ref : _spawnedBubbles)
        if (BubbleWithItemRefs* bubble = ref.Get())
            bubble->GetGameObject().SetActive(visible);
}

} // namespace Room::Refs
