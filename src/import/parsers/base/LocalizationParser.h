// The localisation table: the game's term tables data/localization/<Language>.json (one JSON object from
// term key to text per language, named as the game names the language) rebuilt from the rows.
#pragma once

#include "import/TableParser.h"

#include <map>
#include <string>
#include <vector>

namespace Tools::Import {

// French typography: the blank before "?" and "!" becomes a no-break space (the dialogs' texts too).
std::string FrenchPunctuation(std::string text);

// One row: the term's key and its text in each language.
struct LocalizationRawData {
    std::string key;
    std::string english, portuguese, french, german, spanish, korean, japanese, italian, turkish, indonesian,
        russian;

    template <class V> void Fields(V& v) {
        v("key", key);
        v("english", english);
        v("portuguese", portuguese);
        v("french", french);
        v("german", german);
        v("spanish", spanish);
        v("korean", korean);
        v("japanese", japanese);
        v("italian", italian);
        v("turkish", turkish);
        v("indonesian", indonesian);
        v("russian", russian);
    }
};

// Before the rows are read the term table is reset to the game's eleven languages, keeping only the font
// terms ("font", "font_outline", "font_outline_thin") that are authored in the term tables themselves. Each
// row with a key adds one term with its eleven texts (in French a blank before "?" or "!" becomes a no-break
// space); a key already present (a repeated key, or a font term) keeps its first texts and is reported with
// "Term <key> already added to localization!". The term tables are written once the whole table has been
// read: a language file holds the terms with a text in that language (the game takes a missing text from
// English), a language without any text has no file, and every other file of the folder is removed.
class LocalizationParser final : public TableParser {
public:
    static constexpr const char* Folder = "localization";
    // The languages in column order: the column's title and the term table's (file's) name.
    struct Language {
        const char* column;
        const char* name;
    };
    static const std::vector<Language>& Languages();
    static const std::vector<std::string>& KeptTerms();

protected:
    void OnBeforeParse(const Table& table) override;
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    struct Term {
        std::string key;
        std::vector<std::string> texts; // in language order
    };
    std::vector<Term> _terms;
};

} // namespace Tools::Import
