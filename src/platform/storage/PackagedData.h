// Read-only data packaged with the game (settings assets, tables, localisation, the quest database), by
// path relative to the package's data folder. The folder is the one given to SetRoot, else "data" beside
// the executable, else the source tree's data folder the build names (MERGE_SOURCE_DATA_DIR). Paths follow
// the data folder's rule: relative, no ".." part (refused and logged).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PackagedData {
public:
    // Finds the data folder: beside the executable, else the source tree's.
    PackagedData();
    explicit PackagedData(std::filesystem::path root);

    void SetRoot(std::filesystem::path root) { _root = std::move(root); }
    const std::filesystem::path& Root() const { return _root; }

    // False (logged unless the file is simply missing) when the file cannot be read; out is then cleared.
    bool ReadText(std::string_view relativePath, std::string& out) const;
    bool Exists(std::string_view relativePath) const;
    // Names of the files directly in the folder (empty path: the data folder itself), sorted.
    std::vector<std::string> ListFiles(std::string_view relativeFolder = {}) const;

    // "data" beside the running executable when that folder exists, else MERGE_SOURCE_DATA_DIR.
    static std::filesystem::path FindDefaultRoot();

private:
    bool Resolve(std::string_view relativePath, std::filesystem::path& out) const;

    std::filesystem::path _root;
};

} // namespace platform
