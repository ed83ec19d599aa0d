// The device's key-value store (the game's player prefs): string and integer values by key, kept in one
// SQLite file. Reads and writes go to an in-memory map; Save writes every change since the last save in
// one transaction, so a crash at any moment leaves each key at its old or its new value, never torn. The
// destructor saves. A text of FileValueBytes or more (the save) lives in a file of its own beside the store,
// two in turn per key: a save writes the one the store does not point at, syncs it, and its transaction then
// points at it, so a large text reaches the disk once instead of through the journal and the checkpoint, and
// a crash still leaves the key old or new. A file that is not a readable database is moved aside (".corrupt"
// suffix, its value files with it) and the store starts empty; a file that cannot be opened at all (no read or write
// permission) is never written over. Main thread only, but for SaveInBackground and SetStringInBackground, whose writes
// run on a worker one after another (each its own transaction, so a kill still leaves every key old or new) while reads
// and writes of values go on in memory; a plain Save, and the destructor, first wait for the writes handed over before.
#pragma once

#include "platform/storage/ValueFile.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
    // Texts at least this long are kept in a value file of their own ("<store>-v<name>.0" and ".1").
    static constexpr size_t FileValueBytes = valuefile::LargeTextBytes;

    // A key holds either a string or an integer; asking for the other kind gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    // Whether key holds exactly this text (no copy of the value is made).
    bool HoldsString(std::string_view key, std::string_view value) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last save in one transaction; false (and logged) when they could not be
    // written, in which case they stay pending for the next save. A store whose file was there but could not
    // be opened or read never writes to it: the file may hold what the player made.
    bool Save();
    // Whether the key's value in memory is the one in the file: set (or deleted) and since written by a save
    // that succeeded, with no later change and no write of it still queued or failed. What the player was
    // given is theirs only once this holds.
    bool IsSaved(std::string_view key) const;

    // Where SaveInBackground's writes run (the engine's thread pool); without one it saves at once.
    using BackgroundRunner = std::function<void(std::function<void()>)>;
    void SetBackgroundRunner(BackgroundRunner runner) { _runner = std::move(runner); }
    // Takes the changes since the last save and writes them off the main thread, after every write handed
    // over before. A write that fails is logged and its keys count as changed again for the next save.
    void SaveInBackground();
    // SaveInBackground with one more value: the key's text, made by `make` on the worker just before the
    // write (so `make` must touch nothing the main thread changes). Until it is made, reading the key waits
    // for it; setting or deleting the key replaces it as any later value does. A `make` that throws is logged
    // and changes nothing: the key keeps its value, in memory and on the disk.
    void SetStringInBackground(std::string_view key, std::function<std::string()> make);

    // The store opened its file (an existing one was read, or a new one was made).
    bool IsUsable() const { return _openError.empty(); }
    // Why the file could not be opened; empty when it was.
    const std::string& OpenError() const { return _openError; }

private:
    using Value = std::variant<int, std::string>;
    // A value made on the worker: filled in (under the writer's mutex) before the job is written.
    struct Made {
        bool done = false;
        bool ok = false;
        std::string text;
    };
    // The changes of one background write: each key with its value, or none for a deleted key; and the key
    // whose value the worker makes, if any.
    struct Job {
        std::vector<std::pair<std::string, std::optional<Value>>> entries;
        bool clearFile = false;
        std::string madeKey;
        std::function<std::string()> make;
        std::shared_ptr<Made> made;
    };
    // Shared with the queued work, which may outlive the store (it then finds `closed` and does nothing).
    struct Writer {
        std::mutex mutex;
        std::condition_variable done;
        std::deque<Job> jobs;
        bool writing = false; // a job is being written; only the one who set it touches the database
        bool closed = false;
        std::vector<std::string> failedKeys;
        bool failedClear = false;
    };
    // Writes queued jobs until none is left; run by the worker, or by the main thread while it waits.
    static void WriteQueued(const std::shared_ptr<Writer>& writer, KeyValueStore* store);
    int WriteJob(const Job& job, const std::string* madeText);
    // Waits until every handed-over job is written (writing them itself when no worker does), then takes the
    // failed keys back as changed.
    void WaitForBackgroundWrites();

    // These return SQLite result codes; Open leaves no handle behind when it fails.
    int Open();
    int Load();
    void Close();
    void MoveAside();
    int WriteChanges();
    // Where a key's text of FileValueBytes or more lives: one of two files beside the store.
    using FilePointer = valuefile::Pointer;
    std::string SlotPath(std::string_view stem, int slot) const;
    // One write transaction's puts, begun by Begin (BEGIN IMMEDIATE, the value files the store points at now)
    // and ended by Commit, which removes the value files no key points at any more.
    class Transaction;
    // Reads a value file the store points at, or the other one when it is missing or short (logged).
    std::optional<std::string> ReadFileValue(std::string_view key, const FilePointer& pointer) const;
    void MarkChanged(std::string_view key);
    // Takes the value made on the worker for this key into memory, waiting for it if needed (const: a read
    // sees the newest value).
    void TakeMade(std::string_view key) const;
    void TakeAllMade() const;
    // Forgets a value still to be made for this key: a newer one replaces it.
    void DropMade(std::string_view key);
    // The queued job with the changes since the last save; false when there are none.
    bool QueueChanges(Job& job);

    std::string _path;
    sqlite3* _db = nullptr;
    // Mutable for the values made on the worker, which reads take in (TakeMade).
    mutable std::map<std::string, Value, std::less<>> _values;
    mutable std::map<std::string, std::shared_ptr<Made>, std::less<>> _making; // keys whose value a worker makes
    std::set<std::string, std::less<>> _changed; // keys set or deleted since the last save
    bool _clearFile = false;                     // DeleteAll since the last save
    BackgroundRunner _runner;
    std::shared_ptr<Writer> _writer = std::make_shared<Writer>();
    bool _unreadableFile = false; // the file was there but could not be opened or read
    bool _refusalLogged = false;
    std::string _openError;
};

} // namespace platform
