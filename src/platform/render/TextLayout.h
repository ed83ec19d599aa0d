// Lays a text widget's rich-text spans out in lines for a box width: words wrap at spaces, line breaks
// start new lines, inline sprites are squares of the font's height. Sizes are in pixels at the drawing
// size; runs of one colour on a line are merged so each becomes one texture. Measures with the text font.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/RichText.h"

#include <string>
#include <vector>

namespace platform::render {

struct TextRun {
    bool sprite = false;
    std::string text; // the run's text, or the sprite's name
    Color color;
    float x = 0, width = 0; // from the line's left
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

class TextLayout {
public:
    // Nothing (no lines) when the text font is missing.
    static TextLayoutResult Build(const std::vector<ui::RichTextSpan>& spans, int pixelSize, float boxWidth, bool wrap);
};

} // namespace platform::render
