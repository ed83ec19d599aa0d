// The game's term tables: one table per language, packaged as data/localization/{Language}.json (a JSON
// object from term key to text, the language named as the tables name it: "English", "German", ...), and
// the language whose table is current. A term missing from the current table, or empty there, is taken
// from the English table, which holds every term the game uses.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class PackagedData;
}

namespace Localization {

class LanguageSource {
public:
    static constexpr const char* PackagedFolder = "localization";
    static constexpr const char* FallbackLanguage = "English";

    // Every table of the package folder; a table that cannot be read is logged and left out.
    static std::shared_ptr<LanguageSource> FromPackage(const platform::PackagedData& package);

    // Adds (or replaces) a language's table from its text; false, logged, when the text is not such a table.
    // Entries whose value is not a text are logged and left out.
    bool AddTable(const std::string& language, std::string_view text, const std::string& sourceName);
    bool HasLanguage(std::string_view language) const;

    const std::string& CurrentLanguage() const { return _current; }
    // A language without a table still becomes current; its terms then come from English.
    void SetCurrentLanguage(std::string language) {
        _current = std::move(language);
        _version = NextVersion();
    }
    // Changes with every table added and every change of the current language, and differs between any two
    // sources (never 0), so one number tells whether a text made from this source may have changed.
    uint64_t Version() const { return _version; }

    // The term's text in the current language, else in English; none when neither has a text for it.
    std::optional<std::string> Translate(std::string_view key) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    static const std::string* Find(const Table& table, std::string_view key);

    std::map<std::string, Table, std::less<>> _tables;
    std::string _current = FallbackLanguage;
    static uint64_t NextVersion();
    uint64_t _version = NextVersion();
};

} // namespace Localization
