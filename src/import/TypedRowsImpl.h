// The template part of TypedRows.h.
#pragma once

#include "import/DataConverter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <type_traits>

namespace Tools::Import::detail {

// A cell as text: a string as it is, a number or bool in its JSON form, a nested value as compact JSON.
std::string CellText(const nlohmann::ordered_json& cell);

// Visitor handed to a row type's Fields, which calls it with a column name and the field to fill;
// the field's type F picks the branch at compile time. It only borrows the JSON row and the
// bad-cell list, so both must outlive it. Where a cell is absent or rejected the field is simply
// not assigned, which is how start values survive.
struct RowFieldReader {
    const nlohmann::ordered_json& row;
    size_t index;
    std::vector<BadCell>& bad;

    template <class F> void operator()(std::string_view name, F& field) {
        const auto member = row.find(std::string(name));
        if (member == row.end() || member->is_null())
            return;
        if constexpr (std::is_same_v<F, std::string>) {
            field = CellText(*member);
        } else if constexpr (std::is_same_v<F, bool>) {
            // Three spellings of each truth value are accepted, so "tRUE" or the number 1 is a bad
            // cell; an empty string is passed over.
            if (member->is_boolean())
                field = member->template get<bool>();
            else if (member->is_string() && (*member == "true" || *member == "TRUE" || *member == "True"))
                field = true;
            else if (member->is_string() && (*member == "false" || *member == "FALSE" || *member == "False"))
                field = false;
            else if (!(member->is_string() && member->template get_ref<const std::string&>().empty()))
                Bad(name, *member);
        } else if constexpr (std::is_floating_point_v<F>) {
            // Text is parsed as a float whatever F is, while a JSON number is read as a double and
            // then cast.
            float value = 0;
            if (member->is_number())
                field = static_cast<F>(member->template get<double>());
            else if (member->is_string()) {
                const auto& text = member->template get_ref<const std::string&>();
                if (text.empty())
                    return;
                if (ParseInvariantFloat(text, value))
                    field = static_cast<F>(value);
                else
                    Bad(name, *member);
            } else
                Bad(name, *member);
        } else {
            static_assert(std::is_integral_v<F>, "a row field is a text, a number or a bool");
            long long value = 0;
            bool ok = false;
            if (member->is_number_integer()) {
                value = member->template get<long long>();
                ok = true;
            } else if (member->is_number_float()) {
                const double d = member->template get<double>();
                // A number written with a decimal point passes only when it is whole: 3.0 becomes
                // 3, while 3.5 leaves ok false and ends up as a bad cell.
                ok = d == static_cast<double>(static_cast<long long>(d));
                value = static_cast<long long>(d);
            } else if (member->is_string()) {
                const auto& text = member->template get_ref<const std::string&>();
                if (text.empty())
                    return;
                ok = ParseInvariantInt64(text, value);
            }
            // The range is checked in long long before the narrowing cast: "300" for a uint8_t
            // parses well but exceeds 255, so it is recorded as bad and not wrapped to 44.
            if (ok && value >= static_cast<long long>(std::numeric_limits<F>::min()) &&
                value <= static_cast<long long>(std::numeric_limits<F>::max()))
                field = static_cast<F>(value);
            else
                Bad(name, *member);
        }
    }

    void Bad(std::string_view name, const nlohmann::ordered_json& cell) {
        bad.push_back(BadCell{index, std::string(name), CellText(cell)});
    }
};

// Parses the text as an array of objects; false with the reason.
bool ParseRowsText(std::string_view json, nlohmann::ordered_json& out, bool& empty, std::string& error);

} // namespace Tools::Import::detail

namespace Tools::Import {

template <class Row>
bool ReadRows(std::string_view json, std::vector<Row>& rows, std::vector<BadCell>& badCells, std::string& error) {
    // Old rows go first, so a failed call leaves the vector empty; badCells is not cleared and new
    // entries are appended to it.
    rows.clear();
    nlohmann::ordered_json array;
    bool empty = false;
    if (!detail::ParseRowsText(json, array, empty, error))
        return false;
    if (empty)
        return true;
    rows.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        Row row{};
        // The reader is a named variable because Fields takes its visitor by non-const reference.
        detail::RowFieldReader reader{array[i], i, badCells};
        row.Fields(reader);
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace Tools::Import
