// The key-value store over one SQLite table (key TEXT PRIMARY KEY, value INTEGER or TEXT, or a BLOB that
// points at a value file), in WAL mode with full syncs, so every save is one durable transaction. Keys and
// values only ever travel as bound parameters.
//
// A large text in the table would reach the disk three times a save: into the journal, synced, and again into
// the database at the checkpoint (at 2 MB six times the cost of a file written aside and renamed). So it goes
// to one of its key's two value files instead, the one the committed row does not point at; the file is
// synced before the transaction that points at it commits. A crash before the commit leaves the row on the
// other, untouched file; after it, on the new one. The file names come from the key's hash, never from the
// key's text.
#include "platform/storage/KeyValueStore.h"

#include "platform/core/Log.h"
#include "platform/storage/ValueFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT. Both codes tested mean that the content is damaged, unlike a locked,
// full or forbidden file, which must not lead to moving the database aside.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A prepared statement that finalizes itself.
class Statement {
public:
    // A failed prepare leaves the statement null, which finalize accepts, so the object can be
    // destroyed either way. The result has to be checked before the first use.
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int PrepareResult() const { return _rc; }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc = SQLITE_OK;
};

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive and
    // unchanged until the statement has been stepped and its bindings cleared.
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs a bound statement that returns no rows and makes it ready to bind again.
int StepOnce(sqlite3_stmt* stmt) {
    // The result is taken before the reset, which rewinds the statement so that it can serve the
    // next key. Clearing the bindings drops the pointers to the caller's text.
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

std::string KeyValueStore::SlotPath(std::string_view stem, int slot) const {
    return valuefile::SlotPath(_path, stem, slot);
}

std::optional<std::string> KeyValueStore::ReadFileValue(std::string_view key, const FilePointer& pointer) const {
    return valuefile::Read(fmt::format("Key-value store \"{}\"", _path), _path, key, pointer);
}

// One write to the table together with its value files. The order is Begin, any number of Put or
// PutText calls, then Commit; after the first error the caller stops, and the destructor rolls the
// rows back. Files written by then do no harm, because no committed row points at them.
class KeyValueStore::Transaction {
public:
    // Both statements are prepared once and reused for every key of the transaction.
    explicit Transaction(KeyValueStore& store)
        : _store(store), _upsert(store._db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
          _erase(store._db, "DELETE FROM prefs WHERE key = ?1") {}
    ~Transaction() {
        // SQLite ends the transaction by itself on some errors. Autocommit is then on again, and a
        // ROLLBACK would only fail.
        if (_begun && !sqlite3_get_autocommit(_store._db))
            sqlite3_exec(_store._db, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    int Begin(bool clearFile) {
        // A failed prepare is reported before BEGIN, while there is nothing to roll back. A
        // damaged file can show itself here already.
        if (_upsert.PrepareResult() != SQLITE_OK)
            return _upsert.PrepareResult();
        if (_erase.PrepareResult() != SQLITE_OK)
            return _erase.PrepareResult();
        // IMMEDIATE takes the write lock at once, so no other process can change which files the
        // rows point at between the query below and the commit.
        int rc = sqlite3_exec(_store._db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        _begun = true;
        // The value files the committed rows point at: never written in this transaction.
        Statement files(_store._db, "SELECT key, value FROM prefs WHERE typeof(value) = 'blob'");
        if (files.PrepareResult() != SQLITE_OK)
            return files.PrepareResult();
        while ((rc = sqlite3_step(files.Get())) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(files.Get(), 0));
            const std::string_view blob(static_cast<const char*>(sqlite3_column_blob(files.Get(), 1)),
                                        static_cast<size_t>(sqlite3_column_bytes(files.Get(), 1)));
            FilePointer pointer;
            // A blob that is no valid pointer is left out, so no file is reused or removed on its
            // account.
            if (key && valuefile::ParsePointer(blob, pointer))
                _before[key] = pointer;
        }
        if (rc != SQLITE_DONE)
            return rc;
        _cleared = clearFile;
        // The rows are cleared before the first Put, so values set after a DeleteAll survive it.
        // _before is read earlier still, because Commit needs it to find the files of the cleared
        // rows.
        return clearFile ? sqlite3_exec(_store._db, "DELETE FROM prefs", nullptr, nullptr, nullptr) : SQLITE_OK;
    }

    // Sets the key to the value, or deletes it for none.
    int Put(const std::string& key, const Value* value) {
        // Texts go to PutText, which chooses between row and file; what remains below is a
        // deletion or an int.
        if (value)
            if (const auto* text = std::get_if<std::string>(value))
                return PutText(key, *text);
        _touched.insert(key);
        // A key that held a large text and now becomes 5 or is deleted has no entry here any more,
        // and that tells Commit to remove its files.
        _after.erase(key);
        int rc;
        if (!value) {
            rc = BindText(_erase.Get(), 1, key);
            return rc == SQLITE_OK ? StepOnce(_erase.Get()) : rc;
        }
        rc = BindText(_upsert.Get(), 1, key);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_int64(_upsert.Get(), 2, std::get<int>(*value));
        return rc == SQLITE_OK ? StepOnce(_upsert.Get()) : rc;
    }

    int PutText(const std::string& key, const std::string& value) {
        _touched.insert(key);
        // An earlier Put of the same key in this transaction no longer counts; the entry comes
        // back below only if this text goes to a file.
        _after.erase(key);
        const std::string* text = &value;
        int rc = BindText(_upsert.Get(), 1, key);
        // A text of exactly FileValueBytes already goes to a file; one byte less stays in the row.
        if (rc == SQLITE_OK && text->size() >= FileValueBytes) {
            FilePointer pointer;
            // With the committed row on slot 0 the new text goes to slot 1, and the save after
            // that returns to slot 0. _before does not change during the transaction, so a second
            // PutText of the same key overwrites slot 1 again and never the committed file.
            if (const auto old = _before.find(key); old != _before.end()) {
                pointer.stem = old->second.stem;
                pointer.slot = 1 - old->second.slot;
            } else {
                // A new key tries one stem after another until it has one that no other key uses.
                for (int attempt = 0; pointer.stem.empty() || StemTaken(key, pointer.stem); ++attempt)
                    pointer.stem = valuefile::StemFor(key, attempt);
            }
            // The size travels in the row together with the stem and the slot.
            pointer.size = text->size();
            const std::string path = _store.SlotPath(pointer.stem, pointer.slot);
            const char* step = "";
            // The file has to be complete before the row can point at it. On an error the code
            // returned here stops the caller, the transaction is rolled back, and the old row
            // still leads to the old file.
            if (const int error = valuefile::Write(path, *text, step); error != 0) {
                Log::Error(fmt::format("Key-value store \"{}\": the value file \"{}\" could not be written ({}): {}",
                                       _store._path, path, step, std::strerror(error)));
                return SQLITE_IOERR;
            }
            const std::string blob = valuefile::PointerText(pointer);
            // Unlike the other bindings this one is copied: the blob string ends with this block,
            // before the statement is stepped.
            rc = sqlite3_bind_blob64(_upsert.Get(), 2, blob.data(), blob.size(), SQLITE_TRANSIENT);
            _after[key] = pointer;
        } else if (rc == SQLITE_OK) {
            rc = BindText(_upsert.Get(), 2, *text);
        }
        return rc == SQLITE_OK ? StepOnce(_upsert.Get()) : rc;
    }

    // Commits; then the value files no row points at any more go.
    int Commit() {
        // Until this succeeds no old file may be removed, since the committed rows still point at
        // them.
        const int rc = sqlite3_exec(_store._db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        _begun = false;
        // Only keys whose row may have changed are looked at: those put in this transaction, or
        // all of them after a clear.
        for (const auto& [key, pointer] : _before) {
            if (!_cleared && _touched.find(key) == _touched.end())
                continue;
            const auto now = _after.find(key);
            // The key still has a large text under the same stem. Both slots stay: one is current,
            // and the other is the next save's target.
            if (now != _after.end() && now->second.stem == pointer.stem)
                continue;
            // The key now has a small value or none, so both of its files go. The result is not
            // checked, as a slot may never have been written.
            for (const int slot : {0, 1})
                ::unlink(_store.SlotPath(pointer.stem, slot).c_str());
        }
        return SQLITE_OK;
    }

private:
    // Another key's committed or new value file has this name (two keys whose hashes meet).
    bool StemTaken(const std::string& key, const std::string& stem) const {
        // The old map counts even for keys deleted in this transaction. If a new key took over
        // such a stem, Commit would remove the new file along with the deleted key's files, and a
        // rollback would find the old one overwritten.
        for (const auto* map : {&_before, &_after})
            for (const auto& [other, pointer] : *map)
                if (other != key && pointer.stem == stem)
                    return true;
        return false;
    }

    KeyValueStore& _store;
    Statement _upsert;
    Statement _erase;
    bool _begun = false;
    bool _cleared = false;
    // Where the committed rows point, read once in Begin. It decides the slot to write and, in
    // Commit, the files to remove.
    std::map<std::string, FilePointer, std::less<>> _before;
    // The large texts written in this transaction, by key.
    std::map<std::string, FilePointer, std::less<>> _after;
    // Keys put or deleted here, whether their value went to a row or to a file.
    std::set<std::string, std::less<>> _touched;
};

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) {
    int rc = Open();
    if (rc == SQLITE_OK)
        rc = Load();
    // Only damage leads to a fresh file. The values read before the damage was met are dropped, so
    // the store really starts empty, and no Load follows because the new file has no rows.
    if (IsCorruption(rc)) {
        Log::Error(fmt::format("Key-value store \"{}\" is not a readable database ({}); it is kept as \"{}.corrupt\" "
                               "and the store starts empty.",
                               _path, sqlite3_errstr(rc), _path));
        Close();
        _values.clear();
        MoveAside();
        rc = Open();
    }
    if (rc != SQLITE_OK) {
        std::error_code ec;
        // A file that is there but cannot be read may hold the player's game: nothing is ever written over it
        // in this run. Without a file there is nothing to lose, and a later save tries again.
        _unreadableFile = std::filesystem::exists(_path, ec) || ec;
        _openError = sqlite3_errstr(rc);
        Log::Error(fmt::format("Key-value store \"{}\" could not be opened ({}); {}", _path, _openError,
                               _unreadableFile ? "the file is kept as it is and nothing is written to it"
                                               : "values stay in memory until a save reaches the file."));
        Close();
    }
}

KeyValueStore::~KeyValueStore() {
    // Save first waits for the background writes, so no worker is inside the store when it
    // returns.
    Save();
    {
        // A task that the runner starts later shares the writer, finds it closed, and returns
        // without touching the destroyed store.
        std::lock_guard lock(_writer->mutex);
        _writer->closed = true;
    }
    Close();
}

int KeyValueStore::Open() {
    std::error_code ec;
    // Asked before opening, because SQLite creates the file itself.
    const bool isNew = !std::filesystem::exists(_path, ec);
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A file without write permission opens read-only: every save would fail, so it counts as not opened,
    // as a folder that cannot be written does.
    if (rc == SQLITE_OK && sqlite3_db_readonly(_db, "main") == 1)
        rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) {
        // Errors then carry their details, and for this reason IsCorruption masks the code.
        sqlite3_extended_result_codes(_db, 1);
        // A second process on the same file (another copy of the game) waits briefly instead of failing.
        sqlite3_busy_timeout(_db, 2000);
        // WAL with full syncs makes each commit durable when it returns. These statements also
        // read the file for the first time, so a file that is no database is usually found out
        // here and not when it is opened.
        rc = sqlite3_exec(_db,
                          "PRAGMA journal_mode=WAL;"
                          "PRAGMA synchronous=FULL;"
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                          nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK)
        Close();
    // A store this game makes is readable and writable by its user only.
    if (rc == SQLITE_OK && isNew)
        std::filesystem::permissions(_path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
    return rc;
}

int KeyValueStore::Load() {
    // Everything is read into memory once; from then on the getters answer from _values without
    // asking the database.
    Statement select(_db, "SELECT key, value FROM prefs");
    if (select.PrepareResult() != SQLITE_OK)
        return select.PrepareResult();
    sqlite3_stmt* stmt = select.Get();
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The length comes from SQLite and not from a terminator, so a zero byte inside a key or
        // text is kept.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        const int type = sqlite3_column_type(stmt, 1);
        if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            _values[std::move(key)] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
        } else if (FilePointer pointer;
                   type == SQLITE_BLOB &&
                   valuefile::ParsePointer(std::string_view(static_cast<const char*>(sqlite3_column_blob(stmt, 1)),
                                                            static_cast<size_t>(sqlite3_column_bytes(stmt, 1))),
                                           pointer)) {
            // When the value file gives no text, the key is left out, and the getters return their
            // default for it.
            if (std::optional<std::string> text = ReadFileValue(key, pointer))
                _values[std::move(key)] = std::move(*text);
        } else if (type == SQLITE_INTEGER && sqlite3_column_int64(stmt, 1) >= std::numeric_limits<int>::min() &&
                   sqlite3_column_int64(stmt, 1) <= std::numeric_limits<int>::max()) {
            _values[std::move(key)] = static_cast<int>(sqlite3_column_int64(stmt, 1));
        } else {
            // This also catches integers beyond int, such as 3000000000, which a cast would change
            // silently. The row stays in the table until the key is set again or the table is
            // cleared.
            Log::Warning(fmt::format("Key-value store \"{}\": key \"{}\" holds no string or integer; it is ignored.",
                                     _path, key));
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void KeyValueStore::Close() {
    // SQLite can hand out a handle even when opening failed, so this runs after errors too.
    // Clearing the pointer allows a second call and tells the save paths to open the file again.
    if (_db)
        sqlite3_close_v2(_db);
    _db = nullptr;
}

void KeyValueStore::MoveAside() {
    // The journal files move with the database ("x-wal" beside "x" becomes "x.corrupt-wal" beside
    // "x.corrupt"), so a fresh file never replays an old journal.
    namespace fs = std::filesystem;
    const std::string aside = _path + ".corrupt";
    std::error_code ec;
    fs::rename(_path, aside, ec);
    if (ec)
        Log::Error(fmt::format("Key-value store \"{}\" could not be moved aside: {}", _path, ec.message()));
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(_path + suffix, ec))
            fs::rename(_path + suffix, aside + suffix, ec);
    }
    // The -shm file is only an index of the journal, which SQLite builds anew, so it is not worth
    // keeping.
    fs::remove(_path + "-shm", ec);
    // Its value files too ("x-v<name>.0" becomes "x.corrupt-v<name>.0"): the damaged store's texts are kept.
    const fs::path file(_path);
    const std::string prefix = file.filename().string() + "-v";
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // The names are gathered before the first rename, because changing a directory while walking
    // it may skip entries or show them twice.
    std::vector<fs::path> values;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0)
            values.push_back(it->path());
    for (const fs::path& value : values)
        fs::rename(value,
                   folder / (file.filename().string() + ".corrupt-v" + value.filename().string().substr(prefix.size())),
                   ec);
}

void KeyValueStore::MarkChanged(std::string_view key) {
    // Only the name is noted; the value is looked up at the save, so ten changes to one key cost
    // one write. A changed key that is missing from _values means a deletion.
    if (_changed.find(key) == _changed.end())
        _changed.emplace(key);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // If a worker is still making this key's value, this waits for it, so the caller never sees
    // the old text after SetStringInBackground. A key that holds an int gives the default.
    TakeMade(key);
    const auto it = _values.find(key);
    if (it != _values.end())
        if (const auto* text = std::get_if<std::string>(&it->second))
            return *text;
    return std::string(defaultValue);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    // A value still being made for this key is older than this one and must not replace it when a
    // getter looks next.
    DropMade(key);
    const auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::string(value));
    else if (auto* text = std::get_if<std::string>(&it->second))
        text->assign(value); // in the room the old text had
    else
        it->second = std::string(value);
    MarkChanged(key);
}

bool KeyValueStore::HoldsString(std::string_view key, std::string_view value) const {
    // Compares in place, without the copy that GetString makes.
    TakeMade(key);
    const auto it = _values.find(key);
    if (it == _values.end())
        return false;
    const auto* text = std::get_if<std::string>(&it->second);
    return text && *text == value;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    TakeMade(key);
    const auto it = _values.find(key);
    if (it != _values.end())
        if (const auto* number = std::get_if<int>(&it->second))
            return *number;
    return defaultValue;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    // As in SetString, the newer value wins over one still being made. A key that held a text
    // changes its type.
    DropMade(key);
    const auto it = _values.find(key);
    if (it != _values.end())
        it->second = value;
    else
        _values.emplace(std::string(key), value);
    MarkChanged(key);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    TakeMade(key);
    return _values.find(key) != _values.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    DropMade(key);
    const auto it = _values.find(key);
    if (it == _values.end())
        return;
    _values.erase(it);
    MarkChanged(key);
}

void KeyValueStore::DeleteAll() {
    // The pending changes are dropped because the clear covers them. Values set afterwards are
    // written after the table has been emptied, within the same transaction.
    _making.clear();
    _values.clear();
    _changed.clear();
    _clearFile = true;
}

int KeyValueStore::WriteChanges() {
    Transaction transaction(*this);
    int rc = transaction.Begin(_clearFile);
    // The first failing key ends the loop, and the transaction's destructor undoes the keys before
    // it: either all changes reach the file or none.
    for (auto key = _changed.begin(); rc == SQLITE_OK && key != _changed.end(); ++key) {
        const auto value = _values.find(*key);
        rc = transaction.Put(*key, value == _values.end() ? nullptr : &value->second);
    }
    if (rc == SQLITE_OK)
        rc = transaction.Commit();
    if (rc != SQLITE_OK)
        return rc;
    // The notes are cleared only after the commit, so a failed save leaves everything pending for
    // the next one.
    _changed.clear();
    _clearFile = false;
    return SQLITE_OK;
}

bool KeyValueStore::Save() {
    // The order matters: waiting first lets older jobs reach the file before newer values and
    // brings back the keys of failed ones. Then the made texts move into _values, where
    // WriteChanges looks for them.
    WaitForBackgroundWrites();
    TakeAllMade();
    if (_changed.empty() && !_clearFile)
        return true;
    // The refusal is logged once, but every call still returns false.
    if (_unreadableFile) {
        if (!_refusalLogged)
            Log::Error(fmt::format("Key-value store \"{}\" is not saved: its file could not be read at start and is "
                                   "kept as it is.",
                                   _path));
        _refusalLogged = true;
        return false;
    }
    // After a failed start there is no open database, so each save tries again.
    int rc = _db ? SQLITE_OK : Open();
    if (rc == SQLITE_OK)
        rc = WriteChanges();
    if (IsCorruption(rc)) {
        Log::Error(fmt::format("Key-value store \"{}\" is damaged ({}); it is kept as \"{}.corrupt\" and every value "
                               "is written to a new file.",
                               _path, sqlite3_errstr(rc), _path));
        Close();
        MoveAside();
        // The replacement file is empty, so every value in memory has to be written and not just
        // the recent changes. The large texts get new files as well, since the old ones were moved
        // aside.
        for (const auto& [key, value] : _values)
            MarkChanged(key);
        rc = Open();
        if (rc == SQLITE_OK)
            rc = WriteChanges();
    }
    // A save that worked shows that the file can be reached, so the error kept from the start no
    // longer applies.
    if (rc == SQLITE_OK)
        _openError.clear();
    if (rc != SQLITE_OK) {
        Log::Error(fmt::format("Key-value store \"{}\" could not be saved ({}); the changes stay pending.", _path,
                               sqlite3_errstr(rc)));
        return false;
    }
    return true;
}

bool KeyValueStore::IsSaved(std::string_view key) const {
    // A value still made on the worker is in its job, below.
    if (_clearFile || _unreadableFile || _changed.find(key) != _changed.end())
        return false;
    // The members above belong to the calling thread; what follows is shared with the worker and
    // needs the mutex.
    std::lock_guard lock(_writer->mutex);
    if (_writer->failedClear)
        return false;
    for (const std::string& failed : _writer->failedKeys)
        if (failed == key)
            return false;
    // A job stays in the queue until its write has ended, so a key counts as unsaved during the
    // write too. A job that clears the table makes every key unsaved.
    for (const Job& job : _writer->jobs) {
        if (job.clearFile || job.madeKey == key)
            return false;
        for (const auto& entry : job.entries)
            if (entry.first == key)
                return false;
    }
    // A key without any pending change ends here as well, even one that was never set.
    return true;
}

// --- background writes -------------------------------------------------------------------------------

void KeyValueStore::SaveInBackground() {
    // Without a runner the save happens at once, on the calling thread.
    if (!_runner) {
        Save();
        return;
    }
    Job job;
    bool start = false;
    {
        std::lock_guard lock(_writer->mutex);
        if (!QueueChanges(job))
            return;
        // One task empties the whole queue, so only the first job starts one. A second save before
        // that task runs makes the size 2, starts nothing, and is written by the same task.
        start = !_writer->writing && _writer->jobs.size() == 1;
    }
    // Handed over after the mutex is released, because the task takes it too. The task shares
    // ownership of the writer, which therefore outlives the store if the task runs late.
    if (start)
        _runner([writer = _writer, store = this] { WriteQueued(writer, store); });
}

void KeyValueStore::SetStringInBackground(std::string_view key, std::function<std::string()> make) {
    if (!_runner) {
        // If making the value throws, the old one stays, and the save below still writes the other
        // pending changes.
        try {
            SetString(key, make());
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Key-value store \"{}\": the value of \"{}\" could not be made ({}); it keeps its "
                                   "old value.",
                                   _path, key, e.what()));
        }
        Save();
        return;
    }
    DropMade(key);
    Job job;
    job.madeKey = std::string(key);
    job.make = std::move(make);
    // Shared between the job and _making: the worker fills it in, and TakeMade collects it from
    // the other side.
    job.made = std::make_shared<Made>();
    // From here on a getter for this key finds the entry and waits for the new value.
    _making[job.madeKey] = job.made;
    bool start = false;
    {
        std::lock_guard lock(_writer->mutex);
        // The result can be ignored, since a job with a make function is always queued.
        QueueChanges(job);
        start = !_writer->writing && _writer->jobs.size() == 1;
    }
    if (start)
        _runner([writer = _writer, store = this] { WriteQueued(writer, store); });
}

