/*
 * Looks up the price of the next cell and reads the tuning from the packaged JSON.
 */
#include "items/inventory/StorageSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Storage::Settings {

int32_t StorageSettings::CellCost(int32_t openedCellsCount) const {
    if (cellsCosts.empty())
        return 0;
    // A negative count would turn into a huge index below and pick the last price instead of the
    // first.
    if (openedCellsCount < 0)
        openedCellsCount = 0;
    // With prices 50, 100 and 200, one open cell gives 100 and seven open cells give 200.
    const size_t index = std::min(static_cast<size_t>(openedCellsCount), cellsCosts.size() - 1);
    return cellsCosts[index];
}

StorageSettings StorageSettings::FromPackage(const platform::PackagedData& package) {
    StorageSettings settings;
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("Inventory settings \"{0}\" are missing", PackagedPath));
        return settings;
    }
    std::string error;
    if (!platform::json::FromJson(text, settings, &error))
        platform::Log::Error(fmt::format("Inventory settings \"{0}\" could not be read: {1}", PackagedPath, error));
    return settings;
}

} // namespace Storage::Settings
