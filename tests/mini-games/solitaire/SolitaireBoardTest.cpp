// The solitaire board: which side id shows which item, the facing sides after quarter turns, the matches
// over a table of taps, and the fields it refuses to show.
#include "mini-games/solitaire/SolitaireBoard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Solitaire::SolitaireBoard;
using Solitaire::Data::SolitaireFieldData;
using Solitaire::Data::SolitaireItemData;

const ItemTypeAndLevel A{EnumItemType::Apple, 1};
const ItemTypeAndLevel B{EnumItemType::Bean, 1};
const ItemTypeAndLevel D1{EnumItemType::Clock, 1};
const ItemTypeAndLevel D2{EnumItemType::Hut, 1};

SolitaireItemData Item(ItemTypeAndLevel item, bool isFake, bool isCollected = false) {
    SolitaireItemData d;
    d.item = item;
    d.isFake = isFake;
    d.isCollected = isCollected;
    return d;
}

// Two tiles side by side. The left one's sides (top, right, bottom, left) carry 2, 1, 3, 4, the right
// one's 2, 3, 4, 1; ids 1 and 2 carry the items to find.
SolitaireFieldData TwoTiles() {
    SolitaireFieldData field;
    field.cells = {{{2, 1, 3, 4}, 0}, {{2, 3, 4, 1}, 0}};
    field.actualCells = {1, 2};
    return field;
}

const std::vector<SolitaireItemData> TwoTileItems{Item(A, false), Item(B, false), Item(D1, true), Item(D2, true)};

TEST(SolitaireBoard, HandsTheLastItemToFindToTheFirstIdToFindMetAndDecoysTheSameWay) {
    SolitaireBoard board;
    ASSERT_EQ(board.Load(TwoTiles(), &TwoTileItems, nullptr), "");
    EXPECT_EQ(board.IdItems().at(2).item, B);
    EXPECT_EQ(board.IdItems().at(1).item, A);
    EXPECT_EQ(board.IdItems().at(3).item, D2);
    EXPECT_EQ(board.IdItems().at(4).item, D1);
    EXPECT_EQ(board.ItemsToCollect(), (std::vector<ItemTypeAndLevel>{A, B}));

    // Loading the same game again gives the same pictures: nothing is left over from the first load.
    ASSERT_EQ(board.Load(TwoTiles(), &TwoTileItems, nullptr), "");
    EXPECT_EQ(board.IdItems().at(2).item, B);
    EXPECT_EQ(board.IdItems().at(3).item, D2);
}

TEST(SolitaireBoard, ACollectedItemIsNotToFindAndItsSidesAreComplete) {
    const std::vector<SolitaireItemData> items{Item(A, false, true), Item(B, false), Item(D1, true), Item(D2, true)};
    SolitaireBoard board;
    ASSERT_EQ(board.Load(TwoTiles(), &items, nullptr), "");
    EXPECT_EQ(board.ItemsToCollect(), (std::vector<ItemTypeAndLevel>{B}));
    EXPECT_TRUE(board.Tiles()[0].sides[1].isComplete);
    EXPECT_TRUE(board.Tiles()[1].sides[3].isComplete);
    EXPECT_FALSE(board.Tiles()[0].sides[0].isComplete);
}

TEST(SolitaireBoard, RefusesAFieldItCannotShowAndLeavesTheBoardEmpty) {
    SolitaireBoard board;
    const std::vector<SolitaireItemData> oneDecoy{Item(A, false), Item(B, false), Item(D1, true)};
    EXPECT_NE(board.Load(TwoTiles(), &oneDecoy, nullptr), "");
    EXPECT_TRUE(board.Tiles().empty());
    const std::vector<int32_t> threeTurns{0, 0, 0};
    EXPECT_NE(board.Load(TwoTiles(), &TwoTileItems, &threeTurns), "");
    EXPECT_TRUE(board.Tiles().empty());
}

TEST(SolitaireBoard, ATileTurnedOnceShowsItsSideOneAtTheTop) {
    SolitaireFieldData field;
    field.cells = {{{10, 11, 12, 13}, 1}};
    SolitaireBoard board;
    ASSERT_EQ(board.Load(field, nullptr, nullptr), "");
    const Solitaire::SolitaireTile& tile = board.Tiles()[0];
    EXPECT_EQ(tile.Facing(0).id, 11);
    EXPECT_EQ(tile.Facing(1).id, 12);
    EXPECT_EQ(tile.Facing(2).id, 13);
    EXPECT_EQ(tile.Facing(3).id, 10);
}

