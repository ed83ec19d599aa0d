// Random records and random JSON spellings for the tests of the direct writers and the tape reader.
#include "RandomRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

using platform::json::Tree;

namespace jsontest {

namespace {

// Pieces for Draw::Text: plain characters, ones JSON must escape, valid multi-byte characters, and
// broken sequences such as a lone C3 or an encoded surrogate. A NUL cannot be listed here, since
// appending a C string stops at it, so Text adds that byte itself.
const char* const Fragments[] = {"a",
                                 "Z",
                                 " ",
                                 "\"",
                                 "\\",
                                 "/",
                                 "\n",
                                 "\t",
                                 "\x01",
                                 "\x1f",
                                 "\x7f",
                                 "\xC3\xA9",
                                 "\xE2\x82\xAC",
                                 "\xF0\x9F\x8C\xBB",
                                 "\xff",
                                 "\xC3",
                                 "\xED\xA0\x80",
                                 "gen",
                                 "{",
                                 "}",
                                 ":",
                                 ",",
                                 "\\u",
                                 "0"};

// Keys a rewritten object may gain: names of fields somewhere in the records, map keys of every kind, and
// keys of nothing.
const char* const KeyPool[] = {"count",
                               "middle",
                               "list",
                               "id",
                               "name",
                               "scale",
                               "kind",
                               "numbers",
                               "leaves",
                               "byName",
                               "value",
                               "children",
                               "holes",
                               "flags",
                               "1",
                               "01",
                               "-5",
                               "",
                               "x",
                               "300",
                               "70000",
                               "-3",
                               "2",
                               "9223372036854775808",
                               "18446744073709551616",
                               "aliasTarget",
                               "unknown",
                               "wide",
                               "w7",
                               "w59"};

// Written as they stand, so the text need not be a number that a tree could hold. Many sit on or
// just past a limit: 1e400 overflows a double, 18446744073709551616 is one more than uint64_t
// holds, and 16777217 is the first whole number a float cannot represent.
const char* const OddNumbers[] = {"1e400",
                                  "-1e400",
                                  "1e-400",
                                  "-1e-400",
                                  "4.9e-324",
                                  "2.4703282292062327e-324",
                                  "3.4028235e38",
                                  "3.4028235677973366e38",
                                  "3.4028236e38",
                                  "-3.40282357e38",
                                  "1.17549435e-38",
                                  "1.4e-45",
                                  "7e-46",
                                  "0e999",
                                  "-0",
                                  "-0.0",
                                  "0.000000000000000000000000000001",
                                  "123456789012345678901234567890",
                                  "18446744073709551615",
                                  "18446744073709551616",
                                  "-9223372036854775808",
                                  "-9223372036854775809",
                                  "0.1000000000000000055511151231257827",
                                  "1.00000000000000000000000000000000000000001",
                                  "16777217",
                                  "16777217.0",
                                  "2147483648",
                                  "-2147483649",
                                  "255",
                                  "256",
                                  "-1",
                                  "1E5",
                                  "1e+5",
                                  "1.5E-5"};

// JSON does not accept the vertical tab and the form feed as blanks, so a rewritten text that gets
// one of them between tokens is malformed.
const char* const Blanks[] = {" ", "\n", "\t", "\r", "\r\n  ", "\v", "\f"};

// Takes the lowest 16 bits four at a time, highest first: 0xE9 gives the digits 00e9. A code point
// above 0xFFFF must be split into surrogates by the caller, as its upper bits are dropped here.
void AppendHex4(unsigned value, std::string& out) {
    static const char hex[] = "0123456789abcdefABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hex[(value >> shift) & 0xF];
}

// A JSON string literal of text; escapes where JSON needs them, and now and then where it does not.
void AppendLiteral(const std::string& text, Draw& draw, std::string& out) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the character should take, and the bytes left in the
        // text cap it, so the reads at i + 1 and beyond stay inside the text.
        const size_t length = std::min<size_t>(c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1, text.size() - i);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            AppendHex4(c, out);
        } else if (c < 0x80 && draw.Chance(5)) {
            if (c == '/')
                out += "\\/";
            else
                AppendHex4(c, out);
        } else if (c >= 0xC2 && length >= 2 && draw.Chance(20)) {
            // Escape a well-formed multi-byte character as its code point (a surrogate pair above U+FFFF).
            unsigned codepoint = 0;
            bool wellFormed = true;
            if (length == 2) {
                codepoint = (c & 0x1F) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            } else if (length == 3) {
                codepoint = (c & 0x0F) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6 |
                            (static_cast<unsigned char>(text[i + 2]) & 0x3F);
                // Below 0x800 a three-byte form is overlong, and D800 to DFFF are surrogates,
                // which have no place in UTF-8.
                wellFormed = codepoint >= 0x800 && (codepoint < 0xD800 || codepoint > 0xDFFF);
            } else {
                codepoint = (c & 0x07) << 18 | (static_cast<unsigned char>(text[i + 1]) & 0x3F) << 12 |
                            (static_cast<unsigned char>(text[i + 2]) & 0x3F) << 6 |
                            (static_cast<unsigned char>(text[i + 3]) & 0x3F);
                wellFormed = codepoint >= 0x10000 && codepoint <= 0x10FFFF;
            }
            // The masks above dropped the top two bits of the following bytes, so they are checked
            // here: each must have the form 10xxxxxx.
            for (size_t k = 1; k < length; ++k)
                wellFormed = wellFormed && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            if (wellFormed) {
                if (codepoint >= 0x10000) {
                    // For U+1F33B the offset is 0xF33B: its upper bits 0x3C give D83C and its
                    // lower ten bits 0x33B give DF3B.
                    AppendHex4(0xD800 + ((codepoint - 0x10000) >> 10), out);
                    AppendHex4(0xDC00 + ((codepoint - 0x10000) & 0x3FF), out);
                } else {
                    AppendHex4(codepoint, out);
                }
            } else {
                out.append(text, i, length);
            }
            i += length;
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

// Writes the number as Dump does, or in another spelling. With liberty above zero it may be
// replaced by an unrelated number, and an integer may gain an ending that keeps its value but
// makes the library read a float: 5 becomes 5e0.
void AppendNumber(const Tree& number, Draw& draw, int liberty, std::string& out) {
    if (draw.Chance(liberty)) {
        out += OddNumbers[draw.Below(static_cast<int>(std::size(OddNumbers)))];
        return;
    }
    // NaN and infinities come out as null here, which is why the float branch tests for that text
    // before it adds digits.
    std::string text = platform::json::Dump(number);
    if (number.is_number_integer() && draw.Chance(liberty * 3)) {
        const char* endings[] = {".0", "e0", "E+0", ".000", "e-0"};
        text += endings[draw.Below(static_cast<int>(std::size(endings)))];
    } else if (number.is_number_float() && text != "null" && draw.Chance(10)) {
        // Other spellings of the same number keep the value, at any liberty.
        // The same double with all 17 digits, or the float's text with trailing zeros.
        if (draw.Chance(50)) {
            char buffer[64];
            const auto r =
                std::to_chars(buffer, buffer + sizeof buffer, number.get<double>(), std::chars_format::scientific, 17);
            text.assign(buffer, r.ptr);
        } else if (text.find('e') == std::string::npos) {
            // Zeros keep the value only after a fraction: 0.5 becomes 0.5000, but with an exponent
            // 1e+21 would become 1e+21000.
            text += "000";
        }
    }
    out += text;
}

void AppendBlank(Draw& draw, std::string& out, int percent) {
    if (draw.Chance(percent))
        out += Blanks[draw.Below(static_cast<int>(std::size(Blanks)))];
}

std::string RandomKey(Draw& draw) {
    return KeyPool[draw.Below(static_cast<int>(std::size(KeyPool)))];
}

// At depth 0 the draw covers only the six plain kinds; arrays and objects come in above that and
// pass depth - 1 down, which bounds the recursion. A depth of 2 thus gives at most two nested
// containers around a plain value.
Tree RandomValue(Draw& draw, int depth) {
    switch (draw.Below(depth > 0 ? 8 : 6)) {
    case 0:
        return Tree(nullptr);
    case 1:
        return Tree(draw.Chance(50));
    case 2:
        return Tree(draw.Integer64());
    case 3:
        return Tree(draw.AnyDouble());
    case 4:
        return Tree(draw.Unsigned64());
    case 5: {
        // Text as it comes back from the printer: well-formed UTF-8.
        Tree text;
        platform::json::Parse(platform::json::Dump(Tree(draw.Text())), text);
        return text;
    }
    case 6: {
        Tree array = Tree::array();
        for (int i = draw.Below(4); i > 0; --i)
            array.push_back(RandomValue(draw, depth - 1));
        return array;
    }
    default: {
        Tree object = Tree::object();
        // The right side of an assignment is evaluated first, so each value is drawn before its
        // key. A key drawn twice overwrites the earlier value, and the object ends up smaller than
        // the drawn count.
        for (int i = draw.Below(4); i > 0; --i)
            object[RandomKey(draw)] = RandomValue(draw, depth - 1);
        return object;
    }
    }
}

// Emit writes the value it is given and calls Value for the children; Value adds blanks and may
// put a random value in place of the real one. Text collects in out, and the draws come from the
// caller's Draw, which must outlive the writer.
struct Writer {
    Draw& draw;
    int blankPercent;
    int liberty; // percent of values swapped for others, members repeated or added, numbers respelled
    std::string out;

    void Value(const Tree& value) {
        AppendBlank(draw, out, blankPercent);
        if (draw.Chance(liberty)) {
            // Emit rather than Value keeps the replacement itself from being replaced. Its
            // children do pass through Value, so they may be swapped again; with liberty at a few
            // percent such chains die out.
            Emit(RandomValue(draw, 2));
        } else {
            Emit(value);
        }
        AppendBlank(draw, out, blankPercent);
    }

    void Emit(const Tree& value) {
        if (value.is_object()) {
            // Working on a list of pointers lets order, repeats and omissions change here while
            // the source tree stays as it is.
            std::vector<std::pair<std::string, const Tree*>> members;
            for (const auto& [key, member] : value.items())
                members.emplace_back(key, &member);
            std::vector<Tree> extras;
            // members points into extras, so extras must not reallocate; at most two values are
            // added below, well within the eight reserved.
            extras.reserve(8);
            if (draw.Chance(10) && members.size() > 1)
                std::swap(members[static_cast<size_t>(draw.Below(static_cast<int>(members.size())))],
                          members[static_cast<size_t>(draw.Below(static_cast<int>(members.size())))]);
            if (draw.Chance(liberty * 3) && !members.empty()) {
                // A repeated key, the other copy before or after.
                const auto& copy = members[static_cast<size_t>(draw.Below(static_cast<int>(members.size())))];
                extras.push_back(RandomValue(draw, 2));
                const auto place = static_cast<std::ptrdiff_t>(draw.Below(static_cast<int>(members.size()) + 1));
                // The key is copied into a new pair before the insertion shifts the elements; copy
                // refers into members and must not be used afterwards.
                members.insert(members.begin() + place, {copy.first, &extras.back()});
            }
            if (draw.Chance(liberty * 3)) {
                extras.push_back(RandomValue(draw, 2));
                const auto place = static_cast<std::ptrdiff_t>(draw.Below(static_cast<int>(members.size()) + 1));
                members.insert(members.begin() + place, {RandomKey(draw), &extras.back()});
            }
            if (draw.Chance(liberty * 2) && !members.empty())
                members.erase(members.begin() + draw.Below(static_cast<int>(members.size())));
            out += '{';
            bool first = true;
            for (const auto& [key, member] : members) {
                if (!first)
                    out += ',';
                first = false;
                AppendBlank(draw, out, blankPercent);
                AppendLiteral(key, draw, out);
                AppendBlank(draw, out, blankPercent);
                out += ':';
                Value(*member);
            }
            out += '}';
        } else if (value.is_array()) {
            out += '[';
            bool first = true;
            for (const Tree& element : value) {
                if (!first)
                    out += ',';
                first = false;
                Value(element);
            }
            out += ']';
        } else if (value.is_string()) {
            AppendLiteral(value.get_ref<const std::string&>(), draw, out);
        } else if (value.is_number()) {
            AppendNumber(value, draw, liberty, out);
        } else {
            out += value.dump();
        }
    }
};

} // namespace

// The list is built on the first call and kept for the whole run, so the returned reference stays
// valid. Entry i is the letter w followed by i, from w0 up to Count - 1.
const std::vector<std::string>& Wide::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i < Count; ++i) {
            out.emplace_back(1, 'w');
            out.back() += std::to_string(i);
        }
        return out;
    }();
    return names;
}

