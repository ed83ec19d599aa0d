/*
 * Keeps players, devices, user data, balances and grant claims in a SQLite database, with long
 * user-data values in separate files that rows point at. The constructor opens the database,
 * creates and probes the tables, and leaves _db null when a step fails; the other methods then
 * answer false or nullopt. A changed long value goes to the slot the committed row does not use,
 * and the row is switched afterwards. _writtenFiles and _droppedStems follow these files during a
 * transaction, and EndTransaction settles and clears both.
 */
#include "platform/cloud/CloudStore.h"

#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// IF NOT EXISTS leaves an existing table as it is, so a column changed here does not reach files
// made earlier; the probes below then refuse them. user_data.value is declared TEXT, but SQLite
// keeps a blob stored there as a blob, and that type is what sets a file pointer apart from plain
// text.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    player_id TEXT PRIMARY KEY NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS devices (
    custom_id TEXT PRIMARY KEY NOT NULL,
    player_id TEXT NOT NULL REFERENCES players(player_id),
    salt TEXT NOT NULL,
    secret_hash TEXT NOT NULL,
    linked INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_data (
    player_id TEXT NOT NULL REFERENCES players(player_id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    last_updated INTEGER NOT NULL,
    PRIMARY KEY (player_id, key));
CREATE TABLE IF NOT EXISTS currencies (
    player_id TEXT NOT NULL REFERENCES players(player_id),
    code TEXT NOT NULL,
    balance INTEGER NOT NULL,
    PRIMARY KEY (player_id, code));
CREATE TABLE IF NOT EXISTS grant_claims (
    player_id TEXT NOT NULL REFERENCES players(player_id),
    key TEXT NOT NULL,
    claim TEXT NOT NULL,
    taken TEXT NOT NULL,
    claimed INTEGER NOT NULL,
    PRIMARY KEY (player_id, key, claim));
)sql";

// Preparing a probe fails when a table lacks a named column, and LIMIT 0 means no row is read.
// Keep these column lists in step with Schema.
constexpr const char* SchemaProbes[] = {
    "SELECT player_id, created FROM players LIMIT 0;",
    "SELECT custom_id, player_id, salt, secret_hash, linked FROM devices LIMIT 0;",
    "SELECT player_id, key, value, last_updated FROM user_data LIMIT 0;",
    "SELECT player_id, code, balance FROM currencies LIMIT 0;",
    "SELECT player_id, key, claim, taken, claimed FROM grant_claims LIMIT 0;",
};

// One prepared statement; every value goes in through Bind.
class Statement {
public:
    // A failed prepare leaves the statement null: Bind then does nothing and Row reports a
    // failure, so callers can chain binds and check only the result.
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            Log::Error(std::string("Cloud store: cannot prepare a query: ") + sqlite3_errmsg(db));
            _statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view need only live for this
    // call. Bind indexes start at 1, while the columns of Text and Int start at 0.
    Statement& Bind(int index, std::string_view text) {
        if (_statement)
            sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        if (_statement)
            sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    // True for a row; false when done or on an error (Failed() tells them apart).
    bool Row() {
        if (!_statement) {
            _failed = true;
            return false;
        }
        const int rc = sqlite3_step(_statement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE) {
            _failed = true;
            Log::Error(std::string("Cloud store: a query failed: ") + sqlite3_errmsg(_db));
        }
        return false;
    }
    // Runs a statement that returns no rows.
    bool Run() {
        // One step is enough to carry out an INSERT or an upsert. A row coming back is not a
        // failure either; only _failed decides.
        Row();
        return !_failed;
    }
    bool Failed() const { return _failed; }
    // Valid only after Row returned true. The length comes from SQLite and not from a terminating
    // zero, so text with zero bytes inside stays whole; a NULL column gives an empty string.
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }
    sqlite3_stmt* Get() const { return _statement; }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
    bool _failed = false;
};

