/*
 * Loads packaged JSON records through a replaceable text reader and returns the "data" part when
 * the record's "type" matches the requested name. A text that is not found gives nullopt without a
 * log here; a malformed record or another type gives nullopt and a logged error.
 */
#include "framework/core/StreamingAssetsUtility.h"

#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace framework {

namespace {

bool ReadFromDataFolder(const std::string& relativePath, std::string& text) {
    // The same data folder every packaged reader uses: beside the executable when there is one.
    std::ifstream file(platform::PackagedData::FindDefaultRoot() / relativePath, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream content;
    // An empty file still counts as found; its empty text then fails to parse and is logged.
    content << file.rdbuf();
    text = content.str();
    return true;
}

std::mutex readerMutex;
// Callers hold readerMutex while they use the returned reference, since the reader can be swapped.
StreamingAssetsUtility::TextReader& Reader() {
    static StreamingAssetsUtility::TextReader reader = ReadFromDataFolder;
    return reader;
}

} // namespace

void StreamingAssetsUtility::SetPackagedTextReader(TextReader reader) {
    std::lock_guard lock(readerMutex);
    // An empty function restores the data folder reader.
    Reader() = reader ? std::move(reader) : TextReader(ReadFromDataFolder);
}

void StreamingAssetsUtility::LogReadError(const std::string& filePath, const std::exception& error) {
    platform::Log::Exception(fmt::format("Packaged data \"{0}\" could not be read: {1}", filePath, error.what()));
}

std::optional<nlohmann::json> StreamingAssetsUtility::ReadRecord(const std::string& filePath,
                                                                 std::string_view typeName) {
    std::string text;
    bool found = false;
    {
        std::lock_guard lock(readerMutex);
        // The reader runs under the lock, so it must not call back into ReadRecord or
        // SetPackagedTextReader. It is also outside the try below: an exception from it reaches
        // the caller.
        found = Reader()(filePath, text);
    }
    if (!found)
        return std::nullopt;
    try {
        nlohmann::json root = nlohmann::json::parse(text);
        // The contains test comes before root["type"], which would insert a null member if the key
        // were absent. The throw lands in the catch below.
        if (!root.is_object() || !root.contains("type") || !root["type"].is_string() || !root.contains("data"))
            throw std::runtime_error("not a packaged record (expected \"type\" and \"data\")");
        const std::string held = root["type"].get<std::string>();
        if (held != typeName) {
            platform::Log::Exception(
                fmt::format("Invalid cast: packaged data \"{0}\" holds a {1}, not a {2}", filePath, held, typeName));
            return std::nullopt;
        }
        return std::move(root["data"]);
    } catch (const std::exception& error) {
        LogReadError(filePath, error);
        return std::nullopt;
    }
}

} // namespace framework
