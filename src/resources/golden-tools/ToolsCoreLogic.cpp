/*
 * Routes both animated and silent changes through ChangeToolAmountInternal, which limits the
 * counter and raises OnToolsAmountChanged; the animated path then stores the start zone and raises
 * OnToolAmountAnimate. The queries look tools up in the feature's two maps and answer null, None
 * or zero when the feature or the entry is absent.
 */
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "common/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace GoldenTools {

using Data::EnumTool;
using Data::ToolsAmount;

ToolsCoreLogic::ToolsCoreLogic() = default;
ToolsCoreLogic::~ToolsCoreLogic() = default;

int32_t ToolsCoreLogic::ChangeToolAmountInternal(ToolsAmount amount, Data::EnumToolsChangeReason reason) {
    Data::ToolData* data = GetData(amount.tool);
    if (!data)
        return 0;
    const int32_t old = data->amount;
    // The sum is taken in 64 bits so that it cannot overflow before the clamp. With 3 owned, a
    // change of -5 gives -2, is stored as 0 and is reported as -3.
    const int64_t next = static_cast<int64_t>(old) + amount.value;
    data->amount = static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<int32_t>::max()));
    const int32_t realDelta = data->amount - old;
    // Raised after the counter is written, so handlers that query it read the new amount. It is
    // raised even when the real change is 0.
    OnToolsAmountChanged.Invoke(amount.tool, realDelta, reason);
    return realDelta;
}

void ToolsCoreLogic::ChangeToolsAmount(ToolsAmount amount, Data::EnumToolsChangeReason reason,
                                       platform::Ref<platform::GameObject> spawnZone) {
    const int32_t realDelta = ChangeToolAmountInternal(amount, reason);
    // The zone must be stored before the animate event, whose handlers may read it from the
    // feature. Handlers of OnToolsAmountChanged have already run by now and still saw the previous
    // zone.
    if (_feature)
        _feature->spawnZone = spawnZone;
    OnToolAmountAnimate.Invoke(amount.tool, realDelta, reason);
}

void ToolsCoreLogic::ChangeToolsAmount(EnumTool tool, int32_t delta, Data::EnumToolsChangeReason reason) {
    ChangeToolsAmount(ToolsAmount(tool, delta), reason, {});
}

void ToolsCoreLogic::ChangeToolAmountSilent(ToolsAmount amount, Data::EnumToolsChangeReason reason) {
    ChangeToolAmountInternal(amount, reason);
}

ToolsAmount ToolsCoreLogic::GetToolsAmount(EnumTool type) const {
    const Data::ToolData* data = GetData(type);
    return data ? ToolsAmount(type, data->amount) : ToolsAmount(EnumTool::None, 0);
}

bool ToolsCoreLogic::HasToolsAmount(ToolsAmount amount) const {
    // With a counter, a value of 0 or less is met by any amount from 0 up. Without one, an empty
    // price of 0 None passes while 1 Axe does not.
    if (const Data::ToolData* data = GetData(amount.tool))
        return data->amount >= amount.value;
    return amount.tool == EnumTool::None && amount.value <= 0;
}

// The pointer is borrowed from the feature's shared record, so a write through it also shows in
// toolsDatas.
Data::ToolData* ToolsCoreLogic::GetData(EnumTool type) const {
    if (!_feature)
        return nullptr;
    const auto found = _feature->typeToToolData.find(type);
    return found == _feature->typeToToolData.end() ? nullptr : found->second.get();
}

// Points into the feature's map, so it is valid only while that entry stays there.
const Settings::ToolSettings* ToolsCoreLogic::GetSettings(EnumTool type) const {
    if (!_feature)
        return nullptr;
    const auto found = _feature->typeToToolSettings.find(type);
    return found == _feature->typeToToolSettings.end() ? nullptr : &found->second;
}

Items::Data::EnumItemType ToolsCoreLogic::GetItemType(EnumTool tool) const {
    const Settings::ToolSettings* settings = GetSettings(tool);
    return settings ? settings->itemType : Items::Data::EnumItemType::None;
}

const Items::Settings::ItemSettings* ToolsCoreLogic::GetItemSettings(EnumTool tool) const {
    return _items ? _items->GetSettings(GetItemType(tool)) : nullptr;
}

bool ToolsCoreLogic::IsTool(Items::Data::EnumItemType item) const {
    const Items::Settings::ItemSettings* settings = _items ? _items->GetSettings(item) : nullptr;
    return settings && settings->isGoldenTool;
}

EnumTool ToolsCoreLogic::ToToolType(Items::Data::EnumItemType item) {
    const std::string_view name = Extensions::EnumName(item);
    if (name.empty())
        return EnumTool::None;
    for (const auto& entry : Extensions::EnumNames<EnumTool>::entries) {
        // Equal lengths are required first, because the comparison below walks the item's name and
        // would otherwise run past a shorter tool name.
        if (entry.value == EnumTool::None || entry.name.size() != name.size())
            continue;
        if (std::equal(name.begin(), name.end(), entry.name.begin(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return entry.value;
    }
    return EnumTool::None;
}

framework::Connection ToolsCoreLogic::SubscribeToolsAmountChanged(std::function<void()> handler) {
    // Drops the event's three arguments, so the handler must query the counters itself; it also
    // runs for silent changes.
    return OnToolsAmountChanged.Subscribe([handler = std::move(handler)](Data::EnumTool, int32_t,
                                                                         Data::EnumToolsChangeReason) { handler(); });
}

} // namespace GoldenTools
