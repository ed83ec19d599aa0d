// The remote configuration of the local cloud account: text values by key, kept in "remote_config.json" of
// the cloud folder, one JSON object of strings ({"offers": "id=spring,gems=100"}). Every device sharing the
// cloud folder reads the same values, as they would from a real remote configuration service. The file is
// read at each Fetch, so values changed between two runs (or by a test through SetValue) are seen at the
// next fetch; a file that is missing gives no values, one that does not read is logged and gives none.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace platform {

class LocalRemoteConfig {
public:
    static constexpr const char* FileName = "remote_config.json";
    // A larger file is not read.
    static constexpr std::uintmax_t MaxFileSize = 1024 * 1024;

    explicit LocalRemoteConfig(std::filesystem::path cloudDir);

    struct FetchResult {
        bool succeeded = false;
        // Why the fetch failed; empty when it succeeded.
        std::string error;
        std::map<std::string, std::string> values;
    };

    // Reads the file again; fails while offline. Safe from any thread.
    FetchResult Fetch() const;
    // Writes one value into the file (tests and developer tools), offline too.
    bool SetValue(const std::string& key, const std::string& value);

    // --- switches for tests and the launch options; safe from any thread ---
    void SetOffline(bool offline) { _offline = offline; }
    bool IsOffline() const { return _offline; }

private:
    std::map<std::string, std::string> ReadFile() const;

    std::filesystem::path _path;
    mutable std::mutex _mutex;
    std::atomic<bool> _offline{false};
};

} // namespace platform
