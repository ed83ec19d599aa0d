// Whitespace stripping, parsing and printing for the JSON record forms.
#include "platform/json/JsonText.h"
#include "platform/json/ByteScan.h"
#include "platform/json/TapeLease.h"
#include "platform/json/TextOut.h"
#include "platform/json/Utf8Repair.h"

#include "platform/core/Log.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace platform::json {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// End (one past the closing quote) of the string literal opening at text[open], or npos when none closes
// it. An escape takes any character but a line feed; a backslash before a line feed or at the end of the
// text ends the attempt, as does the end of the text.
size_t LiteralEnd(std::string_view text, size_t open, size_t& failedAt) {
    size_t i = open + 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"')
            return i + 1;
        if (c == '\\') {
            if (i + 1 >= text.size() || text[i + 1] == '\n')
                break;
            i += 2;
        } else {
            ++i;
        }
    }
    failedAt = i;
    return std::string_view::npos;
}

} // namespace

std::string StripWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A failed literal attempt from one quote scans to the point where it failed; every quote it passed over
    // was escaped, and an attempt from there walks the same path to the same failure. Remembering the point
    // keeps the scan linear.
    size_t failUntil = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            size_t end = std::string_view::npos;
            if (i >= failUntil) {
                size_t failedAt = 0;
                end = LiteralEnd(text, i, failedAt);
                if (end == std::string_view::npos)
                    failUntil = failedAt;
            }
            if (end != std::string_view::npos) {
                out.append(text.substr(i, end - i));
                i = end;
            } else {
                out.push_back(c);
                ++i;
            }
        } else if (IsBlank(c)) {
            ++i;
        } else {
            const size_t start = i;
            while (i < text.size() && text[i] != '"' && !IsBlank(text[i]))
                ++i;
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

bool Parse(std::string_view text, Tree& out, std::string* error) {
    out = nullptr;
    bool blank = true;
    for (char c : text)
        if (!IsBlank(c)) {
            blank = false;
            break;
        }
    if (blank)
        return true;
    try {
        // The token tape takes the usual text and makes the library's tree of it faster; the library itself
        // parses the rest, and its complaint about malformed text is the one reported.
        {
            detail::TapeLease lease;
            if ((*lease).Build(text, true)) {
                (*lease).ToTree(out);
                return true;
            }
        }
        out = Tree::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        out = nullptr;
        const std::string message = std::string("Malformed JSON text: ") + e.what();
        if (error)
            *error = message;
        else
            Log::Error(message);
        return false;
    }
}

namespace {

void AppendReplacement(detail::TextOut& out) {
    out.Put("\xEF\xBF\xBD");
}


} // namespace

size_t RepairUtf8(std::string& text) {
    size_t at = 0;
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    if (at == text.size())
        return 0;
    size_t repaired = 0;
    std::string out = text.substr(0, at);
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            out += text[at++];
            continue;
        }
        size_t skip = 0;
        const size_t length = Utf8Sequence(text, at, skip);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            at += skip;
            ++repaired;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
    if (repaired)
        text = std::move(out);
    return repaired;
}

namespace {

void AppendScalar(const Tree& value, detail::TextOut& out) {
    switch (value.type()) {
    case Tree::value_t::boolean:
        out.Put(value.get<bool>() ? "true" : "false");
        return;
    case Tree::value_t::string:
        detail::AppendString(value.get_ref<const std::string&>(), out);
        return;
    case Tree::value_t::number_integer:
        detail::AppendInteger(value.get<int64_t>(), out);
        return;
    case Tree::value_t::number_unsigned:
        detail::AppendUnsigned(value.get<uint64_t>(), out);
        return;
    case Tree::value_t::number_float:
        detail::AppendDouble(value.get<double>(), out);
        return;
    default:
        out.Put("null");
        return;
    }
}

} // namespace

