// Names of the developer export files: how they are made from a local time, read back, and how the newest
// one is picked.

#include "core/save/SaveFileNames.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using SaveAndLoadData::SaveFileNames;

namespace {

// The ticks carry 250 ms that the name has no place for: it stops at whole seconds. The day comes
// before the month, so 1 February 2023 gives 01-02-2023.
TEST(SaveFileNames, WritesTheLocalTimeWithTwoDigitPartsAndTheExtension) {
    const int64_t ticks = platform::DateToTicks(2023, 2, 1, 9, 5, 7, 250);

    EXPECT_EQ(SaveFileNames::ExportFileName(ticks, SaveFileNames::DevSaveExtension),
              "save_01-02-2023_09-05-07.devsave");
    EXPECT_EQ(SaveFileNames::ExportFileName(ticks, SaveFileNames::ReleaseExtension),
              "save_01-02-2023_09-05-07.release");
}

TEST(SaveFileNames, ReadsTheDateOfANameThatFollowsThePatternOnly) {
    struct Case {
        const char* name;
        bool follows;
        int64_t ticks;
    };
    // Shape alone is not enough, since the date must exist too: 29 February passes in 2024, a leap
    // year, and fails in 2023, and month 13 and hour 24 fail. A name without the time part fails
    // as well.
    const std::vector<Case> cases = {
        {"save_01-02-2023_10-00-00.devsave", true, platform::DateToTicks(2023, 2, 1, 10, 0, 0)},
        {"save_29-02-2024_23-59-59.devsave", true, platform::DateToTicks(2024, 2, 29, 23, 59, 59)},
        {"save_29-02-2023_10-00-00.devsave", false, 0},
        {"save_01-13-2023_10-00-00.devsave", false, 0},
        {"save_01-02-2023_24-00-00.devsave", false, 0},
        {"save_1st-02-2023_10-00-00.devsave", false, 0},
        {"save_01-02-2023.devsave", false, 0},
        {"backup.devsave", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t ticks = 0;
        EXPECT_EQ(SaveFileNames::PathToPriority(c.name, ticks), c.follows);
        // The ticks are compared only for names that follow the pattern, so what a failed read
        // leaves in them is not fixed by this test.
        if (c.follows) {
            EXPECT_EQ(ticks, c.ticks);
        }
    }
}

TEST(SaveFileNames, PicksTheNewestDevSaveWhateverTheListingOrderAndSkipsOtherNames) {
    platform::LogCapture log;
    // Compared as text, save_31-01-2023 would beat save_01-02-2023, so the expected pick holds
    // only if the dates are parsed. The 2030 file has the latest date but the wrong extension.
    const std::vector<std::string> names = {"save_31-01-2023_23-59-59.devsave", "copy of save.devsave",
                                            "save_01-02-2023_10-00-00.devsave", "save_01-01-2030_00-00-00.release",
                                            "prefs.sqlite"};

    EXPECT_EQ(SaveFileNames::NewestExportFile(names), "save_01-02-2023_10-00-00.devsave");
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "copy of save.devsave"), 1);
    // With no readable devsave name in the list the result is nullopt, not an empty name.
    EXPECT_EQ(SaveFileNames::NewestExportFile({"prefs.sqlite", "notes.devsave"}), std::nullopt);
}

} // namespace
