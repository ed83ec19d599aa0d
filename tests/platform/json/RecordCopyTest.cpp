// A record's copy shares nothing with the original: pointers at every depth lead to copies of their own, so
// the original can change (on another thread too) while the copy keeps the values it was taken with.
#include "platform/json/Fields.h"
#include "platform/json/RecordCopy.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform::json;

namespace {

struct Piece {
    int level = 0;
    std::vector<int> given;
    template <class V> void Fields(V& v) {
        v("level", level);
        v("given", given);
    }
};

struct Board {
    std::vector<std::shared_ptr<Piece>> pieces;
    std::map<std::string, std::shared_ptr<Piece>> byName;
    template <class V> void Fields(V& v) {
        v("pieces", pieces);
        v("byName", byName);
    }
};

struct Save {
    int count = 0;
    std::shared_ptr<Board> board;
    std::optional<Board> spare;
    std::vector<bool> flags;
    template <class V> void Fields(V& v) {
        v("count", count);
        v("board", board);
        v("spare", spare);
        v("flags", flags);
    }
};

} // namespace

TEST(RecordCopy, TheCopySharesNothingAndKeepsItsValuesWhileTheOriginalChanges) {
    Save save;
    save.count = 3;
    save.board = std::make_shared<Board>();
    auto shared = std::make_shared<Piece>(Piece{2, {1, 2}});
    save.board->pieces = {shared, std::make_shared<Piece>(Piece{5, {}}), nullptr};
    save.board->byName["same"] = shared; // one piece reached twice
    save.spare = Board{{std::make_shared<Piece>(Piece{7, {3}})}, {}};
    save.flags = {true, false};
    const std::string before = ToSaveJson(save);

    const Save copy = CopyRecord(save);
    EXPECT_EQ(ToSaveJson(copy), before);
    ASSERT_TRUE(copy.board && copy.spare);
    EXPECT_NE(copy.board, save.board);
    EXPECT_NE(copy.board->pieces[0], save.board->pieces[0]);
    EXPECT_NE(copy.board->byName.at("same"), shared);
    EXPECT_EQ(copy.board->pieces[2], nullptr);
    EXPECT_NE(copy.spare->pieces[0], save.spare->pieces[0]);

    // Every depth of the original changes: the copy does not.
    save.count = 4;
    shared->level = 9;
    shared->given.push_back(8);
    save.board->pieces[1]->level = 6;
    save.board->pieces.push_back(std::make_shared<Piece>());
    save.spare->pieces[0]->level = 1;
    save.flags[0] = false;
    EXPECT_EQ(ToSaveJson(copy), before);
}
