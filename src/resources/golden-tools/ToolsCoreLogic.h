// Changes the golden-tool counters: a counter never goes below 0, and every change reports the change that
// was really applied (a spend larger than the counter reports only what was taken). Animated changes also
// tell the collect effect where their pieces start. Also answers the queries about tools, their settings
// and the board items that stand for them.
#pragma once

#include "wallet/golden-tools/EnumToolsChangeReason.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "resources/golden-tools/ToolsAmount.h"

#include "items/logic/IGoldenToolsCounters.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace GoldenTools {

class ToolsCoreLogic : public framework::SingleBehaviour, public IGoldenToolsCounters {
public:
    using ChangeEvent = framework::Event<Data::EnumTool, int32_t, Data::EnumToolsChangeReason>;

    ToolsCoreLogic();
    ~ToolsCoreLogic() override;

    // (tool, real change, reason): every change, also silent ones.
    ChangeEvent OnToolsAmountChanged;
    // (tool, real change, reason): the changes that want a fly effect.
    ChangeEvent OnToolAmountAnimate;

    void ChangeToolsAmount(Data::ToolsAmount amount, Data::EnumToolsChangeReason reason,
                           platform::Ref<platform::GameObject> spawnZone);
    void ChangeToolsAmount(Data::EnumTool tool, int32_t delta, Data::EnumToolsChangeReason reason);
    // The change without a fly effect.
    void ChangeToolAmountSilent(Data::ToolsAmount amount, Data::EnumToolsChangeReason reason);
    // The change itself; the real change.
    int32_t ChangeToolAmountInternal(Data::ToolsAmount amount, Data::EnumToolsChangeReason reason);

    // {0, None} for a tool without a counter.
    Data::ToolsAmount GetToolsAmount(Data::EnumTool type) const;
    // A tool without a counter has only None and a value of at most 0.
    bool HasToolsAmount(Data::ToolsAmount amount) const;
    Data::ToolData* GetData(Data::EnumTool type) const;
    const Settings::ToolSettings* GetSettings(Data::EnumTool type) const;
    Items::Data::EnumItemType GetItemType(Data::EnumTool tool) const;
    const Items::Settings::ItemSettings* GetItemSettings(Data::EnumTool tool) const;
    bool IsTool(Items::Data::EnumItemType item) const override;
    // The item type's name read as a tool's name, ignoring case; None when no tool has that name.
    static Data::EnumTool ToToolType(Items::Data::EnumItemType item);

    // What the inventory and the solitaire read through IGoldenToolsCounters.
    Data::EnumTool ToolOfItem(Items::Data::EnumItemType item) const override { return ToToolType(item); }
    void AddToolSilent(Data::EnumTool tool, int32_t delta, Data::EnumToolsChangeReason reason) override {
        ChangeToolAmountSilent({tool, delta}, reason);
    }
    [[nodiscard]] framework::Connection SubscribeToolsAmountChanged(std::function<void()> handler) override;

private:
    framework::Inject<GoldenToolsFeature> _feature{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
};

} // namespace GoldenTools
