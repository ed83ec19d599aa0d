/*
 * Layers string values from a JSON file over defaults held in memory. Fetch copies the defaults,
 * then lets whatever ReadFile returns override them; ReadFile checks the file and hands its text
 * to ParseValues. SetValue goes the other way, merging one key into the values read and replacing
 * the file. One mutex guards the defaults, the dependency status and the file access, while the
 * offline flag is atomic and read without it.
 */
#include "platform/cloud/LocalRemoteConfig.h"

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

// An empty folder leaves the path empty instead of naming a file in the working directory;
// ReadFile and SetValue take an empty path to mean there is no file.
LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path cloudDir)
    : _path(cloudDir.empty() ? std::filesystem::path() : cloudDir / FileName) {}

LocalRemoteConfig::FetchResult LocalRemoteConfig::Fetch() const {
    FetchResult result;
    {
        // The lock ends with this block because ReadFile locks the same non-recursive mutex.
        std::lock_guard lock(_mutex);
        result.values = _defaults;
    }
    if (_offline) {
        result.error = "No network connection";
        return result;
    }
    // With defaults a=1, b=2 and a file holding b=3, the result is a=1, b=3. A missing or
    // malformed file adds nothing, and the fetch still counts as succeeded.
    for (auto& [key, value] : ReadFile())
        result.values[key] = std::move(value);
    result.succeeded = true;
    return result;
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
}

std::map<std::string, std::string> LocalRemoteConfig::ReadFile() const {
    std::lock_guard lock(_mutex);
    std::map<std::string, std::string> values;
    std::error_code ec;
    if (_path.empty() || !std::filesystem::exists(_path, ec))
        return values;
    const std::uintmax_t size = std::filesystem::file_size(_path, ec);
    if (ec || size > MaxFileSize) {
        Log::Error("Remote configuration: " + _path.string() + " is not readable or larger than " +
                   std::to_string(MaxFileSize) + " bytes; no values are used");
        return values;
    }
    std::ifstream in(_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return ParseValues(text.str(), _path.string());
}

std::map<std::string, std::string> LocalRemoteConfig::ParseValues(const std::string& text, const std::string& source) {
    std::map<std::string, std::string> values;
    json::Tree tree;
    std::string error;
    if (!json::Parse(text, tree, &error) || !(tree.is_object() || tree.is_null())) {
        Log::Error("Remote configuration: " + source + " is not a JSON object (" + error + "); no values are used");
        return values;
    }
    if (tree.is_null())
        return values;
    for (const auto& [key, value] : tree.items()) {
        // One bad entry does not spoil the rest: {"a": "x", "b": 5} gives only a.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else
            Log::Error("Remote configuration: the value of \"" + key + "\" is not a text; it is left out");
    }
    return values;
}

bool LocalRemoteConfig::SetValue(const std::string& key, const std::string& value) {
    auto values = ReadFile();
    values[key] = value;
    std::lock_guard lock(_mutex);
    if (_path.empty())
        return false;
    json::Tree tree = json::Tree::object();
    for (const auto& [k, v] : values)
        tree[k] = v;
    std::error_code ec;
    std::filesystem::create_directories(_path.parent_path(), ec);
    // Written in the same folder, so the rename below replaces the old file without crossing file
    // systems.
    const std::filesystem::path temporary = _path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json::Dump(tree);
        if (!out)
            return false;
    }
    std::filesystem::rename(temporary, _path, ec);
    return !ec;
}

std::string LocalRemoteConfig::CheckDependencies() const {
    std::lock_guard lock(_mutex);
    return _dependencyStatus;
}

void LocalRemoteConfig::SetDependencyStatus(std::string status) {
    std::lock_guard lock(_mutex);
    _dependencyStatus = std::move(status);
}

} // namespace platform
