// Cell selection and double taps: what a tap selects, which quick second taps are double taps of the cell
// and of its item, the frames, and what deselects.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "views/ViewsFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>

using namespace boardtest;

namespace {

// Two logs are kept side by side: events holds texts in the order they were raised, so a test can
// check order and count in one comparison, while changes keeps the full selection records with
// their cell pointers. Tests clear events before the step they look at, but compare changes by its
// growth.
class Selection : public BoardFeaturesTest {
protected:
    void SetUp() override {
        // A screen manager whose only screen is the field cover, open while coverOpen is set; in the scene
        // that outlives the board's, so the board's features find it.
        views = engine.PersistentScene().CreateRoot("Views")->AddComponent<Views::ViewsFeature>();
        views->Bind(cover);
        StartFeatures(SmallSettings(3, 3));
        Items::Logic::ItemsFeature& items = Items();
        // Selection events may carry a null item, when an empty cell is selected or nothing was
        // selected before, and this writes it as none. Otherwise the text is the level and type,
        // such as 1-Apple.
        auto record = [](Items::Data::BoardItem* item) {
            return item && item->data ? item->data->ToString() : std::string("none");
        };
        // Subscribing needs the board, so it happens after StartFeatures, and anything raised
        // during the start is not logged.
        connections.push_back(items.OnCellDoubleTapped.Subscribe([this](Items::Refs::CellRefs* cell) {
            events.push_back(fmt::format("CellDoubleTapped({0},{1})", cell->position.x, cell->position.y));
        }));
        connections.push_back(items.OnItemDoubleTapped.Subscribe([this, record](Items::Data::BoardItem& item) {
            events.push_back("ItemDoubleTapped(" + record(&item) + ")");
        }));
        connections.push_back(items.OnItemSelected.Subscribe(
            [this, record](Items::Data::BoardItem* item) { events.push_back("Selected(" + record(item) + ")"); }));
        connections.push_back(items.OnItemDeselected.Subscribe(
            [this, record](Items::Data::BoardItem* item) { events.push_back("Deselected(" + record(item) + ")"); }));
        connections.push_back(items.OnCellSelectionChanged.Subscribe(
            [this](const Items::Logic::CellSelection& change) { changes.push_back(change); }));
    }
    // Answers false both when the cell has no such image and when the image is switched off, so a
    // false result does not tell the two apart.
    bool FrameShown(Common::Vec2Int position, bool gray) const {
        const auto* cell = Cell(position);
        const auto& image = gray ? cell->selectedGrayImage : cell->selectedImage;
        return image && image->GetGameObject().ActiveSelf();
    }

    std::vector<std::string> events;
    // Every selection change told since the board started its first update.
    std::vector<Items::Logic::CellSelection> changes;
    std::vector<framework::Connection> connections;
    // The cover is a member of this fixture, so it is unbound here, before the members are
    // destroyed and the views feature is left with a dangling reference.
    void TearDown() override { views->Unbind(cover); }

    // Answers only whether the field cover is open; every other screen is closed.
    struct CoverScreens : Views::IViewsScreens {
        // Keeps a reference to the flag, not its value, so a test opens or closes the cover simply
        // by writing coverOpen.
        explicit CoverScreens(const bool& open) : open(open) {}
        void SetActive(Views::Data::EnumView, bool) override {}
        void AddWaiting(Views::Data::EnumView) override {}
        bool IsActive(Views::Data::EnumView view) const override {
            return open && view == Views::Data::EnumView::FieldCover;
        }
        bool IsWaiting(Views::Data::EnumView) const override { return false; }
        bool IsOnlyFieldActive(Views::Data::EnumView) const override { return false; }
        Views::ViewRefs* FirstRecord(Views::Data::EnumView) const override { return nullptr; }
        void RegisterLateRecord(Views::ViewRefs&) override {}
        const bool& open;
    };

    // Declared before cover, which refers to it, so it is also destroyed after it.
    bool coverOpen = false;
    CoverScreens cover{coverOpen};
    Views::ViewsFeature* views = nullptr;
};

} // namespace

TEST_F(Selection, TheFirstUpdateDeselectsOnceAndATapOnAnotherCellIsNoDoubleTap) {
    Frame();
    EXPECT_TRUE(changes.empty()) << "the first update's deselection of the board not seen yet is not repeated";
    // The two taps come only a frame apart, quick enough for a double tap, so it is the different
    // cell alone that rules one out.
    Tap({0, 0});
    Frame();
    Tap({1, 0});

    EXPECT_EQ(Items().prevSelectedCell, Cell({0, 0}));
    EXPECT_EQ(Items().selectedCell, Cell({1, 0}));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].cell, Cell({1, 0}));
    EXPECT_EQ(changes[1].previousCell, Cell({0, 0}));
    // The board is empty here, so each tap selects a cell but no item.
    EXPECT_EQ(events, (std::vector<std::string>{"Selected(none)", "Selected(none)"}));
}

