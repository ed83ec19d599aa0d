// The golden tools: amounts and their comparisons, counters that never go below 0 and report what really
// changed, counters completed at start-up in a fixed order, the queries, the inventory window's counters and the
// developer command.
#include "resources/ResourcesTestSupport.h"

#include "resources/golden-tools/GoldenToolsFeature.h"
#include "resources/golden-tools/GoldenToolsStoredData.h"
#include "resources/golden-tools/ToolsAmount.h"
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "items/inventory/StorageBuilder.h"
#include "items/inventory/StorageFeature.h"
#include "items/inventory/views/StorageViewRefs.h"
#include "items/logic/IGoldenToolsCounters.h"
#include "views/ViewsBuilder.h"
#include "wallet/golden-tools/ToolsAtStorageRefs.h"

#include "framework/dev/DevFeature.h"
#include "game/save/StoredDataRecords.h"

#include "platform/core/DebugConsole.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using GoldenTools::ToolsCoreLogic;
using GoldenTools::Data::EnumTool;
using GoldenTools::Data::EnumToolsChangeReason;
using GoldenTools::Data::ToolsAmount;
using resourcestest::ResourcesTest;

// Checks golden tool amounts as plain values, then drives a started engine through the fixture and
// reads the results back from the counters, their notifications and the inventory row.
// ToolsCoreLogic is the centre: a change passes through it, is clamped at 0 and is then reported
// to subscribers. The counters are the shared state, held as data records that some tests write
// directly to set a starting value. The engine has to be started before the fixture can hand out
// the logic, and a restart reads the counters back from the save.
TEST(ToolsAmount, ComparesOnlyAmountsOfOneToolAndReadsAsValueAndName) {
    EXPECT_FALSE(ToolsAmount(EnumTool::Axe, 3) >= ToolsAmount(EnumTool::Flute, 1));
    EXPECT_FALSE(ToolsAmount(EnumTool::Axe, 3) <= ToolsAmount(EnumTool::Flute, 1));
    EXPECT_TRUE(ToolsAmount(EnumTool::Key, 3) >= ToolsAmount(EnumTool::Key, 3));
    EXPECT_TRUE(ToolsAmount(EnumTool::Key, 2) <= ToolsAmount(EnumTool::Key, 3));
    EXPECT_EQ(-1 * ToolsAmount(EnumTool::Key, 3), ToolsAmount(EnumTool::Key, -3));
    EXPECT_NE(ToolsAmount(EnumTool::Key, 3), ToolsAmount(EnumTool::Axe, 3));
    EXPECT_EQ(ToolsAmount(EnumTool::Axe, 3).ToString(), "3-Axe");
}

// The match goes by name, so an item whose name is no tool, such as Apple, gives None instead of
// failing. Callers can use None as the answer for "not a tool".
TEST(ToolsCoreLogic, ReadsTheToolOfABoardItemByItsName) {
    EXPECT_EQ(ToolsCoreLogic::ToToolType(Items::Data::EnumItemType::Axe), EnumTool::Axe);
    EXPECT_EQ(ToolsCoreLogic::ToToolType(Items::Data::EnumItemType::Key), EnumTool::Key);
    EXPECT_EQ(ToolsCoreLogic::ToToolType(Items::Data::EnumItemType::Apple), EnumTool::None);
}

// Helpers shared by the engine tests. Nothing is cached here: the logic and the view are looked up
// again at each call, so the helpers keep working after a restart has replaced the engine's
// objects.
class GoldenToolsTest : public ResourcesTest {
protected:
    ToolsCoreLogic& Tools() { return Get<ToolsCoreLogic>(); }

    // The game scene with the screens and the inventory, whose window carries the tools row.
    static void WithInventory(platform::Scene& scene) {
        // The screens are built before the inventory. Tests that pass no scene builder to Start
        // run without this window.
        Views::BuildViews(scene);
        Storage::BuildStorage(scene);
    }
    // The inventory window's tools row as "Tool=text" entries, in row order.
    std::vector<std::string> RowTexts() const {
        const auto& view = Get<Storage::StorageFeature>().view;
        std::vector<std::string> texts;
        // A scene without the inventory window, or a window without the tools row, gives an empty
        // list, so a comparison with expected texts fails instead of crashing.
        if (!view || !view->tools)
            return texts;
        for (const auto& entry : view->tools->tools)
            texts.push_back(std::string(Extensions::EnumName(entry->tool)) + "=" + entry->amountText->text);
        return texts;
    }
};

