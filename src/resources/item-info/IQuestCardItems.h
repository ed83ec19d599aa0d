// What the item panel asks of the quests window (implemented by QuestsFeature, found by injection): when
// the window has made its cards, and the item slots of its cards with their info buttons. Without the
// quests on the scene the panel opens from no quest card.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include "framework/Event.h"
#include "platform/core/Object.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {
class Button;
}

namespace Quests {

// One item slot of a quest card: its info button and the item it shows when clicked (none once the slot
// is gone).
struct QuestCardItemSlot {
    platform::Ref<platform::ui::Button> infoBtn;
    std::function<std::optional<Items::Data::ItemTypeAndLevel>()> item;
};

class IQuestCardItems {
public:
    // Calls handler whenever the quests window has made its cards.
    [[nodiscard]] virtual framework::Connection SubscribeQuestViewSpawned(std::function<void()> handler) = 0;
    // The slots of the world quest cards, the parallel world's and the orders' in that order; none until the
    // window has made all three kinds of card.
    virtual std::optional<std::vector<QuestCardItemSlot>> QuestCardItemSlots() const = 0;

protected:
    ~IQuestCardItems() = default;
};

} // namespace Quests
