/*
 * Holds the import's file changes in memory as two layers over the data folder: pending for the
 * table being parsed, committed for tables that succeeded. An entry in either layer is the file's
 * new text or, when empty of a value, its removal. Reads look in pending, then committed, then on
 * disk, so a parser sees its own writes and those of earlier tables. Commit moves pending down a
 * layer and Discard drops it; Changed and Flush look at committed alone, so they belong after the
 * last Commit.
 */
#include "import/SettingsStore.h"

#include "import/ImportLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Tools::Import {
namespace {

bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    const std::filesystem::path p{std::string(path)};
    // Whole path parts are compared, so "a/../b.json" is refused while "a..b.json" passes.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

bool ReadDisk(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

// The folder part without its slash: "items/shop.json" gives "items", and a path with no slash
// gives an empty string, which stands for the data folder itself.
std::string FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

bool SettingsStore::ReadLayer(std::string_view path, std::string& out, bool& removed) const {
    removed = false;
    // Pending is searched first because it is newer; the first layer that knows the path decides.
    for (const auto* layer : {&_pending, &_committed}) {
        const auto found = layer->find(path);
        if (found != layer->end()) {
            if (!found->second) {
                // Both a removal and an unknown path return false; this flag tells them apart, so
                // that the caller does not go on to the disk for a removed file.
                removed = true;
                return false;
            }
            out = *found->second;
            return true;
        }
    }
    return false;
}

bool SettingsStore::ReadText(std::string_view relativePath, std::string& out) const {
    if (!SafePath(relativePath))
        return false;
    bool removed = false;
    if (ReadLayer(relativePath, out, removed))
        return true;
    if (removed)
        return false;
    return ReadDisk(_dataDir / std::string(relativePath), out);
}

bool SettingsStore::Exists(std::string_view relativePath) const {
    std::string text;
    return ReadText(relativePath, text);
}

std::vector<std::string> SettingsStore::ListFiles(std::string_view relativeFolder) const {
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path folder = _dataDir / std::string(relativeFolder);
    // With the error code passed in, a folder that does not exist yields an empty loop instead of
    // an exception; files that exist only in the layers are still added below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    const std::string prefix = relativeFolder.empty() ? std::string() : std::string(relativeFolder) + "/";
    // Oldest layer first, the reverse of reading, so pending has the last word: a file committed
    // by one table and removed by the current one is added and then erased.
    for (const auto* layer : {&_committed, &_pending})
        for (const auto& [path, text] : *layer) {
            // Only files directly in the folder count: "items/a/b.json" has the folder "items/a"
            // and is not listed for "items".
            if (FolderOf(path) != relativeFolder)
                continue;
            const std::string name = path.substr(prefix.size());
            const auto at = std::find(names.begin(), names.end(), name);
            if (text && at == names.end())
                names.push_back(name);
            else if (!text && at != names.end())
                names.erase(at);
        }
    std::sort(names.begin(), names.end());
    return names;
}

void SettingsStore::WriteText(std::string_view relativePath, std::string text) {
    if (!SafePath(relativePath))
        return;
    _pending[std::string(relativePath)] = std::move(text);
}

void SettingsStore::Remove(std::string_view relativePath) {
    if (!SafePath(relativePath))
        return;
    _pending[std::string(relativePath)] = std::nullopt;
}

// The ordered JSON type keeps the keys in the order of the input. Text that does not parse is
// returned unchanged apart from the added line end.
std::string SettingsStore::Pretty(std::string_view compactJson) {
    const auto tree = nlohmann::ordered_json::parse(compactJson.begin(), compactJson.end(), nullptr, false);
    if (tree.is_discarded())
        return std::string(compactJson) + "\n";
    return tree.dump(2) + "\n";
}

void SettingsStore::Commit() {
    // Removals are carried over like texts, so a later removal replaces an earlier committed write
    // of the same path.
    for (auto& [path, text] : _pending)
        _committed[path] = std::move(text);
    _pending.clear();
}

void SettingsStore::Discard() {
    _pending.clear();
}

std::vector<std::string> SettingsStore::Changed() const {
    std::vector<std::string> changed;
    for (const auto& [path, text] : _committed) {
        std::string disk;
        const bool onDisk = ReadDisk(_dataDir / path, disk);
        // A text counts as changed when the file is missing or differs by any byte; a removal
        // counts only while the file is still on disk.
        if (text ? (!onDisk || disk != *text) : onDisk)
            changed.push_back(path);
    }
    return changed;
}

// Only paths that differ are touched, and one failure does not stop the others.
bool SettingsStore::Flush(ImportLog& log, std::vector<std::string>* written) {
    bool ok = true;
    for (const std::string& path : Changed()) {
        const auto& text = _committed.at(path);
        const std::filesystem::path file = _dataDir / path;
        std::error_code ec;
        if (!text) {
            std::filesystem::remove(file, ec);
            if (ec) {
                log.Error("Can't remove " + file.string() + ": " + ec.message());
                ok = false;
                continue;
            }
        } else {
            std::filesystem::create_directories(file.parent_path(), ec);
            // The text goes to a neighbouring file that is then renamed over the target, so a
            // write that fails midway leaves the old file as it was.
            const std::filesystem::path temporary = file.string() + ".importing";
            {
                std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                out << *text;
                // Closing before the test matters: buffered text may reach the disk only now, and
                // a failure to write it shows in the stream's state afterwards.
                out.close();
                if (!out) {
                    log.Error("Can't write " + temporary.string());
                    std::filesystem::remove(temporary, ec);
                    ok = false;
                    continue;
                }
            }
            std::filesystem::rename(temporary, file, ec);
            if (ec) {
                log.Error("Can't write " + file.string() + ": " + ec.message());
                std::filesystem::remove(temporary, ec);
                ok = false;
                continue;
            }
        }
        // Each failure above skips to the next path, so only files really written or removed are
        // reported.
        if (written)
            written->push_back(path);
    }
    return ok;
}

} // namespace Tools::Import
