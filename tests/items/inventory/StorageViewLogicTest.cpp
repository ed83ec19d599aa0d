#include "items/inventory/StorageTestSupport.h"

#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "items/inventory/views/StorageItemRefs.h"
#include "items/inventory/views/StorageViewRefs.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/quests/QuestsSearchDictionaries.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "items/golden-tools/ToolSettings.h"
#include "wallet/golden-tools/ToolsAtStorageRefs.h"
#include "resources/golden-tools/ToolsAtStorageViewLogic.h"
#include "resources/golden-tools/ToolsCoreLogic.h"
#include "resources/golden-tools/ToolsInitializationLogic.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "views/ViewRefs.h"

#include "framework/SingleBehaviour.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

using namespace storagetest;
using Audio::Data::EnumSound;
using Storage::StorageViewLogic;

constexpr int64_t Hour = 36'000'000'000;

// For tests that can use the default scene. Those that need other settings or additional
// components derive from StorageTest directly, because SetUp here has already started the scene.
class StorageViewLogicTest : public StorageTest {
protected:
    // The frame lets the window draw the unlocked inventory, and taking the sounds afterwards
    // leaves each test with those of its own actions.
    void SetUp() override {
        StartStorage();
        Storage().isUnlocked = true;
        Frame();
        TakeSounds();
    }

    Storage::Refs::StorageItemRefs& CellView(size_t index) { return *Storage().view->items.at(index); }
};

TEST_F(StorageViewLogicTest, ANewGameOpensTheStartCellsAndShowsTheBuyCellAfterThem) {
    StorageFeature& storage = Storage();
    EXPECT_EQ(storage.openedCellsCount, storage.settings.openedCellsCountAtStart);
    Frame();
    const auto opened = static_cast<size_t>(storage.openedCellsCount);
    // One view more than the opened cells is needed, since the buy cell sits at the index right
    // after the last opened one.
    ASSERT_GT(storage.view->items.size(), opened);
    for (size_t i = 0; i < opened; ++i) {
        EXPECT_TRUE(CellView(i).GetGameObject().ActiveSelf());
        EXPECT_FALSE(CellView(i).buyCellObj->ActiveSelf()) << "an empty cell " << i;
    }
    EXPECT_TRUE(CellView(opened).buyCellObj->ActiveSelf());
    EXPECT_EQ(CellView(opened).costText->text, std::to_string(storage.settings.CellCost(storage.openedCellsCount)));
}

TEST_F(StorageViewLogicTest, BuyingACellChargesItsPriceAndTheLastPriceOnceTheTableEnds) {
    StorageFeature& storage = Storage();
    // The price is looked up by the number of cells already open: with 1 open it is the entry at
    // index 1, which is 20, and the 10 is never charged. With 2 and 3 open the table has ended and
    // its last entry applies again, so 100 coins go to 80, 60 and 40. The same number forms the
    // transaction's id.
    storage.settings.cellsCosts = {10, 20};
    storage.openedCellsCount = 1;
    Shop().money = 100;
    int unlocked = 0;
    framework::Connection counting = storage.OnCellUnlocked.Subscribe([&unlocked] { ++unlocked; });
    struct Step {
        const char* id;
        int32_t delta;
        int32_t moneyAfter;
        int32_t openedAfter;
    };
    for (const Step& step : {Step{"cell_1", -20, 80, 2}, Step{"cell_2", -20, 60, 3}, Step{"cell_3", -20, 40, 4}}) {
        SCOPED_TRACE(step.id);
        ViewLogic().BuyCell();
        ASSERT_FALSE(transactions.empty());
        const auto& t = *transactions.back();
        EXPECT_EQ(t.id, step.id);
        EXPECT_EQ(t.delta, step.delta);
        EXPECT_EQ(t.category, Shop::Data::EnumCurrencyChangeCategory::BuyCellAtStorage);
        EXPECT_EQ(t.currencyType, Shop::Data::EnumCurrencyType::Coins);
        EXPECT_TRUE(t.success);
        EXPECT_EQ(Shop().money, step.moneyAfter);
        EXPECT_EQ(storage.openedCellsCount, step.openedAfter);
    }
    EXPECT_EQ(unlocked, 3);
    EXPECT_EQ(TakeSounds(), (std::vector<EnumSound>{EnumSound::BuyStorageCell, EnumSound::BuyStorageCell,
                                                    EnumSound::BuyStorageCell}));
}

