// Rows read as records whose fields are named after the table's columns. A row record lists its fields
// with the game's usual visitor (see platform/json/Fields.h):
//
//     struct LevelRawData {
//         int level = 0;
//         std::string reward_items;
//         template <class V> void Fields(V& v) { v("level", level); v("reward_items", reward_items); }
//     };
//
// Field types: std::string, int, long long, float, uint16_t, uint8_t, bool. A field takes the row member of
// exactly its name (case-sensitive); a row without it, or with null there, leaves the field's start value;
// members without a field are ignored. A text field takes a string as it is and a number or bool in its
// written form. A number field takes a JSON number or a string holding a number in the invariant form (an
// empty string counts as absent); anything else, or a value outside the field's range, is a bad cell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Import {

struct BadCell {
    size_t row = 0;      // row index (0 for the first row of cells)
    std::string column;  // the column's title
    std::string value;   // the offending text
};

// One Row per row object, in order. False with the reason in error when the text is not a JSON array of
// objects (an empty text gives no rows and true). Bad cells are collected in badCells (the row keeps the
// field's start value) and do not make the answer false.
template <class Row>
bool ReadRows(std::string_view json, std::vector<Row>& rows, std::vector<BadCell>& badCells, std::string& error);

} // namespace Tools::Import

#include "import/TypedRowsImpl.h"