TEST_F(Selection, ASecondTapOnTheSelectedCellSelectsItAgainAndWithinTheTimeIsADoubleTap) {
    // doubleTapTime 0.35 s, itemDoubleTapDelayFromSpawn 0.3 s.
    struct Case {
        double itemAge;
        double gap;
        std::vector<std::string> doubleTaps;
    };
    const Case cases[] = {
        {1.0, 0.1, {"CellDoubleTapped(1,1)", "ItemDoubleTapped(1-Apple)"}},
        {1.0, 1.0, {}},
        // An item put on the board too lately: the cell is double tapped, not the item.
        {0.1, 0.1, {"CellDoubleTapped(1,1)"}},
    };
    for (const Case& c : cases) {
        Queue(EnumItemType::Apple, 1, {1, 1});
        Frame();
        // The first tap comes 0.1 s short of the wanted age, and the gap makes up the rest. For
        // age 1.0 that is 0.9 and then 0.1. For age 0.1 it is 0 and then 0.1, still below the 0.3
        // s delay. In the second case the gap of 1.0 exceeds 0.35 s, so not even the cell is
        // double tapped.
        Frame(c.itemAge - 0.1);
        Tap({1, 1});
        Frame(c.gap);
        // Drops what the first tap raised, so the comparison covers the second tap only.
        events.clear();
        const size_t count = changes.size();
        Tap({1, 1});

        // The order counts: the double taps are told first, the selection after them.
        std::vector<std::string> expected = c.doubleTaps;
        expected.push_back("Selected(1-Apple)");
        EXPECT_EQ(events, expected) << "age " << c.itemAge << ", gap " << c.gap;
        ASSERT_EQ(changes.size(), count + 1);
        EXPECT_EQ(changes.back().cell, Cell({1, 1})) << "the second tap is told as a change to the same cell";
        EXPECT_EQ(changes.back().previousCell, Cell({1, 1}));
        EXPECT_EQ(changes.back().item, ViewAt({1, 1}));
        EXPECT_EQ(Items().prevSelectedCell, Items().selectedCell);

        // Prepares the next round. The item goes, and a tap elsewhere moves the selection away,
        // since otherwise the next round's first tap would land on a cell already selected.
        Items().DestroyItem(ViewAt({1, 1}), 0.0f);
        Tap({2, 2});
        Frames(2);
    }
}

TEST_F(Selection, EveryFurtherQuickTapIsAnotherDoubleTap) {
    Queue(EnumItemType::Apple, 2, {0, 1});
    Frame();
    // Makes the item older than the 0.3 s spawn delay, so that the item is double tapped along
    // with its cell.
    Frame(1.0);
    Tap({0, 1});
    // Four taps in all, 0.1 s apart. A double tap does not use up its second tap, so the three
    // further taps give three double taps, not one for each pair. That makes 4 selections, 3 cell
    // and 3 item double taps: 10 events.
    for (int i = 0; i < 3; ++i) {
        Frame(0.1);
        Tap({0, 1});
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "CellDoubleTapped(0,1)"), 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ItemDoubleTapped(2-Apple)"), 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Selected(2-Apple)"), 4);
    EXPECT_EQ(events.size(), 10u) << "each tap selects; each quick one double taps the cell, then its item";
}

TEST_F(Selection, TheSelectedCellIsFramedGrayForAnItemAtTheEndOfItsChain) {
    // Level 5 is the last of the chain in these settings and gets the gray frame, while level 2
    // can still grow and gets the normal one.
    Queue(EnumItemType::Apple, 5, {2, 0});
    Queue(EnumItemType::Apple, 2, {0, 0});
    Frame();
    Tap({2, 0});
    Frame();
    EXPECT_TRUE(FrameShown({2, 0}, true));
    EXPECT_FALSE(FrameShown({2, 0}, false));

    Tap({0, 0});
    Frame();
    EXPECT_TRUE(FrameShown({0, 0}, false));
    EXPECT_FALSE(FrameShown({0, 0}, true));
    EXPECT_FALSE(FrameShown({2, 0}, true)) << "the frame moved";
}

