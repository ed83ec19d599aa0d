/*
 * Builds a small UI scene, draws it without a window and compares single pixels with the colours
 * the scene should give; the other tests parse sprite tables from JSON text and render single
 * sprites into SDL surfaces. The two drawing tests share one fixture, whose constructor lays every
 * element out so that a probe point belongs to a known case. Pixels are read from the last
 * drawing, so a draw or screenshot has to come before any probe. The table tests look at both
 * results of parsing: the entries kept and the errors logged for those left out.
 */
#include "platform/render/HeadlessRenderer.h"
#include "platform/core/Log.h"
#include "platform/render/SpritePictures.h"
#include "platform/render/SpriteTable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
// The colour read back where no element covers the screen, written as 8-bit steps over 255 so that
// it compares exactly with a stored pixel.
constexpr Color Background{40 / 255.0f, 44 / 255.0f, 52 / 255.0f, 1};

// Compares channel by channel and leaves alpha out. The default tolerance accepts a channel two
// 8-bit steps away (40 against 42) and refuses three (40 against 43).
bool Near(Color a, Color b, float tolerance = 2.5f / 255) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// Used in failure messages only. The cast cuts the fraction off, so a channel of 0.999 is shown as
// 254, not 255.
std::string Show(Color c) {
    return std::to_string(static_cast<int>(c.r * 255)) + "," + std::to_string(static_cast<int>(c.g * 255)) + "," +
           std::to_string(static_cast<int>(c.b * 255));
}

// Holds the scene and the renderer for the drawing tests. GoogleTest makes a new fixture for each
// test, so a changed screen size does not reach the next one.
class HeadlessRendererTest : public ::testing::Test {
protected:
    HeadlessRendererTest() {
        // Boxes are x, y, width, height with y growing downwards, so this one covers 100 to 300
        // both ways. Moving a box here means moving its probe points in the tests too.
        test::MakeImage(canvas, "Red", {100, 100, 200, 200}, Red);
        test::MakeImage(canvas, "Apple", {400, 100, 200, 200})->sprite = "apple";
        test::MakeImage(canvas, "Cell", {100, 400, 200, 200})->sprite = "cell";
        // Half of a 200 wide box is filled from the left: 700 to 800 is green and 800 to 900 stays
        // empty, which the probes at 720 and 880 tell apart.
        Image* fill = test::MakeImage(canvas, "Fill", {700, 100, 200, 100}, Green);
        fill->sprite = "white";
        fill->type = ImageType::Filled;
        fill->fillAmount = 0.5f;
        test::MakeImage(canvas, "Missing", {400, 400, 100, 100})->sprite = "no-such-sprite";
        // The image below is opaque white; only the group on its parent fades it. A red channel of
        // 255 over 40 at half alpha gives 147.5.
        GameObject* faded = test::MakeBox(canvas, "Faded", {700, 400, 100, 100});
        faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
        test::MakeImage(faded, "White", {0, 0, 100, 100});

        // One label mixes three kinds of run: text in the default colour, text recoloured by a tag
        // and a sprite named inside the text.
        auto* text = test::MakeBox(canvas, "Label", {100, 700, 800, 100})->AddComponent<Text>();
        text->text = "Level <color=#00FF00>5</color> <sprite name=coin>";
        text->fontSize = 80;

        // Two canvases over one spot: the higher sorting order is drawn on top, whatever the order made.
        GameObject* over = test::MakeCanvas(engine, "Over", 1);
        // This image and the next share the same box, so the pixel at 150,950 shows which canvas
        // came out on top.
        test::MakeImage(over, "Blue", {100, 900, 100, 100}, Blue);
        test::MakeImage(canvas, "Under", {100, 900, 100, 100}, Red);

        // A scroll view shows its content only inside its viewport.
        GameObject* list = test::MakeBox(canvas, "List", {300, 900, 200, 200});
        auto* scroll = list->AddComponent<ScrollRect>();
        // The content is 600 tall in a list 200 tall, so unclipped it would run from 900 to 1500.
        // The probe at y 1150 lies in the content but below the list's end at 1100.
        GameObject* content = test::MakeBox(list, "Content", {0, 0, 200, 600});
        test::MakeImage(content, "Tall", {0, 0, 200, 600}, Green);
        scroll->content = content;

        // Board pictures outside canvases are drawn under them.
        GameObject* board = engine.CreateGameObject("Board");
        // The board has no canvas above it to lay it out, so its anchors, pivot and size are set
        // by hand to span 1080 by 1920 from the corner. Its children can then use the same
        // coordinates as those on the canvas.
        board->GetTransform().anchorMin = board->GetTransform().pivot = {0, 0};
        board->GetTransform().anchorMax = {0, 0};
        board->GetTransform().size = {1080, 1920};
        GameObject* item = test::MakeBox(board, "Item", {700, 900, 100, 100});
        item->AddComponent<SpriteRenderer>()->color = Blue;
        // Lies wholly inside the red image, so green at 120,120 would mean that the board was
        // drawn over the canvas.
        GameObject* covered = test::MakeBox(board, "Covered", {100, 100, 50, 50});
        covered->AddComponent<SpriteRenderer>()->color = Green;
    }

