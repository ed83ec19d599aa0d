// One analytics event's parameters: names with typed values (text, 32- or 64-bit integer, float, bool or
// nothing), kept in the order they were added, because the type decides how a value is written and the order
// is the order the services receive them in. A name may be added once only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::monostate, std::string, int32_t, int64_t, float, bool>;

class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    // Throws std::invalid_argument when the name is there already.
    AnalyticsParameters& Add(std::string name, AnalyticsValue value);
    AnalyticsParameters& Add(std::string name, const char* text) { return Add(std::move(name), std::string(text)); }

    bool Contains(const std::string& name) const;
    const AnalyticsValue* Find(const std::string& name) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    size_t Size() const { return _entries.size(); }

    // One JSON object, a member per entry in order: texts as strings, integers as integers, floats as
    // numbers, booleans as true/false, nothing as null.
    std::string ToJson() const;

private:
    std::vector<Entry> _entries;
};

// A value's text form, in the invariant culture: integers in decimal, floats shortest round-trip with "."
// as the decimal mark, booleans "True"/"False", texts as they are, nothing as empty text.
std::string AnalyticsValueText(const AnalyticsValue& value);

// A JSON string literal of the text (quotes and escapes included).
std::string JsonQuoted(const std::string& text);

} // namespace platform
