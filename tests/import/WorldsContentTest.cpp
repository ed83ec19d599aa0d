// The shipped story opens every world its rules name: a rule that waits for a pack or a dialog the default
// content lacks leaves that world out of every normal game.
#include "BuildPaths.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// Reads from the source tree's data folder. A file that can't be opened leaves the text empty, and
// parse throws on that, so the test fails instead of running on nothing.
nlohmann::json ReadShipped(const std::string& relativePath) {
    std::ifstream file(std::filesystem::path(MERGE_SOURCE_DATA_DIR) / relativePath);
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Keeps the parsed settings as lookups by id, filled again for each test.
class WorldsContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        rules = ReadShipped("settings/RulesActivateWorld.json")["Rules"];
        // Held in a variable because the loop below walks a part of it; a document parsed inside
        // the loop's own head could be gone before the first step.
        const nlohmann::json events = ReadShipped("settings/EventsSettings.json");
        for (const auto& pack : events["packs"])
            packs[pack["packId"].get<std::string>()] = pack;
        const nlohmann::json dialogs = ReadShipped("settings/DialogsSettings.json");
        // Parts without an id, or with an empty one, are left out. A missing world counts as 0.
        for (const auto& part : dialogs["dialogs"])
            if (part.contains("id") && !part["id"].get<std::string>().empty())
                dialogWorlds[part["id"].get<std::string>()] = part.value("world", 0);
        const nlohmann::json quests = ReadShipped("Quests/QuestsSettings.json");
        for (const auto& quest : quests["mainQuests"])
            questWorlds[quest["questId"].get<std::string>()] = quest.value("world", 0);
    }

    nlohmann::json rules;
    std::map<std::string, nlohmann::json> packs;
    std::map<std::string, int> dialogWorlds;
    std::map<std::string, int> questWorlds;
};

TEST_F(WorldsContentTest, EveryWorldRuleWaitsForShippedPacksAndStartsItsOwnPack) {
    ASSERT_GE(rules.size(), 2u) << "the Dark Forest's and the Light Forest's rules";
    for (const auto& rule : rules) {
        const std::string current = rule["idCurrentPack"];
        const std::string start = rule["idDialogStartWorld"];
        SCOPED_TRACE(current);
        EXPECT_TRUE(packs.count(rule["idFinishedPack"].get<std::string>()))
            << "the pack it waits for, " << rule["idFinishedPack"] << ", is in the story";
        // These two stop the test, since the lines below index the maps, and operator[] would add
        // an empty entry for an unknown id.
        ASSERT_TRUE(packs.count(current));
        ASSERT_TRUE(dialogWorlds.count(start)) << "the start dialog " << start << " is written";
        // Only the first event is looked at; its dialogs must be exactly the start dialog. A
        // missing list counts as empty and fails.
        const nlohmann::json& first = packs[current]["events"].at(0);
        EXPECT_EQ(first["conditions"].value("dialogs", nlohmann::json::array()), nlohmann::json::array({start}))
            << "the world's pack opens with its start dialog";
        EXPECT_EQ(packs[current].value("parameters", nlohmann::json::array()),
                  nlohmann::json::array({"parallel-world"}))
            << "its end brings the player home";
    }
}

TEST_F(WorldsContentTest, AWorldPackHandsOutQuestsOfItsOwnWorldAndPlaysDialogsOfIt) {
    std::set<std::string> worldPacks;
    for (const auto& [id, pack] : packs)
        for (const auto& parameter : pack.value("parameters", nlohmann::json::array()))
            if (parameter == "parallel-world")
                worldPacks.insert(id);
    // Without packs the loop below would check nothing and pass, so two known ones have to be
    // there.
    ASSERT_TRUE(worldPacks.count("dark_forest_3") && worldPacks.count("light_forest_1"));
    for (const std::string& id : worldPacks) {
        SCOPED_TRACE(id);
        // The pack's world: the one of the first quest it hands out.
        int world = 0;
        for (const auto& event : packs[id]["events"]) {
            const nlohmann::json results = event.value("results", nlohmann::json::object());
            for (const auto& task : results.value("tasks", nlohmann::json::array())) {
                ASSERT_TRUE(questWorlds.count(task.get<std::string>())) << task << " has its quest row";
                // The first quest sets the world and later ones are held to it: worlds 2, 2, 3
                // fail at the third. Tasks are read before the dialog of the same event, so the
                // first event's quests already decide what its dialog is compared with.
                if (world == 0)
                    world = questWorlds[task.get<std::string>()];
                EXPECT_EQ(questWorlds[task.get<std::string>()], world) << task;
            }
            const std::string dialog = results.value("dialog", "");
            if (!dialog.empty()) {
                ASSERT_TRUE(dialogWorlds.count(dialog)) << dialog << " is written";
                EXPECT_EQ(dialogWorlds[dialog], world) << dialog;
            }
        }
        // Also catches a pack that hands out no quest, where world is still 0.
        EXPECT_GT(world, 1) << "a world pack plays in a parallel world";
    }
}

} // namespace
