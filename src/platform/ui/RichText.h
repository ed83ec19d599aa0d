// Splits a text widget's string into what is drawn: runs of text in a colour, inline sprites and line
// breaks. Known tags are <color=VALUE>, </color>, <sprite name=NAME> and <sprite=NAME index=N> (quotes around
// values allowed);
// anything else, a malformed tag included, stays literal text. A tag colour replaces the base colour's
// red, green and blue and multiplies its alpha, so fades still apply.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct RichTextSpan {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text; // the run's text, or the sprite's name
    Color color;
};

class RichText {
public:
    static std::vector<RichTextSpan> Parse(std::string_view text, Color baseColor, bool richText = true);
    // "red", "#F00", "#FF0000", "#FF000080"; nullopt when it is none of these.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace platform::ui
