#include "core/localization/LanguageSource.h"

#include "platform/core/Log.h"
#include "platform/json/Tape.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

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

namespace {

void LogNotAText(std::string_view key, const std::string& sourceName) {
    platform::Log::Error(fmt::format("Localization: the term \"{0}\" of \"{1}\" is not a text", key, sourceName));
}

} // namespace

bool LanguageSource::AddTable(const std::string& language, std::string_view text, const std::string& sourceName) {
    // Every table is read at every start: straight from the token tape, which takes the same texts as the
    // JSON library and reads their strings the same; only text the tape does not take goes through a tree.
    using platform::json::detail::Tape;
    Tape tape;
    if (tape.Build(text, true) && tape.At(0).kind == Tape::Kind::Object) {
        Table table;
        // Of a repeated key the last value counts, as in the tree; what is no text is logged once the last
        // value of each key is known, in the tree's order of keys.
        std::set<std::string, std::less<>> notTexts;
        std::string scratch;
        for (uint32_t key = 1; key < tape.At(0).next;) {
            const uint32_t value = key + 1;
            std::string name(tape.StringOf(tape.At(key), scratch));
            if (tape.At(value).kind == Tape::Kind::String) {
                std::string term;
                tape.AssignString(tape.At(value), term);
                notTexts.erase(name);
                table.insert_or_assign(std::move(name), std::move(term));
            } else {
                table.erase(name);
                notTexts.insert(std::move(name));
            }
            key = tape.At(value).next;
        }
        for (const std::string& name : notTexts)
            LogNotAText(name, sourceName);
        _tables[language] = std::move(table);
        _version = NextVersion();
        return true;
    }
    const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) {
        platform::Log::Error(fmt::format("Localization: \"{0}\" is not a table of terms", sourceName));
        return false;
    }
    Table table;
    for (const auto& [key, value] : tree.items()) {
        if (!value.is_string()) {
            LogNotAText(key, sourceName);
            continue;
        }
        table.emplace(key, value.get<std::string>());
    }
    _tables[language] = std::move(table);
    _version = NextVersion();
    return true;
}

uint64_t LanguageSource::NextVersion() {
    static uint64_t last = 0; // main thread only, as every reader of the texts
    return ++last;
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