// Called with the writer's mutex held.
bool KeyValueStore::QueueChanges(Job& job) {
    // Keys of a failed write go out again with this one, with the values they hold now.
    for (std::string& key : _writer->failedKeys) {
        // A made text whose write failed may not have been collected yet. It is moved into _values
        // first, so that this job carries it and not the value before it. An entry that is not
        // done belongs to a newer request and is left alone.
        const auto made = _making.find(key);
        if (made != _making.end() && made->second->done) {
            if (made->second->ok)
                _values[made->first] = std::move(made->second->text);
            _making.erase(made);
        }
        MarkChanged(key);
    }
    _writer->failedKeys.clear();
    _clearFile = _clearFile || _writer->failedClear;
    _writer->failedClear = false;
    if (_changed.empty() && !_clearFile && !job.make)
        return false;
    job.clearFile = _clearFile;
    job.entries.reserve(_changed.size());
    // A key whose value the worker makes keeps its set value in the job too: written first, it stays when the
    // made one cannot be made.
    for (const std::string& key : _changed) {
        const auto value = _values.find(key);
        // The value is copied into the job, so the caller may go on changing _values while the
        // worker writes. No value stands for a deletion.
        job.entries.emplace_back(key, value == _values.end() ? std::nullopt : std::optional<Value>(value->second));
    }
    // From here on the queue is responsible for these changes; if the write fails, their keys come
    // back through failedKeys.
    _changed.clear();
    _clearFile = false;
    _writer->jobs.push_back(std::move(job));
    return true;
}

