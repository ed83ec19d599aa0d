// One content table as the importer knows it: where it comes from (its spreadsheet and name), which parser
// reads it, and the text fetched last: a JSON array with one object per row, member names the column titles.
#pragma once

#include <string>

namespace Tools::Import {

struct Table {
    std::string tableName;     // the table's name at its source, matched exactly (case-sensitive)
    std::string spreadsheetId; // the spreadsheet it belongs to (its folder under tables/)
    std::string parserName;    // the registered parser that reads it; empty: none
    bool parse = true;         // takes part when its spreadsheet is parsed
    std::string rawValue;      // the rows' JSON text, as fetched
    std::string lastDateUpdated;   // the fetch time, "MM/dd/yyyy HH:mm:ss" (invariant form)
    std::string lastBundleVersion; // the game's version at the fetch

    const std::string& ToString() const { return tableName; }
};

} // namespace Tools::Import
