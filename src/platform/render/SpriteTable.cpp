/*
 * Turns the sprite JSON into a table of definitions looked up by name. The file's text is parsed
 * into a flat token tape, and a reader walks it by token index, checking each entry and filling
 * one definition at a time. A faulty entry is logged and dropped while the others still load; an
 * unreadable file or a missing "sprites" object gives an empty table instead of a failure. The
 * reader only refers to the tape, so both live just as long as the parse, and names and emoji are
 * copied into the definitions.
 */
#include "platform/render/SpriteTable.h"

#include "platform/core/Log.h"
#include "platform/json/Tape.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <fstream>
#include <unordered_map>

namespace platform::render {

namespace {

// The lead byte tells the length and each following byte carries six bits: U+2764 becomes E2 9D A4
// and U+1F34E becomes F0 9F 8D 8E. The caller has already limited cp to 0x10FFFF, the most the
// last branch should get.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// "U+1F34E" or several separated by spaces ("U+2764 U+FE0F").
bool ParseCodepoints(std::string_view text, std::string& utf8) {
    // Words split at the blanks a stream's >> splits at (every sprite of the table passes here).
    constexpr std::string_view blanks = " \t\n\v\f\r";
    for (size_t at = text.find_first_not_of(blanks); at != std::string_view::npos;
         at = text.find_first_not_of(blanks, at)) {
        // The last word has no blank after it; the minimum turns npos into the end of the text.
        const size_t end = std::min(text.find_first_of(blanks, at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end;
        // Three characters are the least that can hold "U+" and one digit, so the indexing after
        // the size test stays in range.
        if (word.size() < 3 || (word[0] != 'U' && word[0] != 'u') || word[1] != '+')
            return false;
        uint32_t cp = 0;
        auto [p, ec] = std::from_chars(word.data() + 2, word.data() + word.size(), cp, 16);
        // Parsing must stop exactly at the word's end, so "U+1F34Exyz" is refused, as are zero,
        // overflow and values above the Unicode range.
        if (ec != std::errc() || p != word.data() + word.size() || cp == 0 || cp > 0x10FFFF)
            return false;
        AppendUtf8(utf8, cp);
    }
    // Blank text has no words and fails here. The test relies on utf8 arriving empty; after a
    // failure it may hold the code points read before the bad word.
    return !utf8.empty();
}

using platform::json::detail::Tape;

// The sprite table is read straight from the token tape: it is read at every start, and a tree of it took
// longer than the rest of the items' settings.
struct Reader {
    const Tape& tape;

    const Tape::Token& At(uint32_t i) const { return tape.At(i); }
    bool Has(uint32_t object, std::string_view name) const { return tape.FindMember(object, name) != Tape::None; }
    uint32_t Member(uint32_t object, std::string_view name) const { return tape.FindMember(object, name); }
    // None is tested before At, since it is not the index of a token. Member's result can
    // therefore be passed in unchecked.
    bool IsNumber(uint32_t v) const { return v != Tape::None && At(v).kind == Tape::Kind::Number; }
    // Expects the index of a number token: callers ask IsNumber or IsShare first, because nothing
    // here tests for None.
    float Float(uint32_t v) const {
        float out = 0;
        tape.FloatOf(At(v), out);
        return out;
    }
    bool IsString(uint32_t v) const { return v != Tape::None && At(v).kind == Tape::Kind::String; }
    std::string String(uint32_t v) {
        std::string out;
        tape.AssignString(At(v), out);
        return out;
    }
    bool IsArrayOf(uint32_t v, uint32_t count) const {
        return v != Tape::None && At(v).kind == Tape::Kind::Array && At(v).length == count;
    }
    // The elements of an array, in order.
    std::vector<uint32_t> Elements(uint32_t array) const {
        std::vector<uint32_t> out;
        // A token's next is the index just past all it contains, so nested values are stepped
        // over. For [[1, 2], 3] at index 10, the inner array is 11 and its next is 14, giving the
        // elements 11 and 14.
        for (uint32_t e = array + 1; e < At(array).next; e = At(e).next)
            out.push_back(e);
        return out;
    }
    bool IsShare(uint32_t v) const { return IsNumber(v) && Float(v) >= 0 && Float(v) <= 1; }

    bool ReadLayers(uint32_t list, SpriteDefinition& def, std::string& error) {
        // Appends to def.layers as it goes, so a failure can leave some layers behind; Parse
        // throws the whole definition away then.
        if (At(list).kind != Tape::Kind::Array || At(list).length == 0 ||
            At(list).length > SpriteDefinition::MaxLayers) {
            error = fmt::format("has layers that are not a list of 1 to {} emoji", SpriteDefinition::MaxLayers);
            return false;
        }
        for (const uint32_t entry : Elements(list)) {
            SpriteLayer layer;
            const bool object = At(entry).kind == Tape::Kind::Object;
            // An entry that is not an object is never searched for members. It yields None, fails
            // the emoji test and ends in the same message as the other mistakes.
            const uint32_t emojiAt = object ? Member(entry, "emoji") : Tape::None;
            const bool emoji = IsString(emojiAt) && ParseCodepoints(String(emojiAt), layer.utf8);
            // Left out, the place is the middle and the size the whole.
            const uint32_t at = object ? Member(entry, "at") : Tape::None;
            const uint32_t size = object ? Member(entry, "size") : Tape::None;
            Vector2 place{0.5f, 0.5f};
            bool placeOk = object;
            if (object && at != Tape::None) {
                // A value of the wrong kind or length becomes an empty list, so the size test
                // fails before xy[0] is touched.
                const auto xy = IsArrayOf(at, 2) ? Elements(at) : std::vector<uint32_t>{};
                placeOk = xy.size() == 2 && IsShare(xy[0]) && IsShare(xy[1]);
                if (placeOk)
                    place = {Float(xy[0]), Float(xy[1])};
            }
            float share = 1.0f;
            bool sizeOk = object;
            if (object && size != Tape::None) {
                // A place may be 0 but a size may not: 0.25 is accepted, 0 and 1.5 are refused.
                sizeOk = IsShare(size) && Float(size) > 0;
                if (sizeOk)
                    share = Float(size);
            }
            if (!emoji || !placeOk || !sizeOk) {
                error = "has a layer that is not {\"emoji\": \"U+1F34E\", \"at\": [x, y], \"size\": s} with shares "
                        "from 0 to 1";
                return false;
            }
            layer.at = place;
            layer.size = share;
            // The list's order is kept, and it is the drawing order: later layers lie over earlier
            // ones.
            def.layers.push_back(std::move(layer));
        }
        return true;
    }

    // Fills a fresh definition, and on failure sets error to a phrase that continues the sprite's
    // name in the log. The order of steps matters: the shape and size must be known before the
    // border is measured against the size and the tier against the shape.
    bool ReadEntry(const std::string& name, uint32_t j, SpriteDefinition& def, std::string& error) {
        if (At(j).kind != Tape::Kind::Object) {
            error = "is not an object";
            return false;
        }
        def.name = name;
        if (Has(j, "layers")) {
            if (Has(j, "emoji") || Has(j, "shape")) {
                error = "has layers and also an emoji or a shape";
                return false;
            }
            if (!ReadLayers(Member(j, "layers"), def, error))
                return false;
            def.shape = SpriteShape::Emoji;
            // Only a default; a "size" member further down replaces it.
            def.nativeSize = {128, 128};
        } else if (Has(j, "emoji")) {
            const uint32_t emoji = Member(j, "emoji");
            if (!IsString(emoji) || !ParseCodepoints(String(emoji), def.utf8)) {
                error = "has an emoji that is not like \"U+1F34E\"";
                return false;
            }
            def.shape = SpriteShape::Emoji;
            def.nativeSize = {128, 128};
        } else {
            const uint32_t shapeAt = Member(j, "shape");
            // A missing or non-string shape becomes empty text, which matches no name and ends in
            // the error branch.
            const std::string shape = IsString(shapeAt) ? String(shapeAt) : std::string();
            if (shape == "rect")
                def.shape = SpriteShape::Rect;
            else if (shape == "rounded")
                def.shape = SpriteShape::RoundedPanel;
            else if (shape == "bar")
                def.shape = SpriteShape::Bar;
            else if (shape == "circle")
                def.shape = SpriteShape::Circle;
            else {
                error = "needs an emoji or a shape (rect, rounded, bar, circle)";
                return false;
            }
            def.nativeSize = {100, 100};
        }
        // Without a colour the definition keeps its own default; a malformed one rejects the whole
        // sprite.
        if (const uint32_t c = Member(j, "color"); c != Tape::None) {
            const auto color = IsString(c) ? ui::RichText::ParseColor(String(c)) : std::nullopt;
            if (!color) {
                error = "has a colour that is not like \"#RRGGBB\"";
                return false;
            }
            def.color = *color;
        }
        if (const uint32_t s = Member(j, "size"); s != Tape::None) {
            const auto wh = IsArrayOf(s, 2) ? Elements(s) : std::vector<uint32_t>{};
            // The count is tested first, so the elements are read only when there are two. Zero is
            // refused along with negative sizes.
            if (wh.size() != 2 || !IsNumber(wh[0]) || !IsNumber(wh[1]) || Float(wh[0]) <= 0 || Float(wh[1]) <= 0) {
                error = "has a size that is not two positive numbers";
                return false;
            }
            def.nativeSize = {Float(wh[0]), Float(wh[1])};
        }
        if (const uint32_t r = Member(j, "radius"); r != Tape::None) {
            if (!IsNumber(r) || Float(r) < 0) {
                error = "has a radius that is not a number of 0 or more";
                return false;
            }
            def.radius = Float(r);
        }
        if (const uint32_t b = Member(j, "border"); b != Tape::None) {
            const auto sides = IsArrayOf(b, 4) ? Elements(b) : std::vector<uint32_t>{};
            bool ok = sides.size() == 4;
            for (const uint32_t side : sides)
                ok = ok && IsNumber(side) && Float(side) >= 0;
            // When ok is false the sums are not evaluated, which keeps an empty list from being
            // indexed. On a sprite 100 wide, a left border of 60 and a right one of 50 add up to
            // 110 and are refused; exactly 100 passes.
            if (!ok || Float(sides[0]) + Float(sides[2]) > def.nativeSize.x ||
                Float(sides[1]) + Float(sides[3]) > def.nativeSize.y) {
                error = "has a border that is not four numbers of 0 or more (left, top, right, bottom) inside its "
                        "size";
                return false;
            }
            def.border = {Float(sides[0]), Float(sides[1]), Float(sides[2]), Float(sides[3])};
        }
        if (const uint32_t t = Member(j, "tier"); t != Tape::None) {
            // The number is read as an integer only when the tape marks it whole; otherwise the
            // tier becomes 0 below, which the range test would refuse too.
            const bool whole = IsNumber(t) && (At(t).flags & Tape::Whole) != 0;
            const Tape::Number n = whole ? tape.NumberOf(At(t)) : Tape::Number{};
            // An unsigned value above INT64_MAX is capped before the cast, so it cannot turn
            // negative and still fails the upper limit.
            const int64_t tier = !whole ? 0
                                 : n.type == Tape::Number::Type::Signed
                                     ? n.signedValue
                                     : static_cast<int64_t>(std::min<uint64_t>(n.unsignedValue, INT64_MAX));
            // A tier on a plain shape is an error too. Leaving the member out is the way to have
            // no tier, as 0 is not accepted.
            if (def.shape != SpriteShape::Emoji || !whole || tier < 1 || tier > SpriteDefinition::MaxTier) {
                error = fmt::format("has a tier that is not a whole number from 1 to {} on an emoji",
                                    SpriteDefinition::MaxTier);
                return false;
            }
            def.tier = static_cast<int>(tier);
        }
        return true;
    }
};

} // namespace

// Tells whether two sprites show the same figure. Colour, native size, border and tier are not
// compared, so two badges with the same emoji in different tiers count as the same drawing.
bool SpriteDefinition::SameDrawing(const SpriteDefinition& o) const {
    if (shape != o.shape)
        return false;
    if (shape != SpriteShape::Emoji)
        return radius == o.radius;
    // The emoji and their places, in drawing order; a layer's size is left out.
    const auto drawing = [](const SpriteDefinition& d) {
        // The views point into the two definitions' strings, so the list is good only for this
        // comparison.
        std::vector<std::pair<std::string_view, Vector2>> marks;
        // A single emoji is treated as one layer in the middle, so it equals a layered sprite
        // holding just that emoji at (0.5, 0.5).
        if (d.layers.empty())
            marks.emplace_back(d.utf8, Vector2{0.5f, 0.5f});
        for (const SpriteLayer& layer : d.layers)
            marks.emplace_back(layer.utf8, layer.at);
        return marks;
    };
    return drawing(*this) == drawing(o);
}

std::string SpriteTable::DefaultPath() {
    // The same data folder every packaged reader uses: beside the executable when there is one.
    return (PackagedData::FindDefaultRoot() / "sprites.json").string();
}

// Loaded on the first call and kept until the program ends, so later changes to the file are not
// seen. After a failed read the empty table stays as well.
const SpriteTable& SpriteTable::Default() {
    static const SpriteTable table = LoadFile(DefaultPath());
    return table;
}

SpriteTable SpriteTable::LoadFile(const std::string& path) {
    // Binary mode hands the bytes to the parser without line-end translation.
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        Log::Error("Sprite table '" + path + "' could not be read; no sprite is known");
        return {};
    }
    std::stringstream text;
    text << f.rdbuf();
    return Parse(text.str(), path);
}

SpriteTable SpriteTable::Parse(std::string_view json, const std::string& sourceName) {
    SpriteTable table;
    Tape tape;
    const bool read = tape.Build(json, true);
    // Token 0 is the root of the document.
    const uint32_t sprites = read ? tape.FindMember(0, "sprites") : Tape::None;
    if (sprites == Tape::None || tape.At(sprites).kind != Tape::Kind::Object) {
        Log::Error("Sprite table '" + sourceName + "' is not {\"sprites\": {...}}; no sprite is known");
        return table;
    }
    // Of a name given twice the last entry counts.
    std::vector<std::pair<std::string, uint32_t>> entries;
    std::unordered_map<std::string, uint32_t> last;
    // Keys and values alternate on the tape: the value follows its key directly, and the value's
    // next leads to the following key, however much the value contains.
    for (uint32_t key = sprites + 1; key < tape.At(sprites).next;) {
        const uint32_t entry = key + 1;
        std::string name;
        tape.AssignString(tape.At(key), name);
        // Must come before the move on the next line, which gives the name away.
        last[name] = entry;
        entries.emplace_back(std::move(name), entry);
        key = tape.At(entry).next;
    }
    Reader reader{tape};
    for (const auto& [name, entry] : entries) {
        // Entries are read in file order and earlier duplicates are passed over without being
        // checked. If the last one is faulty the name is left out; an earlier valid entry does not
        // step in.
        if (last[name] != entry)
            continue;
        SpriteDefinition def;
        std::string error;
        if (!reader.ReadEntry(name, entry, def, error)) {
            Log::Error(fmt::format("Sprite '{}' in '{}' {}; it is left out", name, sourceName, error));
            continue;
        }
        table._sprites.emplace(name, std::move(def));
    }
    return table;
}

// The pointer leads into this table and must not outlive it. An unknown or empty name gives
// nullptr, which callers have to handle.
const SpriteDefinition* SpriteTable::Find(std::string_view name) const {
    if (name.empty())
        return nullptr;
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

} // namespace platform::render