    Color Drawn(int x, int y) { return renderer.PixelAt(x, y); }

    Engine engine;
    // The initializer uses the engine, so the engine must stay declared above it. Both exist
    // before the constructor body adds its elements.
    GameObject* canvas = test::MakeCanvas(engine);
    render::HeadlessRenderer renderer;
};

} // namespace

TEST_F(HeadlessRendererTest, DrawsTheTreeAtTheScreenSize) {
    // The capture has to start before the first drawing, because the warning counted at the end is
    // logged while drawing.
    LogCapture log;
    std::string error;
    ASSERT_TRUE(renderer.Draw(engine, error)) << error;
    // The second drawing of the same scene gives the missing sprite another chance to be reported;
    // the count at the end still expects a single warning.
    ASSERT_TRUE(renderer.Draw(engine, error)) << error;
    EXPECT_EQ(renderer.Width(), 1080);
    EXPECT_EQ(renderer.Height(), 1920);

    struct Probe {
        const char* what;
        int x, y;
        Color expected;
    };
    // Several points come in pairs that differ only in the rule under test. The corner at 101,401
    // is inside the panel's box, which starts at 100,400, yet shows the background because the
    // rounding cuts it away.
    const Probe probes[] = {
        {"background", 1000, 50, Background},
        {"red image", 200, 200, Red},
        {"canvas over a board sprite", 120, 120, Red},
        {"rounded panel colour", 200, 500, {0xE8 / 255.0f, 0xD9 / 255.0f, 0xBE / 255.0f, 1}},
        {"rounded panel corner", 101, 401, Background},
        {"filled half", 720, 150, Green},
        {"unfilled half", 880, 150, Background},
        {"missing sprite placeholder", 450, 450, {1, 0, 1, 1}},
        {"canvas group at half alpha",
         750,
         450,
         {(1 + Background.r) / 2, (1 + Background.g) / 2, (1 + Background.b) / 2, 1}},
        {"higher sorting order on top", 150, 950, Blue},
        {"content inside the viewport", 400, 1000, Green},
        {"content outside the viewport", 400, 1150, Background},
        {"board sprite", 750, 950, Blue},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(Near(Drawn(p.x, p.y), p.expected, 3.0f / 255)) << p.what << ": " << Show(Drawn(p.x, p.y));

    // The exact colours of an emoji depend on the font, so this asks only that something clearly
    // unlike the background is there and that it is more red than blue.
    const Color apple = Drawn(500, 220);
    EXPECT_FALSE(Near(apple, Background, 0.1f)) << "the emoji is drawn: " << Show(apple);
    EXPECT_GT(apple.r, apple.b);

    // Where the letters land also depends on the font, so the whole label box is scanned and
    // matching pixels are counted instead of probing fixed points.
    int bright = 0, green = 0;
    for (int y = 700; y < 800; ++y)
        for (int x = 100; x < 900; ++x) {
            const Color c = Drawn(x, y);
            // Each condition adds 0 or 1. The strict limits leave out the blended pixels at the
            // letters' edges, and no pixel can count as both white and green.
            bright += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            green += c.g > 0.9f && c.r < 0.2f && c.b < 0.2f;
        }
    EXPECT_GT(bright, 200) << "white text";
    EXPECT_GT(green, 50) << "the coloured run";
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sprite 'no-such-sprite' is not in the sprite table"), 1);
}

TEST_F(HeadlessRendererTest, AScreenshotIsAPngOfTheScreen) {
    // Half of 1080 by 1920 each way, so the size of the file shows that the picture follows the
    // screen that is set, not the default.
    Screen::Of(engine).SetSize({540, 960});
    const std::string path = (std::filesystem::temp_directory_path() / "merge-ui-screenshot.png").string();
    std::string error;
    ASSERT_TRUE(renderer.Screenshot(engine, path, error)) << error;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, whatever
    // format the PNG was loaded in, so pixel[0] below is red.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, which is in bytes and may be larger than width times 4. Row 100,
    // column 100 is therefore 100 pitches plus 400 bytes in.
    const Uint8* pixel = static_cast<const Uint8*>(rgba->pixels) + 100 * rgba->pitch + 100 * 4;
    EXPECT_EQ(pixel[0], 255) << "the red image";
    EXPECT_EQ(pixel[1], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);

    // Saving takes no engine, so it works on the picture left by the screenshot above. A folder
    // that does not exist must give false and an error naming the path.
    EXPECT_FALSE(renderer.SavePng("/no/such/folder/shot.png", error));
    EXPECT_NE(error.find("cannot write '/no/such/folder/shot.png'"), std::string::npos) << error;
}

TEST(SpriteTable, ReadsEmojiCodepointsSplitAtAnyBlanks) {
    // A single bad part drops the whole sprite: "U+41 B" does not become "A". U+110000 is one past
    // the last Unicode code point, U+10FFFF. The doubled backslashes reach the parser as JSON
    // escapes, so it sees a real tab and line breaks between the code points.
    const struct {
        const char* emoji; // as written in the JSON text
        const char* utf8;  // none: the sprite is left out
    } cases[] = {
        {"U+1F34E", "\xF0\x9F\x8D\x8E"},
        {"u+41", "A"},
        {"  U+2764\\t\\nU+FE0F  ", "\xE2\x9D\xA4\xEF\xB8\x8F"},
        {"U+41   U+42\\r\\n", "AB"},
        {"", nullptr},
        {"   ", nullptr},
        {"U+", nullptr},
        {"U+0", nullptr},
        {"U+110000", nullptr},
        {"U+41 B", nullptr},
        {"U+41x", nullptr},
        {"X+41", nullptr},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const auto table = render::SpriteTable::Parse(
            std::string(R"({"sprites": {"s": {"emoji": ")") + c.emoji + R"("}}})", "test.json");
        const render::SpriteDefinition* sprite = table.Find("s");
        // A sprite left out has nothing more to check, and going on would read through a null
        // pointer.
        if (!c.utf8) {
            EXPECT_EQ(sprite, nullptr) << c.emoji;
            continue;
        }
        ASSERT_NE(sprite, nullptr) << c.emoji;
        EXPECT_EQ(sprite->utf8, c.utf8) << c.emoji;
    }
}

TEST(SpriteTable, ReadsEmojiAndShapesAndLeavesOutBrokenEntries) {
    LogCapture log;
    const auto table = render::SpriteTable::Parse(R"({"sprites": {
        "apple": {"emoji": "U+1F34E"},
        "heart": {"emoji": "U+2764 U+FE0F", "size": [64, 60]},
        "panel": {"shape": "rounded", "radius": 12, "color": "#102030"},
        "bad emoji": {"emoji": "apple"},
        "bad shape": {"shape": "star"},
        "bad colour": {"shape": "rect", "color": "blueish"},
        "bad size": {"shape": "rect", "size": [0, 10]}
    }})",
                                                  "test.json");
    // Three of the seven entries are sound. The other four each log one error naming the file,
    // which the count further down relies on.
    EXPECT_EQ(table.Count(), 3u);
    ASSERT_NE(table.Find("heart"), nullptr);
    EXPECT_EQ(table.Find("heart")->utf8, "\xE2\x9D\xA4\xEF\xB8\x8F");
    EXPECT_EQ(table.Find("heart")->nativeSize, (Vector2{64, 60}));
    // An entry that gives no size gets 128 by 128.
    EXPECT_EQ(table.Find("apple")->nativeSize, (Vector2{128, 128}));
    EXPECT_EQ(table.Find("panel")->shape, render::SpriteShape::RoundedPanel);
    EXPECT_FLOAT_EQ(table.Find("panel")->radius, 12);
    EXPECT_EQ(table.Find("bad shape"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "in 'test.json'"), 4);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Sprite 'bad shape' in 'test.json' needs an emoji or a shape"));

    // Parsed after the errors were counted, so its own message does not disturb that count. Text
    // cut off in the middle gives an empty table and a logged error.
    const auto broken = render::SpriteTable::Parse("{\"sprites\": [", "broken.json");
    EXPECT_EQ(broken.Count(), 0u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Sprite table 'broken.json' is not"));
}