void KeyValueStore::TakeMade(std::string_view key) const {
    const auto it = _making.find(key);
    if (it == _making.end())
        return;
    // This copy keeps the result alive and lets the code below see whether the entry is still the
    // same one after the wait.
    std::shared_ptr<Made> made = it->second;
    bool done = false;
    {
        std::lock_guard lock(_writer->mutex);
        done = made->done;
    }
    // Waiting drains the whole queue, possibly by running the jobs on this thread, so the value is
    // done afterwards.
    if (!done)
        const_cast<KeyValueStore*>(this)->WaitForBackgroundWrites();
    std::lock_guard lock(_writer->mutex);
    const auto again = _making.find(key);
    if (again == _making.end() || again->second != made)
        return; // taken while waiting
    // The key is not marked as changed, because its job writes the text itself. If making it
    // failed, only the entry goes and the old value stays visible.
    if (made->ok)
        _values[again->first] = std::move(made->text);
    _making.erase(again);
}

void KeyValueStore::TakeAllMade() const {
    // The name is copied because TakeMade erases the entry that holds it.
    while (!_making.empty())
        TakeMade(std::string(_making.begin()->first));
}

void KeyValueStore::DropMade(std::string_view key) {
    // Only the link to the result goes. A job already queued still runs, and a value set now is
    // written by a later one.
    const auto it = _making.find(key);
    if (it != _making.end())
        _making.erase(it);
}

