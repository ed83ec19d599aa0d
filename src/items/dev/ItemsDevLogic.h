// The board's developer commands, developer mode only: "add" spawns an item on a free cell of the board
// shown, "chest" puts one into that board's chest, "cooldowns" ends every generator's rest and "mortar"
// switches the cooking station on for this run. Each answers what it did; the commands are registered
// while the component lives and their handlers hold it.
#pragma once

#include "items/data/EnumItemType.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <cstdint>
#include <string>

namespace Items::Logic {

class ItemsDevLogic : public framework::SingleBehaviour {
public:
    // "add <item>" or "add <level> <item>".
    std::string Add(const std::string& args);
    // "chest <level> <item>".
    std::string Chest(const std::string& args);

    std::string AddItem(const std::string& itemName);
    std::string AddItem(int32_t level, const std::string& itemName);
    std::string AddItemToChest(int32_t level, const std::string& itemName);
    std::string SkipCooldowns();
    std::string EnableMortar();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    Data::EnumItemType ToItemType(const std::string& itemName) const;
    // The reply when the command may not run now, else empty.
    std::string Refusal() const;

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace Items::Logic
