/*
 * Turns a key into a file stem, writes a large text to one of the stem's two slot files, and reads
 * it back through the small pointer text a database row holds. Write only makes the file durable;
 * choosing the slot and committing the pointer are the caller's part, and must follow in that
 * order. Read checks the file's length against the pointer's size and falls back to the other slot
 * when they differ. No state is kept between calls.
 */
#include "platform/storage/ValueFile.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::valuefile {

namespace {

constexpr std::string_view PointerTag = "value file ";

// Syncing a file need not put its name on the disk, so the folder is synced too; a path with no
// parent means the current folder.
void SyncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string PointerText(const Pointer& pointer) {
    return fmt::format("{}{} {} {}", PointerTag, pointer.stem, pointer.slot, pointer.size);
}

std::string PointerPrefix(std::string_view stem) {
    // The space after the stem keeps a stem "12" from also matching pointers of "12-1".
    return fmt::format("{}{} ", PointerTag, stem);
}

// For example, "value file 0a1b-1 1 70000" gives stem "0a1b-1", slot 1 and size 70000. The pointer
// is assigned only once the whole blob has passed.
bool ParsePointer(std::string_view blob, Pointer& pointer) {
    if (blob.substr(0, PointerTag.size()) != PointerTag)
        return false;
    blob.remove_prefix(PointerTag.size());
    const size_t space = blob.find(' ');
    if (space == std::string_view::npos || space == 0)
        return false;
    std::string stem(blob.substr(0, space));
    // The stem becomes part of a file path, so anything but hex digits and dashes, a slash or a
    // dot included, is rejected.
    for (const char c : stem)
        if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == '-'))
            return false;
    blob.remove_prefix(space + 1);
    // At least three characters must remain: the slot, a space and one digit of the size.
    if (blob.size() < 3 || (blob[0] != '0' && blob[0] != '1') || blob[1] != ' ')
        return false;
    const int slot = blob[0] - '0';
    blob.remove_prefix(2);
    uint64_t size = 0;
    for (const char c : blob) {
        // Checked before multiplying, so the next step cannot overflow; the bound is slightly
        // tighter than needed and also refuses a few of the largest sizes.
        if (c < '0' || c > '9' || size > std::numeric_limits<uint64_t>::max() / 10 - 9)
            return false;
        size = size * 10 + static_cast<uint64_t>(c - '0');
    }
    pointer = Pointer{std::move(stem), slot, size};
    return true;
}

std::string StemFor(std::string_view key, int attempt) {
    uint64_t hash = 1469598103934665603ull;
    for (const char c : key) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Attempt 0 gives the sixteen hex digits alone; attempt 2 adds "-2".
    return fmt::format("{:016x}", hash) + (attempt == 0 ? "" : fmt::format("-{}", attempt));
}

std::string SlotPath(std::string_view databasePath, std::string_view stem, int slot) {
    return fmt::format("{}-v{}.{}", databasePath, stem, slot);
}

int Write(const std::string& path, std::string_view text, const char*& step) {
    step = "open";
    bool created = true;
    // O_EXCL tells a new file from an existing one, which decides whether the folder is synced at
    // the end.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    }
    if (fd < 0)
        return errno;
    const auto fail = [&](const char* what) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        step = what;
        return error;
    };
    size_t written = 0;
    while (written < text.size()) {
        // A partial write goes on from the offset reached so far.
        const ssize_t n = ::pwrite(fd, text.data() + written, text.size() - written, static_cast<off_t>(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail("write");
        written += static_cast<size_t>(n);
    }
    // An existing file is overwritten in place, so 70000 bytes over an old 90000 would leave 20000
    // old ones at the end. The cut comes before the sync so that the new length is synced too.
    if (::ftruncate(fd, static_cast<off_t>(text.size())) != 0)
        return fail("truncate");
    if (::fdatasync(fd) != 0)
        return fail("sync");
    if (::close(fd) != 0) {
        step = "close";
        return errno;
    }
    if (created)
        SyncFolderOf(path);
    return 0;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) == 0) {
        // The length is taken once: a file that grows meanwhile is read only up to it, and an
        // early end or a read error leaves the part read so far.
        text.emplace(static_cast<size_t>(info.st_size), '\0');
        size_t read = 0;
        while (read < text->size()) {
            const ssize_t n = ::pread(fd, text->data() + read, text->size() - read, static_cast<off_t>(read));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            read += static_cast<size_t>(n);
        }
        text->resize(read);
    }
    ::close(fd);
    return text;
}

std::optional<std::string> Read(std::string_view owner, std::string_view databasePath, std::string_view key,
                                const Pointer& pointer) {
    std::optional<std::string> text = ReadWhole(SlotPath(databasePath, pointer.stem, pointer.slot));
    if (text && text->size() == pointer.size)
        return text;
    // One minus the slot gives the other of 0 and 1. No size is known for that file, so any text
    // that is not empty is accepted.
    const std::string other = SlotPath(databasePath, pointer.stem, 1 - pointer.slot);
    std::optional<std::string> before = ReadWhole(other);
    if (before && !before->empty()) {
        Log::Error(fmt::format("{}: the value file of key \"{}\" is {}; the text saved before it (\"{}\") is read "
                               "instead.",
                               owner, key, text ? "short" : "missing", other));
        return before;
    }
    Log::Error(fmt::format("{}: the value file of key \"{}\" is {}, and no earlier text is there; the key reads as "
                           "missing.",
                           owner, key, text ? "short" : "missing"));
    return std::nullopt;
}

} // namespace platform::valuefile