TEST_F(Selection, StartingADragDeselectsTheDropDeselectsAgainAndSoDoesABoardSwitch) {
    Queue(EnumItemType::Apple, 1, {1, 1});
    Frame();
    Tap({1, 1});
    events.clear();
    // The drag is played by hand: the field is set and then the event raised, without the movement
    // logic. The item is put in place first, so that handlers of the event already find it being
    // carried.
    Items().draggingItem = ViewAt({1, 1});
    Items().OnBeginDrag.Invoke(*Items().draggingItem->record);
    Frame();
    EXPECT_EQ(Items().selectedCell, nullptr);
    EXPECT_EQ(Items().selectedItem, nullptr);
    Items().draggingItem = nullptr;
    const size_t count = changes.size();
    // By now nothing is selected, yet the drop still reports a change with a null cell. That is
    // why the second event reads Deselected(none).
    Items().OnEndDrag.Invoke(*ViewAt({1, 1})->record);
    Frame();
    ASSERT_EQ(changes.size(), count + 1);
    EXPECT_EQ(changes.back().cell, nullptr) << "a deselection";
    EXPECT_EQ(events, (std::vector<std::string>{"Deselected(1-Apple)", "Deselected(none)"}));

    // A fresh selection is needed here, since the drag has already cleared the earlier one and the
    // board switch must have something to deselect.
    Tap({1, 1});
    events.clear();
    Items().field = EnumField::Bakery;
    Frame();
    EXPECT_EQ(Items().selectedCell, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"Deselected(1-Apple)"}));
}

TEST_F(Selection, ATapWhileAnItemIsDraggedIsIgnored) {
    Queue(EnumItemType::Apple, 1, {1, 1});
    Frame();
    Items().draggingItem = ViewAt({1, 1});
    Frame();
    // Counted after a frame with the item in hand, so a deselection caused by the carrying itself
    // is not mistaken for an effect of the tap.
    const size_t count = changes.size();
    Tap({0, 0});
    EXPECT_EQ(changes.size(), count);
    EXPECT_EQ(Items().selectedCell, nullptr);
}

TEST_F(Selection, DestroyingTheSelectedItemKeepsItsCellSelectedButEmptiesTheSelectedItem) {
    Queue(EnumItemType::Herb, 2, {0, 2});
    Frame();
    Tap({0, 2});
    ASSERT_EQ(Items().selectedItem, ViewAt({0, 2}));
    events.clear();
    // Only the item is destroyed. The event still names it as 2-Herb, so its data can be read when
    // the deselection is told.
    Items().DestroyItem(Items().selectedItem, 0.0f);
    Frame();

    EXPECT_EQ(events, (std::vector<std::string>{"Deselected(2-Herb)"})) << "the cell stays selected";
    EXPECT_EQ(Items().selectedItem, nullptr);
    // Cell and item are tracked separately: the cell remains selected while the selected item is
    // null, and code reading both has to allow for that.
    EXPECT_EQ(Items().selectedCell, Cell({0, 2}));
    EXPECT_FALSE(FrameShown({0, 2}, false)) << "an emptied cell shows no frame";
    EXPECT_FALSE(FrameShown({0, 2}, true));

    // An item that comes into the cell while it stays selected brings the frame back.
    Queue(EnumItemType::Herb, 1, {0, 2});
    Frames(2);
    EXPECT_EQ(Items().selectedCell, Cell({0, 2}));
    EXPECT_TRUE(FrameShown({0, 2}, false));
}

TEST_F(Selection, ATappedEmptyCellIsSelectedWithoutAFrame) {
    Queue(EnumItemType::Herb, 1, {1, 1});
    Frame();
    Tap({1, 1});
    Frame();
    // Makes sure there was a frame to lose. Without this the last check would also pass if no
    // frame had ever been drawn.
    ASSERT_TRUE(FrameShown({1, 1}, false));
    Tap({2, 2});
    Frame();
    EXPECT_EQ(Items().selectedCell, Cell({2, 2}));
    EXPECT_FALSE(FrameShown({2, 2}, false));
    EXPECT_FALSE(FrameShown({2, 2}, true));
    EXPECT_FALSE(FrameShown({1, 1}, false)) << "the frame left the herb";
}

