#include "resources/golden-tools/ToolsCoreLogic.h"

#include "common/StringExtensions.h"
#include "common/StringsHelper.h"
#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace GoldenTools {

using Data::EnumTool;
using Data::ToolsAmount;

ToolsCoreLogic* ToolsCoreLogic::_instance = nullptr;

ToolsCoreLogic::ToolsCoreLogic() = default;
ToolsCoreLogic::~ToolsCoreLogic() = default;

void ToolsCoreLogic::OnAwake() {
    _instance = this;
    if (_feature)
        _feature->core = this;
    GetEngine().Console().Register(ConsoleCommand, "Adds golden tools", AddItemToChest);
}

void ToolsCoreLogic::OnDestroyed() {
    if (_instance != this)
        return;
    _instance = nullptr;
    GetEngine().Console().Unregister(ConsoleCommand);
}

int32_t ToolsCoreLogic::ChangeToolAmountInternal(ToolsAmount amount, Data::EnumToolsChangeReason reason) {
    Data::ToolData* data = GetData(amount.tool);
    if (!data)
        return 0;
    const int32_t old = data->amount;
    const int64_t next = static_cast<int64_t>(old) + amount.value;
    data->amount = static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<int32_t>::max()));
    const int32_t realDelta = data->amount - old;
    OnToolsAmountChanged.Invoke(amount.tool, realDelta, reason);
    return realDelta;
}

void ToolsCoreLogic::ChangeToolsAmount(ToolsAmount amount, Data::EnumToolsChangeReason reason,
                                       platform::Ref<platform::GameObject> spawnZone) {
    const int32_t realDelta = ChangeToolAmountInternal(amount, reason);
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
    if (const Data::ToolData* data = GetData(amount.tool))
        return data->amount >= amount.value;
    return amount.tool == EnumTool::None && amount.value <= 0;
}

Data::ToolData* ToolsCoreLogic::GetData(EnumTool type) const {
    if (!_feature)
        return nullptr;
    const auto found = _feature->typeToToolData.find(type);
    return found == _feature->typeToToolData.end() ? nullptr : found->second.get();
}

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
        if (entry.value == EnumTool::None || entry.name.size() != name.size())
            continue;
        if (std::equal(name.begin(), name.end(), entry.name.begin(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return entry.value;
    }
    return EnumTool::None;
}

std::string ToolsCoreLogic::AddItemToChest(const std::string& args) {
    ToolsCoreLogic* logic = _instance;
    if (!logic)
        return "Golden tools are not available";
    if (!logic->_dev || logic->_dev->IsDisabled())
        return "This command works only in developer mode";
    std::istringstream words(args);
    std::string amountText;
    std::string toolName;
    words >> amountText >> toolName;
    int32_t amount = 0;
    const auto [end, error] = std::from_chars(amountText.data(), amountText.data() + amountText.size(), amount);
    if (error != std::errc() || end != amountText.data() + amountText.size() || toolName.empty())
        return "Usage: tools <amount> <tool name>";
    const std::string upper = Helpers::StringsHelper::FirstCharToUpper(toolName);
    EnumTool tool = EnumTool::None;
    for (const auto& entry : Extensions::EnumNames<EnumTool>::entries)
        if (entry.name == upper || std::to_string(static_cast<int>(entry.value)) == upper)
            tool = entry.value;
    if (tool == EnumTool::None)
        return "Incorrect tool name. Try ";
    logic->ChangeToolsAmount(ToolsAmount(tool, amount), Data::EnumToolsChangeReason::DebugConsole, {});
    return "Amount of tools " + upper + " was changed!";
}

} // namespace GoldenTools
