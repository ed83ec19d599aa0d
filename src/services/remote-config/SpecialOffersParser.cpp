/*
 * Turns the offers text into offer settings by cutting it three times: at ";" into offers, at ","
 * into parameters, at the first "=" into key and value. Small readers (Integer, Decimal, Range,
 * Date, Amount) throw on a value they can't accept; Parse catches that around each single
 * parameter, so the rest of the offer is still read. The item settings given to the constructor
 * are used to look items up and to limit their levels. Parse keeps no state between calls, but the
 * settings must outlive the parser, which holds only a pointer.
 */
#include "services/remote-config/SpecialOffersParser.h"

#include "common/TextParts.h"

#include "items/settings/ItemsSettings.h"
#include "tools/StringToTypeConverter.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace RemoteConfig {

using Shop::Data::EnumResourcesSize;
using Shop::Data::SpecialOfferSettings;
using Items::Data::ItemTypeAndLevelPack;

namespace {

using Common::Text::Lower;
using Common::Text::Split;
using Common::Text::Trimmed;

// 86,400 seconds of 10,000,000 ticks each, so a tick is 100 nanoseconds. An "end" date gets one
// such day added: end=01.12.2026 is stored as the first moment of 2 December, which takes in the
// whole named day.
constexpr int64_t TicksPerDay = 864'000'000'000;
constexpr float LargestFloat = std::numeric_limits<float>::max();
// The upper end of a range written with one number. It is 2 to the power 31, which a float holds
// exactly.
constexpr float NoUpperBound = 2147483648.0f;

// The whole trimmed text must be the number: "12a", an empty text and a value outside int32_t all
// throw. Trimming comes first because from_chars skips no leading spaces; it takes no leading "+"
// either.
int32_t Integer(std::string_view text) {
    text = Trimmed(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
    return value;
}

// Same strictness as Integer. The isfinite check is needed because from_chars also reads "inf" and
// "nan" as valid floats.
float Decimal(std::string_view text) {
    text = Trimmed(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument("not a decimal: \"" + std::string(text) + "\"");
    return value;
}

// "5-10" gives {5, 10}, while "5" and "5-" give {5, NoUpperBound}, since blank parts are skipped.
// The "-" is always a separator here, so a negative end can't be written.
Common::Vec2 Range(std::string_view text) {
    std::vector<float> numbers;
    for (std::string_view part : Split(text, '-'))
        if (!Trimmed(part).empty())
            numbers.push_back(Decimal(part));
    if (numbers.empty() || numbers.size() > 2)
        throw std::invalid_argument("not a range: \"" + std::string(text) + "\"");
    return numbers.size() == 2 ? Common::Vec2{numbers[0], numbers[1]} : Common::Vec2{numbers[0], NoUpperBound};
}

// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of its year.
    y -= m <= 2;
    // The Gregorian calendar repeats every 400 years, or 146,097 days. Subtracting 399 first makes
    // the division round down for negative years too.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year with 1 March as 0; the factor 153/5 follows the 31 and 30 day pattern of the
    // months. For 1 December the month index is 9 and (153 * 9 + 2) / 5 = 275, the days from March
    // to November. Adding -3 to an unsigned month wraps around to the right result.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // No term for 400 is needed, as yoe stays within 0..399. For 01.01.0001 yoe is 0 and doe is
    // 306, and 306 - 719468 + 719162 gives day 0.
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Days from 1970-01-01, moved to 0001-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

// "dd.MM.yyyy", the first moment of that day in ticks.
int64_t Date(std::string_view text) {
    text = Trimmed(text);
    // The length is tested first, so the indexing and the substr calls below stay inside the text.
    // Allowing just digits and dots rules out signs; a dot in a wrong place is left for Integer to
    // refuse.
    const bool shaped = text.size() == 10 && text[2] == '.' && text[5] == '.' &&
                        std::all_of(text.begin(), text.end(),
                                    [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
    if (!shaped)
        throw std::invalid_argument("not a date dd.MM.yyyy: \"" + std::string(text) + "\"");
    const int day = Integer(text.substr(0, 2));
    const int month = Integer(text.substr(3, 2));
    const int year = Integer(text.substr(6, 4));
    static constexpr int MonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month is checked before it indexes MonthDays. The table gives February 29 days, and the
    // last condition takes the 29th away in common years: 29.02.2000 passes, 29.02.1900 does not.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > MonthDays[month - 1] ||
        (month == 2 && day == 29 && !leap))
        throw std::invalid_argument("no such date: \"" + std::string(text) + "\"");
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * TicksPerDay;
}

// Never throws: "medium", an empty value and any unknown word all give Medium.
EnumResourcesSize Size(std::string_view text) {
    const std::string size = Lower(Trimmed(text));
    if (size == "tiny")
        return EnumResourcesSize::Tiny;
    if (size == "small")
        return EnumResourcesSize::Small;
    if (size == "large")
        return EnumResourcesSize::Large;
    return EnumResourcesSize::Medium;
}

// Too much is cut, less than nothing is refused: with a cap of 10,000, 20000 becomes 10,000 with a
// warning, while -5 throws and the parameter is dropped.
int32_t Amount(std::string_view text, int32_t cap, const std::string& parameter) {
    const int32_t value = Integer(text);
    if (value < 0)
        throw std::invalid_argument("a negative amount");
    if (value > cap) {
        platform::Log::Warning("Special offers: " + parameter + " is above " + std::to_string(cap) + "; cut to it");
        return cap;
    }
    return value;
}

} // namespace

ParsedSpecialOffers SpecialOffersParser::Parse(std::string_view text) const {
    ParsedSpecialOffers result;
    if (text.size() > MaxTextLength) {
        platform::Log::Error("Special offers: the remote text is " + std::to_string(text.size()) +
                             " characters long; only the first " + std::to_string(MaxTextLength) + " are read");
        text = text.substr(0, MaxTextLength);
    }
    const Tools::StringToTypeConverter converter(_items);
    // Reads one item pack. "3*2-wood" splits at the star into count 3 and "2-wood", then at the
    // first dash into level 2 and the id "wood"; without a star the count is 1. Later dashes stay
    // part of the id. Any failure throws, which drops the whole parameter that holds the pack.
    const auto pack = [&](std::string_view value) {
        value = Trimmed(value);
        int32_t count = 1;
        if (const size_t star = value.find('*'); star != std::string_view::npos) {
            count = Integer(value.substr(0, star));
            value = value.substr(star + 1);
        }
        const size_t dash = value.find('-');
        if (dash == std::string_view::npos)
            throw std::invalid_argument("not an item level-itemId: \"" + std::string(value) + "\"");
        const int32_t level = Integer(value.substr(0, dash));
        const Items::Data::EnumItemType type = converter.ToItemType(value.substr(dash + 1));
        if (type == Items::Data::EnumItemType::None)
            throw std::invalid_argument("no such item: \"" + std::string(Trimmed(value.substr(dash + 1))) + "\"");
        // Without item settings, or with no positive maxLevel for this item, just level 1 is
        // accepted.
        const Items::Settings::ItemSettings* settings = _items ? _items->GetSetting(type) : nullptr;
        const int32_t maxLevel = settings && settings->maxLevel > 0 ? settings->maxLevel : 1;
        if (level < 1 || level > maxLevel)
            throw std::invalid_argument("level " + std::to_string(level) + " is outside 1.." +
                                        std::to_string(maxLevel));
        if (count < 1 || count > MaxItemsPerPack)
            throw std::invalid_argument("count " + std::to_string(count) + " is outside 1.." +
                                        std::to_string(MaxItemsPerPack));
        return ItemTypeAndLevelPack(type, level, count);
    };

    for (std::string_view offerText : Split(text, ';')) {
        if (Trimmed(offerText).empty())
            continue;
        auto offer = std::make_shared<SpecialOfferSettings>();
        // These defaults stand for parameters the text leaves out: no pay_total or pay_bill means
        // no practical upper limit, and maxEnergy remains -1 unless "max_energy" is given.
        offer->payTotal.y = LargestFloat;
        offer->payBill.y = LargestFloat;
        offer->maxEnergy = -1;
        for (std::string_view parameterText : Split(offerText, ',')) {
            // An owned copy, because value below is a view into it and the log messages quote it.
            const std::string parameter(Trimmed(parameterText));
            if (parameter.empty())
                continue;
            // A parameter without "=" is all key with an empty value. That suits the flags:
            // "empty_energy" and "lottery_played" are set by the key's presence and their value is
            // not read. Keys are matched case-sensitively.
            const size_t equals = parameter.find('=');
            const std::string key(Trimmed(std::string_view(parameter).substr(0, equals)));
            const std::string_view value = equals == std::string::npos
                                               ? std::string_view()
                                               : Trimmed(std::string_view(parameter).substr(equals + 1));
            // Each branch assigns its field only after the value has been read and checked, so a
            // throw leaves the field as it was. When a key is repeated, the last readable value
            // wins.
            try {
                if (value.size() > MaxValueLength)
                    throw std::invalid_argument("the value is longer than " + std::to_string(MaxValueLength));
                SpecialOfferSettings& s = *offer;
                if (key == "id")
                    s.id = Lower(value);
                else if (key == "priority")
                    s.priority = Decimal(value);
                else if (key == "type")
                    s.type = Lower(value) == "bonus" ? Shop::Data::EnumSpecialOffer::Bonus : Shop::Data::EnumSpecialOffer::Sale;
                else if (key == "header")
                    s.header = std::string(value);
                else if (key == "person") {
                    const Room::Data::EnumCharacter character = Tools::StringToTypeConverter::ToCharacter(value);
                    if (character == Room::Data::EnumCharacter::None)
                        throw std::invalid_argument("no such character");
                    s.character = character;
                } else if (key == "countries" || key == "locales") {
                    // "us-ca" gives two entries; blank parts are skipped and the letters' case is
                    // kept.
                    std::vector<std::string> list;
                    for (std::string_view part : Split(value, '-'))
                        if (!Trimmed(part).empty())
                            list.emplace_back(Trimmed(part));
                    (key == "countries" ? s.countries : s.locales) = std::move(list);
                } else if (key == "level")
                    s.playerLevel = Range(value);
                else if (key == "pay_total")
                    s.payTotal = Range(value);
                else if (key == "pay_bill")
                    s.payBill = Range(value);
                else if (key == "pay_last")
                    s.payLast = Decimal(value);
                else if (key == "cooldown")
                    s.cooldown = Decimal(value);
                else if (key == "duration") {
                    const float duration = Decimal(value);
                    if (duration < 0 || duration > MaxDurationMinutes)
                        throw std::invalid_argument("the duration is outside 0.." +
                                                    std::to_string(static_cast<int>(MaxDurationMinutes)) + " minutes");
                    s.duration = duration;
                } else if (key == "start")
                    s.startTicks = Date(value);
                else if (key == "end")
                    s.endTicks = Date(value) + TicksPerDay;
                else if (key == "repeat") {
                    const int32_t days = Integer(value);
                    if (days < 0 || days > MaxRepeatDays)
                        throw std::invalid_argument("the repeat is outside 0.." + std::to_string(MaxRepeatDays) +
                                                    " days");
                    s.repeatDays = days;
                } else if (key == "discount") {
                    const int32_t discount = Integer(value);
                    if (discount < 0 || discount > 100)
                        throw std::invalid_argument("the discount is outside 0..100");
                    s.discount = discount;
                } else if (key == "inapp_discount")
                    s.purchaseKeyWithDiscount = Lower(value);
                else if (key == "inapp_full")
                    s.purchaseKeyFullPrice = Lower(value);
                else if (key == "bonus")
                    s.bonus = pack(value);
                else if (key == "items") {
                    // Collected aside and moved in at the end: one bad pack or too many packs
                    // drops the entire "items" parameter and never leaves a partial list.
                    std::vector<ItemTypeAndLevelPack> packs;
                    for (std::string_view part : Split(value, '+'))
                        packs.push_back(pack(part));
                    if (packs.size() > MaxItemPacks)
                        throw std::invalid_argument("more than " + std::to_string(MaxItemPacks) + " item packs");
                    s.items = std::move(packs);
                } else if (key == "gems")
                    s.emeralds = Amount(value, MaxEmeralds, parameter);
                else if (key == "coins")
                    s.coins = Amount(value, MaxCoins, parameter);
                else if (key == "energy")
                    s.energy = Amount(value, MaxEnergy, parameter);
                else if (key == "gems_size")
                    s.emeraldsSize = Size(value);
                else if (key == "coins_size")
                    s.coinsSize = Size(value);
                else if (key == "energy_size")
                    s.energySize = Size(value);
                else if (key == "empty_energy")
                    s.emptyEnergy = true;
                else if (key == "lottery_played")
                    s.lotteryPlayed = true;
                else if (key == "max_energy")
                    s.maxEnergy = Integer(value);
                else if (key == "placement")
                    s.placement = Tools::StringToTypeConverter::ToSpecialOfferPlacement(value);
                else if (key == "start_quest")
                    s.startQuest = std::string(value);
                else if (key == "finish_quest")
                    s.finishQuest = std::string(value);
                else if (key == "group")
                    result.group = std::string(value);
                else
                    platform::Log::Error("Error when parsing firebase config parameter: " + key);
            } catch (const std::exception& exception) {
                platform::Log::Error("FirebaseManager: " + parameter + "/" + exception.what());
            }
        }
        // Checked after the loop because "id" may stand anywhere in the offer. A "group" read from
        // a dropped offer still counts, since it is stored in the result and not in the offer.
        if (offer->id.empty()) {
            platform::Log::Error("Special offers: an offer without an id is dropped");
            continue;
        }
        result.offers.push_back(std::move(offer));
    }
    return result;
}

} // namespace RemoteConfig