TEST_F(StorageViewLogicTest, TooFewCoinsOpenNoCell) {
    StorageFeature& storage = Storage();
    storage.settings.cellsCosts = {50};
    storage.openedCellsCount = 4;
    Shop().money = 49;
    ViewLogic().BuyCell();
    // A purchase that cannot be paid still produces a transaction, marked as failed. The one-entry
    // table gives 50 for the fifth cell too, one coin more than there is.
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_FALSE(transactions.back()->success);
    EXPECT_EQ(Shop().money, 49);
    EXPECT_EQ(storage.openedCellsCount, 4);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(StorageViewLogicTest, NoBuyCellOnceEveryCellThatCanBeBoughtIsOpen) {
    StorageFeature& storage = Storage();
    Storage::Refs::StorageViewRefs& view = *storage.view;
    // The limit is MaxCountSheet plus the purchased additional cells. One below it the next cell
    // is still offered; at the limit no view may show the buy mark, whatever its index.
    storage.purchasedAdditionalCells = 2;
    storage.openedCellsCount = view.MaxCountSheet + 1;
    Frame();
    EXPECT_TRUE(CellView(static_cast<size_t>(storage.openedCellsCount)).buyCellObj->ActiveSelf());
    storage.openedCellsCount = view.MaxCountSheet + 2;
    Frame();
    for (size_t i = 0; i < view.items.size(); ++i)
        EXPECT_FALSE(CellView(i).buyCellObj->ActiveSelf()) << i;
}

TEST_F(StorageViewLogicTest, AStoredItemGoesBackToAFreeCellOfItsBoardWithItsClocksResumed) {
    StorageFeature& storage = Storage();
    auto data = Queue(EnumItemType::Caldron, 1, {2, 1});
    Frames(2);
    const int64_t lastUse = engine.Clock().UtcNowTicks() - Hour;
    data->lastUseTicks = lastUse;
    DragAndRelease(ViewAt({2, 1}));
    Frames(2);
    ASSERT_EQ(storage.storedItems.size(), 1u);
    ASSERT_EQ(CellView(0).data, data) << "the window shows the stored item";

    engine.Manual()->AdvanceSeconds(2 * 3600);
    // Takes (0, 0), so the first free cell is (1, 0). The item must come back there and not at (2,
    // 1), where it was picked up.
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frames(2);
    TakeSounds();
    // Measured from the stamp instead of assumed to be two hours, because the frames run since the
    // drop may have moved the clock too. No frame lies between this and the release, so the sum
    // checked at the end is exact.
    const int64_t storedFor = engine.Clock().UtcNowTicks() - data->moveToStorageTicks;
    EXPECT_GE(storedFor, 2 * Hour);
    ViewLogic().Release(CellView(0));
    EXPECT_TRUE(storage.storedItems.empty());
    EXPECT_EQ(TakeSounds(), std::vector<EnumSound>{EnumSound::ItemFromStorage});
    Frames(2);
    ItemRefs* back = ViewAt({1, 0});
    ASSERT_NE(back, nullptr) << "the first free cell";
    EXPECT_EQ(back->record->data, data);
    EXPECT_EQ(data->spawnReason, EnumItemSpawnReason::Storage);
    EXPECT_EQ(data->lastUseTicks, lastUse + storedFor);
}

TEST_F(StorageViewLogicTest, AnItemStaysStoredWhileItsBoardIsFull) {
    StorageFeature& storage = Storage();
    auto data = std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 2), EnumField::Main,
                                           Common::Vec2Int{0, 0}, EnumItemAccessState::Opened);
    ASSERT_TRUE(storage.AddItem(data));
    const Common::Vec2Int grid = Items().settings.gridSize;
    // Covers the whole grid row by row: with a width of 5, the item with i = 7 goes to (2, 1). No
    // cell is left for the release to use.
    for (int i = 0; i < grid.x * grid.y; ++i)
        Queue(EnumItemType::Herb, 1, {i % grid.x, i / grid.x});
    Frames(3);
    TakeSounds(); // the herbs' own drops
    ViewLogic().Release(CellView(0));
    EXPECT_EQ(storage.storedItems.size(), 1u);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(StorageTest, AnItemStoredFromAnEventBoardGoesBackToThatBoardWhicheverBoardIsOnScreen) {
    ItemsSettings settings = SpecialSettings();
    settings.activeFields = {EnumField::Main, EnumField::Bakery};
    settings.fields[EnumField::Bakery].field = EnumField::Bakery;
    StartStorage(settings);
    StorageFeature& storage = Storage();
    storage.isUnlocked = true;
    ASSERT_EQ(Items().field, EnumField::Main);
    // The record remembers its board in its field, and that must decide where it returns. Its old
    // position (3, 2) does not count: the first free cell is (1, 0) on the bakery but (3, 0) on
    // the main board once the herbs lie there, so a return to the wrong board shows up in the cell
    // as well.
    auto data = std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 2), EnumField::Bakery,
                                           Common::Vec2Int{3, 2}, EnumItemAccessState::Opened);
    ASSERT_TRUE(storage.AddItem(data));
    // The bakery's first cell is taken, and the main board's first free cell lies further on.
    Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
        std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Herb, 1), EnumField::Bakery, Common::Vec2Int{0, 0},
                                   EnumItemAccessState::Opened),
        EnumItemSpawnReason::Bakery, 0.0f));
    for (int x = 0; x < 3; ++x)
        Queue(EnumItemType::Herb, 1, {x, 0});
    Frames(2);
    TakeSounds();
    ViewLogic().Release(*storage.view->items.at(0));
    EXPECT_TRUE(storage.storedItems.empty());
    EXPECT_EQ(TakeSounds(), std::vector<EnumSound>{EnumSound::ItemFromStorage});
    Frames(2);
    ItemRefs* back = ViewAt({1, 0}, EnumField::Bakery);
    ASSERT_NE(back, nullptr) << "the bakery's first free cell";
    EXPECT_EQ(back->record->data, data);
    EXPECT_EQ(data->field, EnumField::Bakery);
    EXPECT_EQ(Items().GetItems(EnumField::Main).size(), 3u) << "nothing lands on the board on screen";
}

