// The board's developer commands: what each answers and does in developer mode, and that outside it each
// only says so.
#include "items/ChestBatchesSent.h"
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/data/ItemsToChestTransaction.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/DebugConsole.h"

using namespace boardtest;

namespace {

// Fixture that starts the board together with the developer commands and types console lines at
// it.
class ItemsDev : public BoardFeaturesTest {
protected:
    // DevFeature is added in the scene's before hook and its disabled flag is set in the same
    // statement, so the mode is fixed before StartFeatures returns. The default board of 3 by 3
    // has nine cells, enough for what the tests here put on it.
    void StartDev(bool developerMode, int width = 3, int rows = 3) {
        FeaturesSceneOptions options;
        options.board.before = [developerMode](platform::Scene& scene) {
            scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = !developerMode;
        };
        StartFeatures(SmallSettings(width, rows), options);
    }
    // Expects the console to accept the line, which also holds for a refused command: a refusal is
    // told by the reply, not by the result. One frame runs before the reply is returned, so
    // callers look at the board after that frame.
    std::string Run(const std::string& line) {
        std::string reply;
        EXPECT_TRUE(engine.Console().Run(line, reply)) << line;
        Frame();
        return reply;
    }
};

} // namespace

TEST_F(ItemsDev, AddSpawnsAnOpenedItemOnTheFirstFreeCellOrSaysWhyNot) {
    StartDev(true);
    // A missing level counts as 1, and item names match in either case ("caldron" and "Caldron").
    // For apple, 5 is the last level accepted, and 0, 6 and -1 are refused with the number echoed.
    // An unknown name gets the same answer with or without a level.
    const struct {
        const char* line;
        const char* reply;
        const char* spawned; // on the first free cell, or none
    } cases[] = {
        {"add caldron", "Item was spawned!", "1-Caldron"}, {"add 2 Caldron", "Item was spawned!", "2-Caldron"},
        {"add 5 apple", "Item was spawned!", "5-Apple"},   {"add Herb", "Item was spawned!", "1-Herb"},
        {"add 0 apple", "Incorrect level 0", nullptr},     {"add 6 apple", "Incorrect level 6", nullptr},
        {"add -1 apple", "Incorrect level -1", nullptr},   {"add pear", "No items of type pear", nullptr},
        {"add 3 pear", "No items of type pear", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Read again for each case because the cases share one board: the four that succeed leave
        // their items there.
        const size_t before = Items().items->size();
        EXPECT_EQ(Run(c.line), c.reply);
        // Stops the test on a wrong count, since the checks below take the last item to be the one
        // just spawned.
        ASSERT_EQ(Items().items->size(), before + (c.spawned ? 1 : 0));
        if (c.spawned) {
            const ItemRefs* view = Items().items->back();
            EXPECT_EQ(view->record->data->ToString(), c.spawned);
            EXPECT_EQ(view->record->data->accessState, EnumItemAccessState::Opened);
            EXPECT_EQ(view->record->data->spawnReason, EnumItemSpawnReason::DebugConsole);
        }
    }
}

TEST_F(ItemsDev, AddOnAFullBoardSaysSoBeforeTheNameIsLookedAt) {
    // The only cell is filled by the first add, so the next ones meet a full board.
    StartDev(true, 1, 1);
    EXPECT_EQ(Run("add apple"), "Item was spawned!");
    EXPECT_EQ(Run("add apple"), "No free cells");
    // Level 9 and the name pear would each be refused too, so this reply shows that the free cell
    // is looked for first.
    EXPECT_EQ(Run("add 9 pear"), "No free cells");
}

TEST_F(ItemsDev, ChestSendsOneAnimatedItemToTheShownBoardsChestWithoutALevelCheck) {
    StartDev(true);
    const size_t before = chesttest::SentChestBatches(Items()).size();
    // The add command refuses a level above the item's last one, while chest passes 99 on
    // unchanged, as the sent item below shows.
    EXPECT_EQ(Run("chest 99 caldron"), "Item added to chest!");
    const auto batches = chesttest::SentChestBatches(Items());
    ASSERT_EQ(batches.size(), before + 1);
    const Items::Data::ItemsToChestTransaction& sent = batches.back();
    ASSERT_EQ(sent.items.size(), 1u);
    EXPECT_EQ(sent.items[0].item, ItemTypeAndLevel(EnumItemType::Caldron, 99));
    EXPECT_EQ(sent.field, EnumField::Main);
    EXPECT_TRUE(sent.withAnimation);
    EXPECT_TRUE(sent.spawnZones.empty());
    // The name is still checked, and a refused one sends no batch: the count stays at the one sent
    // above.
    EXPECT_EQ(Run("chest 2 pear"), "No items of type pear");
    EXPECT_EQ(chesttest::SentChestBatches(Items()).size(), before + 1);
}

TEST_F(ItemsDev, CooldownsEndsEveryRestAndMortarSwitchesTheStationOnForThisRun) {
    StartDev(true);
    // Two items of different types, so that a command which reset only one of them would fail the
    // loop below.
    Queue(EnumItemType::Caldron, 1, {0, 0});
    Queue(EnumItemType::Apple, 1, {1, 0});
    Frame();
    // Any value other than 0 serves as a remembered use here; the command has to bring each one
    // back to 0.
    for (const ItemRefs* view : *Items().items)
        view->record->data->lastUseTicks = 123456789;
    EXPECT_EQ(Run("cooldowns"), "Cooldowns were skipped!");
    for (const ItemRefs* view : *Items().items)
        EXPECT_EQ(view->record->data->lastUseTicks, 0);
    // Switched off first, so that the true read afterwards can only come from the command.
    Items().settings.mortar.enabled = false;
    EXPECT_EQ(Run("mortar"), "Mortar was enabled!");
    EXPECT_TRUE(Items().settings.mortar.enabled);
}

TEST_F(ItemsDev, OutsideDeveloperModeEveryCommandOnlySaysSo) {
    StartDev(false);
    Queue(EnumItemType::Caldron, 1, {0, 0});
    Frame();
    // A nonzero mark that the cooldowns command would wipe if it ran.
    Items().items->front()->record->data->lastUseTicks = 5;
    Items().settings.mortar.enabled = false;
    const size_t sent = chesttest::SentChestBatches(Items()).size();
    // Each line is well formed, so the refusal comes from the mode and not from the arguments. The
    // checks after the loop cover one effect of each command: items on the board, batches sent,
    // use times and the mortar setting.
    for (const char* line : {"add caldron", "add 2 caldron", "chest 2 caldron", "cooldowns", "mortar"})
        EXPECT_EQ(Run(line), framework::DevFeature::OnlyInDeveloperMode) << line;
    EXPECT_EQ(Items().items->size(), 1u);
    EXPECT_EQ(chesttest::SentChestBatches(Items()).size(), sent);
    EXPECT_EQ(Items().items->front()->record->data->lastUseTicks, 5);
    EXPECT_FALSE(Items().settings.mortar.enabled);
}

TEST_F(ItemsDev, TheHelpListsBothFormsOfAddAndEveryCommandsText) {
    StartDev(true);
    // The name add appears twice in the help, once for each form. The line break that ends each
    // expected text makes the search fail if anything follows it on the same line.
    const std::string help = engine.Console().Help();
    for (const char* line : {"add - Adds a level 1 item to the field. Example: add caldron\n",
                             "add - Adds item to the field. Example: add 6 caldron\n",
                             "chest - Adds item to the chest at active field. Example: chest 6 caldron\n",
                             "cooldowns - Skips cooldowns of all items\n", "mortar - Enables mortar logic\n"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}