std::string Dump(const Tree& tree) {
    // Iterative, so a deeply nested tree cannot exhaust the stack.
    detail::TextOut out;
    struct Frame {
        const Tree* node;
        size_t next;
    };
    std::vector<Frame> open;
    const auto start = [&](const Tree& value) {
        if (value.is_object()) {
            out.Put('{');
            open.push_back({&value, 0});
        } else if (value.is_array()) {
            out.Put('[');
            open.push_back({&value, 0});
        } else {
            AppendScalar(value, out);
        }
    };
    start(tree);
    while (!open.empty()) {
        const Tree& node = *open.back().node;
        const size_t i = open.back().next++;
        if (i == node.size()) {
            out.Put(node.is_object() ? '}' : ']');
            open.pop_back();
            continue;
        }
        if (i > 0)
            out.Put(',');
        if (node.is_object()) {
            const auto& member = *(node.get_ref<const Tree::object_t&>().begin() + static_cast<std::ptrdiff_t>(i));
            detail::AppendString(member.first, out);
            out.Put(':');
            start(member.second);
        } else {
            start(node[i]);
        }
    }
    return out.Take();
}

bool HasMembers(const Tree& tree) {
    return tree.is_object() && !tree.empty();
}

namespace detail {

void AppendString(std::string_view s, TextOut& out) {
    static const char hex[] = "0123456789abcdef";
    out.Put('"');
    size_t i = 0;
    while (i < s.size()) {
        // A run of printable ASCII but the quote and the backslash goes out as it is.
        const size_t run = i;
        for (;;) {
            if (i + 8 <= s.size()) {
                const uint64_t special = SpecialBytes(s.data() + i);
                if (special == 0) {
                    i += 8;
                    continue;
                }
                i += FirstSpecial(special);
            } else {
                while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x20 &&
                       static_cast<unsigned char>(s[i]) < 0x80 && s[i] != '"' && s[i] != '\\')
                    ++i;
            }
            break;
        }
        out.Put(s.substr(run, i - run));
        if (i == s.size())
            break;
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            size_t skip = 0;
            const size_t length = Utf8Sequence(s, i, skip);
            if (length == 0) {
                AppendReplacement(out);
                i += skip;
            } else {
                out.Put(s.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out.Put("\\\"");
            break;
        case '\\':
            out.Put("\\\\");
            break;
        case '\b':
            out.Put("\\b");
            break;
        case '\f':
            out.Put("\\f");
            break;
        case '\n':
            out.Put("\\n");
            break;
        case '\r':
            out.Put("\\r");
            break;
        case '\t':
            out.Put("\\t");
            break;
        default:
            if (c < 0x20) {
                out.Put("\\u00");
                out.Put(hex[c >> 4]);
                out.Put(hex[c & 0xF]);
            } else {
                out.Put(static_cast<char>(c));
            }
        }
        ++i;
    }
    out.Put('"');
}

namespace {

// True when the shortest text of a number shows it is not whole; else ".0" keeps it a float when read again.
bool ShowsFraction(const char* begin, const char* end) {
    for (const char* p = begin; p < end; ++p)
        if (*p == '.' || *p == 'e')
            return true;
    return false;
}

constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                              "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                              "8081828384858687888990919293949596979899";

void PutPair(uint32_t pair, char* at) {
    std::memcpy(at, DigitPairs + 2 * pair, 2);
}

// Writes the decimal digits of value so that they end at end; returns where they begin.
char* DigitsBefore(uint64_t value, char* end) {
    // Eight digits at a time in 32-bit arithmetic: cheaper divisions, and the pairs do not wait on each other.
    while (value >= 100'000'000) {
        const uint64_t rest = value / 100'000'000;
        const auto chunk = static_cast<uint32_t>(value - rest * 100'000'000);
        value = rest;
        const uint32_t high = chunk / 10000, low = chunk % 10000;
        end -= 8;
        PutPair(high / 100, end);
        PutPair(high % 100, end + 2);
        PutPair(low / 100, end + 4);
        PutPair(low % 100, end + 6);
    }
    auto small = static_cast<uint32_t>(value);
    while (small >= 100) {
        end -= 2;
        PutPair(small % 100, end);
        small /= 100;
    }
    if (small >= 10) {
        end -= 2;
        PutPair(small, end);
    } else {
        *--end = static_cast<char>('0' + small);
    }
    return end;
}

size_t DigitCount(uint64_t value) {
    static constexpr auto powers = [] {
        std::array<uint64_t, 20> out{};
        out[0] = 1;
        for (size_t i = 1; i < out.size(); ++i)
            out[i] = out[i - 1] * 10;
        return out;
    }();
    if (value == 0)
        return 1;
    // 1233 / 4096 is just above log10(2): the estimate is the count or one below it.
    const auto estimate = static_cast<size_t>((64 - __builtin_clzll(value)) * 1233 >> 12);
    return estimate + (value >= powers[estimate] ? 1 : 0);
}

// The digits go straight where they belong: written aside and copied in, they would stall the copy.
void PutNumber(uint64_t magnitude, bool minus, TextOut& out) {
    const size_t length = DigitCount(magnitude) + (minus ? 1 : 0);
    char* room = out.Room(length);
    DigitsBefore(magnitude, room + length);
    if (minus)
        room[0] = '-';
    out.Commit(length);
}

} // namespace

void AppendDouble(double value, TextOut& out) {
    if (!std::isfinite(value)) {
        out.Put("null");
        return;
    }
    // std::to_chars gives the shortest text that reads back to the same double, every time.
    char* room = out.Room(40);
    const auto r = std::to_chars(room, room + 40, value);
    const bool whole = !ShowsFraction(room, r.ptr);
    out.Commit(static_cast<size_t>(r.ptr - room));
    if (whole)
        out.Put(".0"); // keeps a float a float when it is read again
}

void AppendFloat(float value, TextOut& out) {
    if (!std::isfinite(value)) {
        out.Put("null");
        return;
    }
    // The float's own shortest text is the shortest text of the double FloatToTree makes of it (checked over
    // every float bit pattern), so the detour through the double is not needed.
    char* room = out.Room(40);
    const auto r = std::to_chars(room, room + 40, value);
    const bool whole = !ShowsFraction(room, r.ptr);
    out.Commit(static_cast<size_t>(r.ptr - room));
    if (whole)
        out.Put(".0");
}

void AppendInteger(int64_t value, TextOut& out) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    PutNumber(magnitude, value < 0, out);
}