// The golden tools beside the inventory, as the resources build them.
void BuildGoldenTools(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot("GoldenTools");
    root->AddComponent<GoldenTools::GoldenToolsFeature>();
    root->AddComponent<GoldenTools::ToolsCoreLogic>();
    root->AddComponent<GoldenTools::ToolsInitializationLogic>();
    root->AddComponent<GoldenTools::ToolsAtStorageViewLogic>();
}

TEST_F(StorageTest, TheWindowShowsEveryGoldenToolWithItsPictureAndCounterAndRedrawsWhenOneChanges) {
    using GoldenTools::Data::EnumTool;
    StartStorage(SpecialSettings(), {}, BuildGoldenTools);
    StorageFeature& storage = Storage();
    storage.isUnlocked = true;
    Frame();
    ASSERT_TRUE(storage.view->tools);
    const auto settings = GoldenTools::Settings::ToolSettings::AllFromPackage(engine.Packaged());
    const EnumTool order[] = {EnumTool::Axe, EnumTool::Flute, EnumTool::Key};
    const auto& row = storage.view->tools->tools;
    // Has to stop the test on a mismatch, because the loop below uses the row's index to read the
    // fixed order array.
    ASSERT_EQ(row.size(), std::size(order));
    for (size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row[i]->tool, order[i]);
        const auto found =
            std::find_if(settings.begin(), settings.end(), [&](const auto& s) { return s.type == order[i]; });
        ASSERT_NE(found, settings.end());
        ASSERT_TRUE(row[i]->btn);
        const auto* picture = row[i]->btn->GetGameObject().GetComponent<platform::ui::Image>();
        ASSERT_NE(picture, nullptr);
        // Without this check, two empty names would pass the comparison below and a tool without a
        // picture would go unnoticed.
        EXPECT_FALSE(found->sprite.empty());
        EXPECT_EQ(picture->sprite, found->sprite);
        EXPECT_EQ(row[i]->amountText->text, "0");
        EXPECT_TRUE(row[i]->GetGameObject().IsChildOf(&storage.view->GetGameObject()));
    }

    int redraws = 0;
    framework::Connection counting = storage.OnItemsViewsUpdated.Subscribe([&redraws] { ++redraws; });
    // A frame without a change must not redraw. This sets the baseline for the count after the
    // tool change and shows that the window does not simply redraw each frame.
    Frame();
    EXPECT_EQ(redraws, 0) << "nothing changed";
    engine.FindObjectOfType<GoldenTools::ToolsCoreLogic>(true)->ChangeToolsAmount(
        EnumTool::Key, 2, GoldenTools::Data::EnumToolsChangeReason::DailyReward);
    // The counter's text follows the change at once, before the next frame; the redraw of the
    // window comes with the frame after it.
    EXPECT_EQ(row[2]->amountText->text, "2");
    Frame();
    EXPECT_GT(redraws, 0) << "the window redraws after a change of the tools";
    // The change must be used up by one redraw: counting from zero again, a further quiet frame
    // has to add nothing.
    redraws = 0;
    Frame();
    EXPECT_EQ(redraws, 0);
}

