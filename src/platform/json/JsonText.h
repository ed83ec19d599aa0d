// Text-level JSON helpers shared by every record form: the tree type, whitespace stripping, a parser that
// never throws, and the compact printer. Leans on nlohmann-json; its ordered tree keeps keys in insertion
// order, so a record's keys come out in declaration order. Record forms themselves live in Fields.h.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

// The JSON tree of the game: keys keep their insertion order.
using Tree = nlohmann::ordered_json;

// Removes every run of whitespace outside string literals; string literals (escapes respected) stay as they
// are. Whitespace is the ASCII set (blank, tab, line feed, carriage return, vertical tab, form feed). A quote
// that opens no complete literal is kept and scanning goes on after it as outside text.
std::string StripWhitespace(std::string_view text);

// Parses text into out. Empty or all-whitespace text gives a null tree and succeeds. On malformed text out
// is set to null, the reason goes to error (or to the log when error is null) and false is returned.
bool Parse(std::string_view text, Tree& out, std::string* error = nullptr);

// Compact text of a tree: no line breaks, no blanks between tokens. Invalid UTF-8 inside strings is written
// as U+FFFD rather than failing.
std::string Dump(const Tree& tree);

// True when a parsed tree carries at least one member: false for the null tree of empty text and for {}.
// Readers of the saved game treat a tree without members as "no save".
bool HasMembers(const Tree& tree);

} // namespace platform::json

// Small non-template helpers of the record forms in Fields.h.
namespace platform::json::detail {

// The printer's pieces, shared by Dump and the direct record writers so both write the same bytes.
class TextOut;
void AppendString(std::string_view text, TextOut& out); // quoted and escaped, bad UTF-8 as U+FFFD
void AppendDouble(double value, TextOut& out);          // shortest round trip, ".0" on whole numbers
void AppendFloat(float value, TextOut& out);            // as AppendDouble(FloatToTree(value)) prints
void AppendInteger(int64_t value, TextOut& out);
void AppendUnsigned(uint64_t value, TextOut& out);

// A float as a tree number that prints as the float's shortest round-trip text (0.1f prints as 0.1).
Tree FloatToTree(float value);
// The float a tree number written by FloatToTree came from; false when the number is beyond float range
// (rounds to infinity as a float).
bool FloatFromNumber(double number, float& out);

// Where the reader is inside the record, for error texts such as "items.list[3].id".
struct PathSegment {
    std::string_view name; // empty for an array index
    size_t index = 0;
};

// Collects the reader's complaints; every complaint names the field it concerns.
class ReadErrors {
public:
    std::vector<PathSegment> path;

    void Add(std::string_view what, const Tree* found = nullptr);
    // As Add, with the JSON type name of what was found ("number", "string", ...).
    void AddFound(std::string_view what, std::string_view foundType);
    bool Empty() const { return _text.empty(); }
    // A reader that tries a shortcut and falls back takes back the complaints made since Mark.
    size_t Mark() const { return _text.size(); }
    void Rewind(size_t mark) { _text.resize(mark); }
    // Hands the complaints to error (or to the log when error is null); true when there were none.
    bool Report(std::string* error) const;

private:
    std::string _text;
};

// Map keys with integer or enum type are written as their decimal text.
bool ParseIntegerKey(std::string_view text, int64_t& out);
bool ParseUnsignedKey(std::string_view text, uint64_t& out);

} // namespace platform::json::detail
