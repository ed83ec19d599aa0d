// The board's item events hand their listeners the item's record: the record of the very item, with its place
// as it is when the event is raised, and the view that draws it reachable through the board (ViewOf), also in
// the destroy events, when the view is already on its way back to its pool.
#include "items/MatchTestSupport.h"

#include "framework/dev/DevFeature.h"
#include "items/BoardBuilder.h"
#include "items/data/BoardItem.h"
#include "items/logic/ItemsMovementLogic.h"
#include "items/logic/SelectionLogic.h"
#include "items/refs/CellRefs.h"
#include "items/views/BoardFeaturesBuilder.h"
#include "resources/experience/ExperienceFeature.h"
#include "tutorial/TutorialFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace boardtest;
using Items::Data::BoardItem;
using Items::Data::FieldAndPosition;

namespace {

std::string PlaceText(const std::optional<FieldAndPosition>& place) {
    return place ? fmt::format("{0},{1}", place->Position().x, place->Position().y) : std::string("none");
}

class BoardEventRecords : public MergeTest {
public:
    // Open to the table of cases.
    using BoardTest::Frame;
    using BoardTest::Frames;

    // The merge board with its features (the selection and the generators among them).
    void StartBoard() {
        engine.RegisterScene("Game", [](platform::Scene& scene) {
            platform::GameObject* others = scene.CreateRoot("Others");
            others->AddComponent<framework::DevFeature>()->settings.disabled = true;
            others->AddComponent<Experience::ExperienceFeature>()->playerLevel = 1;
            others->AddComponent<Tutorial::TutorialFeature>();
            Items::BuildBoard(scene, MergeSettings());
            Items::BuildBoardFeatures(scene);
        });
        engine.LoadScene("Game");
        Frames(2);
    }
    Items::Logic::ItemsMovementLogic& Movement() const {
        return *engine.FindObjectOfType<Items::Logic::ItemsMovementLogic>(true);
    }
    void Tap(Common::Vec2Int at) {
        engine.FindObjectOfType<Items::Logic::SelectionLogic>(true)->OnCellClicked(
            Items().GetCell(EnumField::Main, at));
    }
    Items::Refs::CellRefs* Cell(Common::Vec2Int at) const { return Items().GetCell(EnumField::Main, at); }

    // Tells every item event as "Event(who item at place)": who names the records of the arrangement, the
    // others go by their saved data alone. Each told record must be drawn by a view the board hands out.
    void Listen() {
        auto told = [this](const char* event, const BoardItem& item, std::string extra = {}) {
            const auto known = names.find(&item);
            const std::string who = known != names.end() ? known->second + " " : std::string();
            lines.push_back(fmt::format("{0}({1}{2} at {3}{4})", event, who, item.data ? item.data->ToString() : "none",
                                        PlaceText(item.place), extra));
            const ItemRefs* view = Items().ViewOf(item);
            EXPECT_TRUE(view && view->record.get() == &item) << event << ": no view draws the record";
        };
        ItemsFeature& items = Items();
        connections.push_back(items.OnAfterItemSpawned.Subscribe([told](BoardItem& i) { told("Spawned", i); }));
        connections.push_back(
            items.OnItemCellChanged.Subscribe([told](const BoardItem& i, const std::optional<FieldAndPosition>& from) {
                told("CellChanged", i, " from " + PlaceText(from));
            }));
        connections.push_back(
            items.OnBeforeItemDestroyed.Subscribe([told](const BoardItem& i) { told("BeforeDestroyed", i); }));
        connections.push_back(items.OnItemDestroyed.Subscribe([told](const BoardItem& i) { told("Destroyed", i); }));
        connections.push_back(items.OnItemEmptified.Subscribe([told](BoardItem& i) { told("Emptified", i); }));
        connections.push_back(items.OnBeginDrag.Subscribe([told](const BoardItem& i) { told("BeginDrag", i); }));
        connections.push_back(items.OnEndDrag.Subscribe([told](const BoardItem& i) { told("EndDrag", i); }));
        connections.push_back(items.OnItemDoubleTapped.Subscribe([told](BoardItem& i) { told("DoubleTapped", i); }));
    }

    std::map<const BoardItem*, std::string> names;
    std::vector<std::string> lines;
    std::vector<framework::Connection> connections;
};

// An apple at (0, 0), a second apple at (5, 0), a herb at (3, 3) and a caldron with one item left at (2, 3),
// settled on the board for a second; then one change, and what the board told of it.
struct EventCase {
    const char* name;
    std::function<void(BoardEventRecords&, ItemRefs& apple, ItemRefs& twin)> act;
    std::vector<std::string> told;
};

} // namespace

