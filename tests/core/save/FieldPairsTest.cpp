// One list of field pairs serves the save and the load: a save copies each facade field into its record
// field (the names may differ), a load copies it back, and fields outside the list stay as they are.
#include "core/save/FieldPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Facade {
    int energy = 0;
    std::vector<std::string> bubbles;
    int derived = 0; // not in the list
};

struct Record {
    int energy = 0;
    std::vector<std::string> activeBubbles;
    int legacy = 0; // not in the list
};

struct Pairs {
    template <class Pair, class F, class R> void operator()(Pair& pair, F& facade, R& record) const {
        pair(facade.energy, record.energy);
        pair(facade.bubbles, record.activeBubbles);
    }
};

TEST(FieldPairs, SaveAndLoadCopyTheListedPairsEachWayAndNothingElse) {
    const Facade playing{42, {"girl", "baker"}, 7};
    Record record{0, {}, 3};
    SaveAndLoadData::SaveFields(Pairs{}, playing, record);
    EXPECT_EQ(record.energy, 42);
    EXPECT_EQ(record.activeBubbles, (std::vector<std::string>{"girl", "baker"}));
    EXPECT_EQ(record.legacy, 3);

    Facade loaded{1, {"old"}, 9};
    SaveAndLoadData::LoadFields(Pairs{}, loaded, record);
    EXPECT_EQ(loaded.energy, 42);
    EXPECT_EQ(loaded.bubbles, playing.bubbles);
    EXPECT_EQ(loaded.derived, 9);
}

} // namespace