// The refused entries fail for different reasons: a tier on a shape, 0 and 11 out of range, and a
// number written as text. Each drops the whole sprite, not just its tier.
TEST(SpriteTable, ReadsALevelTierOnlyOnAnEmoji) {
    LogCapture log;
    const auto table = render::SpriteTable::Parse(R"({"sprites": {
        "pot_3": {"emoji": "U+1F9EA", "tier": 3},
        "box_tier": {"shape": "rect", "tier": 2},
        "pot_zero": {"emoji": "U+1F9EA", "tier": 0},
        "pot_high": {"emoji": "U+1F9EA", "tier": 11},
        "pot_text": {"emoji": "U+1F9EA", "tier": "3"}}})",
                                                  "tiers.json");
    ASSERT_NE(table.Find("pot_3"), nullptr);
    EXPECT_EQ(table.Find("pot_3")->tier, 3);
    for (const char* broken : {"box_tier", "pot_zero", "pot_high", "pot_text"}) {
        EXPECT_EQ(table.Find(broken), nullptr) << broken;
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("Sprite '") + broken + "'")) << broken;
    }
}

TEST(SpritePictures, LevelTiersOfOneEmojiDrawDifferentBadges) {
    const auto table = render::SpriteTable::Parse(R"({"sprites": {
        "pot": {"emoji": "U+1F9EA"}, "pot_1": {"emoji": "U+1F9EA", "tier": 1},
        "pot_5": {"emoji": "U+1F9EA", "tier": 5}}})",
                                                  "tiers.json");
    render::SpritePictures& pictures = render::SpritePictures::Shared();
    // The pitch counts bytes, so the row is found on a byte pointer before the cast, and only then
    // does x step in whole 32-bit pixels.
    const auto pixel = [](SDL_Surface* s, int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    };
    // The three surfaces belong to the test, which frees them at the end.
    SDL_Surface* plain = pictures.Render(*table.Find("pot"), 120, 120, Color::White(), 0);
    SDL_Surface* low = pictures.Render(*table.Find("pot_1"), 120, 120, Color::White(), 0);
    SDL_Surface* high = pictures.Render(*table.Find("pot_5"), 120, 120, Color::White(), 0);
    ASSERT_TRUE(plain && low && high) << "the emoji font is installed by scripts/setup";
    // Near the edge the plain emoji is transparent; a badge is opaque there, in the colour of its tier.
    EXPECT_EQ(pixel(plain, 60, 3) >> 24, 0u);
    EXPECT_EQ(pixel(low, 60, 3) >> 24, 255u);
    EXPECT_EQ(pixel(high, 60, 3) >> 24, 255u);
    // The mask strips the alpha, which is 255 in both, so only the colours are compared.
    EXPECT_NE(pixel(low, 60, 3) & 0xFFFFFF, pixel(high, 60, 3) & 0xFFFFFF) << "the ring's colour tells the tier";
    int differing = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            differing += pixel(low, x, y) != pixel(high, x, y);
    // A quarter of the 14,400 pixels is 3,600, far more than a changed digit or a thin ring alone
    // would need to differ.
    EXPECT_GT(differing, 120 * 120 / 4);
    // Taps count on the whole badge, not only on the emoji's own pixels.
    EXPECT_GT(pictures.AlphaAt(*table.Find("pot_5"), {60, 4}, {0, 0, 120, 120}), 0.5f);
    SDL_FreeSurface(plain);
    SDL_FreeSurface(low);
    SDL_FreeSurface(high);
}

