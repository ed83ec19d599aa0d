// The player's experience and level: the level change with its rewards, the apple's experience, the save,
// and the developer commands that exist only in developer mode.
#include "items/ChestBatchesSent.h"
#include "resources/experience/ExperienceConsoleLogic.h"
#include "resources/experience/ExperienceCoreLogic.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/experience/ExperienceSaveAndLoadLogic.h"

#include "items/BoardBuilder.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/dev/DevFeature.h"
#include "game/save/StoredDataRecords.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/TempFolder.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Experience::ExperienceFeature;
using Experience::Data::EnumExperienceChangeCategory;
using Experience::Data::ExperienceTransaction;
using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

// Rows read as level, experience needed to reach it, reward items, bonus experience. The first row
// takes 100 to reach level 2 and pays a herb, an apple of level 2 and 50 experience; level 3 has
// no items and a bonus of 0, which lets a test tell an empty reward from a missing row. Level 4 is
// the top, so a step to level 5 finds nothing.
Experience::Settings::ExperienceSettings LevelTable() {
    Experience::Settings::ExperienceSettings settings;
    settings.playerLevels = {
        {2, 100, {{EnumItemType::Herb, 1}, {EnumItemType::Apple, 2}}, 50}, {3, 60, {}, 0}, {4, 500, {}, 10}};
    // Indexed by apple level minus one: an apple of level 1 gives 3 and one of level 2 gives 7.
    // There is no entry for level 3, although the board lets apples reach it.
    settings.experienceForApplesDoubleTapped = {3, 7};
    return settings;
}

Items::Settings::ItemsSettings Board() {
    Items::Settings::ItemsSettings settings;
    settings.gridSize = {3, 3};
    for (auto [type, id] : {std::pair{EnumItemType::Apple, "apple"}, std::pair{EnumItemType::Herb, "herb"}}) {
        Items::Settings::ItemSettings item;
        item.type = type;
        item.id = id;
        item.maxLevel = 3;
        // One sprite per level, so the count has to match maxLevel. All three share a name, so a
        // sprite tells the kind of item but not its level.
        item.sprites.assign(3, "item_" + std::string(id));
        settings.items.push_back(item);
    }
    settings.fields[EnumField::Main].field = EnumField::Main;
    return settings;
}

// Members are built in the order they are declared, so the folder exists before the engine and
// outlives it. The constructor body then mounts the folder and initializes the framework, but
// loads no scene: a test calls Start first, because Exp() and Items() dereference what they find.
class ExperienceTest : public ::testing::Test {
protected:
    ExperienceTest() : engine(Options()) {
        engine.MountDataFolder(folder.Path() / "data");
        framework::GameFrameworkHandler::Initialize(engine);
    }

    static platform::EngineOptions Options() { return testsupport::HeadlessEngineOptions(); }

    void Start(bool developerMode) {
        // The flag is captured by value, so the scene builder holds no reference to Start's
        // parameter. It is inverted on the way in, since the setting says disabled.
        engine.RegisterScene("Game", [developerMode](platform::Scene& scene) {
            platform::GameObject* dev = scene.CreateRoot("Dev");
            dev->AddComponent<framework::DevFeature>()->settings.disabled = !developerMode;
            platform::GameObject* object = scene.CreateRoot("Experience");
            auto* feature = object->AddComponent<ExperienceFeature>();
            // The table is put in place before the logic components that work with it are added.
            feature->settings = LevelTable();
            object->AddComponent<Experience::Logic::ExperienceCoreLogic>();
            object->AddComponent<Experience::Logic::ExperienceConsoleLogic>();
            Items::BuildBoard(scene, Board());
        });
        engine.LoadScene("Game");
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(1.0 / 60.0);
            // Waiting for the pool after the tick makes background work finish before the next
            // frame or check, so results don't depend on thread timing.
            engine.Pool().WaitIdle();
        }
    }

    ExperienceFeature& Exp() const { return *engine.FindObjectOfType<ExperienceFeature>(true); }
    Items::Logic::ItemsFeature& Items() const { return *engine.FindObjectOfType<Items::Logic::ItemsFeature>(true); }
    // The command's answer comes back through the second argument of Run; an empty string means
    // nothing was written to it.
    std::string Console(const std::string& line) {
        std::string reply;
        engine.Console().Run(line, reply);
        return reply;
    }

    TempFolder folder;
    platform::Engine engine;
    platform::LogCapture log;
};

} // namespace

