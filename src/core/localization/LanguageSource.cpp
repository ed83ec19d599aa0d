#include "core/localization/LanguageSource.h"

#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Localization {

std::shared_ptr<LanguageSource> LanguageSource::FromPackage(const platform::PackagedData& package) {
    auto source = std::make_shared<LanguageSource>();
    for (const std::string& file : package.ListFiles(PackagedFolder)) {
        constexpr std::string_view extension = ".json";
        if (file.size() <= extension.size() ||
            file.compare(file.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        const std::string path = std::string(PackagedFolder) + "/" + file;
        std::string text;
        if (!package.ReadText(path, text)) {
            platform::Log::Error(fmt::format("Localization: the term table \"{0}\" could not be read", path));
            continue;
        }
        source->AddTable(file.substr(0, file.size() - extension.size()), text, path);
    }
    if (!source->HasLanguage(FallbackLanguage))
        platform::Log::Error("Localization: there is no English term table; texts show their keys");
    return source;
}

bool LanguageSource::AddTable(const std::string& language, std::string_view text, const std::string& sourceName) {
    const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) {
        platform::Log::Error(fmt::format("Localization: \"{0}\" is not a table of terms", sourceName));
        return false;
    }
    Table table;
    for (const auto& [key, value] : tree.items()) {
        if (!value.is_string()) {
            platform::Log::Error(
                fmt::format("Localization: the term \"{0}\" of \"{1}\" is not a text", key, sourceName));
            continue;
        }
        table.emplace(key, value.get<std::string>());
    }
    _tables[language] = std::move(table);
    return true;
}

bool LanguageSource::HasLanguage(std::string_view language) const {
    return _tables.find(language) != _tables.end();
}

const std::string* LanguageSource::Find(const Table& table, std::string_view key) {
    auto it = table.find(key);
    return it != table.end() && !it->second.empty() ? &it->second : nullptr;
}

std::optional<std::string> LanguageSource::Translate(std::string_view key) const {
    if (auto current = _tables.find(_current); current != _tables.end())
        if (const std::string* text = Find(current->second, key))
            return *text;
    if (auto english = _tables.find(std::string_view(FallbackLanguage)); english != _tables.end())
        if (const std::string* text = Find(english->second, key))
            return *text;
    return std::nullopt;
}

} // namespace Localization
