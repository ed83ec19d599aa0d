/*
 * Turns a table's text into a JSON array of row objects, and single cells into text, for the
 * row-reading templates.
 */
#include "import/TypedRows.h"

namespace Tools::Import::detail {

std::string CellText(const nlohmann::ordered_json& cell) {
    if (cell.is_string())
        return cell.get<std::string>();
    if (cell.is_null())
        return {};
    return cell.dump();
}

bool ParseRowsText(std::string_view json, nlohmann::ordered_json& out, bool& empty, std::string& error) {
    // Blank text counts as success but leaves out untouched, so callers must test empty before
    // using it.
    empty = json.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (empty)
        return true;
    out = nlohmann::ordered_json::parse(json.begin(), json.end(), nullptr, false);
    if (out.is_discarded()) {
        error = "the table's text is not JSON";
        return false;
    }
    if (!out.is_array()) {
        error = "the table's text is not an array of rows";
        return false;
    }
    for (size_t i = 0; i < out.size(); ++i)
        if (!out[i].is_object()) {
            // The first element, i = 0, is reported as row 2.
            error = "row " + std::to_string(i + 2) + " is not an object";
            return false;
        }
    return true;
}

} // namespace Tools::Import::detail
