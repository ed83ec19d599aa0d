// The device's key-value store (the game's player prefs): string and integer values by key, kept in one
// SQLite file. Reads and writes go to an in-memory map; Save writes every change since the last save in
// one transaction, so a crash at any moment leaves each key at its old or its new value, never torn. The
// destructor saves. A file that is not a readable database is moved aside (".corrupt" suffix) and the store
// starts empty; a file that cannot be opened at all (no read or write permission) is never written over.
// Main thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

class KeyValueStore {
public:
    // Opens (or creates) the store file; its folder must exist. Failures are logged, never thrown: a store
    // that cannot open its file works from memory and tries the file again at each Save.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::string& Path() const { return _path; }

    // A key holds either a string or an integer; asking for the other kind gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last save in one transaction; false (and logged) when they could not be
    // written, in which case they stay pending for the next save. A store whose file was there but could not
    // be opened or read never writes to it: the file may hold what the player made.
    bool Save();

    // The store opened its file (an existing one was read, or a new one was made).
    bool IsUsable() const { return _openError.empty(); }
    // Why the file could not be opened; empty when it was.
    const std::string& OpenError() const { return _openError; }

private:
    using Value = std::variant<int, std::string>;

    // These return SQLite result codes; Open leaves no handle behind when it fails.
    int Open();
    int Load();
    void Close();
    void MoveAside();
    int WriteChanges();
    void MarkChanged(std::string_view key);

    std::string _path;
    sqlite3* _db = nullptr;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _changed; // keys set or deleted since the last save
    bool _clearFile = false;                     // DeleteAll since the last save
    bool _unreadableFile = false;                // the file was there but could not be opened or read
    bool _refusalLogged = false;
    std::string _openError;
};

} // namespace platform
