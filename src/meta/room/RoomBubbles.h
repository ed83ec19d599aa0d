// The pool of item bubbles of one quest marker: bubbles are cloned from five authored templates (one, two or
// three items with an arrow; one or two without), kept for reuse and never destroyed, and each new one is
// announced. The template choice applies the per-kind limits; FindBubble reuses a hidden bubble of the kind
// or spawns one within those limits and the pool's overall limit.
#pragma once

#include "meta/room/BubbleWithItemRefs.h"

#include "framework/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Room::Refs {

// One bubble template with where new bubbles of it are drawn among the container's children.
struct BubbleSpawnData {
    // The template's address for loading by address; our templates are built in code, so it is only a name.
    std::string address;
    platform::ObjectTemplate bubbleTemplate;
    int32_t siblingIndex = 0;
};

class RoomBubbles : public platform::Component {
public:
    static constexpr int MAX_BUBBLES = 7;
    static constexpr int MAX_BUBBLES_WITH_1_ITEM = 3;
    static constexpr int MAX_BUBBLES_WITH_2_ITEM = 1;
    static constexpr int MAX_BUBBLES_ARROW_WITH_1_ITEM = 1;
    static constexpr int MAX_BUBBLES_ARROW_WITH_2_ITEM = 1;
    static constexpr int MAX_BUBBLES_ARROW_WITH_3_ITEM = 1;

    platform::Ref<platform::GameObject> containerForBubble;
    BubbleSpawnData withArrowAnd1Item;
    BubbleSpawnData withArrowAnd2Item;
    BubbleSpawnData withArrowAnd3Item;
    BubbleSpawnData bubble1Item;
    BubbleSpawnData bubble2Item;
    // The marker's bubble priority (see RoomPriorityBubbles).
    int32_t PriorityShow = 0;
    framework::Event<BubbleWithItemRefs&> OnSpawned;

    const std::vector<platform::Ref<BubbleWithItemRefs>>& SpawnedBubbles() const { return _spawnedBubbles; }

    // Clones the template under the container at that position among its children and announces it; none when
    // the clone has no bubble record or there is no container.
    BubbleWithItemRefs* SpawnBubble(const platform::ObjectTemplate& bubbleTemplate, int32_t siblingIndex);
    // The template for the next bubble of that kind, or none past the kind's limit or for a kind that does not
    // exist (three items without an arrow, any other item count).
    const BubbleSpawnData* ChooseTemplate(int32_t itemCount, bool withArrow, int32_t alreadySpawned) const;
    // A hidden bubble of the kind, else a new one within the limits; none when the pool may not grow.
    BubbleWithItemRefs* FindBubble(bool withArrow, int32_t itemCount);
    // Shows or hides every spawned bubble.
    void SetVisibleBubble(bool visible);

private:
    std::vector<platform::Ref<BubbleWithItemRefs>> _spawnedBubbles;
};

} // namespace Room::Refs
