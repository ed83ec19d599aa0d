/*
 * Parses the command's words, finds the tool and hands the change to the feature's core component,
 * so the counter limits and change events apply here too. Each check that fails returns its own
 * reply before a counter is touched.
 */
#include "resources/golden-tools/GoldenToolsDevLogic.h"

#include "resources/golden-tools/ToolsAmount.h"
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "common/StringExtensions.h"
#include "common/StringsHelper.h"
#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"

#include <charconv>
#include <sstream>

namespace GoldenTools {

using Data::EnumTool;

GoldenToolsDevLogic::GoldenToolsDevLogic() = default;
GoldenToolsDevLogic::~GoldenToolsDevLogic() = default;

void GoldenToolsDevLogic::OnAwake() {
    GetEngine().Console().Register(ConsoleCommand, "Adds golden tools",
                                   [this](const std::string& args) { return AddItemToChest(args); });
}

void GoldenToolsDevLogic::OnDestroyed() {
    GetEngine().Console().Unregister(ConsoleCommand);
}

std::string GoldenToolsDevLogic::AddItemToChest(const std::string& args) {
    GoldenToolsDevLogic* logic = this;
    if (!logic || !logic->_feature || !logic->_feature->core)
        return "Golden tools are not available";
    if (!framework::DevFeature::IsOn(logic->_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    std::istringstream words(args);
    std::string amountText;
    std::string toolName;
    words >> amountText >> toolName;
    int32_t amount = 0;
    // The whole first word must be a number: 5x is refused because parsing stops before the x, and
    // so are a leading plus and a value outside int32_t. A minus is accepted, so -5 spends.
    const auto [end, error] = std::from_chars(amountText.data(), amountText.data() + amountText.size(), amount);
    if (error != std::errc() || end != amountText.data() + amountText.size() || toolName.empty())
        return "Usage: tools <amount> <tool name>";
    const std::string upper = Helpers::StringsHelper::FirstCharToUpper(toolName);
    EnumTool tool = EnumTool::None;
    // A tool matches by name or by number, so 1 picks Axe. None, named or typed as 0, ends in the
    // same refusal as an unknown word.
    for (const auto& entry : Extensions::EnumNames<EnumTool>::entries)
        if (entry.name == upper || std::to_string(static_cast<int>(entry.value)) == upper)
            tool = entry.value;
    if (tool == EnumTool::None)
        return "Incorrect tool name. Try ";
    // The empty zone replaces the one an earlier change left in the feature.
    logic->_feature->core->ChangeToolsAmount(Data::ToolsAmount(tool, amount), Data::EnumToolsChangeReason::DebugConsole,
                                             {});
    return "Amount of tools " + upper + " was changed!";
}

} // namespace GoldenTools