TEST_F(GoldenToolsTest, NeverTakesACounterBelowZeroAndReportsWhatReallyChanged) {
    Start();
    std::vector<int32_t> changed;
    std::vector<int32_t> animated;
    // Both lambdas write to the vectors by reference. The vectors are declared before the
    // subscriptions, so they are destroyed after them.
    auto a = Tools().OnToolsAmountChanged.Subscribe(
        [&](EnumTool, int32_t d, EnumToolsChangeReason) { changed.push_back(d); });
    auto b = Tools().OnToolAmountAnimate.Subscribe(
        [&](EnumTool, int32_t d, EnumToolsChangeReason) { animated.push_back(d); });
    // The last two fields are the counter after the change and the difference it really made.
    // Starting at 2, a change of -5 stops at 0, so the reported change is -2 and not -5. Starting
    // at 0, a change of -1 reports 0.
    const struct {
        int32_t start;
        int32_t change;
        int32_t counter;
        int32_t real;
    } cases[] = {{2, -5, 0, -2}, {0, -1, 0, 0}, {4, 3, 7, 3}};
    for (const auto& c : cases) {
        // Writing to the record sets the starting value without going through the change logic, so
        // the notifications checked below come from the one call under test.
        Tools().GetData(EnumTool::Flute)->amount = c.start;
        changed.clear();
        animated.clear();
        Tools().ChangeToolsAmount(EnumTool::Flute, c.change, EnumToolsChangeReason::OpenDungeonDoor);
        EXPECT_EQ(Tools().GetToolsAmount(EnumTool::Flute), ToolsAmount(EnumTool::Flute, c.counter));
        // Comparing whole vectors also fixes the number of notifications: exactly one per change,
        // even when the real change is 0.
        EXPECT_EQ(changed, std::vector<int32_t>{c.real});
        EXPECT_EQ(animated, std::vector<int32_t>{c.real});
    }
    changed.clear();
    animated.clear();
    // The silent path still raises the amount event, which keeps displays up to date, but not the
    // animation event.
    Tools().ChangeToolAmountSilent(ToolsAmount(EnumTool::Key, 1), EnumToolsChangeReason::Solitaire);
    EXPECT_EQ(changed, std::vector<int32_t>{1});
    EXPECT_TRUE(animated.empty()) << "a silent change shows no pieces";
}

TEST_F(GoldenToolsTest, TheInventoryAndTheSolitaireReachTheCountersThroughTheirInterface) {
    Start();
    // The calls go through the interface reference, while the checks read the concrete logic,
    // which shows that both work on the same counters.
    GoldenTools::IGoldenToolsCounters& counters = Tools();
    EXPECT_EQ(counters.ToolOfItem(Items::Data::EnumItemType::Flute), EnumTool::Flute);
    EXPECT_EQ(counters.ToolOfItem(Items::Data::EnumItemType::Apple), EnumTool::None);

    int notified = 0;
    std::vector<int32_t> animated;
    // This callback takes no arguments: a subscriber learns that some amount changed and has to
    // read the counters itself.
    framework::Connection changed = counters.SubscribeToolsAmountChanged([&] { ++notified; });
    auto b = Tools().OnToolAmountAnimate.Subscribe(
        [&](EnumTool, int32_t d, EnumToolsChangeReason) { animated.push_back(d); });
    Tools().GetData(EnumTool::Axe)->amount = 1;
    // The counter goes 1 + 1 = 2, then 2 - 5 is held at 0. Each of the two calls notifies once,
    // hence the 2 expected below.
    counters.AddToolSilent(EnumTool::Axe, 1, EnumToolsChangeReason::Solitaire);
    EXPECT_EQ(Tools().GetToolsAmount(EnumTool::Axe), ToolsAmount(EnumTool::Axe, 2));
    counters.AddToolSilent(EnumTool::Axe, -5, EnumToolsChangeReason::Solitaire);
    EXPECT_EQ(Tools().GetToolsAmount(EnumTool::Axe), ToolsAmount(EnumTool::Axe, 0)) << "never below 0";
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(animated.empty()) << "a silent change shows no pieces";
    changed.Disconnect();
    counters.AddToolSilent(EnumTool::Axe, 1, EnumToolsChangeReason::Solitaire);
    EXPECT_EQ(notified, 2) << "a dropped subscription hears nothing more";
}

TEST_F(GoldenToolsTest, AnswersForAToolWithoutACounter) {
    Start();
    // None has no record, yet its amount reads as 0, so having 0 of it is true and having 1 is
    // false. The record and the settings come back as null, so code that uses those two must check
    // the pointer first.
    EXPECT_EQ(Tools().GetToolsAmount(EnumTool::None), ToolsAmount(EnumTool::None, 0));
    EXPECT_TRUE(Tools().HasToolsAmount(ToolsAmount(EnumTool::None, 0)));
    EXPECT_FALSE(Tools().HasToolsAmount(ToolsAmount(EnumTool::None, 1)));
    EXPECT_EQ(Tools().GetData(EnumTool::None), nullptr);
    EXPECT_EQ(Tools().GetSettings(EnumTool::None), nullptr);
    EXPECT_EQ(Tools().GetItemType(EnumTool::Axe), Items::Data::EnumItemType::Axe) << "from the packaged settings";
}

