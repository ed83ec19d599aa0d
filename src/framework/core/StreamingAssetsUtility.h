// Reads records packaged read-only with the app (the quest database among them). A packaged record is a
// JSON file of our own format, checked against the record's schema before anything is used:
//
//     {"type": "QuestsDatabase", "data": { ...the record's fields... }}
//
// "type" must name the requested record (its PackagedTypeName); "data" is read with the record's
// nlohmann::json reader, which refuses missing fields and wrong value types. Object graphs are never
// deserialised from files. A missing file is a plain false; an unreadable, malformed or mismatching one is
// logged to the exception log and is false.
#pragma once

#include <concepts>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

template <class T>
concept PackagedRecord = requires(const nlohmann::json& json) {
    { T::PackagedTypeName } -> std::convertible_to<std::string_view>;
    { json.get<T>() } -> std::same_as<T>;
};

class StreamingAssetsUtility {
public:
    // Supplies the text of a packaged file by its path inside the packaged data folder; false when there is
    // no such file.
    using TextReader = std::function<bool(const std::string& relativePath, std::string& text)>;
    // The game's data folder unless set; an empty reader restores it.
    static void SetPackagedTextReader(TextReader reader);

    template <PackagedRecord T>
    static bool TryLoadBinaryDataFromPath(const std::string& filePath, std::optional<T>& result);

    // Packaged data is read-only in the game: writes nothing.
    template <class T>
    static bool WriteBinaryDataAtPath(const std::string& filePath, const T& value, bool overrideData) {
        (void)filePath, (void)value, (void)overrideData;
        return false;
    }

private:
    // The "data" of the file if it is a packaged record of that type; logs and returns nothing otherwise.
    static std::optional<nlohmann::json> ReadRecord(const std::string& filePath, std::string_view typeName);
    static void LogReadError(const std::string& filePath, const std::exception& error);
};

template <PackagedRecord T>
bool StreamingAssetsUtility::TryLoadBinaryDataFromPath(const std::string& filePath, std::optional<T>& result) {
    result.reset();
    std::optional<nlohmann::json> data = ReadRecord(filePath, T::PackagedTypeName);
    if (!data)
        return false;
    try {
        result = data->get<T>();
        return true;
    } catch (const std::exception& error) {
        LogReadError(filePath, error);
        return false;
    }
}

} // namespace framework