// The rows of a query of (key, value, last_updated); nullopt when it failed. A value whose file is gone is left
// out (logged by `value`). The values are read while the query still steps: its read lock keeps any other
// store from committing, so a file a row points at is not written over before it is read.
std::optional<CloudUserData> UserDataRows(Statement& q,
                                          const std::function<std::optional<std::string>(const std::string&)>& value) {
    CloudUserData out;
    while (q.Row()) {
        // Copied out before the value is fetched, because the callback needs the key and the map
        // then takes it over by move.
        std::string key = q.Text(0);
        if (std::optional<std::string> text = value(key))
            out[std::move(key)] = CloudUserDataRecord{std::move(*text), q.Int(2)};
    }
    // Row also returns false on an error, so this check keeps a half-read map from passing as the
    // full answer.
    if (q.Failed())
        return std::nullopt;
    return out;
}

// The name a player's key's value files are made from (hashed, never used as it is).
std::string ValueFileKey(const std::string& playerId, const std::string& key) {
    // The newline keeps the two parts apart, so "ab" with "c" and "a" with "bc" give different
    // names.
    return playerId + '\n' + key;
}

} // namespace

CloudStore::CloudStore(const std::string& cloudDir) {
    if (cloudDir.empty()) {
        Log::Error("Cloud store: no cloud folder was given; the cloud account stays unavailable");
        return;
    }
    FileSystem::CreatePrivateFolder(cloudDir, "Cloud folder");
    _path = (std::filesystem::path(cloudDir) / FileName).string();
    // SQLite can hand back a handle even when opening fails. It supplies the error text and must
    // still be closed; closing a null handle does nothing.
    if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Error("Cloud store: cannot open '" + _path + "': " + (_db ? sqlite3_errmsg(_db) : "out of memory"));
        sqlite3_close(_db);
        _db = nullptr;
        return;
    }
    // Two installs of one player may open the file at the same moment; wait for the other's lock a while.
    sqlite3_busy_timeout(_db, 2000);
    char* error = nullptr;
    // The tables are made in one transaction: one durable commit for a new file instead of one per table.
    const bool made = sqlite3_exec(_db, "PRAGMA foreign_keys = ON;", nullptr, nullptr, &error) == SQLITE_OK &&
                      sqlite3_exec(_db, "BEGIN;", nullptr, nullptr, &error) == SQLITE_OK &&
                      sqlite3_exec(_db, Schema, nullptr, nullptr, &error) == SQLITE_OK &&
                      sqlite3_exec(_db, "COMMIT;", nullptr, nullptr, &error) == SQLITE_OK;
    if (!made) {
        // Autocommit is off only while a transaction is open, so this rolls back a failure after
        // BEGIN and skips one that came before it.
        if (!sqlite3_get_autocommit(_db))
            sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
        Log::Error("Cloud store: '" + _path + "' is not a usable cloud store (" + (error ? error : "unknown error") +
                   "); the cloud account stays unavailable and the file is left as it is");
        // SQLite allocated the message, so it is freed with sqlite3_free, after the log line has
        // used it.
        sqlite3_free(error);
        sqlite3_close(_db);
        _db = nullptr;
        return;
    }
    // A table of the same name but another shape (an older or foreign file) shows up here, not in a call.
    for (const char* probe : SchemaProbes) {
        Statement q(_db, probe);
        if (!q.Run()) {
            Log::Error("Cloud store: '" + _path +
                       "' has tables of another shape; the cloud account stays "
                       "unavailable and the file is left as it is");
            sqlite3_close(_db);
            _db = nullptr;
            return;
        }
    }
}

CloudStore::~CloudStore() {
    sqlite3_close(_db);
}

// Runs work between BEGIN and COMMIT and returns true only when the commit succeeded. If work
// returns false or throws, the changes are rolled back, and an exception travels on to the caller.
// Calls cannot be nested: SQLite refuses a BEGIN inside an open transaction, so the inner call
// would return false without running its work.
bool CloudStore::Transaction(const std::function<bool()>& work) {
    if (!_db)
        return false;
    // IMMEDIATE takes the write lock at the start, so what work reads cannot be changed by another
    // connection before work writes. Any wait for another writer, up to the 2000 ms busy timeout,
    // also falls here and not halfway through.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Cloud store: cannot start a transaction: ") + sqlite3_errmsg(_db));
        return false;
    }
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
        EndTransaction(false);
        throw;
    }
    // The file lists are settled as committed only after COMMIT succeeds. A COMMIT that fails can
    // leave the transaction open, so that case falls through to the ROLLBACK below.
    if (ok && sqlite3_exec(_db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK) {
        EndTransaction(true);
        return true;
    }
    if (ok)
        Log::Error(std::string("Cloud store: cannot commit: ") + sqlite3_errmsg(_db));
    sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
    EndTransaction(false);
    return false;
}