TEST_F(ExperienceTest, ALevelUpTakesTheThresholdOffAndPaysTheNewLevelsItemsAndBonus) {
    Start(false);
    ExperienceFeature& exp = Exp();
    std::vector<std::string> told;
    auto changed = exp.OnExperienceChanged.Subscribe(
        [&](const ExperienceTransaction& t) { told.push_back(t.id + " " + std::to_string(t.delta)); });
    // Written straight to the field, so no transaction is reported for these 95. That is why the
    // list checked below starts with quest_1.
    exp.experience = 95;
    exp.AddExperience(ExperienceTransaction("quest_1", EnumExperienceChangeCategory::Quest, 30, std::nullopt));
    EXPECT_EQ(exp.experience, 125);
    EXPECT_EQ(exp.playerLevel, 1) << "the level waits for the level-up window";

    // LevelUp is called directly here, as this scene has no window to do it. It takes off the
    // threshold of the row for level 2 and pays the bonus as a transaction of its own, named after
    // the level reached.
    exp.LevelUp();
    EXPECT_EQ(exp.playerLevel, 2);
    EXPECT_EQ(exp.experience, 75) << "125 - 100, then the bonus of 50";
    EXPECT_EQ(exp.experienceVisible, 25) << "the shown value drops to the remainder; the bonus flies in";
    EXPECT_EQ(told, (std::vector<std::string>{"quest_1 30", "level_2 50"}));
    // The two items of the level 2 row travel as one batch to the main field, in the order of the
    // row, so the apple is at index 1.
    const auto sent = chesttest::SentChestBatches(Items());
    ASSERT_EQ(sent.size(), 1u);
    const auto& chest = sent[0];
    EXPECT_EQ(chest.field, EnumField::Main);
    ASSERT_EQ(chest.items.size(), 2u);
    EXPECT_EQ(chest.items[1].item, ItemTypeAndLevel(EnumItemType::Apple, 2));

    exp.LevelUp();
    EXPECT_EQ(exp.playerLevel, 3);
    // 75 - 60 = 15, with nothing added by the bonus of 0.
    EXPECT_EQ(exp.experience, 15);
    EXPECT_EQ(told.back(), "level_3 0") << "a row without items still pays its bonus, even 0";
    EXPECT_EQ(chesttest::SentChestBatches(Items()).size(), 1u);
}

TEST_F(ExperienceTest, AtTheHighestLevelTheLevelStaysAndExperienceKeepsGrowing) {
    Start(false);
    ExperienceFeature& exp = Exp();
    exp.playerLevel = 4;
    // 2,147,483,000 + 5,000 would pass the largest 32-bit signed value by 4,353, so the sum has to
    // stop at 2,147,483,647.
    exp.experience = 2'147'483'000;
    exp.AddExperience(ExperienceTransaction("quest", EnumExperienceChangeCategory::Quest, 5000, std::nullopt));
    EXPECT_EQ(exp.experience, 2'147'483'647) << "saturates instead of wrapping";
    // The lookup for level 5 fails, which leaves the level at 4 and logs an error instead of
    // moving past the table.
    exp.LevelUp();
    EXPECT_EQ(exp.playerLevel, 4);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "No player level 5"));
}

TEST_F(ExperienceTest, ADoubleTappedAppleBecomesItsExperienceAndLeavesTheBoard) {
    Start(false);
    auto apple =
        std::make_shared<Items::Data::ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 2), EnumField::Main,
                                                Common::Vec2Int(1, 1), Items::Data::EnumItemAccessState::Opened);
    Items().AddItemInSpawnOrder(
        std::make_shared<Items::Data::ItemSpawnData>(apple, Items::Data::EnumItemSpawnReason::Generator, 0.0f));
    // The herb is the control: it gets the same double tap as the apple and must neither give
    // experience nor disappear.
    auto herb =
        std::make_shared<Items::Data::ItemData>(ItemTypeAndLevel(EnumItemType::Herb, 1), EnumField::Main,
                                                Common::Vec2Int(0, 0), Items::Data::EnumItemAccessState::Opened);
    Items().AddItemInSpawnOrder(
        std::make_shared<Items::Data::ItemSpawnData>(herb, Items::Data::EnumItemSpawnReason::Generator, 0.0f));
    Frames(1);
    std::optional<ExperienceTransaction> told;
    auto changed = Exp().OnExperienceChanged.Subscribe([&](const ExperienceTransaction& t) { told = t; });
    // The loop runs over a copy of the list, because a double tap can take an item off the board,
    // and removing from a vector while walking it would invalidate the iterators.
    for (Items::Refs::ItemRefs* view : std::vector<Items::Refs::ItemRefs*>(*Items().items))
        Items().OnItemDoubleTapped.Invoke(*view->record);
    Frames(1);
    // An assertion that stops the test, since the lines after it dereference the optional.
    ASSERT_TRUE(told);
    // The id joins the item's level and its settings id from Board(), here 2 and apple.
    EXPECT_EQ(told->id, "2-apple");
    EXPECT_EQ(told->category, EnumExperienceChangeCategory::ConsumeItem);
    EXPECT_EQ(told->delta, 7);
    EXPECT_TRUE(told->source.has_value()) << "it flies from the apple's cell";
    EXPECT_EQ(Exp().experience, 7);
    ASSERT_EQ(Items().items->size(), 1u) << "the herb is no apple";
    EXPECT_EQ((*Items().items)[0]->record->data, herb);
}

TEST_F(ExperienceTest, TheDeveloperCommandsAnswerOnlyInDeveloperMode) {
    Start(false);
    // The commands still answer outside developer mode, but with a refusal, and the level and
    // experience keep their starting values of 1 and 0.
    EXPECT_EQ(Console("level 7"), "This command works only in developer mode");
    EXPECT_EQ(Console("exp 40"), "This command works only in developer mode");
    EXPECT_EQ(Exp().playerLevel, 1);
    EXPECT_EQ(Exp().experience, 0);
}