void AppendUnsigned(uint64_t value, TextOut& out) {
    PutNumber(value, false, out);
}

Tree FloatToTree(float value) {
    if (!std::isfinite(value))
        return Tree(static_cast<double>(value));
    // The double parsed from the float's shortest text has that same text as its own shortest form, so
    // the printer writes the float's digits and nothing more.
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double number = 0;
    std::from_chars(buffer, printed.ptr, number);
    return Tree(number);
}

bool FloatFromNumber(double number, float& out) {
    if (!std::isfinite(number)) {
        out = static_cast<float>(number);
        return true;
    }
    // Out of range is what rounds to infinity: from halfway between the largest float and 2^128 up. The
    // largest float itself prints as 3.4028235e+38, a little above it, and must read back.
    const double halfwayToInfinity = 0x1.ffffffp127;
    if (std::fabs(number) >= halfwayToInfinity)
        return false;
    // Going through the shortest text (not a plain cast) gives back exactly the float that was written,
    // with no double rounding.
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, number);
    float value = 0;
    const auto parsed = std::from_chars(buffer, printed.ptr, value);
    out = parsed.ec == std::errc() ? value : static_cast<float>(number);
    return true;
}

void ReadErrors::Add(std::string_view what, const Tree* found) {
    AddFound(what, found ? std::string_view(found->type_name()) : std::string_view());
}

void ReadErrors::AddFound(std::string_view what, std::string_view foundType) {
    if (!_text.empty())
        _text += "; ";
    bool first = true;
    for (const PathSegment& segment : path) {
        if (segment.name.empty()) {
            _text += '[';
            _text += std::to_string(segment.index);
            _text += ']';
        } else {
            if (!first)
                _text += '.';
            _text += segment.name;
        }
        first = false;
    }
    if (!path.empty())
        _text += ": ";
    _text += what;
    if (!foundType.empty()) {
        _text += ", found ";
        _text += foundType;
    }
}

bool ReadErrors::Report(std::string* error) const {
    if (_text.empty())
        return true;
    if (error)
        *error = _text;
    else
        Log::Error("Reading JSON record: " + _text);
    return false;
}

bool ParseIntegerKey(std::string_view text, int64_t& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseUnsignedKey(std::string_view text, uint64_t& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

} // namespace detail

} // namespace platform::json