// Old value files are removed only after a commit, because until then the committed rows may still
// point at them and a rollback would need them. After a rollback the lists are just forgotten.
// Clearing both matters, since entries left over would steer the slot choice of the next
// transaction.
void CloudStore::EndTransaction(bool committed) {
    if (committed)
        for (const std::string& stem : _droppedStems) {
            // A stem that a row written in this transaction points at keeps its files, even when
            // it was also noted as dropped.
            const bool pointedAt = std::any_of(_writtenFiles.begin(), _writtenFiles.end(),
                                               [&](const auto& written) { return written.second.stem == stem; });
            // Writes alternate between the two slots, so either file may exist; unlinking an
            // absent one fails without effect.
            if (!pointedAt)
                for (const int slot : {0, 1})
                    ::unlink(valuefile::SlotPath(_path, stem, slot).c_str());
        }
    _writtenFiles.clear();
    _droppedStems.clear();
}

// Gives the value of the row the statement stands on: the text itself, or the contents of the file
// that a pointer blob names. The type is tested first, so a player's own text that happens to look
// like a pointer comes back as it was written. It also has to be asked before sqlite3_column_text,
// which may convert the column.
std::optional<std::string> CloudStore::RowValue(sqlite3_stmt* statement, int column, const std::string& key) const {
    valuefile::Pointer pointer;
    if (sqlite3_column_type(statement, column) == SQLITE_BLOB &&
        valuefile::ParsePointer(std::string_view(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                                 static_cast<size_t>(sqlite3_column_bytes(statement, column))),
                                pointer))
        return valuefile::Read("Cloud store \"" + _path + "\"", _path, key, pointer);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::optional<CloudStore::Device> CloudStore::FindDevice(const std::string& customId) {
    if (!_db)
        return std::nullopt;
    Statement q(_db, "SELECT player_id, salt, secret_hash FROM devices WHERE custom_id = ?1;");
    q.Bind(1, customId);
    if (!q.Row())
        return std::nullopt;
    return Device{q.Text(0), {q.Text(1), q.Text(2)}};
}

// custom_id is the primary key, so an id that is already linked makes the insert fail and keeps
// its player. The foreign key refuses an unknown player, so AddPlayer has to come before this for
// a new account.
bool CloudStore::AddDevice(const std::string& customId, const std::string& playerId, const SaltedSecretHash& secret,
                           int64_t ticks) {
    if (!_db)
        return false;
    Statement q(_db,
                "INSERT INTO devices (custom_id, player_id, salt, secret_hash, linked) VALUES (?1, ?2, ?3, ?4, ?5);");
    return q.Bind(1, customId).Bind(2, playerId).Bind(3, secret.salt).Bind(4, secret.hash).Bind(5, ticks).Run();
}

// A player id that already exists breaks the primary key, and the result is false with the old row
// unchanged.
bool CloudStore::AddPlayer(const std::string& playerId, int64_t ticks) {
    if (!_db)
        return false;
    Statement q(_db, "INSERT INTO players (player_id, created) VALUES (?1, ?2);");
    return q.Bind(1, playerId).Bind(2, ticks).Run();
}

bool CloudStore::HasPlayer(const std::string& playerId) {
    if (!_db)
        return false;
    Statement q(_db, "SELECT 1 FROM players WHERE player_id = ?1;");
    q.Bind(1, playerId);
    return q.Row();
}

std::optional<std::string> CloudStore::OldestPlayer() {
    if (!_db)
        return std::nullopt;
    // Ordering by rowid as well settles ties: of two players created at the same tick, the one
    // with the lower rowid is returned, so the answer does not vary between calls.
    Statement q(_db, "SELECT player_id FROM players ORDER BY created, rowid LIMIT 1;");
    if (!q.Row())
        return std::nullopt;
    return q.Text(0);
}

// A player without user data gets an empty map; nullopt means that the store is unavailable or the
// query failed.
std::optional<CloudUserData> CloudStore::ReadUserData(const std::string& playerId) {
    if (!_db)
        return std::nullopt;
    Statement q(_db, "SELECT key, value, last_updated FROM user_data WHERE player_id = ?1;");
    q.Bind(1, playerId);
    // The callback reads column 1 of the row q stands on at that moment, so it is only meaningful
    // while UserDataRows is stepping this same statement.
    return UserDataRows(q, [&](const std::string& key) { return RowValue(q.Get(), 1, key); });
}

std::optional<CloudUserData> CloudStore::ReadUserDataKeys(const std::string& playerId,
                                                          const std::vector<std::string>& keys) {
    if (!_db)
        return std::nullopt;
    // No keys asked for is a successful answer with nothing in it, and needs no query.
    if (keys.empty())
        return CloudUserData{};
    // One query, so the keys come from one moment; the text holds only placeholders, the keys are bound.
    std::string sql = "SELECT key, value, last_updated FROM user_data WHERE player_id = ?1 AND key IN (";
    // The player takes ?1, so key i takes ?(i + 2): two keys give "IN (?2, ?3)". The binding loop
    // below must use the same offset. A key listed twice still yields its row once.
    for (size_t i = 0; i < keys.size(); ++i)
        sql += (i ? ", ?" : "?") + std::to_string(i + 2);
    sql += ");";
    Statement q(_db, sql.c_str());
    q.Bind(1, playerId);
    for (size_t i = 0; i < keys.size(); ++i)
        q.Bind(static_cast<int>(i + 2), keys[i]);
    return UserDataRows(q, [&](const std::string& key) { return RowValue(q.Get(), 1, key); });
}

std::optional<CloudUserDataRecord> CloudStore::ReadUserDataKey(const std::string& playerId, const std::string& key) {
    if (!_db)
        return std::nullopt;
    Statement q(_db, "SELECT value, last_updated FROM user_data WHERE player_id = ?1 AND key = ?2;");
    q.Bind(1, playerId).Bind(2, key);
    if (!q.Row())
        return std::nullopt;
    // The value is fetched while q still stands on its row, so the read lock is held until a value
    // file has been read.
    std::optional<std::string> value = RowValue(q.Get(), 0, key);
    if (!value)
        return std::nullopt;
    return CloudUserDataRecord{std::move(*value), q.Int(1)};
}

// Stores a short value as text in the row and hands one of LargeTextBytes or more to
// WriteLargeUserDataKey. A short value that replaces a long one also marks the old stem as
// dropped, so its files go once the change is committed.
bool CloudStore::WriteUserDataKey(const std::string& playerId, const std::string& key, const std::string& value,
                                  int64_t ticks) {
    if (!_db)
        return false;
    // The committed pointer is read and the other file written under one writer's lock.
    if (sqlite3_get_autocommit(_db))
        return Transaction([&] { return WriteUserDataKey(playerId, key, value, ticks); });
    if (value.size() >= valuefile::LargeTextBytes)
        return WriteLargeUserDataKey(playerId, key, value, ticks);
    // Only a blob can be a pointer, so a key that is absent or held as text gives no row here and
    // has no files to drop.
    Statement held(_db, "SELECT value FROM user_data WHERE player_id = ?1 AND key = ?2 AND typeof(value) = 'blob';");
    held.Bind(1, playerId).Bind(2, key);
    valuefile::Pointer pointer;
    if (held.Row() &&
        valuefile::ParsePointer(std::string_view(static_cast<const char*>(sqlite3_column_blob(held.Get(), 0)),
                                                 static_cast<size_t>(sqlite3_column_bytes(held.Get(), 0))),
                                pointer))
        _droppedStems.insert(pointer.stem);
    // A long value written earlier in this same transaction is replaced too. Its entry has to
    // leave _writtenFiles, or EndTransaction would take the stem as still in use and keep the
    // files.
    if (const auto written = _writtenFiles.find(ValueFileKey(playerId, key)); written != _writtenFiles.end()) {
        _droppedStems.insert(written->second.stem);
        _writtenFiles.erase(written);
    }
    Statement q(_db, "INSERT INTO user_data (player_id, key, value, last_updated) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value, "
                     "last_updated = excluded.last_updated;");
    return q.Bind(1, playerId).Bind(2, key).Bind(3, value).Bind(4, ticks).Run();
}

// Needs an open transaction, which WriteUserDataKey provides. It chooses a stem and slot, writes
// the file, and only then points the row at it, so a failed file write leaves the row as it was
// and the returned false lets the transaction roll back.
bool CloudStore::WriteLargeUserDataKey(const std::string& playerId, const std::string& key, const std::string& value,
                                       int64_t ticks) {
    const std::string fileKey = ValueFileKey(playerId, key);
    valuefile::Pointer pointer;
    // With slot 0 committed, the first write of a transaction goes to slot 1. A second write must
    // use slot 1 again: the row already points there, and switching once more would overwrite slot
    // 0, which a rollback still needs.
    if (const auto written = _writtenFiles.find(fileKey); written != _writtenFiles.end()) {
        // Written before in this transaction: that file again, the committed one stays whole.
        pointer = written->second;
    } else {
        Statement held(_db,
                       "SELECT value FROM user_data WHERE player_id = ?1 AND key = ?2 AND typeof(value) = 'blob';");
        held.Bind(1, playerId).Bind(2, key);
        valuefile::Pointer committed;
        if (held.Row() &&
            valuefile::ParsePointer(std::string_view(static_cast<const char*>(sqlite3_column_blob(held.Get(), 0)),
                                                     static_cast<size_t>(sqlite3_column_bytes(held.Get(), 0))),
                                    committed)) {
            // The slots are 0 and 1, so the subtraction names the other one: 0 gives 1, and 1
            // gives 0. The stem stays the same for the key, and the committed file is not touched.
            pointer.stem = committed.stem;
            pointer.slot = 1 - committed.slot;
        } else {
            // A failed query must not pass for a key without a pointer, because the slot choice
            // below does not know about a committed file.
            if (held.Failed())
                return false;
            // A stem no other key's row points at (two keys whose hashes meet get another).
            for (int attempt = 0; pointer.stem.empty(); ++attempt) {
                // The attempt number goes into the stem, so a stem found taken is followed by
                // another candidate. The loop ends once pointer.stem is set, which happens at the
                // first candidate that no other row uses.
                const std::string stem = valuefile::StemFor(fileKey, attempt);
                const std::string prefix = valuefile::PointerPrefix(stem);
                // Compares the leading bytes of each stored pointer with the prefix for this stem,
                // whatever slot and size follow. The cast is needed because SQLite never treats a
                // blob and a text as equal. The last condition leaves out this key's own row.
                Statement taken(_db, "SELECT 1 FROM user_data WHERE typeof(value) = 'blob' AND "
                                     "substr(value, 1, ?1) = CAST(?2 AS BLOB) AND NOT (player_id = ?3 AND key = ?4);");
                taken.Bind(1, static_cast<int64_t>(prefix.size())).Bind(2, prefix).Bind(3, playerId).Bind(4, key);
                // No row means either that the stem is free or that the query failed, so Failed is
                // asked before the stem is accepted.
                if (!taken.Row()) {
                    if (taken.Failed())
                        return false;
                    pointer.stem = stem;
                }
            }
        }
    }
    pointer.size = value.size();
    const std::string path = valuefile::SlotPath(_path, pointer.stem, pointer.slot);
    // Write sets this to the name of the stage that failed, for the log line; the returned number
    // is an errno value, with 0 for success.
    const char* step = "";
    if (const int error = valuefile::Write(path, value, step); error != 0) {
        Log::Error("Cloud store: the value file '" + path + "' could not be written (" + step +
                   "): " + std::strerror(error));
        return false;
    }
    // Recorded once the file is in place, so a further write in this transaction finds the same
    // slot and EndTransaction sees the stem in use. The erase takes back an earlier drop of the
    // stem, as when a key gets a short value and then a long one again.
    _writtenFiles[fileKey] = pointer;
    _droppedStems.erase(pointer.stem);
    const std::string blob = valuefile::PointerText(pointer);
    Statement q(_db, "INSERT INTO user_data (player_id, key, value, last_updated) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value, "
                     "last_updated = excluded.last_updated;");
    q.Bind(1, playerId).Bind(2, key).Bind(4, ticks);
    // Bound as a blob because Bind only offers text and integers, and as text the pointer would be
    // returned to readers as the value itself. The null check matches the one in Bind.
    if (q.Get())
        sqlite3_bind_blob64(q.Get(), 3, blob.data(), blob.size(), SQLITE_TRANSIENT);
    return q.Run();
}

std::optional<std::map<std::string, int32_t>> CloudStore::ReadBalances(const std::string& playerId) {
    if (!_db)
        return std::nullopt;
    Statement q(_db, "SELECT code, balance FROM currencies WHERE player_id = ?1;");
    q.Bind(1, playerId);
    std::map<std::string, int32_t> out;
    while (q.Row())
        out[q.Text(0)] = static_cast<int32_t>(q.Int(1));
    // As with user data, balances read before an error are not handed out as if they were
    // complete.
    if (q.Failed())
        return std::nullopt;
    return out;
}

std::optional<int64_t> CloudStore::ReadBalance(const std::string& playerId, const std::string& code) {
    if (!_db)
        return std::nullopt;
    Statement q(_db, "SELECT balance FROM currencies WHERE player_id = ?1 AND code = ?2;");
    q.Bind(1, playerId).Bind(2, code);
    if (q.Row())
        return q.Int(0);
    // A currency without a row counts as a balance of 0, so a new player needs no rows; nullopt is
    // left to mean that the store could not answer.
    if (q.Failed())
        return std::nullopt;
    return 0;
}

// Sets the balance and does not add to it. A caller that works the new amount out from ReadBalance
// needs both calls in one Transaction, or a change made by another connection in between would be
// lost.
bool CloudStore::WriteBalance(const std::string& playerId, const std::string& code, int64_t balance) {
    if (!_db)
        return false;
    Statement q(_db, "INSERT INTO currencies (player_id, code, balance) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (player_id, code) DO UPDATE SET balance = excluded.balance;");
    return q.Bind(1, playerId).Bind(2, code).Bind(3, balance).Run();
}

// The return value says whether the query worked, and taken says whether the claim was found.
// Resetting taken first keeps an older answer in the caller's variable from looking like a match.
bool CloudStore::FindGrantClaim(const std::string& playerId, const std::string& key, const std::string& claim,
                                std::optional<std::string>& taken) {
    taken.reset();
    if (!_db)
        return false;
    Statement q(_db, "SELECT taken FROM grant_claims WHERE player_id = ?1 AND key = ?2 AND claim = ?3;");
    q.Bind(1, playerId).Bind(2, key).Bind(3, claim);
    if (q.Row())
        taken = q.Text(0);
    return !q.Failed();
}

// The primary key covers player, key and claim, so the same claim can be recorded once for
// "Currency" and once for "Box", but a second time for the same key fails. In ConsumeGrant that
// false rolls back the removal of the records as well.
bool CloudStore::AddGrantClaim(const std::string& playerId, const std::string& key, const std::string& claim,
                               const std::string& taken, int64_t ticks) {
    if (!_db)
        return false;
    Statement q(_db, "INSERT INTO grant_claims (player_id, key, claim, taken, claimed) VALUES (?1, ?2, ?3, ?4, ?5);");
    return q.Bind(1, playerId).Bind(2, key).Bind(3, claim).Bind(4, taken).Bind(5, ticks).Run();
}

} // namespace platform