// Joins four 16-bit draws, the first ending up in the top bits. The tests seed Draw with fixed
// numbers, so adding or removing a draw in these methods changes the records that follow.
uint64_t Draw::Bits64() {
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = bits << 16 | static_cast<uint64_t>(_random.Range(0, 1 << 16));
    return bits;
}

// Limits and small numbers are drawn on purpose, since random 64-bit patterns would hardly ever
// hit them. Cases 4 and 5 share the default, so about a third of the draws are random bits.
int64_t Draw::Integer64() {
    switch (Below(6)) {
    case 0:
        return Below(3) - 1;
    case 1:
        return std::numeric_limits<int64_t>::min();
    case 2:
        return std::numeric_limits<int64_t>::max();
    case 3:
        // From -35000 to 34999, which reaches past both ends of int16_t.
        return Below(70000) - 35000;
    default:
        return static_cast<int64_t>(Bits64());
    }
}

uint64_t Draw::Unsigned64() {
    switch (Below(4)) {
    case 0:
        return static_cast<uint64_t>(Below(300));
    case 1:
        return std::numeric_limits<uint64_t>::max();
    default:
        return Bits64();
    }
}

float Draw::AnyFloat() {
    switch (Below(8)) {
    case 0:
        return 0.0f;
    case 1:
        return -0.0f;
    case 2:
        return static_cast<float>(Below(2000) - 1000) / 8.0f;
    case 3:
        return static_cast<float>(Below(100)) / 7.0f;
    case 4:
        return std::numeric_limits<float>::max() * (Chance(50) ? 1.0f : -1.0f);
    case 5:
        // Bits below 1 << 23 fill only the mantissa; the sign and exponent stay zero.
        return std::bit_cast<float>(static_cast<uint32_t>(Below(1 << 23))); // subnormal
    default:
        return std::bit_cast<float>(Bits32()); // any bits: infinities and NaNs too
    }
}

