/*
 * Rebuilds the per-language term files from one table. OnBeforeParse must run first: it rescues
 * the kept terms from the existing files into _terms, and Parse then appends the rows, writes the
 * language files and deletes leftovers. Texts are matched to languages by position alone, so the
 * texts of a Term must follow the order of Languages().
 */
#include "import/parsers/base/LocalizationParser.h"

#include "import/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Tools::Import {
namespace {

// Parse compares these paths with ones built from the folder listing to decide what to delete, so
// both must be put together the same way.
std::string FilePath(const std::string& language) {
    return std::string(LocalizationParser::Folder) + "/" + language + ".json";
}

} // namespace

std::string FrenchPunctuation(std::string text) {
    constexpr std::string_view NoBreakSpace = "\xC2\xA0";
    // Testing i + 1 avoids the wrap-around that size() - 1 would give for an empty text.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == ' ' && (text[i + 1] == '?' || text[i + 1] == '!')) {
            text.replace(i, 1, NoBreakSpace);
            // The blank's one byte becomes two, so i skips the extra one. In "Oui ?" the blank at
            // 3 is replaced, i becomes 4 and the loop goes on at 5, the "?".
            i += NoBreakSpace.size() - 1;
        }
    return text;
}

const std::vector<LocalizationParser::Language>& LocalizationParser::Languages() {
    static const std::vector<Language> languages = {
        {"english", "English"},   {"portuguese", "Portuguese"}, {"french", "French"},
        {"german", "German"},     {"spanish", "Spanish"},       {"korean", "Korean"},
        {"japanese", "Japanese"}, {"italian", "Italian"},       {"turkish", "Turkish"},
        {"indonesian", "Indonesian"}, {"russian", "Russian"},
    };
    return languages;
}

const std::vector<std::string>& LocalizationParser::KeptTerms() {
    static const std::vector<std::string> terms = {"font", "font_outline", "font_outline_thin"};
    return terms;
}

void LocalizationParser::OnBeforeParse(const Table& table) {
    (void)table;
    _terms.clear();
    const auto& languages = Languages();
    for (const std::string& key : KeptTerms()) {
        // Sized for all languages up front: a file that cannot be read or is not an object just
        // leaves its slot empty.
        Term term{key, std::vector<std::string>(languages.size())};
        bool present = false;
        for (size_t i = 0; i < languages.size(); ++i) {
            std::string text;
            if (!Store().ReadText(FilePath(languages[i].name), text))
                continue;
            const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
            if (!tree.is_object())
                continue;
            const auto found = tree.find(key);
            if (found != tree.end() && found->is_string()) {
                term.texts[i] = found->get<std::string>();
                present = true;
            }
        }
        if (present)
            _terms.push_back(std::move(term));
    }
}

void LocalizationParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<LocalizationRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::set<std::string, std::less<>> keys;
    for (const Term& term : _terms)
        keys.insert(term.key);
    for (LocalizationRawData& row : rows) {
        if (row.key.empty())
            continue;
        if (!keys.insert(row.key).second) {
            Log().Info("Term " + row.key + " already added to localization!");
            continue;
        }
        _terms.push_back(Term{row.key,
                              {row.english, row.portuguese, FrenchPunctuation(row.french), row.german, row.spanish,
                               row.korean, row.japanese, row.italian, row.turkish, row.indonesian, row.russian}});
    }

    // The folder holds exactly the languages' term tables.
    std::set<std::string> written;
    const auto& languages = Languages();
    for (size_t i = 0; i < languages.size(); ++i) {
        nlohmann::ordered_json terms = nlohmann::ordered_json::object();
        // ordered_json keeps insertion order, so kept terms come first and the rest follow the
        // rows.
        for (const Term& term : _terms)
            if (!term.texts[i].empty())
                terms[term.key] = term.texts[i];
        if (terms.empty())
            continue;
        const std::string path = FilePath(languages[i].name);
        // Strict handling makes dump throw on invalid UTF-8 before that file is written; the false
        // leaves non-ASCII characters unescaped.
        Store().WriteText(path, terms.dump(2, ' ', false, nlohmann::json::error_handler_t::strict) + "\n");
        written.insert(path);
    }
    for (const std::string& file : Store().ListFiles(Folder)) {
        const std::string path = std::string(Folder) + "/" + file;
        // Needs a name before the ending: "French.json" has 11 characters and is compared from 6,
        // while a bare ".json" and other endings are left alone.
        if (file.size() > 5 && file.compare(file.size() - 5, 5, ".json") == 0 && !written.count(path))
            Store().Remove(path);
    }
}

} // namespace Tools::Import
