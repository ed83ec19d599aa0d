// The data folder over POSIX calls: writes are made whole beside the target (fsync, rename, fsync of the
// folder), and the replace uses a hard link for the backup so the destination name never goes missing.
#include "platform/storage/FileSystem.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The suffix is added to the full target path, so "save.json" is first written as "save.json.tmp~"
// in the same folder, where a rename can replace the target in one step. Two writes of one name
// share this file and must not overlap.
constexpr const char* WritingSuffix = ".tmp~";

std::string ErrorText(int error) {
    return std::strerror(error);
}

// Reads a whole file; 0 or the errno of the failure.
template <class Buffer> int ReadWhole(const fs::path& path, Buffer& out) {
    out.clear();
    // Failures leave as an errno value and not as a log line, so the callers decide which of them
    // deserve one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    // Opening a folder for reading succeeds, so it has to be recognised here to come back as an
    // error and not as content.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    // The size is only a hint that saves regrowing the buffer. The loop below reads until the end
    // of the file, so one that grew since, or reports 0, is still read whole.
    if (info.st_size > 0)
        out.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // The close below may overwrite errno, so the cause is kept first.
            const int error = errno;
            ::close(fd);
            // A read that fails halfway leaves nothing behind, so a caller never takes the first
            // part for the whole.
            out.clear();
            return error;
        }
        if (got == 0)
            break;
        out.insert(out.end(), chunk, chunk + got);
    }
    ::close(fd);
    return 0;
}

// Makes a rename or a new link in the folder durable.
void SyncFolder(const fs::path& folder) {
    // A folder that cannot be opened is passed over: the rename has already taken effect, and only
    // its durability is left to the system.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool IsRegularFile(const fs::path& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as one. Anything that cannot
    // be examined counts as no file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

FileSystem::FileSystem(fs::path root) : _root(std::move(root)) {
    CreatePrivateFolder(_root, "Data folder");
}

bool FileSystem::CreatePrivateFolder(const fs::path& folder, std::string_view kind) {
    std::error_code ec;
    // For a folder that already exists this gives false without an error, and the folder keeps the
    // permissions it has.
    const bool created = fs::create_directories(folder, ec);
    if (ec) {
        Log::Error(fmt::format("{} \"{}\" could not be created: {}", kind, folder.string(), ec.message()));
        return false;
    }
    // The player's data is the player's: a folder this game makes is readable by its user only.
    if (created) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (ec) {
            Log::Error(fmt::format("{} \"{}\" could not be made private: {}", kind, folder.string(), ec.message()));
            return false;
        }
    }
    return true;
}

bool FileSystem::IsSafeRelativePath(std::string_view name) {
    // A zero byte would end the path early in the C calls, which would then act on a shorter name
    // than the one checked.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        // Whole parts are compared: "a/../b" is refused at its second part, while "a..b" is one
        // ordinary part and passes. The last part ends at the size of the name, which moves start
        // past it and ends the loop.
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool FileSystem::Resolve(std::string_view name, fs::path& out) const {
    if (!IsSafeRelativePath(name)) {
        Log::Error(fmt::format("File name \"{}\" is refused: names must stay inside the data folder.", name));
        return false;
    }
    // The check has to come first, because joining an absolute path with / would discard the root
    // altogether.
    out = _root / fs::path(std::string(name));
    return true;
}

bool FileSystem::Exists(std::string_view name) const {
    fs::path path;
    return Resolve(name, path) && IsRegularFile(path);
}

bool FileSystem::ReadAllText(std::string_view name, std::string& out) const {
    out.clear();
    fs::path path;
    if (!Resolve(name, path))
        return false;
    const int error = ReadWhole(path, out);
    // A missing file is an ordinary answer and gives false without a log line; other failures are
    // logged.
    if (error != 0 && error != ENOENT)
        Log::Error(fmt::format("File \"{}\" could not be read: {}", path.string(), ErrorText(error)));
    return error == 0;
}

bool FileSystem::ReadAllBytes(std::string_view name, std::vector<uint8_t>& out) const {
    out.clear();
    fs::path path;
    if (!Resolve(name, path))
        return false;
    const int error = ReadWhole(path, out);
    if (error != 0 && error != ENOENT)
        Log::Error(fmt::format("File \"{}\" could not be read: {}", path.string(), ErrorText(error)));
    return error == 0;
}

bool FileSystem::WriteAllText(std::string_view name, std::string_view text) {
    return WriteWhole(name, text.data(), text.size());
}

bool FileSystem::WriteAllBytes(std::string_view name, std::span<const uint8_t> bytes) {
    return WriteWhole(name, bytes.data(), bytes.size());
}

bool FileSystem::WriteWhole(std::string_view name, const void* data, size_t size) {
    fs::path path;
    if (!Resolve(name, path))
        return false;
    const fs::path writing = path.string() + WritingSuffix;
    // The errno arrives as an argument, read before the unlink here can change it. The
    // half-written file is removed and the target stays untouched.
    const auto fail = [&](const char* step, int error) {
        ::unlink(writing.c_str());
        Log::Error(fmt::format("File \"{}\" could not be written ({}): {}", path.string(), step, ErrorText(error)));
        return false;
    };
    const int fd = ::open(writing.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("open", errno);
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    // One call may take fewer bytes than asked: if 60 of 100 are taken, the next round writes the
    // 40 that start at offset 60.
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return fail("write", error);
        }
        written += static_cast<size_t>(n);
    }
    // The content must be on the disk before the rename, or a crash could leave the target's name
    // on a file whose data never arrived.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("flush", error);
    }
    // Closing can still report a delayed write error, so it is checked while the old target is in
    // place.
    if (::close(fd) != 0)
        return fail("close", errno);
    if (::rename(writing.c_str(), path.c_str()) != 0)
        return fail("rename", errno);
    SyncFolder(path.parent_path());
    return true;
}

