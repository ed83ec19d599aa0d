/*
 * Reads single mini-game cells and reports a bad one by returning false instead of throwing. The
 * number readers trim the text before parsing, and ReadToolsAmount builds on them for its count.
 * ReadItem, ReadToolsAmount and ReadNumberInRange write their output argument after the last check
 * has passed, so a caller's default survives a bad cell.
 */
#include "tools/import/parsers/minigames/MiniGameCells.h"

#include "resources/golden-tools/EnumTool.h"
#include "tools/StringToTypeConverter.h"
#include "tools/import/ColumnMap.h"
#include "tools/import/DataConverter.h"

#include <cctype>

namespace Tools::Import::MiniGames {

std::string Trimmed(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    // The cast to unsigned char is needed because isspace is undefined for negative char values,
    // which non-ASCII bytes can be.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// The result has one piece more than there are separators: "a,,b," gives "a", "", "b" and "", and
// an empty text gives one empty piece.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t next = text.find(separator, start);
        if (next == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, next - start));
        start = next + 1;
    }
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
    const size_t hyphen = text.find('-');
    // Exactly one hyphen is accepted, so "3-axe" goes on to the checks below while "-3-axe" and
    // "3" are refused here.
    if (hyphen == std::string_view::npos || text.find('-', hyphen + 1) != std::string_view::npos)
        return false;
    int count = 0;
    GoldenTools::Data::EnumTool tool = GoldenTools::Data::EnumTool::None;
    if (!ReadWholeNumber(text.substr(0, hyphen), count) || count <= 0)
        return false;
    const std::string name = Trimmed(text.substr(hyphen + 1));
    // A bare number is a count, never a tool.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) || !ReadEnum(name, tool))
        return false;
    tools = GoldenTools::Data::ToolsAmount(tool, count);
    return true;
}

bool ReadWholeNumber(std::string_view text, int& value) {
    return ParseInvariantInt(Trimmed(text), value);
}

bool ReadNumberInRange(std::string_view text, float low, float high, float& value) {
    float read = 0;
    // Both bounds are allowed. The test is written as a negated "inside" so that NaN, which fails
    // each comparison, is refused too.
    if (!ParseInvariantFloat(Trimmed(text), read) || !(read >= low && read <= high))
        return false;
    value = read;
    return true;
}

} // namespace Tools::Import::MiniGames
