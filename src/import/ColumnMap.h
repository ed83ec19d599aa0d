// A table's cells by column, indexed by row: every column holds one entry per row object, so a row that lacks
// a column has a null entry there and the later rows never shift. Titles keep the order in which they first
// appear. Built by the parsers' front end (TableParser) from the rows' JSON text.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Import {

using Cell = std::optional<std::string>;

class ColumnMap {
public:
    // The rows' JSON text: an array of objects. Member values become text: a string as it is, a number or a
    // bool in its written form (numbers in the invariant form, as the JSON text has them), null as a null
    // cell; a nested array or object as its compact JSON text. Members with an empty title or a title in
    // skipped are passed over. False with the reason in error when the text is not an array of objects; an
    // empty text (nothing but blanks) gives an empty map and true.
    static bool Build(std::string_view json, const std::vector<std::string>& skipped, ColumnMap& out,
                      std::string& error);

    size_t RowCount() const { return _rows; }
    const std::vector<std::string>& Titles() const { return _titles; }
    bool Has(std::string_view title) const;
    // The column's entries, one per row (all null for a title no row carries).
    const std::vector<Cell>& Column(std::string_view title) const;
    // One cell; null when the column is absent or the row lacks it.
    const Cell& At(std::string_view title, size_t row) const;

    // The spreadsheet's row number of a row index: the title row is row 1, the first row of cells row 2.
    static int SpreadsheetRow(size_t rowIndex) { return static_cast<int>(rowIndex) + 2; }

private:
    size_t _rows = 0;
    std::vector<std::string> _titles;
    std::map<std::string, std::vector<Cell>, std::less<>> _columns;
    mutable std::vector<Cell> _nullColumn;
};

} // namespace Tools::Import