TEST_F(GoldenToolsTest, CompletesTheSavedCountersInTheOrderAxeFluteKeyAndKeepsThemAcrossARestart) {
    Start();
    // The engine is stopped before its store is opened and edited. The inner block then closes
    // this second store before the next engine is made on the same data.
    Stop();
    {
        // A save that knows only the key.
        platform::KeyValueStore store((folder.Path() / "data" / "prefs.sqlite").string());
        // The existing save is parsed and just its golden tools part is replaced, so the remaining
        // records stay as the first run left them.
        SaveAndLoadData::Data::StoredData root;
        ASSERT_TRUE(platform::json::FromJson(store.GetString("StoredData"), root));
        root.goldenTools = std::make_shared<GoldenTools::Data::GoldenToolsStoredData>();
        auto key = std::make_shared<GoldenTools::Data::ToolData>();
        key->tool = EnumTool::Key;
        key->amount = 4;
        root.goldenTools->tools = {key};
        store.SetString("StoredData", platform::json::ToSaveJson(root));
        store.Save();
    }
    // The new engine's clock starts one hour (3600 seconds) after the usual start time.
    MakeEngine(resourcestest::StartTicks() + 3600 * platform::TicksPerSecond);
    Start();
    auto& feature = Get<GoldenTools::GoldenToolsFeature>();
    // A saved counter keeps its place and its amount, and the missing ones are added behind it in
    // the order Axe, Flute. Starting from Key alone, the list becomes Key, Axe, Flute, so an index
    // into it does not identify a tool.
    ASSERT_EQ(feature.toolsDatas.size(), 3u);
    EXPECT_EQ(feature.toolsDatas[0]->tool, EnumTool::Key);
    EXPECT_EQ(feature.toolsDatas[0]->amount, 4);
    EXPECT_EQ(feature.toolsDatas[1]->tool, EnumTool::Axe);
    EXPECT_EQ(feature.toolsDatas[2]->tool, EnumTool::Flute);
}

TEST_F(GoldenToolsTest, TheInventoryWindowShowsTheSavedCountersAtStartAndFollowsEveryChange) {
    Start(WithInventory);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Axe=0", "Flute=0", "Key=0"})) << "a new game";
    // The row follows the normal and the silent path alike: Flute goes from 0 to 12 and Key from 0
    // to 3.
    Tools().ChangeToolsAmount(EnumTool::Flute, 12, EnumToolsChangeReason::DailyReward);
    Tools().ChangeToolAmountSilent(ToolsAmount(EnumTool::Key, 3), EnumToolsChangeReason::Solitaire);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Axe=0", "Flute=12", "Key=3"})) << "silent changes too";

    // The scene builder is passed again because the restarted engine needs its own inventory
    // window. No change is made after the restart, so the texts can come only from the saved
    // counters.
    Restart(60, WithInventory);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Axe=0", "Flute=12", "Key=3"})) << "drawn once the save is in";
    Tools().ChangeToolsAmount(ToolsAmount(EnumTool::Flute, -20), EnumToolsChangeReason::OpenDungeonDoor, {});
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Axe=0", "Flute=0", "Key=3"})) << "a spend stops at 0";
}

TEST_F(GoldenToolsTest, ChangesToolsFromTheConsoleOnlyInDeveloperModeAndByAKnownName) {
    // Developer mode is switched on while the scene is being set up, before the engine runs.
    Start([](platform::Scene& scene) {
        scene.Find("Dev")->GetComponent<framework::DevFeature>()->settings.disabled = false;
    });
    // The cases build on each other, since the counter is not reset between them. It goes 0 + 3 =
    // 3, stays at 3 for the unknown name, then 3 - 1 = 2. The last line gives the tool as the
    // number 1, which changes Axe, and the reply repeats that number.
    const struct {
        const char* line;
        const char* reply;
        int32_t axes;
    } cases[] = {{"tools 3 axe", "Amount of tools Axe was changed!", 3},
                 {"tools 2 hammer", "Incorrect tool name. Try ", 3},
                 {"tools -1 1", "Amount of tools 1 was changed!", 2}};
    for (const auto& c : cases) {
        std::string reply;
        ASSERT_TRUE(engine->Console().Run(c.line, reply));
        EXPECT_EQ(reply, c.reply) << c.line;
        EXPECT_EQ(Tools().GetToolsAmount(EnumTool::Axe).value, c.axes) << c.line;
    }
    // With developer mode off the console still accepts the line, so Run returns true, but the
    // counter stays at 2 instead of rising to 5.
    Get<framework::DevFeature>().settings.disabled = true;
    std::string reply;
    ASSERT_TRUE(engine->Console().Run("tools 3 axe", reply));
    EXPECT_EQ(Tools().GetToolsAmount(EnumTool::Axe).value, 2);
}

} // namespace
