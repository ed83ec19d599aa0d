// Judges a quest by the items it asks for: it can be completed when the listener's board holds, opened,
// at least as many items of each asked type and level as the quest lists (locked and closed items, and
// items on other boards, do not count). A quest that asks for no items is never completed by it.
// The board's facade is handed over when the listener is made; without it (none, or gone) the board counts
// no items, which is said once.
#pragma once

#include "meta/tasks/Quest.h"
#include "meta/tasks/TaskData.h"

#include "items/data/EnumField.h"
#include "items/data/ItemTypeAndLevel.h"

#include "framework/InjectedField.h"
#include "framework/MissingImplementation.h"

#include <utility>
#include <vector>

namespace Items::Logic {
class ItemsFeature;
}

namespace Tasks {

class ItemsRequiredQuestCompletionListener final : public QuestCompletionListener {
public:
    explicit ItemsRequiredQuestCompletionListener(Items::Logic::ItemsFeature* board);

    Items::Data::EnumField field = Items::Data::EnumField::Main;

    bool CanBeCompleted(const Quest& quest) override;
    // How many of each item the quest asks for, in order of first mention; valid until the next call.
    const std::vector<std::pair<Items::Data::ItemTypeAndLevel, int>>&
    GetItemsCount(const QuestItemsRequiredData& data);
    int GetItemsOnFieldCount(Items::Data::EnumField onField, Items::Data::ItemTypeAndLevel item) const;

private:
    framework::HeldReference<Items::Logic::ItemsFeature> _board;
    framework::MissingImplementation _missing{"ItemsRequiredQuestCompletionListener"};
    std::vector<std::pair<Items::Data::ItemTypeAndLevel, int>> _itemsCountBuffer;
};

} // namespace Tasks
