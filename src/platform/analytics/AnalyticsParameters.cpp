/*
 * Collects one event's parameters and turns them into JSON text. Entries come in through Add,
 * which keeps names unique, and ToJson walks them in that same order. JsonQuoted writes the names
 * and text values while AnalyticsValueText supplies the numbers, so a number reads the same in the
 * JSON as in its plain text form.
 */
#include "platform/analytics/AnalyticsParameters.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace platform {

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        Add(entry.first, entry.second);
}

// The check runs before the append, so a duplicate leaves the entries as they were. A name
// repeated in the initializer list makes the constructor throw in the same way.
AnalyticsParameters& AnalyticsParameters::Add(std::string name, AnalyticsValue value) {
    if (Contains(name))
        throw std::invalid_argument("the analytics parameter \"" + name + "\" is given twice");
    _entries.emplace_back(std::move(name), std::move(value));
    return *this;
}

bool AnalyticsParameters::Contains(const std::string& name) const {
    return Find(name) != nullptr;
}

// The pointer leads into _entries, so a later Add can leave it dangling when the vector grows.
const AnalyticsValue* AnalyticsParameters::Find(const std::string& name) const {
    for (const Entry& entry : _entries)
        if (entry.first == name)
            return &entry.second;
    return nullptr;
}

namespace {

std::string FloatText(float value) {
    // JSON has no number for NaN or infinity; both are written as 0.
    if (!std::isfinite(value))
        return "0";
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

} // namespace

std::string AnalyticsValueText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int32_t number) const { return std::to_string(number); }
        std::string operator()(int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return FloatText(number); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value);
}

std::string JsonQuoted(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a
            // control character without the cast. Bytes from 0x80 up are copied unchanged, while
            // 0x1f becomes a backslash and u001f: six characters plus the terminator, within the
            // buffer of eight.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escaped;
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
    return out;
}

std::string AnalyticsParameters::ToJson() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [name, value] : _entries) {
        if (!first)
            out.push_back(',');
        first = false;
        out += JsonQuoted(name);
        out.push_back(':');
        // Nothing and booleans are settled here because AnalyticsValueText would give empty text
        // and "True", and neither is valid JSON.
        if (std::holds_alternative<std::monostate>(value))
            out += "null";
        else if (const auto* text = std::get_if<std::string>(&value))
            out += JsonQuoted(*text);
        else if (const auto* flag = std::get_if<bool>(&value))
            out += *flag ? "true" : "false";
        else
            out += AnalyticsValueText(value);
    }
    out.push_back('}');
    return out;
}

} // namespace platform
