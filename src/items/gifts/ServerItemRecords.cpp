/*
 * Turns the server's gift text into chest entries. ToChestItems cuts it into records and parts,
 * and InterpretItemsInBox gives each part to its own parser before it compares the level with the
 * item found. The parsers signal failure through their return value (-1, None or null), which
 * costs only that record. No state is kept between calls.
 */
#include "items/gifts/ServerItemRecords.h"

#include "items/settings/ItemSettings.h"
#include "items/settings/ItemsSettings.h"

#include "common/StringExtensions.h"
#include "common/TextParts.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <limits>

namespace Items::Logic {

using Data::EnumField;

namespace {

using Common::Text::Split;
using Common::Text::Trimmed;

// Removes only the space character; tabs and other white space stay and count in a comparison.
std::string WithoutSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

} // namespace

std::vector<Data::ItemInChestData> ServerItemRecords::ToChestItems(std::string_view value,
                                                                   const Settings::ItemsSettings& settings) {
    std::vector<Data::ItemInChestData> gifts;
    if (value.empty())
        return gifts;
    for (std::string_view record : Split(value, ',')) {
        // A hyphen inside an item id makes an extra part: "2-Main-Ice-Cream" splits into four and
        // is skipped.
        const std::vector<std::string_view> parts = Split(record, '-');
        if (parts.size() != 3) {
            platform::Log::Error(
                fmt::format("Record {0} has an invalid number of input parameters: {1}", ForLog(record), parts.size()));
            continue;
        }
        Data::ItemInChestData gift;
        if (InterpretItemsInBox(parts, settings, gift))
            gifts.push_back(gift);
    }
    return gifts;
}

bool ServerItemRecords::InterpretItemsInBox(const std::vector<std::string_view>& parameters,
                                            const Settings::ItemsSettings& settings, Data::ItemInChestData& gift) {
    // The parts are indexed below, and callers other than ToChestItems may pass a list of any
    // length.
    if (parameters.size() != 3)
        return false;
    // Every part is judged, each logging its own problem, before the record is.
    const int32_t level = GetItemLevelFromParameter(parameters[0]);
    const EnumField field = GetFieldFromParameter(parameters[1]);
    const Settings::ItemSettings* item = GetItemFromParameter(parameters[2], settings);
    // GetFieldFromParameter logs nothing itself, unlike the other two parsers, so its failure is
    // reported here.
    if (field == EnumField::None)
        platform::Log::Error("Board " + ForLog(parameters[1]) + " has no reward chest; the gift is skipped");
    if (level == -1 || field == EnumField::None || !item)
        return false;
    // Reads the item, so it has to follow the null check above. With a top level of 10, level 10
    // passes and 11 is refused.
    if (level > item->maxLevel) {
        platform::Log::Error(fmt::format("Level {0} is greater than maximum level of {1}", level, item->id));
        return false;
    }
    // The output is written only here, so after a false return the caller's gift is unchanged.
    gift = Data::ItemInChestData(Data::ItemTypeAndLevel(item->type, level), field);
    return true;
}

// The sign is taken off by hand because std::from_chars does not accept a plus: "+3" gives 3. For
// "-3" the digits still parse, so the log can say that the level is not positive instead of not a
// number.
int32_t ServerItemRecords::GetItemLevelFromParameter(std::string_view parameter) {
    std::string_view text = Trimmed(parameter);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Parsed in 64 bits so that 3000000000 can be read and then refused by the 32-bit limit; a
    // number too long even for 64 bits sets error.
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars would accept a second minus: "--5" leaves "-5" once the first sign is gone,
    // and this test refuses it.
    const bool digitsOnly = !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
    if (!digitsOnly || error != std::errc() || end != text.data() + text.size() ||
        value > std::numeric_limits<int32_t>::max()) {
        platform::Log::Error("Level must be an integer value, input parameter: " + ForLog(parameter));
        return -1;
    }
    if (negative || value <= 0) {
        platform::Log::Error("Level must be positive integer value, input parameter: " + ForLog(parameter));
        return -1;
    }
    return static_cast<int32_t>(value);
}

EnumField ServerItemRecords::GetFieldFromParameter(std::string_view parameter) {
    const EnumField field = Extensions::StringExtensions::ToEnum<EnumField>(parameter);
    // Boards are accepted by name, so a new board receives no gifts until it is added to these
    // cases.
    switch (field) {
    case EnumField::Main:
    case EnumField::Bakery:
    case EnumField::Astronomy:
    case EnumField::Xmas:
        return field;
    default:
        // "Any" is a wildcard of the tables, not a board: no chest would ever show its gifts.
        return EnumField::None;
    }
}

// The result points into settings.items and is valid only while that list stays unchanged. Upper
// and lower case must match, and the first matching id wins.
const Settings::ItemSettings* ServerItemRecords::GetItemFromParameter(std::string_view parameter,
                                                                      const Settings::ItemsSettings& settings) {
    const std::string wanted = WithoutSpaces(parameter);
    for (const Settings::ItemSettings& item : settings.items)
        if (WithoutSpaces(item.id) == wanted)
            return &item;
    platform::Log::Error("Item " + ForLog(parameter) + " does not exist in the list of items");
    return nullptr;
}

// Text of exactly 64 bytes is shown whole; at 65 the first 64 are followed by "...". Each
// unprintable byte, such as a line break, becomes one "?".
std::string ServerItemRecords::ForLog(std::string_view text) {
    constexpr size_t Longest = 64;
    std::string shown;
    for (char c : text.substr(0, Longest))
        shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    if (text.size() > Longest)
        shown += "...";
    return shown;
}

} // namespace Items::Logic
