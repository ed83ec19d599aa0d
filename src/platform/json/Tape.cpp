// Checking and cutting JSON text into tokens, and reading strings and numbers off them, the way the JSON
// library's parser does: the same grammar, the same UTF-8 and escape rules, the same number types.
//
// Sections: byte and character helpers; cutting (Build, strings, numbers); reading strings; reading
// numbers; the library's tree of a tape; names and memory; the library's double.
#include "platform/json/Tape.h"
#include "platform/json/ByteScan.h"
#include "platform/json/Utf8Repair.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace platform::json::detail {

// ---- Byte and character helpers -------------------------------------------------------------------------

namespace {

// Bytes a string literal takes without a closer look: printable ASCII but the quote and the backslash.
struct PlainBytes {
    bool plain[256] = {};
    constexpr PlainBytes() {
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainBytes Plain;

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits at p as a number, or -1.
int Hex4(const char* p) {
    int value = 0;
    for (int k = 0; k < 4; ++k) {
        const int digit = HexDigit(p[k]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

void AppendUtf8(uint32_t codepoint, std::string& out) {
    if (codepoint < 0x80) {
        out += static_cast<char>(codepoint);
    } else if (codepoint <= 0x7FF) {
        out += static_cast<char>(0xC0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else if (codepoint <= 0xFFFF) {
        out += static_cast<char>(0xE0 | (codepoint >> 12));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codepoint >> 18));
        out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Tokens a shared tape keeps between readings: a few megabytes, room for saves many times the usual size.
constexpr size_t KeptTokens = size_t(1) << 18;

} // namespace

// ---- Cutting --------------------------------------------------------------------------------------------

namespace {

// The last large text a thread cut, with its tokens. The save text is read whole at start for its language
// and then again to load it: the second reading takes the tokens of the first instead of cutting it again.
constexpr size_t RememberedTextBytes = 64 * 1024;
struct RememberedCut {
    std::string text;
    bool blanks = false;
    std::vector<Tape::Token> tokens;
};
thread_local RememberedCut remembered;

} // namespace

bool Tape::Build(std::string_view text, bool blanks) {
    const bool large = text.size() >= RememberedTextBytes;
    if (large && !remembered.tokens.empty() && remembered.blanks == blanks && remembered.text == text) {
        _text = text;
        _open.clear();
        _tokens.assign(remembered.tokens.begin(), remembered.tokens.end());
        return true;
    }
    const bool cut = blanks ? Cut<true>(text) : Cut<false>(text);
    if (large) {
        remembered.tokens.clear();
        if (cut) {
            remembered.text.assign(text);
            remembered.blanks = blanks;
            remembered.tokens.assign(_tokens.begin(), _tokens.end());
        }
    }
    return cut;
}

template <bool Blanks> bool Tape::Cut(std::string_view text) {
    _text = text;
    _tokens.clear();
    _open.clear();
    if (text.size() >= std::numeric_limits<uint32_t>::max())
        return false;
    _tokens.reserve(text.size() / 8 + 4);
    const char* s = text.data();
    const size_t n = text.size();
    size_t at = 0;
    // The library skips a byte order mark at the very start and rejects a broken one.
    if (n > 0 && static_cast<unsigned char>(s[0]) == 0xEF) {
        if (n < 3 || static_cast<unsigned char>(s[1]) != 0xBB || static_cast<unsigned char>(s[2]) != 0xBF)
            return false;
        at = 3;
    }
    // The blanks the library's parser skips between tokens.
    const auto skip = [&] {
        if constexpr (Blanks)
            while (at < n && (s[at] == ' ' || s[at] == '\t' || s[at] == '\n' || s[at] == '\r'))
                ++at;
    };
    skip();
    // Tokens are filled in place: one assembled aside and copied in costs a stalled load each.
    bool needKey = false;
    for (;;) {
        if (needKey) {
            skip();
            if (at >= n || s[at] != '"')
                return false;
            const auto index = static_cast<uint32_t>(_tokens.size());
            Token& key = _tokens.emplace_back();
            key.kind = Kind::String;
            key.offset = static_cast<uint32_t>(at + 1);
            key.next = index + 1;
            size_t end = at + 1;
            if (!ScanString(end, key.flags))
                return false;
            key.length = static_cast<uint32_t>(end - 1 - key.offset);
            at = end;
            skip();
            if (at >= n || s[at] != ':')
                return false;
            ++at;
        }
        skip();
        if (at >= n)
            return false;
        const auto index = static_cast<uint32_t>(_tokens.size());
        if (!_open.empty())
            ++_open.back().count;
        Token& token = _tokens.emplace_back();
        token.offset = static_cast<uint32_t>(at);
        token.next = index + 1;
        const char c = s[at];
        if (c == '{' || c == '[') {
            const bool object = c == '{';
            token.kind = object ? Kind::Object : Kind::Array;
            ++at;
            skip();
            if (at < n && s[at] == (object ? '}' : ']')) {
                ++at;
            } else {
                _open.push_back({index, 0});
                needKey = object;
                continue;
            }
        } else if (c == '"') {
            token.kind = Kind::String;
            token.offset = static_cast<uint32_t>(at + 1);
            size_t end = at + 1;
            if (!ScanString(end, token.flags))
                return false;
            token.length = static_cast<uint32_t>(end - 1 - token.offset);
            at = end;
        } else if (c == '-' || IsDigit(c)) {
            token.kind = Kind::Number;
            size_t end = at;
            if (!ScanNumber(end, token.flags))
                return false;
            token.length = static_cast<uint32_t>(end - at);
            at = end;
        } else {
            std::string_view word;
            if (c == 't') {
                token.kind = Kind::True;
                word = "true";
            } else if (c == 'f') {
                token.kind = Kind::False;
                word = "false";
            } else if (c == 'n') {
                token.kind = Kind::Null;
                word = "null";
            } else {
                return false;
            }
            if (n - at < word.size())
                return false;
            for (size_t k = 1; k < word.size(); ++k)
                if (s[at + k] != word[k])
                    return false;
            at += word.size();
        }
        // A value is complete: close what it completes, then expect the next member or element.
        for (;;) {
            skip();
            if (_open.empty())
                return at == n;
            if (at >= n)
                return false;
            Token& container = _tokens[_open.back().index];
            const char separator = s[at++];
            if (separator == ',') {
                needKey = container.kind == Kind::Object;
                break;
            }
            if (separator != (container.kind == Kind::Object ? '}' : ']'))
                return false;
            container.next = static_cast<uint32_t>(_tokens.size());
            container.length = _open.back().count;
            _open.pop_back();
        }
    }
}

bool Tape::ScanString(size_t& at, uint8_t& flags) const {
    const char* s = _text.data();
    const size_t n = _text.size();
    for (;;) {
        for (;;) {
            if (at + 8 <= n) {
                const uint64_t special = SpecialBytes(s + at);
                if (special == 0) {
                    at += 8;
                    continue;
                }
                at += FirstSpecial(special);
            } else {
                while (at < n && Plain.plain[static_cast<unsigned char>(s[at])])
                    ++at;
            }
            break;
        }
        if (at >= n)
            return false;
        const auto c = static_cast<unsigned char>(s[at]);
        if (c == '"') {
            ++at;
            return true;
        }
        if (c == '\\') {
            flags |= Escaped;
            if (at + 1 >= n)
                return false;
            const char e = s[at + 1];
            at += 2;
            if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't')
                continue;
            if (e != 'u' || at + 4 > n)
                return false;
            const int first = Hex4(s + at);
            at += 4;
            if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF))
                return false;
            if (first >= 0xD800 && first <= 0xDBFF) {
                if (at + 6 > n || s[at] != '\\' || s[at + 1] != 'u')
                    return false;
                const int second = Hex4(s + at + 2);
                if (second < 0xDC00 || second > 0xDFFF)
                    return false;
                at += 6;
            }
            continue;
        }
        if (c < 0x20)
            return false;
        size_t skip = 0;
        const size_t length = Utf8Sequence(std::string_view(s, n), at, skip);
        if (length == 0)
            return false;
        at += length;
    }
}

bool Tape::ScanNumber(size_t& at, uint8_t& flags) const {
    const char* s = _text.data();
    const size_t n = _text.size();
    const size_t start = at;
    flags = Whole;
    if (s[at] == '-') {
        flags |= Minus;
        ++at;
    }
    if (at >= n || !IsDigit(s[at]))
        return false;
    const size_t integerStart = at;
    if (s[at] == '0') {
        ++at;
    } else {
        while (at < n && IsDigit(s[at]))
            ++at;
    }
    const size_t integerDigits = at - integerStart;
    if (at < n && s[at] == '.') {
        flags &= ~Whole;
        ++at;
        if (at >= n || !IsDigit(s[at]))
            return false;
        while (at < n && IsDigit(s[at]))
            ++at;
    }
    long exponent = 0;
    if (at < n && (s[at] == 'e' || s[at] == 'E')) {
        flags &= ~Whole;
        ++at;
        bool negative = false;
        if (at < n && (s[at] == '+' || s[at] == '-'))
            negative = s[at++] == '-';
        if (at >= n || !IsDigit(s[at]))
            return false;
        while (at < n && IsDigit(s[at])) {
            exponent = std::min(exponent * 10 + (s[at] - '0'), 1'000'000L);
            ++at;
        }
        if (negative)
            exponent = -exponent;
    }
    // The library's parser rejects a number whose double overflows. Below 10^308 it cannot; above, ask.
    if (static_cast<long>(integerDigits) + exponent > 308 &&
        !std::isfinite(ParseDouble(_text.substr(start, at - start))))
        return false;
    return true;
}

// ---- Reading strings ------------------------------------------------------------------------------------

void Tape::Decode(const Token& token, std::string& out) const {
    out.clear();
    const char* p = _text.data() + token.offset;
    const char* end = p + token.length;
    while (p < end) {
        const auto* slash = static_cast<const char*>(std::memchr(p, '\\', static_cast<size_t>(end - p)));
        if (slash == nullptr) {
            out.append(p, end);
            return;
        }
        out.append(p, slash);
        const char e = slash[1];
        p = slash + 2;
        switch (e) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            auto codepoint = static_cast<uint32_t>(Hex4(p));
            p += 4;
            if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
                const auto low = static_cast<uint32_t>(Hex4(p + 2));
                p += 6;
                codepoint = (codepoint << 10) + low - 0x35FDC00u;
            }
            AppendUtf8(codepoint, out);
            break;
        }
        default: // the quote, the backslash and the slash stand for themselves
            out += e;
        }
    }
}

void Tape::AssignString(const Token& token, std::string& out) const {
    if ((token.flags & Escaped) == 0)
        out.assign(_text.data() + token.offset, token.length);
    else
        Decode(token, out);
}

// ---- Reading numbers ------------------------------------------------------------------------------------

double Tape::Number::AsDouble() const {
    switch (type) {
    case Type::Unsigned:
        return static_cast<double>(unsignedValue);
    case Type::Signed:
        return static_cast<double>(signedValue);
    default:
        return floating;
    }
}

Tape::Number Tape::NumberOf(const Token& token) const {
    Number number;
    const char* begin = _text.data() + token.offset;
    const char* end = begin + token.length;
    // Integers that fit stay integers; the rest falls back to a double, as in the library's lexer.
    if ((token.flags & Whole) && token.length <= 19) {
        // At most 19 digits (and a minus) cannot overflow 64 unsigned bits.
        const bool minus = token.flags & Minus;
        uint64_t digits = 0;
        for (const char* p = begin + (minus ? 1 : 0); p < end; ++p)
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
        if (!minus) {
            number.unsignedValue = digits;
            return number;
        }
        if (digits <= uint64_t(1) << 63) {
            number.type = Number::Type::Signed;
            number.signedValue = static_cast<int64_t>(0 - digits); // two's complement, -2^63 included
            return number;
        }
    } else if (token.flags & Whole) {
        if (token.flags & Minus) {
            const auto r = std::from_chars(begin, end, number.signedValue);
            if (r.ec == std::errc() && r.ptr == end) {
                number.type = Number::Type::Signed;
                return number;
            }
        } else {
            const auto r = std::from_chars(begin, end, number.unsignedValue);
            if (r.ec == std::errc() && r.ptr == end) {
                number.type = Number::Type::Unsigned;
                return number;
            }
        }
    }
    number.type = Number::Type::Floating;
    number.floating = ParseDouble(Raw(token));
    return number;
}

bool Tape::FloatOf(const Token& token, float& out) const {
    if ((token.flags & Whole) == 0) {
        // A decimal of at most 15 significant digits is the shortest text of the double it reads as, so
        // reading it as a float directly gives what FloatFromNumber gets from that double's text.
        const char* begin = _text.data() + token.offset;
        const char* end = begin + token.length;
        int digits = 0;
        bool leading = true;
        for (const char* p = begin; p < end && *p != 'e' && *p != 'E'; ++p) {
            if (!IsDigit(*p))
                continue;
            if (leading && *p == '0')
                continue;
            leading = false;
            ++digits;
        }
        if (digits <= 15) {
            float value = 0;
            const auto r = std::from_chars(begin, end, value);
            // Below the largest float the double is in range too; at it, the double decides.
            if (r.ec == std::errc() && r.ptr == end && std::fabs(value) < std::numeric_limits<float>::max()) {
                out = value;
                return true;
            }
        }
    }
    return FloatFromNumber(NumberOf(token).AsDouble(), out);
}

// ---- The library's tree of a tape -----------------------------------------------------------------------

uint32_t Tape::FindMember(uint32_t object, std::string_view name) const {
    const Token& token = _tokens[object];
    if (token.kind != Kind::Object)
        return None;
    uint32_t found = None;
    std::string scratch;
    for (uint32_t key = object + 1; key < token.next;) {
        const uint32_t value = key + 1;
        if (StringOf(_tokens[key], scratch) == name)
            found = value;
        key = _tokens[value].next;
    }
    return found;
}

void Tape::ToTree(Tree& out, uint32_t at) const {
    // Iterative, as the library's parser is, so deep nesting cannot exhaust the stack.
    struct Frame {
        Tree* node;
        uint32_t next; // the next element, or the next member's key
        uint32_t end;
        std::unordered_map<std::string_view, size_t> places; // key to member, once an object is large
    };
    constexpr size_t IndexFrom = 16; // members up to which looking for a repeated key goes one by one
    std::vector<Frame> open;
    std::string scratch;
    const auto put = [&](uint32_t index, Tree& slot) {
        const Token& token = _tokens[index];
        switch (token.kind) {
        case Kind::Null:
            slot = nullptr;
            break;
        case Kind::False:
        case Kind::True:
            slot = token.kind == Kind::True;
            break;
        case Kind::Number: {
            const Number number = NumberOf(token);
            if (number.type == Number::Type::Unsigned)
                slot = number.unsignedValue;
            else if (number.type == Number::Type::Signed)
                slot = number.signedValue;
            else
                slot = number.floating;
            break;
        }
        case Kind::String:
            slot = std::string(StringOf(token, scratch));
            break;
        case Kind::Array:
            slot = Tree::array();
            slot.get_ref<Tree::array_t&>().reserve(token.length);
            open.push_back({&slot, index + 1, token.next, {}});
            break;
        case Kind::Object:
            // Reserved for every member, repeats included, so members never move while the object fills.
            slot = Tree::object();
            slot.get_ref<Tree::object_t&>().reserve(token.length);
            open.push_back({&slot, index + 1, token.next, {}});
            break;
        }
    };
    put(at, out);
    while (!open.empty()) {
        Frame& frame = open.back();
        if (frame.next >= frame.end) {
            open.pop_back();
            continue;
        }
        if (frame.node->is_array()) {
            auto& elements = frame.node->get_ref<Tree::array_t&>();
            const uint32_t element = frame.next;
            frame.next = _tokens[element].next;
            elements.emplace_back();
            put(element, elements.back());
            continue;
        }
        auto& members = frame.node->get_ref<Tree::object_t&>();
        const uint32_t key = frame.next;
        const uint32_t value = key + 1;
        frame.next = _tokens[value].next;
        const std::string_view name = StringOf(_tokens[key], scratch);
        Tree* slot = nullptr;
        if (frame.places.empty() && members.size() < IndexFrom) {
            for (auto& member : members)
                if (member.first == name) {
                    slot = &member.second;
                    break;
                }
        } else {
            if (frame.places.empty())
                for (size_t i = 0; i < members.size(); ++i)
                    frame.places.emplace(members.begin()[static_cast<std::ptrdiff_t>(i)].first, i);
            const auto it = frame.places.find(name);
            if (it != frame.places.end())
                slot = &members.begin()[static_cast<std::ptrdiff_t>(it->second)].second;
        }
        if (slot == nullptr) {
            members.emplace_back(std::string(name), nullptr);
            if (!frame.places.empty())
                frame.places.emplace(members.back().first, members.size() - 1);
            slot = &members.back().second;
        }
        put(value, *slot); // may open a frame: frame is not used after this
    }
}

// ---- Names and memory -----------------------------------------------------------------------------------

std::string_view Tape::TypeName(Kind kind) {
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::False:
    case Kind::True:
        return "boolean";
    case Kind::Number:
        return "number";
    case Kind::String:
        return "string";
    case Kind::Array:
        return "array";
    default:
        return "object";
    }
}

void Tape::Release() {
    _text = {};
    _tokens.clear();
    _open.clear();
    if (_tokens.capacity() > KeptTokens)
        std::vector<Token>().swap(_tokens);
}

// ---- The library's double -------------------------------------------------------------------------------

double ParseDouble(std::string_view number) {
    double value = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc() && r.ptr == number.data() + number.size())
        return value;
    // Beyond double range: the C library's answer (an infinity, or zero or the nearest subnormal), read the
    // way the JSON library does it, with the locale's decimal point.
    std::string copy(number);
    const char point = *std::localeconv()->decimal_point;
    for (char& c : copy)
        if (c == '.')
            c = point;
    return std::strtod(copy.c_str(), nullptr);
}

} // namespace platform::json::detail
