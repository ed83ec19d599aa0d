// Packaged read-only data by relative path.
#include "TempFolder.h"
#include "BuildPaths.h"

#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

TEST(PackagedData, ReadsAndListsFilesByPathInsideTheDataFolder) {
    TempFolder folder;
    fs::create_directories(folder.Path() / "Quests" / "Chapter1");
    std::ofstream(folder.Path() / "Quests" / "quest_1.json") << R"({"id":1})";
    std::ofstream(folder.Path() / "Quests" / "quest_0.json") << R"({"id":0})";
    std::ofstream(folder.Path() / "EnergySettings.json") << R"({"maxEnergy":100})";

    PackagedData data;
    data.SetRoot(folder.Path());
    std::string text;
    ASSERT_TRUE(data.ReadText("Quests/quest_1.json", text));
    EXPECT_EQ(text, R"({"id":1})");
    EXPECT_TRUE(data.Exists("EnergySettings.json"));
    // A folder does not count as existing, only a file does.
    EXPECT_FALSE(data.Exists("Quests"));
    EXPECT_FALSE(data.ReadText("Missing.json", text));
    // A failed read empties the text, which still held the first quest until then.
    EXPECT_EQ(text, "");
    // Names come back sorted, though quest_1 was created first. Without an argument the root is
    // listed, without its subfolders or what is in them.
    EXPECT_EQ(data.ListFiles("Quests"), (std::vector<std::string>{"quest_0.json", "quest_1.json"}));
    EXPECT_EQ(data.ListFiles(), (std::vector<std::string>{"EnergySettings.json"}));

    LogCapture log;
    // This path leads back to a file that exists in the data folder and is refused all the same,
    // as is its absolute path below: the form of the path decides, not where it ends up.
    EXPECT_FALSE(data.ReadText("../" + folder.Path().filename().string() + "/EnergySettings.json", text));
    EXPECT_FALSE(data.ReadText((folder.Path() / "EnergySettings.json").string(), text));
    EXPECT_FALSE(data.Exists("Quests/../../x"));
    EXPECT_TRUE(data.ListFiles("..").empty());
    // One refusal for each of the four calls since the capture began.
    EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 4);
}

TEST(PackagedData, ReadsEveryByteOfAFileWhateverItsSize) {
    TempFolder folder;
    std::string large;
    for (int i = 0; large.size() < 300'000; ++i)
        large += "{\"term" + std::to_string(i) + "\": \"text\"},\n";
    // The 7 takes in the literal's own closing NUL after its six characters, so the data ends in
    // two NULs.
    const std::string withZeros("a\0b\r\n\0", 7);
    const struct {
        const char* name;
        std::string text;
    } cases[] = {{"empty.json", ""}, {"one.json", "1"}, {"zeros.bin", withZeros}, {"large.json", large}};
    PackagedData data;
    data.SetRoot(folder.Path());
    for (const auto& c : cases) {
        std::ofstream(folder.Path() / c.name, std::ios::binary) << c.text;
        // Starts out filled, so the empty file passes only if reading replaces the old text.
        std::string text = "left over";
        ASSERT_TRUE(data.ReadText(c.name, text)) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST(PackagedData, FallsBackToTheSourceTreeDataFolderWhenNoneIsBesideTheExecutable) {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    // A folder beside the program would be chosen before the source tree's, so the fallback could
    // not be seen.
    if (fs::exists(beside))
        GTEST_SKIP() << "a data folder sits beside the test program";
    EXPECT_EQ(PackagedData().Root(), fs::path(MERGE_SOURCE_DATA_DIR));
    // A root given by the caller is taken as it is, without the search.
    EXPECT_EQ(PackagedData("/elsewhere").Root(), fs::path("/elsewhere"));
}

// A file is read whole and byte for byte whatever its size and bytes: empty, one byte, every byte value with
// NULs and line ends among them, and larger than any buffer on the way.
TEST(PackagedData, ReadsEveryFileWholeAndByteForByte) {
    TempFolder folder;
    std::string everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.push_back(static_cast<char>(i));
    std::string large;
    // The pattern repeats every 251 bytes, which no power-of-two buffer size is a multiple of, so
    // a block lost or read twice would show. The largest product, 299999 * 7919, fits in 32
    // unsigned bits but not in a signed int.
    for (uint32_t i = 0; i < 300000; ++i)
        large.push_back(static_cast<char>(i * 7919u % 251u));
    const std::string texts[] = {"", "x", "\r\n", everyByte, large};
    PackagedData data;
    data.SetRoot(folder.Path());
    for (const std::string& written : texts) {
        std::ofstream(folder.Path() / "file.bin", std::ios::binary | std::ios::trunc) << written;
        std::string text = "left from before";
        ASSERT_TRUE(data.ReadText("file.bin", text)) << written.size();
        EXPECT_EQ(text, written) << written.size();
    }
}
