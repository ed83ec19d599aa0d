// Names of the developer export files in the persistent data folder: "save_dd-MM-yyyy_HH-mm-ss" with the
// local date and time of the write, then ".devsave" (saves of external mode, which the loader reads back) or
// ".release" (copies for a release check). The loader takes the newest ".devsave" by the date in its name;
// a file of that extension whose name does not follow the pattern is skipped with a warning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SaveAndLoadData {

class SaveFileNames {
public:
    static constexpr const char* DevSaveExtension = ".devsave";
    static constexpr const char* ReleaseExtension = ".release";

    // "save_26-12-2026_08-00-00.devsave" for that local time.
    static std::string ExportFileName(int64_t localTicks, std::string_view extension);
    // The local time written in an export file's name (parts 1 to 6 between '_', '-' and '.' are day,
    // month, year, hour, minute and second); false when the name does not follow the pattern.
    static bool PathToPriority(std::string_view fileName, int64_t& localTicks);
    // The newest ".devsave" among the names by the date in its name; none when there is none.
    static std::optional<std::string> NewestExportFile(const std::vector<std::string>& fileNames);
};

} // namespace SaveAndLoadData
