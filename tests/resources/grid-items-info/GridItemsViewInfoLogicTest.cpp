// The grid items info box: entries ordered by item type and level, grid rows filled two by two after the
// line rows, rows under the heading of their first entry, no line under the last row, rows reused from
// their pools, and the entries' own comparison.
#include "resources/ResourcesTestSupport.h"

#include "resources/grid-items-info/GridItemsInfoBuilder.h"
#include "resources/grid-items-info/GridItemsInfoFeature.h"
#include "resources/grid-items-info/GridItemsInfoRefs.h"
#include "resources/grid-items-info/GridItemsViewInfoLogic.h"

#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"
#include "items/data/EnumItemType.h"
#include "views/ViewRefs.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using GridItemsInfo::EnumItemInfoType;
using GridItemsInfo::ItemInfoData;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using resourcestest::ResourcesTest;

// Feeds lists of entries to the grid items info box and reads back what it drew as short texts,
// one per row, which are compared with the expected layout. The helpers make the entries, show
// them, run a frame and turn slots, underlines and headings into strings. The box keeps its rows
// between calls, so the tests show several lists in one run to check that old content leaves no
// trace. The language source is global state, which one test replaces and puts back. The entries'
// comparison is tested on its own, without an engine.
ItemInfoData Grid(EnumItemType type, int32_t level, std::string group = {}) {
    return ItemInfoData(ItemTypeAndLevel(type, level), EnumItemInfoType::Grid, std::move(group), 0);
}
ItemInfoData Line(EnumItemType type, int32_t level, std::string group = {}) {
    return ItemInfoData(ItemTypeAndLevel(type, level), EnumItemInfoType::Lines, std::move(group), 0);
}

// "A1" for an apple of level 1, "B2" for a bean of level 2, "-" for a hidden slot.
std::string Slot(const ItemInfo::ItemAtContentRefs& slot) {
    // The hidden state is checked first, so whatever item a hidden slot holds is never read.
    if (!slot.GetGameObject().ActiveSelf())
        return "-";
    // Any type other than Apple reads as "B", so lists shown through this helper should hold just
    // apples and beans.
    return std::string(slot.item.type == EnumItemType::Apple ? "A" : "B") + std::to_string(slot.item.level);
}

class GridItemsInfoTest : public ResourcesTest {
protected:
    GridItemsInfo::GridItemsInfoFeature& Box() { return Get<GridItemsInfo::GridItemsInfoFeature>(); }
    GridItemsInfo::GridItemsViewInfoLogic& Logic() { return Get<GridItemsInfo::GridItemsViewInfoLogic>(); }
    // The frame after the call gives the box time to draw, so the rows can be read as soon as this
    // returns.
    void Show(const std::vector<ItemInfoData>& items) {
        Box().ShowItemsInfoBox("Made here", items);
        Frame();
    }
    // Each row drawn, in order: its slots and whether it has its underline.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : Logic().Rows()) {
            std::string text;
            // A row gives as many texts as it has slots, so a line row with its single slot reads
            // "B1" while a half-filled grid row reads "B2 -".
            for (const auto& slot : row->cellItems)
                text += (text.empty() ? "" : " ") + Slot(*slot);
            rows.push_back(text + (row->underline->ActiveSelf() ? " _" : ""));
        }
        return rows;
    }
    // The heading each drawn row sits under ("" for none).
    std::vector<std::string> Headings() {
        std::vector<std::string> headings;
        for (const auto& row : Logic().Rows()) {
            // The heading is found through the row's parent object. A row whose parent carries no
            // heading component gives an empty text.
            auto* group = row->GetGameObject().Parent()->GetComponent<GridItemsInfo::GroupHolderRefs>();
            headings.push_back(group ? group->label->text : "");
        }
        return headings;
    }
};