double Draw::AnyDouble() {
    switch (Below(6)) {
    case 0:
        return Chance(50) ? 0.0 : -0.0;
    case 1:
        return 0.1 * Below(100);
    case 2:
        return static_cast<double>(AnyFloat());
    case 3:
        return std::bit_cast<double>(Bits64() & 0x000FFFFFFFFFFFFFull); // subnormal
    default:
        return std::bit_cast<double>(Bits64());
    }
}

std::string Draw::Text() {
    std::string text;
    if (Chance(30))
        return text;
    // Counting down to 0 inclusive gives one to eight pieces, so empty text comes only from the
    // early return.
    for (int i = Below(8); i >= 0; --i) {
        if (Chance(3))
            text.push_back('\0');
        else
            text += Fragments[Below(static_cast<int>(std::size(Fragments)))];
    }
    return text;
}

void Draw::Fill(Leaf& leaf) {
    if (Chance(20))
        return; // a fresh record, left out entirely from the save form
    if (Chance(50))
        leaf.id = static_cast<int>(Integer64() % 100000);
    if (Chance(50))
        leaf.name = Text();
    if (Chance(50))
        leaf.scale = AnyFloat();
    if (Chance(40))
        leaf.weight = AnyDouble();
    if (Chance(30))
        leaf.on = false;
    if (Chance(40))
        leaf.kind = static_cast<EnumKind>(Below(5) - 3);
    if (Chance(20))
        leaf.wide = Chance(50) ? EnumWide::Far : static_cast<EnumWide>(Bits64());
    if (Chance(30))
        leaf.small = static_cast<uint8_t>(Below(256));
    if (Chance(30))
        leaf.shortNumber = static_cast<int16_t>(Below(65536) - 32768);
    if (Chance(40))
        leaf.big = Unsigned64();
    if (Chance(40))
        leaf.ticks = Integer64();
    if (Chance(40))
        leaf.maybe = Below(3) - 1;
    if (Chance(40)) {
        leaf.numbers.clear();
        for (int i = Below(4); i > 0; --i)
            leaf.numbers.push_back(static_cast<int>(Integer64() % 1000));
    }
}

