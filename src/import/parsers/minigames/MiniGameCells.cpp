/*
 * Turns cell texts into typed values for the table parsers. The item, tools and range readers
 * parse into a local and assign the output only once the checks have passed, so a failed read
 * leaves the caller's value as it was. ReadWholeNumber hands its output straight to the number
 * parser and makes no such promise.
 */
#include "import/parsers/minigames/MiniGameCells.h"

#include "common/TextParts.h"
#include "wallet/golden-tools/EnumTool.h"
#include "tools/StringToTypeConverter.h"
#include "import/ColumnMap.h"
#include "import/DataConverter.h"

#include <cctype>

namespace Tools::Import::MiniGames {



std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Each view is copied into its own string, so the pieces stay valid after the source text is
    // gone.
    for (const std::string_view part : Common::Text::Split(text, separator))
        parts.emplace_back(part);
    return parts;
}

std::string RowId(size_t rowIndex) {
    return std::to_string(ColumnMap::SpreadsheetRow(rowIndex));
}

bool ReadItem(const StringToTypeConverter& stringToType, std::string_view text, Items::Data::ItemTypeAndLevel& item) {
    const auto read = stringToType.ToItemTypeAndLevel(text);
    if (!read || read->type == Items::Data::EnumItemType::None)
        return false;
    item = *read;
    return true;
}

bool ReadToolsAmount(std::string_view text, GoldenTools::Data::ToolsAmount& tools) {
    const std::optional<GoldenTools::Data::ToolsAmount> amount = StringToTypeConverter::ToToolsAmount(text);
    if (!amount || amount->tool == GoldenTools::Data::EnumTool::None || amount->value <= 0)
        return false;
    tools = *amount;
    return true;
}

bool ReadWholeNumber(std::string_view text, int& value) {
    return ParseInvariantInt(std::string(Common::Text::Trimmed(text)), value);
}

bool ReadNumberInRange(std::string_view text, float low, float high, float& value) {
    float read = 0;
    // The range test is negated so that NaN, for which both comparisons are false, is refused;
    // testing read < low || read > high would accept it.
    if (!ParseInvariantFloat(std::string(Common::Text::Trimmed(text)), read) || !(read >= low && read <= high))
        return false;
    value = read;
    return true;
}

} // namespace Tools::Import::MiniGames
