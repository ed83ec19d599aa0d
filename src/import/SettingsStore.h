// The settings files the importer writes, by path relative to the data folder ("items/types/Apple.json").
// Reads see what earlier tables of the same run wrote; a table's writes are held apart and reach the disk
// only when its parse ended without an error (Commit), so a table that failed leaves every file as it was.
// A file is written only when its text changed. Paths follow the packaged data's rule: relative, no "..".
#pragma once

#include "platform/json/Fields.h"
#include "import/ImportLog.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Import {

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path dataDir);

    const std::filesystem::path& DataDir() const { return _dataDir; }

    // The file's text as this run sees it (the pending table's writes first, then what earlier tables
    // wrote, then the disk). False when there is no such file (or it was removed in this run).
    bool ReadText(std::string_view relativePath, std::string& out) const;
    bool Exists(std::string_view relativePath) const;
    // File names directly in the folder (with the pending and earlier writes and removals), sorted.
    std::vector<std::string> ListFiles(std::string_view relativeFolder) const;

    // Held for the pending table until Commit.
    void WriteText(std::string_view relativePath, std::string text);
    void Remove(std::string_view relativePath);

    // A settings record in the game's form: read with the game's JSON reader (a missing file leaves the
    // record as given and returns false; an unreadable one logs an error and returns false), written in the
    // save form (members equal to a new record's values left out), pretty-printed with two-space indents,
    // keys in declaration order, a newline at the end.
    template <class T> bool Read(std::string_view relativePath, T& record, ImportLog& log) const;
    template <class T> void Write(std::string_view relativePath, const T& record) {
        WriteText(relativePath, Pretty(platform::json::ToSaveJson(record)));
    }
    // Compact JSON text pretty-printed as above.
    static std::string Pretty(std::string_view compactJson);

    // For the pipeline: the pending table's writes become this run's (Commit) or are dropped (Discard).
    void Commit();
    void Discard();
    // Writes this run's files to the data folder (only those whose text differs from the disk's) and
    // removes the removed ones; the paths written, sorted. False with a logged error when a file cannot be
    // written (each file is written whole: a temporary beside it, then renamed).
    bool Flush(ImportLog& log, std::vector<std::string>* written = nullptr);
    // The paths this run changed compared with the disk (for the check mode), sorted.
    std::vector<std::string> Changed() const;

private:
    bool ReadLayer(std::string_view path, std::string& out, bool& removed) const;

    std::filesystem::path _dataDir;
    std::map<std::string, std::optional<std::string>, std::less<>> _committed; // nullopt: removed
    std::map<std::string, std::optional<std::string>, std::less<>> _pending;
};

template <class T> bool SettingsStore::Read(std::string_view relativePath, T& record, ImportLog& log) const {
    std::string text;
    if (!ReadText(relativePath, text))
        return false;
    std::string error;
    if (!platform::json::FromJson(text, record, &error)) {
        log.Error("Settings \"" + std::string(relativePath) + "\" are unreadable: " + error);
        return false;
    }
    return true;
}

} // namespace Tools::Import