TEST(StorageScrollTarget, ScrollsToTheRowOfTheFirstFreeCell) {
    struct Case {
        const char* name;
        int32_t opened;
        int32_t stored;
        float target;
    };
    // A target of 1 is the top of the list and 0 the bottom. With 12 of 30 cells used the first
    // free one lies in between, two fifths of the way down: 1 - 0.4 = 0.6. With 28 used the result
    // stops at the bottom.
    const Case cases[] = {
        {"few stored items: the top", 30, 2, 1.0f},
        {"the first free cell near the end: the bottom", 30, 28, 0.0f},
        {"in between", 30, 12, 1.0f - 2.0f / 5.0f},
        {"a new game", 5, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(StorageViewLogic::ScrollTarget(c.opened, c.stored, {1, 1}), c.target);
    }
}

// Stands in for the item panel: writes down each opening for an item kind.
class ShownInfo : public framework::SingleBehaviour, public ItemInfo::IItemInfoPanel {
public:
    std::vector<std::string> shown;

    // Flattens the call into one string, with source and page as numbers, so a test compares a
    // whole opening at once. A level 3 herb with source 2, page 0 and a zone gives "3-Herb 2 0
    // zone".
    void ShowItemInfo(ItemTypeAndLevel item, ItemInfo::Data::EnumSource source, ItemInfo::Data::EnumItemInfoPage page,
                      platform::GameObject* zone) override {
        shown.push_back(item.ToString() + " " + std::to_string(static_cast<int>(source)) + " " +
                        std::to_string(static_cast<int>(page)) + (zone ? " zone" : ""));
    }
    // Leaves a different text, so an opening by record instead of by item kind fails the
    // comparison in the test.
    void ShowItemInfo(const std::shared_ptr<ItemData>&, ItemInfo::Data::EnumSource, ItemInfo::Data::EnumItemInfoPage,
                      platform::GameObject*) override {
        shown.push_back("a record");
    }
};

TEST_F(StorageTest, ACellsInformationButtonOpensTheItemPanelFromTheInventory) {
    StartStorage(SpecialSettings(), {}, [](platform::Scene& scene) {
        platform::GameObject* object = scene.CreateRoot("ItemInfo");
        object->AddComponent<ItemInfo::ItemInfoFeature>();
        object->AddComponent<ShownInfo>();
    });
    // A reference to the live list, so openings written down by the clicks below can be read
    // through it.
    const std::vector<std::string>& shown = engine.FindObjectOfType<ShownInfo>(true)->shown;
    Storage().isUnlocked = true;
    ASSERT_TRUE(Storage().AddItem(std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Herb, 3), EnumField::Main,
                                                             Common::Vec2Int{0, 0}, EnumItemAccessState::Opened)));
    Frame();
    Storage().view->items.at(0)->infoBtn->onClick.Invoke();
    Storage().view->items.at(1)->infoBtn->onClick.Invoke();
    EXPECT_EQ(shown, std::vector<std::string>{"3-Herb 2 0 zone"}) << "an empty cell opens nothing";
}

