// A record's copy shares nothing with the original: pointers at every depth lead to copies of their own, so
// the original can change (on another thread too) while the copy keeps the values it was taken with.
#include "platform/json/Fields.h"
#include "platform/json/RecordCopy.h"

#include <gtest/gtest.h>

#include <functional>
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

namespace {

// A root of member records, as the save's root is.
struct Root {
    int count = 0;
    std::shared_ptr<Board> board;
    std::shared_ptr<Piece> piece;
    std::shared_ptr<Save> save;
    float scale = 0.0f;
    template <class V> void Fields(V& v) {
        v("count", count);
        v("board", board);
        v("piece", piece);
        v("save", save);
        v("scale", scale);
    }
};

} // namespace

TEST(RecordCopy, ACopyAgainSharesWithTheLastOneOnlyTheMemberRecordsThatDidNotChange) {
    Root root;
    root.board = std::make_shared<Board>();
    root.board->pieces = {std::make_shared<Piece>(Piece{2, {1, 2}}), nullptr};
    root.piece = std::make_shared<Piece>(Piece{4, {0}});
    root.save = std::make_shared<Save>();
    root.save->board = std::make_shared<Board>();

    Root last;
    const Root first = CopyRecordReusing(root, last);
    EXPECT_EQ(ToSaveJson(first), ToSaveJson(root));
    EXPECT_NE(first.board, root.board);
    EXPECT_NE(first.piece, root.piece);

    struct Change {
        const char* what;
        std::function<void(Root&)> change;
        bool boardShared, pieceShared, saveShared; // with the copy before
    };
    const Change changes[] = {
        {"nothing changed", [](Root&) {}, true, true, true},
        {"a root field alone", [](Root& r) { r.count = 5; }, true, true, true},
        {"deep in one member", [](Root& r) { r.board->pieces[0]->given.push_back(3); }, false, true, true},
        {"a null pointer filled", [](Root& r) { r.board->pieces[1] = std::make_shared<Piece>(); }, false, true, true},
        {"a member's scalar", [](Root& r) { r.piece->level = 5; }, true, false, true},
        {"a member gone", [](Root& r) { r.piece.reset(); }, true, false, true},
        {"a member back", [](Root& r) { r.piece = std::make_shared<Piece>(); }, true, false, true},
        {"a pointer two members down", [](Root& r) { r.save->board->pieces.push_back(nullptr); }, true, true, false},
        {"the sign of a zero", [](Root& r) { r.scale = -0.0f; }, true, true, true},
    };
    Root before = first;
    for (const Change& c : changes) {
        c.change(root);
        const Root copy = CopyRecordReusing(root, last);
        EXPECT_EQ(ToSaveJson(copy), ToSaveJson(root)) << c.what;
        EXPECT_EQ(ToPlainJson(copy), ToPlainJson(root)) << c.what;
        EXPECT_EQ(copy.board == before.board, c.boardShared) << c.what;
        EXPECT_EQ(copy.piece && copy.piece == before.piece, c.pieceShared) << c.what;
        EXPECT_EQ(copy.save == before.save, c.saveShared) << c.what;
        // Nothing is ever shared with the original.
        EXPECT_NE(copy.board, root.board) << c.what;
        EXPECT_TRUE(!copy.piece || copy.piece != root.piece) << c.what;
        EXPECT_NE(copy.save, root.save) << c.what;
        before = copy;
    }

    // The copies keep their values while the original goes on changing.
    const std::string kept = ToSaveJson(before);
    root.board->pieces[0]->level = 99;
    root.save->count = 7;
    EXPECT_EQ(ToSaveJson(before), kept);
}

namespace {

// A record whose field list also names a value outside the record (a shared setting), as a hand-written
// list may: its comparison cannot walk two records in step by their layout.
struct WithOutsideValue {
    static inline int setting = 4;
    int before = 0;
    float scale = 0.0f;
    Piece piece;
    template <class V> void Fields(V& v) {
        v("before", before);
        v("setting", setting);
        v("scale", scale);
        v("piece", piece);
    }
};

} // namespace

// Two records compare equal exactly when every field does, whichever field differs (the first, a nested
// one, the last, a float's sign), with or without a listed value outside the record.
TEST(RecordCopy, RecordsAreEqualExactlyWhenEveryListedFieldIs) {
    struct Case {
        const char* name;
        std::function<void(Save&)> change;
        bool equal;
    };
    const auto made = [] {
        Save save;
        save.count = 3;
        save.board = std::make_shared<Board>();
        save.board->pieces = {std::make_shared<Piece>(Piece{2, {1, 2}}), nullptr};
        save.board->byName["a"] = std::make_shared<Piece>(Piece{1, {}});
        save.spare = Board{};
        save.flags = {true, false};
        return save;
    };
    const Case cases[] = {
        {"nothing changed, shared nothing", [](Save&) {}, true},
        {"the first field", [](Save& s) { s.count = 4; }, false},
        {"a nested piece's list", [](Save& s) { s.board->pieces[0]->given.push_back(3); }, false},
        {"a missing piece given", [](Save& s) { s.board->pieces[1] = std::make_shared<Piece>(); }, false},
        {"a map's key", [](Save& s) { s.board->byName = {{"b", s.board->byName["a"]}}; }, false},
        {"the optional emptied", [](Save& s) { s.spare.reset(); }, false},
        {"the last field", [](Save& s) { s.flags.back() = true; }, false},
    };
    const Save base = made();
    for (const Case& c : cases) {
        Save other = made();
        c.change(other);
        EXPECT_EQ(detail::Equal(base, other), c.equal) << c.name;
        EXPECT_EQ(detail::Equal(other, base), c.equal) << c.name;
    }

    struct OutsideCase {
        const char* name;
        std::function<void(WithOutsideValue&)> change;
        bool equal;
    };
    const OutsideCase outside[] = {
        {"the same", [](WithOutsideValue&) {}, true},
        {"the field before the outside value", [](WithOutsideValue& r) { r.before = 1; }, false},
        {"a float's sign after it", [](WithOutsideValue& r) { r.scale = -0.0f; }, false},
        {"the nested record after it", [](WithOutsideValue& r) { r.piece.level = 9; }, false},
    };
    for (const OutsideCase& c : outside) {
        WithOutsideValue a, b;
        c.change(b);
        EXPECT_EQ(detail::Equal(a, b), c.equal) << c.name;
    }
}

