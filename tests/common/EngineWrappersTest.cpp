/*
 * Exercises the small helpers that sit between the game's code and the engine: transforms,
 * interface images and layouts, animation clips, the clipboard, external logs and authoring
 * lookups. Tests that need engine state build their own Engine and objects, call the helper, and
 * read the result from the object, the device, the disk or the captured log. No test advances a
 * frame, so each effect must be there when the helper returns.
 */
#include "common/AnimationsHelper.h"
#include "common/Clipboard.h"
#include "common/External.h"
#include "common/UiHelper.h"
#include "common/UnsafeUtils.h"
#include "common/VectorsHelper.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::LogLevel;
using platform::Vector2;

TEST(VectorsHelper, SetLocalYKeepsTheLocalX) {
    platform::Transform transform;
    transform.localPosition = {12, 34};
    Helpers::VectorsHelper::SetLocalY(transform, -5);
    EXPECT_EQ(transform.localPosition, (Vector2{12, -5}));
}

TEST(UiHelper, SetAlphaKeepsTheColour) {
    platform::Engine engine;
    platform::ui::Image* image =
        platform::test::MakeImage(platform::test::MakeCanvas(engine), "Image", {0, 0, 10, 10}, {0.2f, 0.4f, 0.6f, 1});
    Helpers::UiHelper::SetAlpha(*image, 0.25f);
    EXPECT_EQ(image->color, (platform::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST(UiHelper, ForceUpdateArrangesALayoutGroupAtOnce) {
    platform::Engine engine;
    platform::GameObject* row = platform::test::MakeBox(platform::test::MakeCanvas(engine), "Row", {0, 0, 400, 100});
    auto* layout = row->AddComponent<platform::ui::HorizontalLayoutGroup>();
    platform::GameObject* first = platform::test::MakeBox(row, "First", {0, 0, 10, 10});
    platform::GameObject* second = platform::test::MakeBox(row, "Second", {0, 0, 10, 10});

    // No frame is ticked, so the arrangement has to come from this call. The row is 400 wide and
    // its two children share it, 200 each, in place of the 10 by 10 they were made with.
    Helpers::UiHelper::ForceUpdate(*layout);
    EXPECT_EQ(platform::ui::RectTransform::WorldRect(*first), (platform::Rect{0, 0, 200, 100}));
    EXPECT_EQ(platform::ui::RectTransform::WorldRect(*second), (platform::Rect{200, 0, 200, 100}));
}

TEST(AnimationsHelper, GivesTheLengthOfTheFirstClipOfThatName) {
    using namespace platform::animation;
    platform::LogCapture log;
    platform::Engine engine;
    auto controller = std::make_shared<AnimatorController>();
    // Two clips are named "Open", with lengths 0.5 and 2; the lookup must answer 0.5, the one
    // added first.
    for (const auto& [name, length] : {std::pair{"Open", 0.5f}, {"Close", 0.25f}, {"Open", 2.0f}}) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = length;
        // The state's name differs from the clip's, so a lookup by state name would not find
        // "Open".
        controller->states.push_back({std::string(name) + " state", clip});
    }
    auto* animator = engine.CreateGameObject("Door")->AddComponent<Animator>();
    animator->controller = controller;
    EXPECT_FLOAT_EQ(Common::AnimationsHelper::ClipToSeconds(*animator, "Open"), 0.5f);
    EXPECT_FLOAT_EQ(Common::AnimationsHelper::ClipToSeconds(*animator, "Close"), 0.25f);
    // This must come before the lookup of "Shake", which writes the very error that is ruled out
    // here.
    EXPECT_FALSE(log.Has(LogLevel::Error, "not found"));
    // An unknown clip gives a length of 0 and an error in the log, so a caller waiting for that
    // long goes on at once.
    EXPECT_FLOAT_EQ(Common::AnimationsHelper::ClipToSeconds(*animator, "Shake"), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Clip with name Shake not found"));
}

TEST(Clipboard, CopiesThroughTheDevicesCopyBuffer) {
    platform::Engine engine;
    // No writer or reader is installed yet, so the text stays in the device's own buffer.
    Common::Clipboard::CopyToClipboard("player-42");
    EXPECT_EQ(engine.GetDevice().GetClipboard(), "player-42");
    Common::Clipboard::Copy("second");
    EXPECT_EQ(Common::Clipboard::Get(), "second");

    std::string written;
    // Once the hooks are set, Copy hands its text to the writer and Get answers what the reader
    // gives, so "third" is not what comes back.
    engine.GetDevice().clipboardWriter = [&](const std::string& text) { written = text; };
    engine.GetDevice().clipboardReader = [] { return std::string("from the system"); };
    Common::Clipboard::Copy("third");
    EXPECT_EQ(written, "third");
    EXPECT_EQ(Common::Clipboard::Get(), "from the system");
}

TEST(External, ClearLogsDeletesOnlyTheExternalLogsDirectlyInTheDataFolder) {
    // The folder is declared before the engine and so outlives it; locals are destroyed in reverse
    // order.
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "old");
    // The first two names contain "_ExternalLog" with different endings, and both must go.
    // "keep.txt" lacks it, and the last file has it but lies in a subfolder, so both stay.
    for (const char* name : {"a_ExternalLog.txt", "b_ExternalLog_2.log", "keep.txt", "old/c_ExternalLog.txt"})
        std::ofstream(folder.Path() / name) << "log";
    platform::Engine engine;
    engine.MountDataFolder(folder.Path());

    Common::External::ClearLogs();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "a_ExternalLog.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "b_ExternalLog_2.log"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "keep.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "old/c_ExternalLog.txt"));
    EXPECT_TRUE(Common::External::LogEnabled);
}

TEST(External, ClearLogsWithoutADataFolderWarnsAndDeletesNothing) {
    platform::LogCapture log;
    // No data folder is mounted on this engine, which is what leads to the warning.
    platform::Engine engine;
    Common::External::ClearLogs();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no external logs were cleared"));
}

TEST(UnsafeUtils, AuthoringLookupsAnswerNothingInTheGame) {
    EXPECT_EQ(Common::UnsafeUtils::Editor::GetAssetOfType<platform::ui::Image>(), nullptr);
}