// Each level adds at most two children and lowers depth by one, so depth 3 adds at most 14 nodes,
// 2 + 4 + 8. The reference from emplace_back is used up before the next child is added, which may
// move its siblings.
void Draw::Fill(Node& node, int depth) {
    if (Chance(50))
        node.value = Below(10);
    if (depth > 0)
        for (int i = Below(3); i > 0; --i)
            Fill(node.children.emplace_back(), depth - 1);
}

void Draw::Fill(Middle& middle, int depth) {
    Fill(middle.main);
    for (int i = Below(3); i > 0; --i)
        Fill(middle.leaves.emplace_back());
    // Text often comes back empty, so two rounds may hit the same key; the second then fills the
    // same leaf further.
    for (int i = Below(3); i > 0; --i)
        Fill(middle.byName[Text()]);
    for (int i = Below(3); i > 0; --i)
        middle.byTicks[Integer64()] = Text();
    for (int i = Below(3); i > 0; --i)
        middle.byKind[static_cast<EnumKind>(Below(5) - 3)] = Below(9);
    for (int i = Below(3); i > 0; --i)
        middle.byShort[static_cast<uint16_t>(Below(65536))] = AnyFloat();
    if (Chance(40))
        Fill(*(middle.shared = std::make_shared<Leaf>()));
    if (Chance(40))
        Fill(*(middle.unique = std::make_unique<Leaf>()));
    // The else branch dereferences startsSet, so the Middle passed in must already hold a value
    // there.
    if (Chance(30))
        middle.startsSet.reset();
    else
        Fill(*middle.startsSet);
    if (Chance(30))
        Fill(middle.optionalLeaf.emplace());
    if (Chance(30))
        middle.note.reset();
    else if (Chance(30))
        middle.note = Text();
    for (int i = Below(3); i > 0; --i)
        middle.holes.push_back(Chance(50) ? std::optional<int>() : std::optional<int>(Below(5)));
    for (int i = Below(3); i > 0; --i)
        middle.grid.emplace_back(static_cast<size_t>(Below(3)), Below(4));
    for (int i = Below(4); i > 0; --i)
        middle.flags.push_back(Chance(50));
    for (int i = Below(3); i > 0; --i) {
        auto& pointer = middle.pointers.emplace_back();
        if (Chance(70))
            Fill(*(pointer = std::make_shared<Leaf>()));
    }
    Fill(middle.tree, depth);
}

