// The game's persistent data folder: whole-file reads and writes by name, listing, deletion and a replace
// that keeps a backup. Writes go to a file beside the target, are flushed to the disk and then renamed over
// it, so a crash leaves the old or the new content, never a torn file. Names are relative to the folder;
// an absolute name or one with a ".." part is refused (logged), so no name reaches outside the folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileSystem {
public:
    // The folder is created when missing (a failure is logged; every operation then fails).
    explicit FileSystem(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    // True when the name is a file (not a folder).
    bool Exists(std::string_view name) const;
    // False when the file is missing or unreadable (the latter logged); out is then cleared.
    bool ReadAllText(std::string_view name, std::string& out) const;
    bool ReadAllBytes(std::string_view name, std::vector<uint8_t>& out) const;
    // Replaces the file's whole content (text as UTF-8 bytes, no byte order mark); false and logged on failure.
    bool WriteAllText(std::string_view name, std::string_view text);
    bool WriteAllBytes(std::string_view name, std::span<const uint8_t> bytes);
    // True when the file is gone afterwards (also when it was never there).
    bool Delete(std::string_view name);
    // Names of the files directly in the folder, sorted.
    std::vector<std::string> ListFiles() const;
    // Source becomes destination; destination's old content becomes backup (no backup when backup is
    // empty). With no destination, source is simply moved. Done by renames, so a crash at any point still
    // leaves the old or the new content under destination.
    bool Replace(std::string_view source, std::string_view destination, std::string_view backup);

    // $XDG_DATA_HOME/merge-game, else ~/.local/share/merge-game.
    static std::filesystem::path DefaultDataFolder();
    // Creates the folder (and its parents) when missing; a folder made here is readable by its user only.
    // False, logged with the kind of folder, when it could not be made or made private.
    static bool CreatePrivateFolder(const std::filesystem::path& folder, std::string_view kind);
    // True for a non-empty relative path with no ".." part (the shared rule of data folder and package).
    static bool IsSafeRelativePath(std::string_view name);
    // True when nothing is at `path` or the file there is empty: a store opened there starts new.
    static bool IsMissingOrEmpty(const std::filesystem::path& path);

private:
    // Full path of a name, or false (logged) when the name is not a safe relative path.
    bool Resolve(std::string_view name, std::filesystem::path& out) const;
    bool WriteWhole(std::string_view name, const void* data, size_t size);

    std::filesystem::path _root;
};

} // namespace platform
