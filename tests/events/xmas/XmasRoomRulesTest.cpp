// The winter scene's rules: how it stands when the game starts, and what a completed task reveals.
#include "events/xmas/views/XmasRoomRules.h"

#include <gtest/gtest.h>

namespace {

using Xmas::XmasCaretaker;
using Xmas::Views::EnumRoomImage;
using Xmas::Views::RestoreScene;
using Xmas::Views::XmasRoomProgress;
using Xmas::Views::XmasRoomScene;

// An empty value means the rules leave the object as the scene was authored, which is not the same
// as hiding it; the dash keeps the two apart in the expected text.
std::string Shown(const std::optional<bool>& value) {
    return value ? (*value ? "shown" : "hidden") : "-";
}

std::string Sprite(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "-";
}

// One line per object: bridge, bridge picture and its sprite, snowmen, house, tree, Santa and his sprite,
// catapult, its picture, the snow globe and its sprite.
std::string Describe(const XmasRoomScene& s) {
    return Shown(s.bridge) + " " + Shown(s.bridgeImage) + "/" + Sprite(s.bridgeSprite) + " " + Shown(s.snowMan1) +
           " " + Shown(s.snowMan2) + " | " + Shown(s.house) + " " + Shown(s.tree) + " " + Shown(s.santa) + "/" +
           Sprite(s.santaSprite) + " | " + Shown(s.catapult) + " " + Shown(s.catapultImage) + " " +
           Shown(s.snowglobe) + "/" + Sprite(s.snowglobeSprite);
}

TEST(XmasRoomRules, TheSceneIsRestoredFromTheTasksProgress) {
    const XmasCaretaker ids;
    struct Case {
        const char* name;
        // In order: the ids of the completed tasks, the packs now active, and the packs already
        // finished.
        XmasRoomProgress progress;
        const char* scene;
    };
    // The bridge's picture goes by completed ids here: "7" gives sprite 1 and "17" gives sprite 2,
    // however few tasks are listed. A finished bridge pack hides the bridge, and an active carrot
    // pack brings the house, tree and Santa even while the catapult pack is active, whose objects
    // then stay untouched.
    const Case cases[] = {
        {"nothing yet: as authored", {}, "- -/- - - | - - -/- | - - -/-"},
        {"the bridge's pack before its first task", {{}, {"bridge"}, {}}, "shown -/- - - | - - -/- | - - -/-"},
        {"the first task, the first snowman and task 7",
         {{"1", "18", "7"}, {"bridge"}, {}},
         "shown shown/1 shown hidden | - - -/- | - - -/-"},
        {"task 17 done: the bridge's third picture", {{"1", "7", "17"}, {"bridge"}, {}},
         "shown shown/2 hidden hidden | - - -/- | - - -/-"},
        {"the bridge done, the house's pack on: no bridge, the house",
         {{"1", "7", "17", "18", "19"}, {"house"}, {"bridge"}},
         "hidden -/- - - | shown hidden hidden/- | - - -/-"},
        {"the catapult with its picture and the globe's first picture",
         {{"131", "132"}, {"catapult"}, {"bridge", "house", "sledge"}},
         "hidden -/- - - | - - -/- | shown shown shown/0"},
        {"the catapult's last task: the globe's second picture",
         {{"131", "132", "133"}, {"catapult"}, {"bridge"}},
         "hidden -/- - - | - - -/- | shown shown shown/1"},
        {"the carrots: Santa before them, no catapult",
         {{"180"}, {"catapult", "carrot"}, {}},
         "- -/- - - | shown shown shown/0 | - - -/-"},
        {"the carrots done: Santa's second picture", {{"180"}, {"final"}, {"carrot"}},
         "- -/- - - | shown shown shown/1 | - - -/-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(RestoreScene(c.progress, ids)), c.scene) << c.name;
}

TEST(XmasRoomRules, ACompletedTaskRevealsEveryPictureItsRulesName) {
    const XmasCaretaker ids;
    // Writes each reveal as image number, slash, sprite, then "!" when it is shown without a fade
    // and "+house" when the house follows. `count` is how many tasks are done, including this one.
    // Each entry ends in a space, so the expected strings do too.
    auto describe = [&ids](const std::string& task, size_t count) {
        std::string out;
        for (const auto& r : Xmas::Views::RevealsOfCompletedTask(task, count, ids))
            out += std::to_string(static_cast<int>(r.image)) + "/" + Sprite(r.sprite) + (r.atOnce ? "!" : "") +
                   (r.thenHouse ? "+house" : "") + " ";
        return out;
    };
    // The numbers come from the enum itself, so the expected strings hold if its values are
    // reordered.
    const auto bridge = std::to_string(static_cast<int>(EnumRoomImage::BridgeImage));
    const auto snowman1 = std::to_string(static_cast<int>(EnumRoomImage::SnowMan1));
    const auto santa = std::to_string(static_cast<int>(EnumRoomImage::Santa));
    const auto globe = std::to_string(static_cast<int>(EnumRoomImage::Snowglobe));
    const auto tree = std::to_string(static_cast<int>(EnumRoomImage::Tree));
    // Unlike the restored scene, the bridge's pictures go by the count here: 1, 7 and 17 tasks
    // done give sprites 0, 1 and 2. The other pictures below go by the task's id.
    EXPECT_EQ(describe("1", 1), bridge + "/0 ");
    EXPECT_EQ(describe("5", 7), bridge + "/1 ") << "the seventh task done, whichever it is";
    EXPECT_EQ(describe("18", 17), bridge + "/2 " + snowman1 + "/- ") << "two reveals side by side";
    EXPECT_EQ(describe("180", 40), tree + "/- ");
    // The order of the list is part of the expectation: Santa comes first and at once, then the
    // globe, which brings the house after it.
    EXPECT_EQ(describe("133", 60), santa + "/0! " + globe + "/1+house ");
    // A task that no rule names, at a count that no rule names, gives an empty list.
    EXPECT_EQ(describe("42", 30), "");
}

} // namespace