TEST_F(Selection, TheFieldCoverDeselectsOnceWhenItOpensAndTapsStillSelectUnderIt) {
    Queue(EnumItemType::Herb, 1, {1, 1});
    Frame();
    Tap({1, 1});
    Frame();
    events.clear();
    const size_t count = changes.size();

    coverOpen = true;
    Frame();
    EXPECT_EQ(Items().selectedCell, nullptr);
    EXPECT_EQ(Items().selectedItem, nullptr);
    // The cell that lost the selection is remembered as the previous one.
    EXPECT_EQ(Items().prevSelectedCell, Cell({1, 1}));
    EXPECT_EQ(changes.size(), count + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Deselected(1-Herb)"}));

    Frame();
    Tap({1, 1});
    Frames(2);
    EXPECT_EQ(Items().selectedCell, Cell({1, 1})) << "the cover stays open: no further deselection";
    // Two changes since the count was taken: the deselection on opening and the selection by the
    // tap. The further frames under the open cover add none.
    EXPECT_EQ(changes.size(), count + 2);

    coverOpen = false;
    Frame();
    EXPECT_EQ(Items().selectedCell, Cell({1, 1})) << "closing it deselects nothing";
    coverOpen = true;
    Frame();
    EXPECT_EQ(Items().selectedCell, nullptr) << "opening it again does";
    // The third change comes from the second opening, so closing added none.
    EXPECT_EQ(changes.size(), count + 3);
}

TEST_F(Selection, TappingTheSelectedCellAgainLeavesItsFrameAsItWasDrawn) {
    Queue(EnumItemType::Herb, 4, {1, 1});
    Frame();
    Tap({1, 1});
    // Half a second is longer than the 0.35 s double tap time, so the next tap is a plain second
    // selection. It makes the previous cell equal to the selected one, the state in which the
    // frame is left alone.
    Frame(0.5);
    Tap({1, 1});
    Frame();
    ASSERT_EQ(Items().prevSelectedCell, Items().selectedCell);
    ASSERT_TRUE(FrameShown({1, 1}, false));

    // A max-level item takes the cell while it stays selected.
    Items().DestroyItem(ViewAt({1, 1}), 0.0f);
    Frame();
    // Level 5 would get the gray frame if it were newly selected, so a frame that stays normal
    // shows that it was not drawn again.
    Queue(EnumItemType::Herb, 5, {1, 1});
    Frames(2);
    ASSERT_EQ(Items().selectedCell, Cell({1, 1}));
    EXPECT_TRUE(FrameShown({1, 1}, false)) << "the normal frame stays";
    EXPECT_FALSE(FrameShown({1, 1}, true));
    Frame(0.5);
    Tap({1, 1});
    Frames(2);
    EXPECT_EQ(Items().selectedItem, ViewAt({1, 1}));
    EXPECT_TRUE(FrameShown({1, 1}, false)) << "and stays after another tap on the cell";
    EXPECT_FALSE(FrameShown({1, 1}, true));

    // Going through another cell makes the previous cell differ from the selected one on the way
    // back, and so the frame is chosen anew, now gray for level 5.
    Tap({0, 0});
    Frame();
    Tap({1, 1});
    Frame();
    EXPECT_TRUE(FrameShown({1, 1}, true)) << "redrawn once the selection came back from another cell";
    EXPECT_FALSE(FrameShown({1, 1}, false));
}

TEST_F(Selection, TheFrameIsDrawnUnderTheSelectedItem) {
    Queue(EnumItemType::Apple, 1, {1, 1});
    Frames(2);
    Tap({1, 1});
    Frame();
    ASSERT_TRUE(FrameShown({1, 1}, false));
    platform::ui::DrawList list;
    // The list is built after the frame has been switched on. Elements are drawn in list order, so
    // a lower index lies underneath.
    list.Build(engine);
    const platform::ui::Image* frame = Cell({1, 1})->selectedImage.Get();
    const platform::ui::Image* item = ViewAt({1, 1})->itemImage.Get();
    ASSERT_TRUE(frame && item);
    // -1 stands for not found. Both indexes are asserted before they are compared, because a
    // missing frame at -1 would otherwise count as drawn before the item.
    int frameAt = -1, itemAt = -1;
    for (size_t i = 0; i < list.Elements().size(); ++i) {
        if (list.Elements()[i].AsImage() == frame)
            frameAt = static_cast<int>(i);
        if (list.Elements()[i].AsImage() == item)
            itemAt = static_cast<int>(i);
    }
    ASSERT_GE(frameAt, 0);
    ASSERT_GE(itemAt, 0);
    EXPECT_LT(frameAt, itemAt) << "drawn first, so under the item";
}

TEST_F(Selection, TheCarriedItemGoingAwayDeselects) {
    Queue(EnumItemType::Apple, 1, {1, 1});
    Queue(EnumItemType::Herb, 1, {0, 0});
    Frame();
    Tap({0, 0});
    Frame();
    ASSERT_EQ(Items().selectedCell, Cell({0, 0}));
    // The carried item is not the selected one: the herb at {0, 0} is selected while the apple
    // from {1, 1} is in hand. No end of drag is raised either, so the deselection can only come
    // from the carried item vanishing.
    Items().draggingItem = ViewAt({1, 1});
    Items().DestroyItem(ViewAt({1, 1}), 0.0f);
    Frames(2);
    // The pointer to the destroyed item is cleared as well, so no later frame works with an item
    // that is gone.
    EXPECT_EQ(Items().draggingItem, nullptr);
    EXPECT_EQ(Items().selectedCell, nullptr);
}
