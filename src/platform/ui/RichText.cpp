/*
 * Turns marked-up text into spans in one pass from left to right. Parse keeps a stack of colours
 * whose top paints the current text, and hands literal stretches to AddPlain, which cuts them at
 * newlines and lets AddText merge neighbours. Tags that are not understood take the same path as
 * plain text, so they appear as written.
 */
#include "platform/ui/RichText.h"

#include <cctype>

namespace platform::ui {

namespace {

// Returns -1 for a non-hex character; ParseColor rejects those before it combines digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    // Needs two characters so that a lone quote does not count as its own pair. Mismatched quotes
    // are left in place.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Appends text to the last span when it is a text run of the same colour.
void AddText(std::vector<RichTextSpan>& out, std::string_view text, Color color) {
    // AddPlain passes empty pieces around newlines; dropping them here keeps empty text runs out
    // of the result.
    if (text.empty())
        return;
    if (!out.empty() && out.back().kind == RichTextSpan::Kind::Text && out.back().color == color) {
        out.back().text.append(text);
        return;
    }
    out.push_back({RichTextSpan::Kind::Text, std::string(text), color});
}

// "a\n\nb" gives text, two line breaks, then text. After a final newline start equals the size,
// which substr accepts as an empty tail.
void AddPlain(std::vector<RichTextSpan>& out, std::string_view text, Color color) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            continue;
        AddText(out, text.substr(start, i - start), color);
        out.push_back({RichTextSpan::Kind::LineBreak, {}, color});
        start = i + 1;
    }
    AddText(out, text.substr(start), color);
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named names[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (const auto& n : names)
        if (EqualsNoCase(value, n.name))
            return n.color;
    if (value.empty() || value[0] != '#')
        return std::nullopt;
    // A bare "#" passes the digit check with nothing to test, then matches none of the lengths
    // below and gives nullopt.
    const std::string_view hex = value.substr(1);
    for (char c : hex)
        if (HexDigit(c) < 0)
            return std::nullopt;
    // Two digits make one byte: "80" is 8 * 16 + 0 = 128, about 0.5.
    auto pair = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    // Multiplying by 17 doubles the digit, so "F" equals "FF" (255) and "8" equals "88" (136).
    auto single = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
    if (hex.size() == 3)
        return Color{single(0), single(1), single(2), 1};
    if (hex.size() == 6)
        return Color{pair(0), pair(2), pair(4), 1};
    if (hex.size() == 8)
        return Color{pair(0), pair(2), pair(4), pair(6)};
    return std::nullopt;
}

namespace {

// The picture of <sprite="NAME" index=N>: the sheet's name, quoted or up to the first space, then only
// attributes. Our pictures are single sprites, so the index within the sheet picks nothing more.
std::optional<std::string_view> SpriteAssetName(std::string_view value) {
    std::string_view name;
    std::string_view rest;
    if (!value.empty() && value.front() == '"') {
        const size_t end = value.find('"', 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        name = value.substr(1, end - 1);
        rest = value.substr(end + 1);
    } else {
        const size_t end = value.find(' ');
        name = value.substr(0, end);
        // The test for npos is needed because substr throws when its start lies past the end.
        rest = end == std::string_view::npos ? std::string_view() : value.substr(end);
    }
    // After the name only a space or the end may follow: "a" index=3 in quotes yields a, while
    // text glued to the closing quote is refused.
    if (name.empty() || (!rest.empty() && rest.front() != ' '))
        return std::nullopt;
    return name;
}

} // namespace

std::vector<RichTextSpan> RichText::Parse(std::string_view text, Color baseColor, bool richText) {
    std::vector<RichTextSpan> out;
    if (!richText) {
        AddPlain(out, text, baseColor);
        return out;
    }
    // The base colour stays at the bottom and is not popped, so back() is valid even after surplus
    // closing tags.
    std::vector<Color> colors{baseColor};
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            AddPlain(out, text.substr(i), colors.back());
            break;
        }
        AddPlain(out, text.substr(i, open - i), colors.back());
        const size_t close = text.find('>', open + 1);
        // An unclosed '<' makes the whole remainder literal, newlines still splitting it.
        if (close == std::string_view::npos) {
            AddPlain(out, text.substr(open), colors.back());
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        bool known = false;
        if (EqualsNoCase(tag, "/color")) {
            if (colors.size() > 1)
                colors.pop_back();
            known = true;
        } else if (tag.size() > 6 && EqualsNoCase(tag.substr(0, 6), "color=")) {
            if (auto c = ParseColor(tag.substr(6))) {
                // Alpha is scaled by the base colour, not by the enclosing tag: base 0.5 with tag
                // alpha 0.5 gives 0.25, however deep the nesting.
                colors.push_back({c->r, c->g, c->b, c->a * baseColor.a});
                known = true;
            }
        } else if (tag.size() > 7 && EqualsNoCase(tag.substr(0, 7), "sprite=")) {
            if (const std::optional<std::string_view> name = SpriteAssetName(tag.substr(7))) {
                out.push_back({RichTextSpan::Kind::Sprite, std::string(*name), colors.back()});
                known = true;
            }
        } else if (tag.size() > 12 && EqualsNoCase(tag.substr(0, 12), "sprite name=")) {
            const std::string_view name = Unquote(tag.substr(12));
            if (!name.empty()) {
                out.push_back({RichTextSpan::Kind::Sprite, std::string(name), colors.back()});
                known = true;
            }
        }
        // A tag whose value failed to parse also ends up here, brackets included, without having
        // changed the colour stack.
        if (!known)
            AddPlain(out, text.substr(open, close - open + 1), colors.back());
        i = close + 1;
    }
    return out;
}

} // namespace platform::ui