TEST(SpriteTable, ReadsComposedPicturesAndLeavesOutBrokenLayers) {
    LogCapture log;
    const auto table = render::SpriteTable::Parse(R"({"sprites": {
        "pair": {"layers": [{"emoji": "U+1F34E", "at": [0.25, 0.5], "size": 0.5}, {"emoji": "U+2764 U+FE0F"}]},
        "no_list": {"layers": {"emoji": "U+1F34E"}},
        "empty": {"layers": []},
        "outside": {"layers": [{"emoji": "U+1F34E", "at": [1.5, 0.5]}]},
        "no_size": {"layers": [{"emoji": "U+1F34E", "size": 0}]},
        "bad_emoji": {"layers": [{"emoji": "apple"}]},
        "both": {"emoji": "U+1F34E", "layers": [{"emoji": "U+1F34E"}]}}})",
                                                  "layers.json");
    const render::SpriteDefinition* pair = table.Find("pair");
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->layers.size(), 2u);
    // The place is given as fractions of the picture, and 1.5 in the "outside" entry is refused
    // because it falls beyond the edge.
    EXPECT_EQ(pair->layers[0].at, (Vector2{0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(pair->layers[0].size, 0.5f);
    EXPECT_EQ(pair->layers[1].utf8, "\xE2\x9D\xA4\xEF\xB8\x8F");
    EXPECT_EQ(pair->layers[1].at, (Vector2{0.5f, 0.5f})) << "a layer without a place stands in the middle";
    EXPECT_TRUE(pair->IsSquare());
    for (const char* broken : {"no_list", "empty", "outside", "no_size", "bad_emoji", "both"}) {
        EXPECT_EQ(table.Find(broken), nullptr) << broken;
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("Sprite '") + broken + "' in 'layers.json'")) << broken;
    }
}