TEST_F(ExperienceTest, LevelSetsTheLevelAloneAndExpGrantsExperience) {
    Start(true);
    struct Case {
        const char* line;
        const char* reply;
        int32_t level;
        int32_t experience;
    };
    // The rows run in order against one engine, so the expected values add up: the rejected "level
    // seven" still expects the 7 set by the row before it, and "exp lots" still expects the 40.
    // Level 7 lies above the table's top of 4, so the command does not limit itself to the table.
    const Case cases[] = {
        {"level 7", "Player level was changed on 7", 7, 0},
        {"level seven", "value seven is not integer value", 7, 0},
        {"exp 40", "40 were added!", 7, 40},
        {"exp lots", "value lots is not integer value", 7, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Console(c.line), c.reply);
        EXPECT_EQ(Exp().playerLevel, c.level);
        EXPECT_EQ(Exp().experience, c.experience);
    }
    // Going from 1 to 7 passes the level 2 row, whose items would have made a batch had the
    // command gone through LevelUp.
    EXPECT_TRUE(chesttest::SentChestBatches(Items()).empty()) << "setting the level pays nothing";
}

TEST(ExperienceSave, LoadsTheSavedLevelAndExperienceAndKeepsTheStartLevelForADamagedOne) {
    struct Case {
        const char* name;
        bool complete;
        int32_t savedLevel;
        int32_t savedExperience;
        int32_t level;
        int32_t experience;
        int32_t tableTop = 10; // the level table has the levels 1 to tableTop; 0: no table
    };
    // An incomplete load ignores the saved 6 and 33 altogether. A damaged level is handled apart
    // from the experience: a saved level of 0 leaves the scene's 2 standing while the 33 is still
    // loaded. The largest integer comes down to 10, the top of the table, but with no table there
    // is no top to apply, so 40 stays.
    const Case cases[] = {
        {"a saved game", true, 6, 33, 6, 33},
        {"a new game keeps the scene's values", false, 6, 33, 2, 0},
        {"a level below 1 is damaged", true, 0, 33, 2, 33},
        {"a level above the table's top is brought to the top", true, 2147483647, 33, 10, 33},
        {"without a table the saved level stands", true, 40, 33, 40, 33, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::EngineOptions options;
        options.headless = true;
        // A fresh engine per case, so nothing loaded or saved by one row reaches the next.
        platform::Engine engine(options);
        framework::GameFrameworkHandler::Initialize(engine);
        platform::LogCapture log;
        engine.RegisterScene("Test", [&c](platform::Scene& scene) {
            auto* object = scene.CreateRoot("Experience");
            object->AddComponent<SaveAndLoadData::SaveAndLoadDataFeature>();
            auto* experience = object->AddComponent<ExperienceFeature>();
            // Set to 2 rather than the usual 1, so a kept level can be told from a default or from
            // one raised to the minimum.
            experience->playerLevel = 2;
            // With a tableTop of 0 the loop doesn't run and the table stays empty.
            for (int32_t level = 1; level <= c.tableTop; ++level) {
                experience->settings.playerLevels.emplace_back();
                experience->settings.playerLevels.back().level = level;
            }
            object->AddComponent<Experience::Logic::ExperienceSaveAndLoadLogic>();
        });
        engine.LoadScene("Test");
        for (int i = 0; i < 2; ++i) {
            engine.Tick(1.0 / 60.0);
            engine.Pool().WaitIdle();
        }
        auto* save = engine.FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true);
        auto* feature = engine.FindObjectOfType<ExperienceFeature>(true);
        auto* logic = engine.FindObjectOfType<Experience::Logic::ExperienceSaveAndLoadLogic>(true);
        ASSERT_TRUE(save && feature && logic);
        // The stored data is filled in by hand after the scene has started, and LoadData is then
        // called directly, so the case decides exactly what is read.
        save->data = std::make_shared<SaveAndLoadData::Data::StoredData>();
        save->data->experience = std::make_shared<Experience::Data::ExperienceStoredData>();
        save->data->experience->playerLevel = c.savedLevel;
        save->data->experience->experience = c.savedExperience;
        logic->LoadData(c.complete);
        EXPECT_EQ(feature->playerLevel, c.level);
        EXPECT_EQ(feature->experience, c.experience);
        // The shown value is set along with the real one, so a load leaves no difference for the
        // display to catch up on.
        EXPECT_EQ(feature->experienceVisible, c.experience);
        // Only the real value changes here. The shown one keeps its loaded number, so finding 99
        // in the save proves that SaveData stores experience and not experienceVisible. The level
        // is written back as corrected: a saved 0 becomes 2.
        feature->experience = 99;
        logic->SaveData();
        EXPECT_EQ(save->data->experience->experience, 99);
        EXPECT_EQ(save->data->experience->playerLevel, c.level);
    }
}
