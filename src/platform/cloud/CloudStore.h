// The local cloud's accounts in one SQLite file, "<cloud-dir>/cloud.sqlite": the players, the installs
// (devices) that log into them with a salted hash of each install's secret, the players' user data, their
// currency balances and the claims under which gifts were taken from the server-owned keys (a table added
// later: an older file gets it when it is opened). Several stores may open the same file at once (two installs of one
// player); SQLite's file locks keep them apart, and callers put every read-modify-write into Transaction. Only bound
// parameters reach SQL. A file that cannot be opened or read is logged once and leaves the store closed; the file
// itself is left untouched. A user data text of 64 KB or more (a save) lives in a value file of its own beside the
// file, two in turn per key (platform/storage/ValueFile.h): a write goes to the one the committed row does not
// point at, synced before the transaction that points at it commits, so a kill leaves the key old or new and the
// text reaches the disk once instead of through the journal. Rows of an older file, texts in the table, still read.
#pragma once

#include "platform/cloud/CloudCredentials.h"
#include "platform/cloud/CloudTypes.h"
#include "platform/storage/ValueFile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class CloudStore {
public:
    static constexpr const char* FileName = "cloud.sqlite";

    explicit CloudStore(const std::string& cloudDir);
    ~CloudStore();
    CloudStore(const CloudStore&) = delete;
    CloudStore& operator=(const CloudStore&) = delete;

    bool IsOpen() const { return _db != nullptr; }

    // Runs the work in one immediate (writer) transaction: committed when it returns true, else rolled back.
    bool Transaction(const std::function<bool()>& work);

    // Lookups answer nullopt both for "none" and for a store error; errors are logged.
    struct Device {
        std::string playerId;
        SaltedSecretHash secret;
    };
    std::optional<Device> FindDevice(const std::string& customId);
    bool AddDevice(const std::string& customId, const std::string& playerId, const SaltedSecretHash& secret,
                   int64_t ticks);
    bool AddPlayer(const std::string& playerId, int64_t ticks);
    bool HasPlayer(const std::string& playerId);
    std::optional<std::string> OldestPlayer();

    std::optional<CloudUserData> ReadUserData(const std::string& playerId);
    // The given keys only, those of them the player has, read at one moment.
    std::optional<CloudUserData> ReadUserDataKeys(const std::string& playerId, const std::vector<std::string>& keys);
    std::optional<CloudUserDataRecord> ReadUserDataKey(const std::string& playerId, const std::string& key);
    bool WriteUserDataKey(const std::string& playerId, const std::string& key, const std::string& value, int64_t ticks);

    std::optional<std::map<std::string, int32_t>> ReadBalances(const std::string& playerId);
    // 0 for a currency the player never held.
    std::optional<int64_t> ReadBalance(const std::string& playerId, const std::string& code);
    bool WriteBalance(const std::string& playerId, const std::string& code, int64_t balance);

    // The gift records taken from the key under that claim, in `taken` (nullopt for a claim never made); false
    // only on a store error, so that an unknown claim is never mistaken for a failed read.
    bool FindGrantClaim(const std::string& playerId, const std::string& key, const std::string& claim,
                        std::optional<std::string>& taken);
    bool AddGrantClaim(const std::string& playerId, const std::string& key, const std::string& claim,
                       const std::string& taken, int64_t ticks);

private:
    // The user data value of the row being stepped: its text, or the text of the value file it points at.
    std::optional<std::string> RowValue(sqlite3_stmt* statement, int column, const std::string& key) const;
    bool WriteLargeUserDataKey(const std::string& playerId, const std::string& key, const std::string& value,
                               int64_t ticks);
    // After a commit: the value files no row points at any more go. After a rollback: forgotten.
    void EndTransaction(bool committed);

    sqlite3* _db = nullptr;
    std::string _path;
    // In the open transaction: the value file each key's text was written to (written again there, never
    // into the file the committed row points at), and the stems whose key went back to a text in the table.
    std::map<std::string, valuefile::Pointer> _writtenFiles;
    std::set<std::string> _droppedStems;
};

} // namespace platform