TEST(SolitaireBoard, ReadsAnAngleAsTurnsWithinNineDegrees) {
    const std::vector<std::pair<int, int>> cases{{0, 0},   {80, 0},  {81, 1},  {85, 1},  {95, 1},  {99, 1},  {100, 0},
                                                 {171, 2}, {189, 2}, {190, 0}, {261, 3}, {279, 3}, {280, 0}, {359, 0}};
    for (auto [angle, offset] : cases)
        EXPECT_EQ(Solitaire::SolitaireFacingOffset(angle), offset) << angle << " degrees";
}

struct TurnCase {
    const char* name;
    std::vector<int32_t> startTurns;
    std::vector<size_t> taps;
    std::vector<int32_t> matchedIds;
};

TEST(SolitaireBoard, MatchesFacingSidesWithEqualIdsOverATableOfTaps) {
    const std::vector<TurnCase> cases{
        {"one turn brings the two sides of id 1 face to face", {1, 0}, {0}, {1}},
        {"a turn that faces different ids matches nothing", {0, 2}, {1}, {}},
        {"the other tile's turn and then this one's face id 2", {0, 2}, {1, 0}, {2}},
        {"a complete pair does not match again after a full round", {1, 0}, {0, 0, 0, 0, 0}, {1}},
        {"decoys match the same way", {3, 3}, {0}, {4}},
        {"turn 0 minus one is 3: four taps come back to the start", {0, 0}, {1, 1, 1, 1}, {1}},
    };
    for (const TurnCase& c : cases) {
        SolitaireBoard board;
        ASSERT_EQ(board.Load(TwoTiles(), &TwoTileItems, &c.startTurns), "") << c.name;
        std::vector<int32_t> matched;
        for (size_t tap : c.taps)
            for (const Solitaire::SolitaireMatch& m : board.Turn(tap)) {
                matched.push_back(m.id);
                EXPECT_EQ(m.item, board.IdItems().at(m.id).item) << c.name;
            }
        EXPECT_EQ(matched, c.matchedIds) << c.name;
    }
}

TEST(SolitaireBoard, OneTurnCanCloseTwoPairsAndTilesThatAreNotNeighboursNeverMatch) {
    // Three tiles in a row; the middle one faces id 5 on its left and id 6 on its right after one turn.
    SolitaireFieldData field;
    field.cells = {{{7, 5, 8, 9}, 0}, {{7, 6, 8, 5}, 1}, {{9, 10, 10, 6}, 0}};
    field.actualCells = {5, 6};
    const std::vector<SolitaireItemData> items{Item(A, false),
                                               Item(B, false),
                                               Item(D1, true),
                                               Item(D2, true),
                                               Item({EnumItemType::Owl, 1}, true),
                                               Item({EnumItemType::Tree, 1}, true)};
    SolitaireBoard board;
    ASSERT_EQ(board.Load(field, &items, nullptr), "");
    // Before the turn the middle tile's left side is 7, the first tile's right side 5: no pair.
    EXPECT_TRUE(board.Compare(1, 0).empty());
    EXPECT_TRUE(board.Compare(0, 2).empty());
    const std::vector<Solitaire::SolitaireMatch> matches = board.Turn(1);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].id, 5);
    EXPECT_EQ(matches[1].id, 6);
    EXPECT_TRUE(board.Tiles()[0].sides[1].isComplete);
    EXPECT_TRUE(board.Tiles()[2].sides[3].isComplete);
}

TEST(SolitaireBoard, FindsTheTwoTilesOfAnItemAndWhetherATileFacesItsPartner) {
    SolitaireBoard board;
    const std::vector<int32_t> turns{1, 0};
    ASSERT_EQ(board.Load(TwoTiles(), &TwoTileItems, &turns), "");
    EXPECT_EQ(board.TilesShowing(A), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(board.TilesShowing({EnumItemType::Owl, 3}), (std::array<int, 2>{-1, -1}));
    // The right tile already faces A towards the left tile; the left one does not yet.
    EXPECT_TRUE(board.IsTurnedToShow(1, A));
    EXPECT_FALSE(board.IsTurnedToShow(0, A));
}

} // namespace