TEST_F(BoardEventRecords, EachItemEventTellsTheRecordOfItsItemWithItsPlaceAtThatMoment) {
    const EventCase cases[] = {
        {"spawned",
         [](BoardEventRecords& t, ItemRefs&, ItemRefs&) {
             t.Queue(EnumItemType::Herb, 2, {6, 8});
             t.Frame();
         },
         {"Spawned(2-Herb at 6,8)"}},
        {"moved to an empty cell",
         [](BoardEventRecords& t, ItemRefs& apple, ItemRefs&) {
             t.Drop(apple, t.CellCentre({4, 6}));
             t.Frames(30);
         },
         {"CellChanged(apple 1-Apple at 4,6 from 0,0)"}},
        {"swapped with the herb",
         [](BoardEventRecords& t, ItemRefs& apple, ItemRefs&) {
             t.Drop(apple, t.CellCentre({3, 3}));
             t.Frames(30);
         },
         {"CellChanged(herb 1-Herb at 3,2 from 3,3)", "CellChanged(apple 1-Apple at 3,3 from 0,0)"}},
        {"destroyed",
         [](BoardEventRecords& t, ItemRefs& apple, ItemRefs&) {
             t.Items().DestroyItem(&apple, 0.0f);
             t.Frame();
         },
         {"BeforeDestroyed(apple 1-Apple at 0,0)", "Destroyed(apple 1-Apple at none)"}},
        // The view waits out the delay before it goes back to its pool; its destroy event still finds it.
        {"destroyed after a delay",
         [](BoardEventRecords& t, ItemRefs& apple, ItemRefs&) {
             t.Items().DestroyItem(&apple, 0.5f);
             t.Frame();
             EXPECT_EQ(t.lines.size(), 1u) << "the item goes at once; its view after the delay";
             t.Frames(40);
         },
         {"BeforeDestroyed(apple 1-Apple at 0,0)", "Destroyed(apple 1-Apple at none)"}},
        {"merged with its twin",
         [](BoardEventRecords& t, ItemRefs& apple, ItemRefs&) {
             t.Drop(apple, t.CellCentre({5, 0}));
             t.Frames(30);
         },
         {"BeforeDestroyed(apple 1-Apple at 0,0)", "Destroyed(apple 1-Apple at none)",
          "BeforeDestroyed(twin 1-Apple at 5,0)", "Destroyed(twin 1-Apple at none)", "Spawned(2-Apple at 5,0)"}},
        {"dragged and let go on its own cell",
         [](BoardEventRecords& t, ItemRefs&, ItemRefs&) {
             t.Movement().CellBeginDrag(t.Cell({0, 0}));
             t.Movement().CellEndDrag(t.Cell({0, 0}));
             t.Frames(30);
         },
         {"BeginDrag(apple 1-Apple at 0,0)", "EndDrag(apple 1-Apple at 0,0)"}},
        {"double tapped",
         [](BoardEventRecords& t, ItemRefs&, ItemRefs&) {
             t.Tap({0, 0});
             t.Frame(0.1);
             t.Tap({0, 0});
             t.Frame();
         },
         {"DoubleTapped(apple 1-Apple at 0,0)"}},
        {"the generator's last item given",
         [](BoardEventRecords& t, ItemRefs&, ItemRefs&) {
             t.Tap({2, 3});
             t.Frame(1.0);
             t.Tap({2, 3});
             t.Frames(2);
         },
         {"Emptified(caldron 1-Caldron at 2,3)", "Spawned(2-Apple at 2,2)"}},
    };
    StartBoard();
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
        auto twin = Queue(EnumItemType::Apple, 1, {5, 0});
        auto herb = Queue(EnumItemType::Herb, 1, {3, 3});
        auto caldron = Queue(EnumItemType::Caldron, 1, {2, 3});
        Frame();
        Frame(1.0);
        caldron->SetStoredItemsCountLeft(1);
        names = {{View(apple)->record.get(), "apple"},
                 {View(twin)->record.get(), "twin"},
                 {View(herb)->record.get(), "herb"},
                 {View(caldron)->record.get(), "caldron"}};
        Listen();

        c.act(*this, *View(apple), *View(twin));
        EXPECT_EQ(lines, c.told);

        connections.clear();
        lines.clear();
        ClearBoard();
    }
}

TEST_F(BoardEventRecords, ADestroyedItemsViewIsFoundUntilItsDestroyEventsAreTold) {
    StartMerge();
    auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    ItemRefs* view = View(apple);
    const std::shared_ptr<BoardItem> record = view->record;
    EXPECT_EQ(Items().ViewOf(*record), view) << "a live item's view";

    const ItemRefs* seen = nullptr;
    auto destroyed = Items().OnItemDestroyed.Subscribe([&](const BoardItem& item) { seen = Items().ViewOf(item); });
    Items().DestroyItem(view, 0.0f);
    Frame();
    EXPECT_EQ(seen, view) << "in its destroy event, on its way back to the pool";
    EXPECT_EQ(Items().ViewOf(*record), nullptr) << "forgotten once told";

    const BoardItem unknown;
    EXPECT_EQ(Items().ViewOf(unknown), nullptr) << "a record no spawn gave a view";
}
