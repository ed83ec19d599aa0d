// One golden tool's authored settings: the tool, the board item that stands for it and its picture. One file
// per tool in "data/resources/golden-tools/"; AllFromPackage reads them all.
#pragma once

#include "wallet/golden-tools/EnumTool.h"

#include "items/data/EnumItemType.h"

#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace GoldenTools::Settings {

struct ToolSettings {
    Data::EnumTool type = Data::EnumTool::None;
    Items::Data::EnumItemType itemType = Items::Data::EnumItemType::None;
    std::string sprite;

    static constexpr const char* PackagedFolder = "resources/golden-tools";

    // Every tool's settings in the packaged folder, by file name; an unreadable file is logged and left out.
    static std::vector<ToolSettings> AllFromPackage(const platform::PackagedData& package);

    template <class V> void Fields(V& v) {
        v("type", type);
        v("itemType", itemType);
        v("sprite", sprite);
    }
};

} // namespace GoldenTools::Settings