void KeyValueStore::WriteQueued(const std::shared_ptr<Writer>& writer, KeyValueStore* store) {
    std::unique_lock lock(writer->mutex);
    // The writing flag lets one thread write at a time. A second caller returns at once, and the
    // thread already at work picks up whatever was queued meanwhile.
    while (!writer->closed && !writer->writing && !writer->jobs.empty()) {
        writer->writing = true;
        // The job stays at the front while it is written, so the reference remains valid and
        // IsSaved can still find it.
        const Job& job = writer->jobs.front();
        // Making and writing run without the mutex, so that the other thread can queue more jobs
        // in the meantime.
        lock.unlock();
        std::string madeText;
        bool madeOk = false;
        if (job.make) {
            try {
                madeText = job.make();
                madeOk = true;
            } catch (const std::exception& e) {
                Log::Error(fmt::format("Key-value store \"{}\": the value of \"{}\" could not be made ({}); it keeps "
                                       "its old value.",
                                       store->_path, job.madeKey, e.what()));
            } catch (...) {
                Log::Error(
                    fmt::format("Key-value store \"{}\": the value of \"{}\" could not be made; it keeps its old "
                                "value.",
                                store->_path, job.madeKey));
            }
            // The main thread may read the value from here on, while the disk write goes on.
            lock.lock();
            job.made->ok = madeOk;
            job.made->done = true;
            // Copied and not moved: the worker still needs its own text for the disk, while
            // TakeMade may take this one away at any moment.
            if (madeOk)
                job.made->text = madeText;
            lock.unlock();
        }
        // When making the value failed, the job's other changes are still written.
        const int rc = store->WriteJob(job, madeOk ? &madeText : nullptr);
        lock.lock();
        if (rc != SQLITE_OK) {
            Log::Error(fmt::format("Key-value store \"{}\" could not be saved ({}); the changes stay pending.",
                                   store->_path, sqlite3_errstr(rc)));
            // The keys are noted without their values; the next save looks those up and so writes
            // the latest ones. This has to happen before the job is removed below, as they are
            // read from it.
            for (const auto& [key, value] : job.entries)
                writer->failedKeys.push_back(key);
            if (madeOk)
                writer->failedKeys.push_back(job.madeKey);
            writer->failedClear = writer->failedClear || job.clearFile;
        }
        writer->jobs.pop_front();
        writer->writing = false;
        // Wakes WaitForBackgroundWrites, which looks at the queue again. The mutex is still held
        // here, so if more jobs wait, this loop claims the next one first.
        writer->done.notify_all();
    }
}

