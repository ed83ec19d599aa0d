// A JSON text checked and cut into a flat list of tokens in one pass, so the record reader can look members
// up by name and skip values without building a tree. The tape accepts no text the JSON library's parser
// rejects and reads every value as the library would (numbers as unsigned, signed or floating in the same
// cases, strings decoded the same way); anything it does not take is left to the library, whose complaint is
// the one reported. It points into the text, which must outlive it.
#pragma once

#include "platform/json/JsonText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json::detail {

class Tape {
public:
    enum class Kind : uint8_t { Null, False, True, Number, String, Array, Object };

    struct Token {
        Kind kind = Kind::Null;
        uint8_t flags = 0;
        uint32_t offset = 0; // strings: first byte after the quote; numbers: first character
        uint32_t length = 0; // strings and numbers: bytes of text; arrays and objects: elements or members
        uint32_t next = 0;   // the token after this value and everything inside it
    };
    static constexpr uint8_t Escaped = 1; // a string with backslash escapes
    static constexpr uint8_t Whole = 2;   // a number with neither fraction nor exponent
    static constexpr uint8_t Minus = 4;   // a number with a leading minus

    // A number as the library holds it: integers that fit 64 bits stay exact, the rest is a double.
    struct Number {
        enum class Type : uint8_t { Unsigned, Signed, Floating } type = Type::Unsigned;
        uint64_t unsignedValue = 0;
        int64_t signedValue = 0;
        double floating = 0;
        double AsDouble() const;
    };

    // Cuts text (one JSON value) into tokens. With blanks, the blanks JSON allows between tokens are taken
    // as the library takes them; without, any blank fails (FromJson reads text as it is only when stripping
    // would not change it). False when the text is not one the tape takes: malformed, spaced out (without
    // blanks), or too large for its offsets. Token 0 is the top value.
    bool Build(std::string_view text, bool blanks = false);

    const Token& At(uint32_t index) const { return _tokens[index]; }
    std::string_view Raw(const Token& token) const { return {_text.data() + token.offset, token.length}; }
    // A string token's decoded text, in scratch when it has escapes.
    std::string_view StringOf(const Token& token, std::string& scratch) const {
        if ((token.flags & Escaped) == 0)
            return Raw(token);
        Decode(token, scratch);
        return scratch;
    }
    void AssignString(const Token& token, std::string& out) const;
    Number NumberOf(const Token& token) const;
    // A number as a float field reads it: FloatFromNumber of its double; false when beyond float range.
    bool FloatOf(const Token& token, float& out) const;
    static std::string_view TypeName(Kind kind);
    // The tree the library's parser makes of the text (or of the value at token `at` alone): the same values
    // of the same types, and of repeated keys in an object the last value at the place of the first.
    void ToTree(Tree& out, uint32_t at = 0) const;
    // The value token of the member named `name` in the object at token `object`: of repeated keys the last,
    // as in the tree; None when the token is no object or has no such member.
    static constexpr uint32_t None = UINT32_MAX;
    uint32_t FindMember(uint32_t object, std::string_view name) const;
    // Forgets the text; keeps the token memory unless it has grown past what a large save needs.
    void Release();

private:
    template <bool Blanks> bool Cut(std::string_view text);
    bool ScanString(size_t& at, uint8_t& flags) const;
    bool ScanNumber(size_t& at, uint8_t& flags) const;
    void Decode(const Token& token, std::string& out) const;

    struct Open {
        uint32_t index;
        uint32_t count; // values so far
    };

    std::string_view _text;
    std::vector<Token> _tokens;
    std::vector<Open> _open; // the containers not yet closed, innermost last
};

// The double the library's parser gives for a number's text (the C library's strtod, correctly rounded).
double ParseDouble(std::string_view number);

} // namespace platform::json::detail
