// What the inventory and the solitaire ask of the golden-tool counters (implemented by ToolsCoreLogic, found
// by injection): whether a board item stands for a tool, adding one won tool without a fly effect, and when
// a counter changes. Without the tools' logic on the scene no item is a tool and no counter changes.
#pragma once

#include "items/data/EnumItemType.h"
#include "wallet/golden-tools/EnumTool.h"
#include "wallet/golden-tools/EnumToolsChangeReason.h"

#include "framework/Event.h"

#include <cstdint>
#include <functional>

namespace GoldenTools {

class IGoldenToolsCounters {
public:
    virtual bool IsTool(Items::Data::EnumItemType item) const = 0;
    // The item type read as a tool; None when no tool has that name.
    virtual Data::EnumTool ToolOfItem(Items::Data::EnumItemType item) const = 0;
    // Adds delta to the tool's counter without a fly effect (the counter never goes below 0).
    virtual void AddToolSilent(Data::EnumTool tool, int32_t delta, Data::EnumToolsChangeReason reason) = 0;
    // Calls handler for every change of a counter, also silent ones.
    [[nodiscard]] virtual framework::Connection SubscribeToolsAmountChanged(std::function<void()> handler) = 0;

protected:
    ~IGoldenToolsCounters() = default;
};

} // namespace GoldenTools