void Draw::Fill(Root& root) {
    if (Chance(50))
        root.count = Below(1000) - 500;
    // The deeper tree goes only here; extra and the list entries get depth 1, which keeps the
    // records small.
    Fill(root.middle, 3);
    if (Chance(40))
        Fill(*(root.extra = std::make_unique<Middle>()), 1);
    for (int i = Below(3); i > 0; --i)
        Fill(root.list.emplace_back(), 1);
    for (int i = Below(3); i > 0; --i) {
        auto& group = root.groups[Text()];
        for (int k = Below(3); k > 0; --k)
            Fill(group.emplace_back());
    }
    if (Chance(50))
        root.ratio = AnyDouble();
    if (Chance(50))
        root.title = Text();
    for (int i = Below(3); i > 0; --i)
        root.words.push_back(Text());
    if (Chance(30))
        root.aliasTarget = Below(5);
    if (Chance(30))
        root.alias = Below(5);
    if (Chance(30))
        root.quoted = Below(5);
    if (Chance(30))
        root.accented = Below(5);
    for (int i = Below(4); i > 0; --i)
        root.wide.values[Below(Wide::Count)] = Below(9) - 4;
    root.unlisted = Below(5);
}

std::string Rewrite(const Tree& tree, Draw& draw) {
    // With liberty 0 the values and the set of members stay as they were, and only spelling,
    // blanks and the order of members may differ. Two of the four entries are 0, so about half of
    // the texts are of that kind.
    const int liberties[] = {0, 0, 1, 3};
    Writer writer{draw, draw.Chance(30) ? 10 : 0, liberties[draw.Below(4)], {}};
    writer.Emit(tree);
    // The library's parser skips a byte order mark at the start, so this alone does not make the
    // text malformed.
    if (draw.Chance(5))
        writer.out = "\xEF\xBB\xBF" + writer.out;
    return writer.out;
}

// Makes one or two small edits. The result need not be malformed: a digit put into a number can
// still parse. It can also be empty, which callers must allow for.
std::string Damage(std::string text, Draw& draw) {
    static const char alphabet[] = "{}[]\",:0123456789.eE+-tfnul\\ \n\v\x01\x80\xff";
    // text is captured by reference, so each call sees the length after earlier edits. The
    // position runs from 0 to size, the end included.
    const auto at = [&] { return static_cast<size_t>(draw.Below(static_cast<int>(text.size()) + 1)); };
    for (int edits = 1 + draw.Below(2); edits > 0; --edits) {
        // Minus one leaves out the terminator, so NUL is never drawn.
        const char c = alphabet[draw.Below(static_cast<int>(sizeof alphabet - 1))];
        switch (draw.Below(5)) {
        case 0:
            text.resize(at());
            break;
        case 1:
            text.insert(at(), 1, c);
            break;
        case 2:
            // at() can return size, hence the clamp to the last byte; on empty text size() - 1
            // would wrap around.
            if (!text.empty())
                text.erase(std::min(at(), text.size() - 1), 1);
            break;
        case 3:
            if (!text.empty())
                text[std::min(at(), text.size() - 1)] = c;
            break;
        default:
            // A backslash before a line break is not a valid escape, and a lone quote swaps what
            // is inside and outside strings from there on.
            text.insert(at(), draw.Chance(50) ? "\\\n" : "\"");
        }
    }
    return text;
}

} // namespace jsontest
