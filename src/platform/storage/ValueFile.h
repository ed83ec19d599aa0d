// Large texts kept in files of their own beside a SQLite database, the row holding only a small pointer
// ("value file <stem> <slot> <size>", as a BLOB): each value has two files in turn, and a write goes to the
// one the committed row does not point at, synced before the transaction that points at it commits. A kill
// before the commit leaves the row on the other, untouched file; after it, on the new one. The text reaches
// the disk once instead of through the journal and again at the checkpoint. The key-value store and the local
// cloud store both keep their large texts this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::valuefile {

// Texts at least this long are kept in value files.
inline constexpr size_t LargeTextBytes = 64 * 1024;

struct Pointer {
    std::string stem;
    int slot = 0;
    uint64_t size = 0;
};

// The pointer as the row holds it, and read back; Parse is false for any other blob.
std::string PointerText(const Pointer& pointer);
bool ParsePointer(std::string_view blob, Pointer& pointer);
// How every pointer at a file of this stem begins.
std::string PointerPrefix(std::string_view stem);

// A file name stem from the key's hash (never from its text); `attempt` > 0 for another when two keys meet.
std::string StemFor(std::string_view key, int attempt);
// "<database>-v<stem>.<slot>".
std::string SlotPath(std::string_view databasePath, std::string_view stem, int slot);

// Writes the whole text over the file from its start and syncs it; a file made here has its folder synced
// too, so the name is on the disk before anything points at it. Returns 0 or the errno of the failed step,
// named in `step`.
int Write(const std::string& path, std::string_view text, const char*& step);
std::optional<std::string> ReadWhole(const std::string& path);

// The text the pointer names: its file when whole, else the other slot's earlier text (logged); nullopt
// (logged) when neither is there. `owner` and `key` name the value in the log.
std::optional<std::string> Read(std::string_view owner, std::string_view databasePath, std::string_view key,
                                const Pointer& pointer);

} // namespace platform::valuefile
