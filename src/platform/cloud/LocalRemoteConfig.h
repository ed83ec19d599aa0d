// The remote configuration of the local cloud account: text values by key, kept in "remote_config.json" of
// the cloud folder, one JSON object of strings ({"offers": "id=spring,gems=100"}). Every device sharing the
// cloud folder reads the same values, as they would from a real remote configuration service. The file is
// read at each Fetch, so values changed between two runs (or by a test through SetValue) are seen at the
// next fetch; a file that is missing gives no values, one that does not read is logged and gives none.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class LocalRemoteConfig {
public:
    static constexpr const char* FileName = "remote_config.json";
    // A larger file is not read.
    static constexpr std::uintmax_t MaxFileSize = 1024 * 1024;

    explicit LocalRemoteConfig(std::filesystem::path cloudDir);

    // Reads the file again; safe from any thread.
    std::map<std::string, std::string> Fetch() const;
    std::optional<std::string> Value(const std::string& key) const;
    // Writes one value into the file (tests and developer tools).
    bool SetValue(const std::string& key, const std::string& value);

private:
    std::filesystem::path _path;
    mutable std::mutex _mutex;
};

} // namespace platform