int KeyValueStore::WriteJob(const Job& job, const std::string* madeText) {
    // May run on the worker. Save reaches the database only after waiting for the queue, so the
    // two do not use it at the same time.
    int rc = _db ? SQLITE_OK : Open();
    if (rc != SQLITE_OK)
        return rc;
    Transaction transaction(*this);
    rc = transaction.Begin(job.clearFile);
    for (auto entry = job.entries.begin(); rc == SQLITE_OK && entry != job.entries.end(); ++entry)
        rc = transaction.Put(entry->first, entry->second ? &*entry->second : nullptr);
    // Comes after the entries, so it replaces a value of the same key written just before. Both
    // happen in one transaction, and only the last is ever seen in the file.
    if (rc == SQLITE_OK && madeText) {
        rc = transaction.PutText(job.madeKey, *madeText);
    }
    if (rc == SQLITE_OK)
        rc = transaction.Commit();
    // A damaged file is only reported here, which marks the keys as failed; Save is where it is
    // moved aside.
    return rc;
}

void KeyValueStore::WaitForBackgroundWrites() {
    {
        std::unique_lock lock(_writer->mutex);
        // Jobs nobody is writing are written here; one being written is waited for.
        while (!_writer->jobs.empty()) {
            if (_writer->writing) {
                // Releases the mutex while waiting, and the loop then looks again, since other
                // jobs may remain.
                _writer->done.wait(lock);
                continue;
            }
            // WriteQueued takes the mutex itself. A task started earlier for these jobs will find
            // the queue empty and return.
            lock.unlock();
            WriteQueued(_writer, this);
            lock.lock();
        }
        // The keys of failed writes count as changed again, so the next save includes them and
        // IsSaved keeps answering false for them.
        for (std::string& key : _writer->failedKeys)
            MarkChanged(key);
        _writer->failedKeys.clear();
        _clearFile = _clearFile || _writer->failedClear;
        _writer->failedClear = false;
    }
}

} // namespace platform