namespace {

// A member record that its owner stamps at every change, as the purchases' record is.
struct Granted {
    std::vector<std::string> ids;
    int count = 0;
    ChangeStamp changeStamp;
    template <class V> void Fields(V& v) {
        v("ids", ids);
        v("count", count);
    }
};

struct StampedRoot {
    std::shared_ptr<Granted> granted;
    std::shared_ptr<Piece> piece;
    template <class V> void Fields(V& v) {
        v("granted", granted);
        v("piece", piece);
    }
};

} // namespace

// A stamped member record is shared with the last copy while it carries the stamp that copy has, and copied
// whenever its owner stamped it anew (a change, or the same values: the copy then takes the new stamp, so the
// copies after it share by the stamp alone); a record without a stamp (read, or newly made) is compared as
// any other. The copies' texts are the original's throughout.
TEST(RecordCopy, AStampedRecordIsSharedWhileItsStampIsTheLastCopysAndCopiedOnceItsOwnerStampsAChange) {
    StampedRoot root;
    root.granted = std::make_shared<Granted>();
    root.granted->ids = {"t-1", "t-2"};
    root.granted->changeStamp = ChangeStamp::Fresh();
    root.piece = std::make_shared<Piece>(Piece{1, {}});
    StampedRoot last;
    StampedRoot before = CopyRecordReusing(root, last);
    EXPECT_NE(before.granted, root.granted);

    struct Change {
        const char* what;
        std::function<void(StampedRoot&)> change;
        bool grantedShared;
    };
    const Change changes[] = {
        {"nothing changed", [](StampedRoot&) {}, true},
        {"another member changed", [](StampedRoot& r) { r.piece->level = 3; }, true},
        {"an id added and stamped",
         [](StampedRoot& r) {
             r.granted->ids.push_back("t-3");
             r.granted->changeStamp = ChangeStamp::Fresh();
         },
         false},
        {"the count changed and stamped",
         [](StampedRoot& r) {
             r.granted->count = 1;
             r.granted->changeStamp = ChangeStamp::Fresh();
         },
         false},
        {"stamped anew with the same values", [](StampedRoot& r) { r.granted->changeStamp = ChangeStamp::Fresh(); },
         false},
        {"nothing changed since the new stamp", [](StampedRoot&) {}, true},
        {"replaced by an unstamped record of other values",
         [](StampedRoot& r) {
             auto read = std::make_shared<Granted>();
             read->ids = {"t-9"};
             r.granted = read;
         },
         false},
        {"an id changed, the stamp forgotten",
         [](StampedRoot& r) {
             r.granted->ids[0] = "t-8";
             r.granted->changeStamp.Forget();
         },
         false},
        {"the same values again, unstamped", [](StampedRoot&) {}, true},
    };
    for (const Change& c : changes) {
        c.change(root);
        const StampedRoot copy = CopyRecordReusing(root, last);
        EXPECT_EQ(ToSaveJson(copy), ToSaveJson(root)) << c.what;
        EXPECT_EQ(copy.granted == before.granted, c.grantedShared) << c.what;
        EXPECT_NE(copy.granted, root.granted) << c.what;
        // The copy carries the record's stamp, so the next copy of unchanged values needs no comparison.
        EXPECT_EQ(copy.granted->changeStamp.SameAs(root.granted->changeStamp), root.granted->changeStamp.Known())
            << c.what;
        before = copy;
    }
}

TEST(RecordCopy, ChangeStampsAreNewEachTimeKeptByCopiesAndLeaveAMovedRecord) {
    const ChangeStamp a = ChangeStamp::Fresh();
    const ChangeStamp b = ChangeStamp::Fresh();
    EXPECT_TRUE(a.Known());
    EXPECT_FALSE(a.SameAs(b));
    EXPECT_FALSE(ChangeStamp().SameAs(ChangeStamp())) << "no stamp tells nothing";

    Granted stamped;
    stamped.ids = {"t-1"};
    stamped.changeStamp = a;
    const Granted copy = stamped;
    EXPECT_TRUE(copy.changeStamp.SameAs(stamped.changeStamp));
    EXPECT_TRUE(detail::Equal(copy, stamped));

    Granted moved = std::move(stamped);
    EXPECT_TRUE(moved.changeStamp.SameAs(a));
    EXPECT_FALSE(stamped.changeStamp.Known()) << "the moved-from values are gone";
    EXPECT_FALSE(detail::Equal(stamped, copy));
}
