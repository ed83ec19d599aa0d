// A completion listener for one board: a quest can be completed when it asks for items and the board holds,
// for every item kind it lists (counted as often as listed), at least that many Opened items of the kind.
#pragma once

#include "meta/quests/tasks/Quest.h"

#include "items/data/EnumField.h"

namespace Items::Logic {
class ItemsFeature;
}

namespace Tasks {

class ItemsRequiredQuestCompletionListener : public QuestCompletionListener {
public:
    ItemsRequiredQuestCompletionListener(Items::Data::EnumField field, const Items::Logic::ItemsFeature* items)
        : field(field), _items(items) {}

    Items::Data::EnumField field = Items::Data::EnumField::Main;

    bool CanBeCompleted(const Quest& quest) const override;

private:
    const Items::Logic::ItemsFeature* _items = nullptr;
};

} // namespace Tasks
