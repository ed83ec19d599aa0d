/*
 * Turns rich-text spans into positioned lines in one forward pass. Build feeds each span to a
 * Builder, which cuts text into words, picks the line for each and appends it through Place, where
 * x positions and line widths are kept. The last line in the result is the open one, so earlier
 * lines stay untouched until the final trimming pass.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

namespace platform::render {

namespace {

float Measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return static_cast<float>(w);
}

struct Builder {
    TTF_Font* font;
    float boxWidth;
    bool wrap;
    float spriteSize;
    TextLayoutResult result;

    // Needs at least one line to exist; Build opens the first before any span.
    TextLine& Line() { return result.lines.back(); }

    void NewLine() { result.lines.emplace_back(); }

    void Place(bool sprite, const std::string& text, Color color, float width) {
        TextLine& line = Line();
        if (!sprite && !line.runs.empty() && !line.runs.back().sprite && line.runs.back().color == color) {
            TextRun& run = line.runs.back();
            run.text += text;
            // The joined text is measured afresh, as kerning can make it differ from the sum of
            // its words' widths.
            run.width = Measure(font, run.text);
        } else {
            line.runs.push_back({sprite, text, color, line.width, width});
        }
        line.width = line.runs.back().x + line.runs.back().width;
    }

    // A word and the spaces after it stay together; a word that does not fit starts the next line.
    void AddWord(const std::string& word, Color color) {
        const float width = Measure(font, word);
        // A word wider than the box stays whole on an empty line, overflowing it, instead of
        // leaving a blank line above.
        if (wrap && Line().width > 0) {
            const size_t end = word.find_last_not_of(' ');
            const float visible = end == std::string::npos ? 0 : Measure(font, word.substr(0, end + 1));
            // Only the visible part must fit: at 60 of 100, a word of 40 plus a space of 5 stays,
            // and the line grows to 105.
            if (Line().width + visible > boxWidth)
                NewLine();
        }
        Place(false, word, color, width);
    }

    void AddText(const std::string& text, Color color) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find(' ', start);
            // Each piece ends where the next word begins, so "a  b" gives "a  " and "b"; leading
            // spaces form a piece of their own.
            end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
            end = end == std::string::npos ? text.size() : end;
            AddWord(text.substr(start, end - start), color);
            start = end;
        }
    }

    void AddSprite(const std::string& name, Color color) {
        if (wrap && Line().width > 0 && Line().width + spriteSize > boxWidth)
            NewLine();
        Place(true, name, color, spriteSize);
    }
};

} // namespace

TextLayoutResult TextLayout::Build(const std::vector<ui::RichTextSpan>& spans, int pixelSize, float boxWidth,
                                   bool wrap) {
    TTF_Font* font = FontLibrary::Shared().Text(pixelSize);
    if (!font)
        return {};
    Builder b{font, boxWidth, wrap, static_cast<float>(TTF_FontHeight(font)), {}};
    b.result.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    b.NewLine();
    for (const auto& span : spans) {
        switch (span.kind) {
        case ui::RichTextSpan::Kind::Text:
            b.AddText(span.text, span.color);
            break;
        case ui::RichTextSpan::Kind::Sprite:
            b.AddSprite(span.text, span.color);
            break;
        case ui::RichTextSpan::Kind::LineBreak:
            b.NewLine();
            break;
        }
    }
    // Trailing spaces take no room when a line is aligned.
    for (TextLine& line : b.result.lines) {
        if (line.runs.empty() || line.runs.back().sprite)
            continue;
        const TextRun& last = line.runs.back();
        const size_t end = last.text.find_last_not_of(' ');
        line.width = last.x + (end == std::string::npos ? 0 : Measure(font, last.text.substr(0, end + 1)));
    }
    // A member is not moved implicitly on return; without the move the lines would be copied.
    return std::move(b.result);
}

} // namespace platform::render
