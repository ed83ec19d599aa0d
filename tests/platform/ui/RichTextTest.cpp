/*
 * Checks how marked-up text is split into a flat list of spans, which are text runs, inline
 * sprites or line breaks, each with its colour already worked out. Colour tags and sprite tags are
 * consumed, while tags that are unknown or malformed stay in the text as written. The colour
 * parser is also tested by itself.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;

namespace {
using Kind = RichTextSpan::Kind;
// An alpha below 1 makes it visible that a tag's alpha is multiplied by the base alpha instead of
// replacing it. Red is opaque in its tag yet ends at 0.8, and hex alpha 80 gives 0.8 * 128 / 255,
// about 0.4.
constexpr Color Base{0.5f, 0.5f, 0.5f, 0.8f};
constexpr Color Red{1, 0, 0, 0.8f};
} // namespace

// A refused tag does not split the run: the bold and "nope" case comes back as one span. A closing
// colour tag with nothing open is dropped, and an unclosed colour lasts to the end.
TEST(RichText, SplitsColouredRunsInlineSpritesAndLineBreaks) {
    struct Expected {
        Kind kind;
        std::string text;
        Color color;
    };
    struct Case {
        const char* text;
        std::vector<Expected> spans;
    };
    const Case cases[] = {
        {"plain", {{Kind::Text, "plain", Base}}},
        {"a <color=red>b</color> c", {{Kind::Text, "a ", Base}, {Kind::Text, "b", Red}, {Kind::Text, " c", Base}}},
        {"<color=#FF000080>x", {{Kind::Text, "x", {1, 0, 0, 0.8f * 128 / 255.0f}}}},
        {"get 5 <sprite name=coin>!",
         {{Kind::Text, "get 5 ", Base}, {Kind::Sprite, "coin", Base}, {Kind::Text, "!", Base}}},
        {"<sprite name=\"gem\">", {{Kind::Sprite, "gem", Base}}},
        {"Sell <sprite=\"coin\" index=0> 30",
         {{Kind::Text, "Sell ", Base}, {Kind::Sprite, "coin", Base}, {Kind::Text, " 30", Base}}},
        {"<sprite=gem index=0>", {{Kind::Sprite, "gem", Base}}},
        {"<sprite=\"coin\"x>", {{Kind::Text, "<sprite=\"coin\"x>", Base}}},
        {"<sprite=\"coin index=0>", {{Kind::Text, "<sprite=\"coin index=0>", Base}}},
        {"one\ntwo", {{Kind::Text, "one", Base}, {Kind::LineBreak, "", Base}, {Kind::Text, "two", Base}}},
        {"<b>bold</b> <color=nope>x", {{Kind::Text, "<b>bold</b> <color=nope>x", Base}}},
        {"a < b", {{Kind::Text, "a < b", Base}}},
        {"</color>stray", {{Kind::Text, "stray", Base}}},
    };
    for (const auto& c : cases) {
        const auto spans = RichText::Parse(c.text, Base);
        // Stops on a different count before the loop indexes the expected spans.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].kind, c.spans[i].kind) << c.text << " #" << i;
            EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text << " #" << i;
            EXPECT_NEAR(spans[i].color.r, c.spans[i].color.r, 1e-3) << c.text << " #" << i;
            EXPECT_NEAR(spans[i].color.a, c.spans[i].color.a, 1e-3) << c.text << " #" << i;
        }
    }
}

TEST(RichText, WithoutRichTextTagsStayLiteral) {
    const auto spans = RichText::Parse("<color=red>x</color>", Base, false);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "<color=red>x</color>");
}

// Three, six or eight hex digits are accepted, and alpha is 1 unless eight are given. Fully
// transparent black is a valid result and must differ from a refusal. "redish" shows that a known
// name at the start is not enough.
TEST(RichText, ParsesNamedAndHexColoursAndRefusesOthers) {
    EXPECT_EQ(RichText::ParseColor("yellow"), (Color{1, 1, 0, 1}));
    EXPECT_EQ(RichText::ParseColor("\"white\""), (Color{1, 1, 1, 1}));
    EXPECT_EQ(RichText::ParseColor("#0F0"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(RichText::ParseColor("#0000FF"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(RichText::ParseColor("#00000000"), (Color{0, 0, 0, 0}));
    for (const char* bad : {"", "#", "#12", "#12345", "#GGGGGG", "redish", "#1234567"})
        EXPECT_FALSE(RichText::ParseColor(bad)) << bad;
}