TEST_F(StorageViewLogicTest, TheButtonOpensTheWindow) {
    Storage().openBtn->btn->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(Storage().view->view->isActive);
}

TEST_F(StorageViewLogicTest, CheckMarksTellWhetherAQuestOrAnOrderWantsAStoredItem) {
    auto& quests = *engine.FindObjectOfType<Quests::QuestsFeature>(true);
    const ItemTypeAndLevel wanted(EnumItemType::Apple, 2);
    // Both rows want the same level 2 apple and differ in type and in the daily flag, so the
    // colour of the mark depends on which of them is in progress.
    for (auto [id, type, daily] : {std::tuple{"quest", Quests::Data::EnumQuestType::Task, false},
                                   std::tuple{"order", Quests::Data::EnumQuestType::Order, true}}) {
        Quests::Settings::QuestSettings row;
        row.questId = id;
        row.type = type;
        row.body = {wanted};
        row.isDaily = daily;
        quests.settings.quests.push_back(row);
    }
    auto stored =
        std::make_shared<ItemData>(wanted, EnumField::Main, Common::Vec2Int{0, 0}, EnumItemAccessState::Opened);
    ASSERT_TRUE(Storage().AddItem(stored));
    struct Case {
        const char* name;
        std::vector<const char*> inProgress;
        bool needRepair;
        bool green;
        bool blue;
    };
    const Case cases[] = {
        {"no quest", {}, false, false, false},
        {"a quest", {"quest"}, false, true, false},
        {"an order", {"order"}, false, false, true},
        {"both: the quest's mark", {"quest", "order"}, false, true, false},
        {"an item that needs repair never counts", {"quest", "order"}, true, false, false},
    };
    Storage::Refs::OpenStorageBtnRefs& button = *Storage().openBtn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quests.quests.clear();
        // The id ties the running quest to its settings row, and through it to the wanted item.
        for (const char* id : c.inProgress)
            quests.quests.push_back({id, Quests::Data::EnumQuestState::InProgress});
        // The search tables are filled from the new quest list before the change is announced, so
        // a listener that looks an item up finds this case's quests and not those of the case
        // before.
        Quests::Logic::QuestsSearchDictionaries::Fill(quests);
        // Setting the flag on the shared record announces nothing by itself, so it has to happen
        // before the quest event and the frame that redraw the marks.
        stored->needRepair = c.needRepair;
        // As the quests' drain tells a batch.
        quests.OnQuestChangesApplied.Invoke(
            std::make_shared<const std::vector<Quests::Data::QuestData>>(quests.quests));
        Frame();
        // The button and the cell must agree. The quest's green mark wins over the order's blue
        // one, so the two are never expected together.
        EXPECT_EQ(button.greenCheckMark->ActiveSelf(), c.green);
        EXPECT_EQ(button.blueCheckMark->ActiveSelf(), c.blue);
        EXPECT_EQ(CellView(0).readyGreenObj->ActiveSelf(), c.green);
        EXPECT_EQ(CellView(0).readyBlueObj->ActiveSelf(), c.blue);
    }
}

} // namespace