TEST_F(GridItemsInfoTest, FillsGridRowsTwoByTwoByTypeThenLevelWithNoLineUnderTheLastRow) {
    Start(GridItemsInfo::BuildGridItemsInfo);
    using E = EnumItemType;
    struct Case {
        std::vector<ItemInfoData> items;
        std::vector<std::string> rows;
    };
    // The first list sorts to A1 A2 A3 B1 B2 and is cut into pairs, which leaves one hidden slot
    // in the last row. Equal entries are both kept, as B4 B4 shows. In the mixed list the line
    // entries come first, one per row, although they are beans and the grid entries are apples. An
    // empty list draws no rows.
    const std::vector<Case> cases = {
        {{Grid(E::Apple, 3), Grid(E::Bean, 2), Grid(E::Apple, 1), Grid(E::Bean, 1), Grid(E::Apple, 2)},
         {"A1 A2 _", "A3 B1 _", "B2 -"}},
        {{Grid(E::Apple, 1), Grid(E::Bean, 1)}, {"A1 B1"}},
        {{Grid(E::Bean, 4), Grid(E::Bean, 4)}, {"B4 B4"}},
        {{Grid(E::Apple, 2), Line(E::Bean, 3), Grid(E::Apple, 1), Line(E::Bean, 1)}, {"B1 _", "B3 _", "A1 A2"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The box is not closed between cases, so each list also has to replace the rows of the
        // one before.
        Show(c.items);
        EXPECT_EQ(Rows(), c.rows);
        // This holds for the empty list as well: the box opens with its label even when it has no
        // rows.
        EXPECT_TRUE(Box().refs->view->isActive);
        EXPECT_EQ(Box().refs->label->text, "Made here");
    }
}

TEST_F(GridItemsInfoTest, PutsEachRowUnderTheHeadingOfItsFirstEntry) {
    Start(GridItemsInfo::BuildGridItemsInfo);
    Show({Grid(EnumItemType::Apple, 1, "Now"), Grid(EnumItemType::Apple, 2, "Now"), Grid(EnumItemType::Apple, 3, "Now"),
          Grid(EnumItemType::Bean, 1, "Next"), Grid(EnumItemType::Bean, 2, "Next")});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A1 A2 _", "A3 B1 _", "B2 -"}));
    // The second row holds A3 from "Now" and B1 from "Next". Its first entry decides, so the whole
    // row stays under "Now", and "Next" begins with the row of B2.
    EXPECT_EQ(Headings(), (std::vector<std::string>{"Now", "Now", "Next"}));
    ASSERT_EQ(Logic().Groups().size(), 2u);
    EXPECT_EQ(Logic().Groups()[0]->label->text, "Now");
}

TEST_F(GridItemsInfoTest, ReusesItsRowsSoTheirNumberNeverExceedsTheLargestListShown) {
    Start(GridItemsInfo::BuildGridItemsInfo);
    std::vector<ItemInfoData> large;
    for (int32_t level = 1; level <= 8; ++level)
        large.push_back(Grid(EnumItemType::Apple, level, level <= 4 ? "Low" : "High"));
    // The argument true includes inactive objects, so rows waiting in the pool are counted too.
    auto count = [&] {
        return Box().refs->itemsContent->GetComponentsInChildren<GridItemsInfo::GridCellRefs>(true).size();
    };
    Show(large);
    const size_t made = count();
    // Eight entries at two per row make 4 rows, two under "Low" and two under "High".
    EXPECT_EQ(made, 4u);
    // A shorter list in between sends rows back to the pool. If they were not taken out again, the
    // count after the next large list would exceed 4.
    Show({Grid(EnumItemType::Bean, 1)});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B1 -"}));
    Show(large);
    Show(large);
    EXPECT_EQ(count(), made);
    // Showing the same list repeatedly must not pile up headings either: there are still two, one
    // for each group name.
    EXPECT_EQ(Logic().Groups().size(), 2u);
}

TEST_F(GridItemsInfoTest, BuildsTheSameRowsAgainWithTheNewLevelTextsWhenTheLanguageChanges) {
    // Both languages are loaded into every source made here, and the argument just picks the
    // current one.
    auto source = [](const char* language) {
        auto made = std::make_shared<Localization::LanguageSource>();
        made->AddTable("English", R"({"level": "Level {0}"})", "test");
        made->AddTable("German", R"({"level": "Stufe {0}"})", "test");
        made->SetCurrentLanguage(language);
        return made;
    };
    // The destructor also runs when an assertion ends the test early, so the global language
    // source does not leak into later tests.
    struct Restore {
        ~Restore() { Localization::Loc::SetSource(nullptr); }
    } restore;
    // The source is set before the engine starts, so the first texts are already written in
    // English.
    Localization::Loc::SetSource(source("English"));
    Start(GridItemsInfo::BuildGridItemsInfo);
    Show({Grid(EnumItemType::Apple, 2), Grid(EnumItemType::Bean, 1)});
    // This reference is used only before the language change. Afterwards the slot is fetched again
    // from Rows(), because the rows have been built anew by then.
    const auto& slot = *Logic().Rows().at(0)->cellItems.at(0);
    EXPECT_EQ(slot.levelText->text, "Level 2");
    // Nothing calls Show again: replacing the source and running one frame is enough for the box
    // to redraw its last list.
    Localization::Loc::SetSource(source("German"));
    Frame();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A2 B1"}));
    EXPECT_EQ(Logic().Rows().at(0)->cellItems.at(0)->levelText->text, "Stufe 2");
}

TEST(ItemInfoData, ComparesByPriorityThenHeadingThenKindAndIsGreaterThanNoEntry) {
    const ItemTypeAndLevel apple(EnumItemType::Apple, 1);
    struct Case {
        ItemInfoData a, b;
        int expected;
    };
    // Priority decides first: 1 against 2 gives -1 although heading "B" is after "A". With equal
    // priority the headings decide, and with equal headings Lines ranks above Grid. Type and level
    // play no part: Apple 1 and Bean 5 compare as 0, so sorting by item cannot rest on this
    // comparison.
    const std::vector<Case> cases = {
        {{apple, EnumItemInfoType::Grid, "B", 1}, {apple, EnumItemInfoType::Grid, "A", 2}, -1},
        {{apple, EnumItemInfoType::Lines, "A", 1}, {apple, EnumItemInfoType::Grid, "B", 1}, -1},
        {{apple, EnumItemInfoType::Lines, "A", 1}, {apple, EnumItemInfoType::Grid, "A", 1}, 1},
        {ItemInfoData(apple), {ItemTypeAndLevel(EnumItemType::Bean, 5), EnumItemInfoType::Grid, "", 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.CompareTo(&c.b), c.expected) << c.a.GroupName << " / " << c.b.GroupName;
    // A null entry is a valid argument and ranks below any real one.
    EXPECT_EQ(ItemInfoData(apple).CompareTo(nullptr), 1);
}

} // namespace
