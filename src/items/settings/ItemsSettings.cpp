/*
 * Loads the board's settings from the package and finds an item type's settings through an index
 * cache. FromPackage merges the board-wide record with one record per item type and per board,
 * then has the validator repair the whole. It does not fill the cache, so Initialize has to run
 * before GetSetting can find anything, and again after items changes.
 */
#include "items/settings/ItemsSettings.h"

#include "items/data/EnumText.h"
#include "items/settings/ItemsSettingsValidator.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Items::Settings {

namespace {

bool IsJsonFile(const std::string& name) {
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
}

// Reads one record from a packaged file; false (logged) when the file is missing or not a record.
template <class Record> bool ReadRecord(const platform::PackagedData& package, const std::string& path, Record& out) {
    std::string text;
    if (!package.ReadText(path, text)) {
        platform::Log::Error(fmt::format("Item settings \"{0}\" are missing", path));
        return false;
    }
    std::string error;
    // A parse error is logged but still returns true, so a partly read record is used. An item
    // type record whose type stayed None is then dropped by the validator.
    if (!platform::json::FromJson(text, out, &error)) {
        platform::Log::Error(fmt::format("Item settings \"{0}\" could not be read: {1}", path, error));
        // What could be read stays: a field of the wrong type keeps its start value.
    }
    return true;
}

} // namespace

void ItemsSettings::Initialize() {
    _cache.clear();
    for (size_t i = 0; i < items.size(); ++i)
        _cache.emplace(items[i].type, i);
}

const ItemSettings* ItemsSettings::GetSetting(Data::EnumItemType type) const {
    auto it = _cache.find(type);
    if (it == _cache.end()) {
        platform::Log::Error(fmt::format("Cant Find Item Of type: {0}", Data::EnumText(type)));
        return nullptr;
    }
    return &items[it->second];
}

ItemsSettings ItemsSettings::FromPackage(const platform::PackagedData& package) {
    ItemsSettings settings;
    ReadRecord(package, PackagedPath, settings);

    for (const std::string& name : package.ListFiles(TypesFolder)) {
        if (!IsJsonFile(name))
            continue;
        ItemSettings item;
        if (ReadRecord(package, std::string(TypesFolder) + "/" + name, item))
            settings.items.push_back(std::move(item));
    }
    for (const std::string& name : package.ListFiles(FieldsFolder)) {
        if (!IsJsonFile(name))
            continue;
        FieldConfig config;
        const std::string path = std::string(FieldsFolder) + "/" + name;
        if (!ReadRecord(package, path, config))
            continue;
        // The first file in the listing's order keeps the board.
        if (!settings.fields.emplace(config.field, std::move(config)).second)
            platform::Log::Error(
                fmt::format("Item settings \"{0}\": a second configuration of its board is left out", path));
    }

    // Validation comes last because its checks compare items, boards and recipes with each other,
    // and it may remove or shorten entries.
    ItemsSettingsValidator::Validate(settings, PackagedFolder);
    return settings;
}

} // namespace Items::Settings
