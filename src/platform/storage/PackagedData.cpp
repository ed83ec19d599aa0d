// Packaged data read straight from the data folder with the standard library.
#include "platform/storage/PackagedData.h"
#include "BuildPaths.h"

#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace fs = std::filesystem;

PackagedData::PackagedData() : _root(FindDefaultRoot()) {}

PackagedData::PackagedData(fs::path root) : _root(std::move(root)) {}

fs::path PackagedData::FindDefaultRoot() {
    // The link to the running executable gives its folder whatever the working directory is. When
    // the link cannot be read, the error code skips the check for the folder beside it.
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = executable.parent_path() / "data";
        if (fs::is_directory(beside, ec))
            return beside;
    }
    // This path is returned without checking that it exists, so a missing tree shows up only as
    // files not found.
    return fs::path(MERGE_SOURCE_DATA_DIR);
}

bool PackagedData::Resolve(std::string_view relativePath, fs::path& out) const {
    if (!FileSystem::IsSafeRelativePath(relativePath)) {
        Log::Error(
            fmt::format("Packaged data path \"{}\" is refused: paths must stay inside the data folder.", relativePath));
        return false;
    }
    // out is set only when the path is accepted; a refused path leaves it as it was.
    out = _root / fs::path(std::string(relativePath));
    return true;
}

bool PackagedData::ReadText(std::string_view relativePath, std::string& out) const {
    out.clear();
    fs::path path;
    if (!Resolve(relativePath, path))
        return false;
    std::error_code ec;
    // A missing file or a folder returns false here without a log line, and out is already empty.
    if (!fs::is_regular_file(path, ec))
        return false;
    // Read in one go: every table of the start passes here, and a character at a time was a tenth of the
    // scene's build.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the file's size; -1 stands for a file
    // that did not open.
    const std::streamoff size = in.is_open() ? static_cast<std::streamoff>(in.tellg()) : -1;
    // An empty file skips the read and still succeeds with an empty out.
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(out.data(), size);
        // A file that shrank since it was measured keeps only what was read: 100 bytes expected
        // and 80 found leaves 80.
        out.resize(static_cast<size_t>(in.gcount()));
        // A file that grew since its size was taken is read to its end.
        if (in.good())
            out.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The fail bit alone is not tested, because a read that meets the end early sets it too.
    if (in.bad() || !in.is_open() || size < 0) {
        Log::Error(fmt::format("Packaged data \"{}\" could not be read.", path.string()));
        out.clear();
        return false;
    }
    return true;
}

bool PackagedData::Exists(std::string_view relativePath) const {
    fs::path path;
    std::error_code ec;
    return Resolve(relativePath, path) && fs::is_regular_file(path, ec);
}

std::vector<std::string> PackagedData::ListFiles(std::string_view relativeFolder) const {
    std::vector<std::string> names;
    fs::path folder = _root;
    if (!relativeFolder.empty() && !Resolve(relativeFolder, folder))
        return names;
    std::error_code ec;
    // The error-code forms end the loop instead of throwing, so a folder that cannot be opened
    // gives an empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace platform