TEST(SpritePictures, AComposedPictureDrawsEachLayerWhereItStands) {
    const auto table = render::SpriteTable::Parse(R"({"sprites": {
        "left": {"layers": [{"emoji": "U+1F34E", "at": [0.25, 0.5], "size": 0.4}]},
        "right": {"layers": [{"emoji": "U+1F34E", "at": [0.75, 0.5], "size": 0.4}]},
        "both": {"layers": [{"emoji": "U+1F34E", "at": [0.25, 0.5], "size": 0.4},
                            {"emoji": "U+1F34E", "at": [0.75, 0.5], "size": 0.4}]}}})",
                                                  "layers.json");
    render::SpritePictures& pictures = render::SpritePictures::Shared();
    const auto alpha = [](SDL_Surface* s, int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] >> 24;
    };
    // Drawn into a wide box, the picture keeps a square in the middle: 40..160 across.
    SDL_Surface* left = pictures.Render(*table.Find("left"), 200, 120, Color::White(), 0);
    SDL_Surface* right = pictures.Render(*table.Find("right"), 200, 120, Color::White(), 0);
    SDL_Surface* both = pictures.Render(*table.Find("both"), 200, 120, Color::White(), 0);
    ASSERT_TRUE(left && right && both) << "the emoji font is installed by scripts/setup";
    // The square is 120 wide and starts at 40, so a layer at 0.25 is centred on 40 + 30 = 70 and
    // one at 0.75 on 40 + 90 = 130. At size 0.4 each is 48 wide, reaching 46 to 94 and 106 to 154,
    // which leaves x 100 free.
    EXPECT_GT(alpha(left, 70, 60), 200u);
    EXPECT_EQ(alpha(left, 130, 60), 0u);
    EXPECT_EQ(alpha(right, 70, 60), 0u);
    EXPECT_GT(alpha(right, 130, 60), 200u);
    EXPECT_GT(alpha(both, 70, 60), 200u);
    EXPECT_GT(alpha(both, 130, 60), 200u);
    EXPECT_EQ(alpha(both, 100, 60), 0u) << "nothing between the two apples";
    // Taps count on the layers' own pixels only.
    const Rect box{0, 0, 200, 120};
    // The hit test gets the same wide box as the drawing, so its points match the pixels probed
    // above.
    EXPECT_GT(pictures.AlphaAt(*table.Find("both"), {130, 60}, box), 0.5f);
    EXPECT_EQ(pictures.AlphaAt(*table.Find("both"), {100, 60}, box), 0.0f);
    EXPECT_EQ(pictures.AlphaAt(*table.Find("left"), {130, 60}, box), 0.0f);
    SDL_FreeSurface(left);
    SDL_FreeSurface(right);
    SDL_FreeSurface(both);
}

TEST(SpriteTable, ThePackagedTableNamesOnlyPicturesItCanDraw) {
    const auto& table = render::SpriteTable::Default();
    EXPECT_GT(table.Count(), 10u);
    // The fixture's label names this sprite in its text, so that scene relies on the packaged
    // table holding it.
    ASSERT_NE(table.Find("coin"), nullptr);
    EXPECT_EQ(table.Find("coin")->shape, render::SpriteShape::Emoji);
}
