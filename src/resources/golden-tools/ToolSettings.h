// One golden tool's authored settings: the tool, the board item that stands for it and its picture. One file
// per tool in "data/resources/golden-tools/".
#pragma once

#include "resources/golden-tools/EnumTool.h"

#include "items/data/EnumItemType.h"

#include <string>

namespace GoldenTools::Settings {

struct ToolSettings {
    Data::EnumTool type = Data::EnumTool::None;
    Items::Data::EnumItemType itemType = Items::Data::EnumItemType::None;
    std::string sprite;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("itemType", itemType);
        v("sprite", sprite);
    }
};

} // namespace GoldenTools::Settings
