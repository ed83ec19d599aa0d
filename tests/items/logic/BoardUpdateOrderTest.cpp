// The board's components woken and updated in the opposite order within each priority, as if the board had
// created them the other way round: a generator tap and a merge of twins give the same board, frame by frame,
// and the list change is told in the frame the item arrived. The spawn logic and the query logic
// declare their priorities because each reads what others wrote in the same frame.
#include "items/MatchTestSupport.h"
#include "items/logic/BoardFeaturesTestSupport.h"

#include "framework/BehavioursHandler.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/UpdateSystemsHandler.h"

#include <string>
#include <vector>

using namespace boardtest;

namespace {

class BoardUpdateOrder : public BoardFeaturesTest {
protected:
    // Per frame after the first tap: the board's cells, and whether the list change was told in that frame.
    std::vector<std::string> PlayTap(bool oldestFirst) {
        framework::GameFrameworkHandler::GetBehavioursHandler()->SetInjectOldestFirst(oldestFirst);
        framework::GameFrameworkHandler::GetUpdateSystemsHandler()->SetAddOldestFirst(oldestFirst);
        StartFeatures(SmallSettings(3, 3), {.withEnergy = true});
        Queue(EnumItemType::Caldron, 1, {1, 1});
        Queue(EnumItemType::Apple, 1, {0, 0});
        Queue(EnumItemType::Apple, 1, {2, 2});
        Frame();
        int listChanges = 0;
        auto connection = Items().OnItemsListChanged.Subscribe([&] { ++listChanges; });
        std::vector<std::string> frames;
        auto record = [&] {
            std::string line;
            for (const std::string& cell : Occupancy())
                line += cell + " ";
            line += "| told " + std::to_string(listChanges);
            listChanges = 0;
            frames.push_back(line);
        };
        Tap({1, 1});
        Frame();
        record();
        Tap({1, 1});
        for (int i = 0; i < 4; ++i) {
            Frame();
            record();
        }
        // A spawn in the same frame as its list change: every frame whose board changed also told it.
        for (size_t i = 1; i < frames.size(); ++i) {
            const std::string before = frames[i - 1].substr(0, frames[i - 1].find('|'));
            const std::string now = frames[i].substr(0, frames[i].find('|'));
            if (before != now)
                EXPECT_NE(frames[i].find("told 1"), std::string::npos) << frames[i];
        }
        return frames;
    }
};

} // namespace

class BoardUpdateOrderBothWays : public BoardUpdateOrder, public ::testing::WithParamInterface<bool> {};

TEST_P(BoardUpdateOrderBothWays, AGeneratorTapGivesTheSameBoardFrameByFrameWhicheverWayTheBoardWasCreated) {
    // The tap selects, the second tap gives into the nearest free cell, which is placed and told in the next
    // frame; nothing moves after.
    const std::vector<std::string> expected = {
        "1,1 0,0 2,2 | told 0",     "1,1 0,0 2,2 1,0 | told 1", "1,1 0,0 2,2 1,0 | told 0",
        "1,1 0,0 2,2 1,0 | told 0", "1,1 0,0 2,2 1,0 | told 0",
    };
    EXPECT_EQ(PlayTap(GetParam()), expected);
}

INSTANTIATE_TEST_SUITE_P(CreationOrders, BoardUpdateOrderBothWays, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("OldestFirst") : std::string("NewestFirst");
                         });

namespace {

class MergeUpdateOrder : public MergeTest, public ::testing::WithParamInterface<bool> {};

} // namespace

TEST_P(MergeUpdateOrder, AMergeOfTwinsGivesTheSameBoardFrameByFrameWhicheverWayTheBoardWasCreated) {
    framework::GameFrameworkHandler::GetBehavioursHandler()->SetInjectOldestFirst(GetParam());
    framework::GameFrameworkHandler::GetUpdateSystemsHandler()->SetAddOldestFirst(GetParam());
    StartMerge();
    auto first = Queue(EnumItemType::Apple, 1, {1, 1});
    auto second = Queue(EnumItemType::Apple, 1, {3, 3});
    Frame();
    int listChanges = 0;
    auto connection = Items().OnItemsListChanged.Subscribe([&] { ++listChanges; });
    Drop(*View(first), CellCentre({3, 3}));
    // The frame that judged the drop merged the twins and told the list change.
    const std::vector<std::string> merged = {"3,3:Apple-2:1"};
    ASSERT_TRUE(Items().matchResult);
    EXPECT_TRUE(Items().matchResult->success);
    EXPECT_EQ(Board(), merged);
    EXPECT_EQ(listChanges, 1);
    Frames(3);
    EXPECT_EQ(Board(), merged) << "nothing moves after";
    EXPECT_EQ(listChanges, 1);
}

INSTANTIATE_TEST_SUITE_P(CreationOrders, MergeUpdateOrder, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("OldestFirst") : std::string("NewestFirst");
                         });
