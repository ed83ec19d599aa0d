// The golden tools' row in the inventory window: one entry per tool with its counter text and its button
// (the item information panel's way in). ToolsAtStorageViewLogic writes the counters.
#pragma once

#include "wallet/golden-tools/EnumTool.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <vector>

namespace GoldenTools::Refs {

class ToolAtStorageRefs : public platform::Component {
public:
    Data::EnumTool tool = Data::EnumTool::None;
    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<platform::ui::Button> btn;
};

class ToolsAtStorageRefs : public platform::Component {
public:
    std::vector<platform::Ref<ToolAtStorageRefs>> tools;
};

} // namespace GoldenTools::Refs
