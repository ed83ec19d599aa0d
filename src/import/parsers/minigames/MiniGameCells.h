// Cell readers shared by the mini-game and event tables: trimmed and split texts, item and golden-tool
// texts, enumeration names and chances. Each reader answers false for a cell that does not hold what it
// asks for, and never hands back a None value as a success.
#pragma once

#include "common/StringExtensions.h"
#include "items/data/ItemTypeAndLevel.h"
#include "resources/golden-tools/ToolsAmount.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {
class StringToTypeConverter;
}

namespace Tools::Import::MiniGames {

// The pieces between the separators, empty pieces kept ("a,,b" gives three); an empty text gives one
// empty piece.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator);
// The spreadsheet row number of a row index, as a message's row id.
std::string RowId(size_t rowIndex);

// An item text ("3-Apple"): true with a known item; false for an unknown item or a level that is not a
// whole number.
bool ReadItem(const StringToTypeConverter& stringToType, std::string_view text, Items::Data::ItemTypeAndLevel& item);
// A golden-tools text, count-tool ("2-Axe"): true with a whole positive count of a known tool.
bool ReadToolsAmount(std::string_view text, GoldenTools::Data::ToolsAmount& tools);
// A whole number in the invariant form (surrounding blanks allowed).
bool ReadWholeNumber(std::string_view text, int& value);
// A decimal number in the invariant form within [low, high]; "0,25" and "1,000" are not numbers.
bool ReadNumberInRange(std::string_view text, float low, float high, float& value);

// An enumeration member by name ("_" removed, any letter case) or number; false for an unknown text and for
// the member None.
template <Extensions::NamedEnum E> bool ReadEnum(std::string_view text, E& value) {
    const E found = Extensions::StringExtensions::ToEnum<E>(text);
    if (static_cast<int>(found) == 0)
        return false;
    value = found;
    return true;
}

} // namespace Tools::Import::MiniGames
