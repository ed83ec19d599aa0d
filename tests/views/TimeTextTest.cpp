// Countdown texts: the four layouts, truncation, the wrapper format and the five size classes.
#include "views/TimeText.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Common::TimeText;

class TimeTextTest : public ::testing::Test {
protected:
    // The top, right and bottom margins get values of their own, so a test can see that setting a
    // time changes the left margin alone.
    TimeTextTest() {
        platform::GameObject* object = engine.CreateGameObject("Countdown");
        text = object->AddComponent<platform::ui::Text>();
        text->margins = {0, 3, 4, 5};
        countdown = object->AddComponent<TimeText>();
        // Each class gets its own size and margin so the test can tell which one was chosen.
        countdown->fontSizeWith00Days = 30;
        countdown->fontSizeWith0Days = 32;
        countdown->fontSizeWith00Hours = 34;
        countdown->fontSizeWith0Hours = 36;
        countdown->fontSizeWithoutHours = 38;
        countdown->leftMarginWith00Days = 1;
        countdown->leftMarginWith0Days = 2;
        countdown->leftMarginWith00Hours = 3;
        countdown->leftMarginWith0Hours = 4;
        countdown->leftMarginWithoutHours = 5;
    }

    platform::LogCapture log;
    platform::Engine engine;
    // Both point to components on the same object, which belongs to the engine.
    platform::ui::Text* text = nullptr;
    TimeText* countdown = nullptr;
};

// A time falls into a class by its leading part: 90061 is 86400 + 3600 + 60 + 1, so it shows as
// "1d 01:01:01" with the one-digit day size 32. Fractions are cut, not rounded: 59.9 stays
// "00:59".
TEST_F(TimeTextTest, ShowsEachTimeInItsLayoutAndSizeClass) {
    struct Case {
        float seconds;
        const char* shown;
        const char* shownShort;
        float fontSize;
        float leftMargin;
    };
    const Case cases[] = {
        {0, "00:00", "00:00", 38, 5},
        {59.9f, "00:59", "00:59", 38, 5},
        {61, "01:01", "01:01", 38, 5},
        {3600, "1:00:00", "1:00:00", 36, 4},
        {36000, "10:00:00", "10:00:00", 34, 3},
        {86399, "23:59:59", "23:59:59", 34, 3},
        {86400, "1d 00:00:00", "1d 00:00", 32, 2},
        {90061, "1d 01:01:01", "1d 01:01", 32, 2},
        {864000, "10d 00:00:00", "10d 00:00", 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        countdown->shortVariant = false;
        countdown->SetTime(c.seconds);
        EXPECT_EQ(text->text, c.shown);
        EXPECT_EQ(text->fontSize, c.fontSize);
        EXPECT_EQ(text->margins.left, c.leftMargin);
        // The short variant changes the text only from one day up, where it drops the seconds.
        countdown->shortVariant = true;
        countdown->SetTime(c.seconds);
        EXPECT_EQ(text->text, c.shownShort);
    }
    // Checked after all the cases, so a write to another margin by any of them would show here.
    EXPECT_EQ(text->margins.top, 3);
    EXPECT_EQ(text->margins.right, 4);
    EXPECT_EQ(text->margins.bottom, 5);
}

TEST_F(TimeTextTest, WrapsTheCountdownInTheGivenText) {
    countdown->SetTime(125, "Ends in {0}");
    EXPECT_EQ(text->text, "Ends in 02:05");
}

TEST_F(TimeTextTest, BrokenWrapperTextShowsTheCountdownAloneWithAnError) {
    // The placeholder lacks its closing brace. The countdown, 2 * 60 + 5 seconds, must still reach
    // the player as "02:05", and the error must quote the broken text so it can be found.
    countdown->SetTime(125, "Ends in {0");
    EXPECT_EQ(text->text, "02:05");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Ends in {0"));
}

// Ten seconds fall into the class without hours. Its size of 0 means "leave the font alone", so 50
// stays, but a margin of 0 is a real value and replaces the 9.
TEST_F(TimeTextTest, SizeOfZeroOrLessKeepsTheFontSizeButTheMarginIsAlwaysSet) {
    countdown->fontSizeWithoutHours = 0;
    countdown->leftMarginWithoutHours = 0;
    text->fontSize = 50;
    text->margins.left = 9;
    countdown->SetTime(10);
    EXPECT_EQ(text->fontSize, 50);
    EXPECT_EQ(text->margins.left, 0);
}

TEST_F(TimeTextTest, TimeSpanCountsItsWholeSeconds) {
    // A tick is a ten-millionth of a second, so this is 90061 seconds and another 0.9, and the 0.9
    // is dropped.
    countdown->SetTime(TimeText::TickSpan(90061LL * 10'000'000 + 9'000'000));
    EXPECT_EQ(text->text, "1d 01:01:01");
}

TEST_F(TimeTextTest, ACountdownSetAgainShowsEachChangeOfWhatItIsMadeFrom) {
    // Set every frame by its owner; each change below comes after the same time was set again and must show.
    struct Case {
        const char* what;
        std::function<void()> change;
        float seconds;
        std::string wrap;
        const char* shown;
    };
    const Case cases[] = {
        {"nothing", [] {}, 125, "", "02:05"},
        {"a fraction of a second", [] {}, 125.6f, "", "02:05"},
        {"a second", [] {}, 124.9f, "", "02:04"},
        {"the wrapping text", [] {}, 124.9f, "Ends in {0}", "Ends in 02:04"},
        {"another wrapping text", [] {}, 124.9f, "Left: {0}", "Left: 02:04"},
        {"the label written by someone else", [&] { text->text = "?"; }, 124.9f, "Left: {0}", "Left: 02:04"},
        {"the short variant of a day", [&] { countdown->shortVariant = true; }, 90061, "", "1d 01:01"},
        {"the long variant again", [&] { countdown->shortVariant = false; }, 90061, "", "1d 01:01:01"},
        {"the size class's font size set aside", [&] { text->fontSize = 50; }, 90061, "", "1d 01:01:01"},
    };
    countdown->SetTime(125);
    for (const Case& c : cases) {
        // The first call brings in the case's time and wrapper, the change then disturbs the label
        // or a setting, and the second call repeats the same arguments. A countdown that skipped
        // its work just because time and text were unchanged would fail the cases that alter the
        // label, the variant or the font size.
        countdown->SetTime(c.seconds, c.wrap);
        c.change();
        countdown->SetTime(c.seconds, c.wrap);
        EXPECT_EQ(text->text, c.shown) << c.what;
        // 90061 seconds are over a day, giving 32; the times near two minutes give 38. In the last
        // case this proves that the 50 set from outside is overwritten.
        EXPECT_EQ(text->fontSize, c.seconds >= 86400 ? 32 : 38) << c.what;
    }
}

// Uses an engine of its own because the fixture's object already has a text component, and this
// case needs one without.
TEST(TimeTextWithoutText, DoesNothingAndSaysSoOnce) {
    platform::LogCapture log;
    platform::Engine engine;
    auto* countdown = engine.CreateGameObject("Countdown")->AddComponent<TimeText>();
    countdown->SetTime(5);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "needs a text"), 1);
}

} // namespace
