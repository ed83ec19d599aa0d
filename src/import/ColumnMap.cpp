/*
 * Turns row objects into equally long columns, so one row index reads the same row in each of
 * them. Build fills the map in a single pass over the rows; the lookups then answer an unknown
 * title with nulls instead of failing.
 */
#include "import/ColumnMap.h"

#include "import/TypedRows.h"

#include <algorithm>

namespace Tools::Import {

bool ColumnMap::Build(std::string_view json, const std::vector<std::string>& skipped, ColumnMap& out,
                      std::string& error) {
    out = ColumnMap{};
    nlohmann::ordered_json rows;
    bool empty = false;
    if (!detail::ParseRowsText(json, rows, empty, error))
        return false;
    if (empty)
        return true;
    out._rows = rows.size();
    for (size_t r = 0; r < rows.size(); ++r) {
        for (const auto& [title, value] : rows[r].items()) {
            if (title.empty() || std::find(skipped.begin(), skipped.end(), title) != skipped.end())
                continue;
            auto column = out._columns.find(title);
            if (column == out._columns.end()) {
                out._titles.push_back(title);
                // A new column starts with a null for each row, including those already passed: a
                // title first met in row index 2 of 4 gets null, null, its value, null.
                column = out._columns.emplace(title, std::vector<Cell>(out._rows)).first;
            }
            // An explicit null reads like a missing member, yet its title is already registered,
            // so Has is true for it.
            if (!value.is_null())
                column->second[r] = detail::CellText(value);
        }
    }
    return true;
}

bool ColumnMap::Has(std::string_view title) const {
    return _columns.find(title) != _columns.end();
}

const std::vector<Cell>& ColumnMap::Column(std::string_view title) const {
    const auto column = _columns.find(title);
    if (column != _columns.end())
        return column->second;
    // One buffer serves all unknown titles and is refilled to the row count at each miss; the
    // returned reference belongs to this map.
    _nullColumn.assign(_rows, std::nullopt);
    return _nullColumn;
}

const Cell& ColumnMap::At(std::string_view title, size_t row) const {
    static const Cell null;
    const auto column = _columns.find(title);
    if (column == _columns.end() || row >= column->second.size())
        return null;
    return column->second[row];
}

} // namespace Tools::Import