bool FileSystem::Delete(std::string_view name) {
    fs::path path;
    if (!Resolve(name, path))
        return false;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Log::Error(fmt::format("File \"{}\" could not be deleted: {}", path.string(), ErrorText(errno)));
        return false;
    }
    return true;
}

std::vector<std::string> FileSystem::ListFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code forms do not throw. A step that fails ends the loop, and the names gathered
    // so far are still returned after the log line.
    for (fs::directory_iterator it(_root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            names.push_back(it->path().filename().string());
    if (ec)
        Log::Error(fmt::format("Data folder \"{}\" could not be listed: {}", _root.string(), ec.message()));
    // The order in which a directory is walked is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

bool FileSystem::Replace(std::string_view source, std::string_view destination, std::string_view backup) {
    fs::path from, to, kept;
    // All names are resolved before anything on the disk is touched, so a refused one changes
    // nothing.
    if (!Resolve(source, from) || !Resolve(destination, to) || (!backup.empty() && !Resolve(backup, kept)))
        return false;
    const auto fail = [&](const char* step, int error) {
        Log::Error(fmt::format("File \"{}\" could not replace \"{}\" ({}): {}", from.string(), to.string(), step,
                               ErrorText(error)));
        return false;
    };
    // Checked before the backup step, so a missing source costs neither the destination nor the
    // earlier backup.
    if (!IsRegularFile(from))
        return fail("source", ENOENT);
    // With no file at the destination there is nothing to keep, and an earlier backup stays as it
    // was.
    if (!backup.empty() && IsRegularFile(to)) {
        // A hard link cannot be made over an existing name, so the earlier backup goes first; its
        // absence is no error.
        if (::unlink(kept.c_str()) != 0 && errno != ENOENT)
            return fail("old backup", errno);
        // A second name for the old content keeps the destination in place until the final rename; where
        // the disk has no hard links the destination itself becomes the backup.
        if (::link(to.c_str(), kept.c_str()) != 0 && ::rename(to.c_str(), kept.c_str()) != 0)
            return fail("backup", errno);
    }
    if (::rename(from.c_str(), to.c_str()) != 0)
        return fail("rename", errno);
    SyncFolder(to.parent_path());
    // The backup's name may lie in another subfolder, which needs its own sync.
    if (!backup.empty())
        SyncFolder(kept.parent_path());
    return true;
}

fs::path FileSystem::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as if the variable were not set.
    if (dataHome && *dataHome == '/')
        return fs::path(dataHome) / "merge-game";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return fs::path(home) / ".local" / "share" / "merge-game";
    std::error_code ec;
    // With neither variable usable, the folder goes under the current one.
    return fs::current_path(ec) / "merge-game";
}

} // namespace platform
