/*
 * Runs small text scripts against a live interface and checks what the commands do to it. A script
 * goes through the runner, which hands the pointer commands to the object under test; those find
 * objects by path, aim at their centres and queue pointer events over several frames. The
 * fixture's button counter and drag notes record what arrived. Other tests read the runner's tree
 * dump or the error text that names the failing line.
 */
#include "platform/runner/UiScriptCommands.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using namespace platform;

namespace {

// A board cell that notes its drags with the pointer's position.
class DragNotes : public Component,
                  public input::IBeginDragHandler,
                  public input::IDragHandler,
                  public input::IEndDragHandler {
public:
    std::vector<std::string> heard;
    Vector2 last;
    void OnBeginDrag(input::PointerEventData& d) override { Note("begin", d); }
    void OnDrag(input::PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(input::PointerEventData& d) override { Note("end", d); }

private:
    void Note(const char* what, input::PointerEventData& d) {
        // Repeats of the same kind are folded into one entry, so begin, many drags and end read as
        // three words however many moves a drag takes.
        if (heard.empty() || heard.back() != what)
            heard.push_back(what);
        // Updated on folded repeats too, so after a drag it holds the position of the end event.
        last = d.position;
    }
};

class UiScriptCommandsTest : public ::testing::Test {
protected:
    UiScriptCommandsTest() {
        GameObject* canvas = test::MakeCanvas(engine);
        // Covers x 100 to 400 and y 100 to 200, so its centre is (250, 150).
        button = test::MakeImage(canvas, "Play", {100, 100, 300, 100})->GetGameObject().AddComponent<ui::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        auto* label = test::MakeBox(&button->GetGameObject(), "Label", {0, 0, 300, 100})->AddComponent<ui::Text>();
        label->text = "Play <sprite name=coin>";
        // The label covers the whole button; as a raycast target it would be hit in place of the
        // button.
        label->raycastTarget = false;
        cell = test::MakeImage(canvas, "From", {100, 500, 100, 100})->GetGameObject().AddComponent<DragNotes>();
        test::MakeImage(canvas, "To", {700, 900, 100, 100});
        test::MakeImage(canvas, "Hidden", {0, 0, 10, 10})->GetGameObject().SetActive(false);
    }

    // The script is named "s", which is why the expected messages start with "s:1:".
    bool Run(const std::string& script) { return runner.RunText(script, "s", error); }

    Engine engine;
    std::ostringstream out;
    ScriptRunner runner{engine, out};
    // Takes the runner by reference, so it must be declared after it and is destroyed before it.
    UiScriptCommands commands{engine, runner};
    std::string error;
    ui::Button* button = nullptr;
    DragNotes* cell = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(UiScriptCommandsTest, ClickPressesAtTheCentreThroughThePointerRouter) {
    ASSERT_TRUE(Run("click Canvas/Play\nclick Canvas/Play/Label\n")) << error;
    EXPECT_EQ(clicks, 2) << "a click on the label reaches the button under it";
    // Two clicks of two frames each make the 4 expected below.
    const int64_t frames = engine.GetTime().frameCount;
    EXPECT_EQ(frames, 4) << "down and up take a frame each";
    // The release is 10 to the right of the press but still on the button, so it counts as a
    // click.
    ASSERT_TRUE(Run("down 250 150\nmove 260 150\nup 260 150\n")) << error;
    EXPECT_EQ(clicks, 3);
    // The command itself succeeds: the object exists and is active. The press at its centre (750,
    // 950) just meets no button.
    ASSERT_TRUE(Run("click Canvas/To\n")) << error;
    EXPECT_EQ(clicks, 3) << "what is under the pointer decides, not the path";
}

TEST_F(UiScriptCommandsTest, DragGoesFromOneObjectToAnotherOverFrames) {
    ASSERT_TRUE(Run("drag Canvas/From Canvas/To\n")) << error;
    EXPECT_EQ(cell->heard, (std::vector<std::string>{"begin", "drag", "end"}));
    // The centre of "To": 700 + 100 / 2 and 900 + 100 / 2.
    EXPECT_EQ(cell->last, (Vector2{750, 950}));
    // One frame for the press, one for the release and DragSteps for the moves between.
    EXPECT_EQ(engine.GetTime().frameCount, 2 + UiScriptCommands::DragSteps);
}

TEST_F(UiScriptCommandsTest, ScreenshotWritesAPngOfTheScreen) {
    const auto path = std::filesystem::temp_directory_path() / "merge-ui-runner.png";
    ASSERT_TRUE(Run("frames 1\nscreenshot " + path.string() + "\n")) << error;
    SDL_Surface* png = IMG_Load(path.string().c_str());
    // An assertion that ends the test here, since the lines below read through the pointer.
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

TEST_F(UiScriptCommandsTest, DumpTreeGivesTextSpriteAndScreenRect) {
    const nlohmann::json tree = runner.DumpTree();
    // Points into `tree`, which therefore has to outlive it.
    const nlohmann::json* play = nullptr;
    for (const auto& scene : tree["scenes"])
        for (const auto& root : scene["objects"])
            if (root["name"] == "Canvas")
                play = &root["children"][0];
    ASSERT_NE(play, nullptr);
    EXPECT_EQ((*play)["name"], "Play");
    // An image without a sprite still has the key, with an empty name; the label, which has no
    // image, lacks the key altogether.
    EXPECT_EQ((*play)["sprite"], "");
    EXPECT_EQ((*play)["rect"], nlohmann::json::array({100, 100, 300, 100}));
    // The text is dumped as it was set, with the sprite tag left in.
    EXPECT_EQ((*play)["children"][0]["text"], "Play <sprite name=coin>");
    EXPECT_FALSE((*play)["children"][0].contains("sprite"));
}

TEST_F(UiScriptCommandsTest, DumpTreeNamesOnlyTheClipsPlaying) {
    GameObject* speaker = engine.CreateGameObject("Speaker");
    auto clip = std::make_shared<const audio::AudioClip>(audio::AudioClip::Synthesize("Chime", {{}}));
    auto* chime = speaker->AddComponent<audio::AudioSource>();
    auto* quiet = speaker->AddComponent<audio::AudioSource>();
    // Both sources share one clip, so a dump that listed stopped sources as well would show
    // "Chime" twice.
    chime->SetClip(clip);
    quiet->SetClip(clip);
    // Gives null when the speaker has no "playing" entry and a string when there is no speaker at
    // all, so a lost object cannot pass for silence.
    auto playing = [this] {
        const nlohmann::json tree = runner.DumpTree();
        for (const auto& scene : tree["scenes"])
            for (const auto& root : scene["objects"])
                if (root["name"] == "Speaker")
                    return root.value("playing", nlohmann::json());
        return nlohmann::json("no speaker");
    };
    EXPECT_TRUE(playing().is_null()) << "no entry while nothing plays";
    chime->Play();
    EXPECT_EQ(playing(), nlohmann::json::array({"Chime"})) << "the stopped source beside it is left out";
    chime->Stop();
    EXPECT_TRUE(playing().is_null());
}

TEST_F(UiScriptCommandsTest, BadLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"click Canvas/Nope\n", "s:1: no object at 'Canvas/Nope'"},
        {"click Canvas/Hidden\n", "s:1: object 'Canvas/Hidden' is not active"},
        {"click\n", "s:1: usage: click PATH"},
        {"drag Canvas/From\n", "s:1: usage: drag PATH PATH"},
        {"drag Canvas/From Nowhere\n", "s:1: no object at 'Nowhere'"},
        {"down 10\n", "s:1: usage: down X Y"},
        {"move ten 10\n", "s:1: coordinates are numbers, not 'ten 10'"},
        {"screenshot\n", "s:1: usage: screenshot FILE.png"},
        {"screenshot /no/such/folder/x.png\n", "s:1: cannot write '/no/such/folder/x.png'"},
    };
    for (const auto& c : cases) {
        // Hides the fixture's `error`, so a message left by one row cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(runner.RunText(c.script, "s", error)) << c.script;
        // rfind from position 0 tests for a prefix, so further detail may follow the expected
        // message.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.script << " gave: " << error;
    }
    // Shared by all rows: none of the rejected lines may have pressed the button.
    EXPECT_EQ(clicks, 0);
}
