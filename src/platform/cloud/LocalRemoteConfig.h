// The remote configuration of the local cloud account: text values by key, kept in "remote_config.json" of
// the cloud folder, one JSON object of strings ({"offers": "id=spring,gems=100"}). Every device sharing the
// cloud folder reads the same values, as they would from a real remote configuration service. The file is
// read at each Fetch, so values changed between two runs (or by a test through SetValue) are seen at the
// next fetch; a file that is missing gives no values, one that does not read is logged and gives none.
// The game ships default values (as a real remote configuration has them): a key the file does not set
// takes its default, and a fetch that fails still answers the defaults.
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
        // The fetched values over the defaults; only the defaults when the fetch failed.
        std::map<std::string, std::string> values;
    };

    // Reads a JSON object of texts (the file's format); a text that does not read is logged under the
    // source's name and gives no values, a value that is no text is logged and left out.
    static std::map<std::string, std::string> ParseValues(const std::string& text, const std::string& source);

    // Reads the file again; fails while offline. Safe from any thread.
    FetchResult Fetch() const;
    // Writes one value into the file (tests and developer tools), offline too.
    bool SetValue(const std::string& key, const std::string& value);

    // The values a key takes when the file does not set it. Set before the first fetch.
    void SetDefaults(std::map<std::string, std::string> defaults);

    // The service's own check of what it needs to run: "Available" when it can be used.
    static constexpr const char* Available = "Available";
    std::string CheckDependencies() const;

    // --- switches for tests and the launch options; safe from any thread ---
    // What CheckDependencies answers (a test of a device whose services are missing).
    void SetDependencyStatus(std::string status);
    void SetOffline(bool offline) { _offline = offline; }
    bool IsOffline() const { return _offline; }

private:
    std::map<std::string, std::string> ReadFile() const;

    std::filesystem::path _path;
    std::map<std::string, std::string> _defaults;
    mutable std::mutex _mutex;
    std::atomic<bool> _offline{false};
    std::string _dependencyStatus = Available;
};

} // namespace platform
