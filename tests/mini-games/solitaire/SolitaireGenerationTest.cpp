// A new solitaire game from the settings with a seeded random source: the first game by player level, later
// games with one item per slot and never the same item twice, the decoys, and the settings that cannot make
// a game.
#include "mini-games/solitaire/SolitaireGeneration.h"
#include "mini-games/solitaire/SolitaireSettingsCheck.h"

#include "common/RandomHelper.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Solitaire::SolitaireSettings;
using Solitaire::Data::SolitaireFieldData;

ItemTypeAndLevel It(EnumItemType type, int32_t level = 1) {
    return {type, level};
}

// A field of two tiles whose ids to find are the first `count` of 1, 2, 3.
SolitaireFieldData Field(size_t count, int32_t marker = 0) {
    // The marker makes a field recognisable in a result: it moves the fourth id of both tiles, so
    // Field(3, 1) carries 5 there. Both tiles change alike, which keeps each id on two sides.
    SolitaireFieldData field;
    field.cells = {{{1, 2, 3, 4 + marker}, 0}, {{1, 2, 3, 4 + marker}, 0}};
    field.actualCells.assign({1, 2, 3});
    // Shortens the list to the count wanted. The count must not exceed 3, since resize would then
    // append zeros as ids.
    field.actualCells.resize(count);
    return field;
}

// The helper's random source is shared by the whole program, so it is set before each test and
// taken back afterwards; otherwise it would point at the member of a destroyed fixture.
class SolitaireGeneration : public ::testing::Test {
protected:
    void SetUp() override { Helpers::RandomHelper::SetSource(&random); }
    void TearDown() override { Helpers::RandomHelper::SetSource(nullptr); }

    SolitaireSettings Settings() const {
        SolitaireSettings s;
        // A variant is the lowest level, the highest level and the items to find; a highest level
        // of 0 means no upper bound. Levels 1 to 3 get two items here, level 4 and up get three.
        s.firstGameSettings = {{1, 3, {It(EnumItemType::Apple), It(EnumItemType::Bean)}},
                               {4, 0, {It(EnumItemType::Clock), It(EnumItemType::Hut), It(EnumItemType::Owl)}}};
        s.tutorialFields = {Field(2, 0), Field(3, 1), Field(3, 2)};
        // The first group has fields with two ids to find, the second a field with three, so the
        // number of ids in a result tells which group was drawn.
        s.fieldsSettings = {{{Field(2, 3), Field(2, 4)}}, {{Field(3, 5)}}};
        s.fieldsProbabilities = {60, 40};
        // Entry k lists the candidates for slot k. Apple stands in all three, which forces the
        // generator to deal with items already drawn.
        s.actualItemsSettings = {{{It(EnumItemType::Apple), It(EnumItemType::Bean)}},
                                 {{It(EnumItemType::Apple), It(EnumItemType::Bean), It(EnumItemType::Clock)}},
                                 {{It(EnumItemType::Apple), It(EnumItemType::Hut, 2)}}};
        s.fakeItemsSettings = {{EnumItemType::Tree, {It(EnumItemType::Tree), It(EnumItemType::Tree, 2)}},
                               {EnumItemType::Owl, {It(EnumItemType::Owl)}}};
        // Carrot is in no other list, so finding it proves that the extras were used. Tree is also
        // a decoy above and could turn up twice.
        s.additionalItems = {It(EnumItemType::Carrot), It(EnumItemType::Tree)};
        return s;
    }

    platform::Random random{54};
    platform::LogCapture log;
};

// Treats all items as open, for tests in which availability plays no part.
const Solitaire::SolitaireItemAvailable Everything = [](ItemTypeAndLevel) { return true; };

TEST_F(SolitaireGeneration, TheFirstGameTakesTheVariantOfThePlayerLevelAndTheFirstFieldWithItsCount) {
    const SolitaireSettings s = Settings();
    // The second argument is the number of games played: 0 asks for a first game, a higher number
    // for a later one drawn from the slots.
    const Solitaire::SolitaireGeneratedGame game = Solitaire::GenerateSolitaireGame(s, 0, 7, Everything);
    ASSERT_EQ(game.error, "");
    // Level 7 lies above the first variant; the second has no upper bound. Two tutorial fields have three
    // ids to find: the first of them is taken.
    EXPECT_EQ(game.field->cells[0].cellIds[3], 5);
    // Items to find come first, in the variant's order, and decoys follow. The assertion guards
    // the three fixed indexes below.
    ASSERT_GE(game.items.size(), 3u);
    EXPECT_EQ(game.items[0].item, It(EnumItemType::Clock));
    EXPECT_EQ(game.items[1].item, It(EnumItemType::Hut));
    EXPECT_EQ(game.items[2].item, It(EnumItemType::Owl));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(game.items[i].isFake);
    // The Owl group's only decoy is already an item to find: that group adds nothing.
    for (size_t i = 3; i < game.items.size(); ++i) {
        EXPECT_TRUE(game.items[i].isFake);
        EXPECT_NE(game.items[i].item, It(EnumItemType::Owl));
    }
}

TEST_F(SolitaireGeneration, APlayerLevelNoFirstGameCoversMakesNoGame) {
    SolitaireSettings s = Settings();
    s.firstGameSettings = {{2, 3, {It(EnumItemType::Apple), It(EnumItemType::Bean)}}};
    // The levels just below and just above the range 2 to 3. A failed generation must carry an
    // error and neither a field nor items.
    for (int32_t level : {1, 4}) {
        const Solitaire::SolitaireGeneratedGame game = Solitaire::GenerateSolitaireGame(s, 0, level, Everything);
        EXPECT_NE(game.error, "") << level;
        EXPECT_FALSE(game.field) << level;
        EXPECT_TRUE(game.items.empty()) << level;
    }
}

TEST_F(SolitaireGeneration, LaterGamesDrawOneOpenItemPerSlotAndNoItemTwice) {
    const SolitaireSettings s = Settings();
    // Clock is not open yet: the first two slots share Apple and Bean, so the third, whose candidates are
    // Apple and Hut, can only take Hut.
    auto open = [](ItemTypeAndLevel item) { return item.type != EnumItemType::Clock; };
    std::set<size_t> slotCounts;
    // Reseeding in each round makes every game repeatable from its seed alone, which the failure
    // messages name.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        random.Seed(seed);
        const Solitaire::SolitaireGeneratedGame game = Solitaire::GenerateSolitaireGame(s, 3, 5, open);
        ASSERT_EQ(game.error, "") << seed;
        const size_t slots = game.field->actualCells.size();
        slotCounts.insert(slots);
        // Ordered by Hash(), so two items with the same hash count as one and the second insert
        // fails.
        std::set<ItemTypeAndLevel, bool (*)(const ItemTypeAndLevel&, const ItemTypeAndLevel&)> seen(
            [](const ItemTypeAndLevel& a, const ItemTypeAndLevel& b) { return a.Hash() < b.Hash(); });
        for (size_t k = 0; k < game.items.size(); ++k) {
            // Position decides the role: the first `slots` entries are to be found, the rest are
            // decoys. The uniqueness check covers both kinds together.
            EXPECT_EQ(game.items[k].isFake, k >= slots) << seed;
            EXPECT_TRUE(seen.insert(game.items[k].item).second) << "drawn twice, seed " << seed;
            if (k < slots) {
                const auto& candidates = s.actualItemsSettings[k].items;
                EXPECT_NE(std::find(candidates.begin(), candidates.end(), game.items[k].item), candidates.end());
            }
        }
        if (slots == 3)
            EXPECT_EQ(game.items[2].item, It(EnumItemType::Hut, 2)) << seed;
    }
    // Both field groups come up over the seeds.
    EXPECT_EQ(slotCounts, (std::set<size_t>{2, 3}));
}

TEST_F(SolitaireGeneration, ASlotLeftWithoutAnUndrawnOpenCandidateMakesNoGame) {
    SolitaireSettings s = Settings();
    s.fieldsSettings = {{{Field(2)}}};
    s.fieldsProbabilities = {100};
    // Slot 0 takes Apple, which leaves slot 1 without a candidate. The whole game is refused, and
    // the item already drawn is not handed out.
    s.actualItemsSettings = {{{It(EnumItemType::Apple)}}, {{It(EnumItemType::Apple)}}};
    const Solitaire::SolitaireGeneratedGame game = Solitaire::GenerateSolitaireGame(s, 1, 5, Everything);
    EXPECT_NE(game.error, "");
    EXPECT_TRUE(game.items.empty());
}

TEST_F(SolitaireGeneration, ShortListsTakeEveryExtraDecoyNotPresentAndLongOnesNone) {
    SolitaireSettings s = Settings();
    // Generated before the settings are changed below. Level 2 falls in the first variant, so the
    // list starts from just Apple and Bean.
    const Solitaire::SolitaireGeneratedGame shortList = Solitaire::GenerateSolitaireGame(s, 0, 2, Everything);
    ASSERT_EQ(shortList.error, "");
    auto has = [](const auto& items, ItemTypeAndLevel item) {
        return std::count_if(items.begin(), items.end(), [item](const auto& d) { return d.item == item; });
    };
    EXPECT_EQ(has(shortList.items, It(EnumItemType::Carrot)), 1);
    // If the Tree group supplied level 1, the extra Tree must not be added again; if it supplied
    // level 2, the extra may join. Either way level 1 appears at most once.
    EXPECT_LE(has(shortList.items, It(EnumItemType::Tree)), 1);

    // Gives each of the 40 new groups a level of its own, so no group is lost as a duplicate and
    // the list grows long enough to leave out the extras.
    for (int level = 1; level <= 40; ++level)
        s.fakeItemsSettings.push_back({EnumItemType::Kombuana, {It(EnumItemType::Kombuana, level)}});
    const Solitaire::SolitaireGeneratedGame longList = Solitaire::GenerateSolitaireGame(s, 0, 2, Everything);
    ASSERT_EQ(longList.error, "");
    EXPECT_EQ(has(longList.items, It(EnumItemType::Carrot)), 0);
}

TEST(SolitaireSettingsCheck, RefusesSettingsThatCouldNotMakeOrShowAGame) {
    SolitaireSettings good;
    good.firstGameSettings = {{0, 0, {It(EnumItemType::Apple)}}};
    good.tutorialFields = {Field(1)};
    good.fieldsSettings = {{{Field(2)}}};
    good.fieldsProbabilities = {100};
    good.actualItemsSettings = {{{It(EnumItemType::Apple)}}, {{It(EnumItemType::Bean)}}};
    good.fakeItemsSettings = {{EnumItemType::Owl, {It(EnumItemType::Owl)}}};
    // The baseline has to pass first: a refusal below then comes from the one change made to it.
    ASSERT_EQ(Solitaire::CheckSolitaireSettings(good), "");

    // The change is a plain function pointer, so the lambdas in the table cannot capture anything
    // and work on the settings passed in.
    struct Case {
        const char* name;
        void (*breakIt)(SolitaireSettings&);
    };
    // Most rows break one link between lists: removing a slot leaves 1 for 2 ids to find, a second
    // item in the variant finds no tutorial field with two ids, and writing 99 over a side leaves
    // both 99 and the 4 it replaced on one side each.
    const std::vector<Case> cases{
        {"weights adding up to 90", [](SolitaireSettings& s) { s.fieldsProbabilities = {90}; }},
        {"a weight per group missing", [](SolitaireSettings& s) { s.fieldsProbabilities.clear(); }},
        {"an empty decoy group", [](SolitaireSettings& s) { s.fakeItemsSettings[0].items.clear(); }},
        {"an empty slot", [](SolitaireSettings& s) { s.actualItemsSettings[1].items.clear(); }},
        {"fewer slots than ids to find", [](SolitaireSettings& s) { s.actualItemsSettings.pop_back(); }},
        {"no first-game field with the variant's count",
         [](SolitaireSettings& s) { s.firstGameSettings[0].items.push_back(It(EnumItemType::Bean)); }},
        {"a tile with three sides",
         [](SolitaireSettings& s) { s.fieldsSettings[0].fieldsData[0].cells[0].cellIds.pop_back(); }},
        {"an id on one side only",
         [](SolitaireSettings& s) { s.fieldsSettings[0].fieldsData[0].cells[0].cellIds[3] = 99; }},
        {"a starting turn of 4", [](SolitaireSettings& s) { s.tutorialFields[0].cells[1].rotation = 4; }},
        {"an id to find on no side",
         [](SolitaireSettings& s) { s.fieldsSettings[0].fieldsData[0].actualCells[1] = 42; }},
        {"fields of different tile counts",
         [](SolitaireSettings& s) {
             // Four tiles against two in the other field. Ids still come in pairs and turns are 0,
             // so the tile count is the one thing wrong.
             s.tutorialFields[0].cells = {{{1, 2, 3, 4}, 0}, {{1, 2, 3, 4}, 0}, {{5, 6, 7, 8}, 0}, {{5, 6, 7, 8}, 0}};
         }},
    };
    for (const Case& c : cases) {
        // A new copy for each row keeps the changes from adding up.
        SolitaireSettings broken = good;
        c.breakIt(broken);
        EXPECT_NE(Solitaire::CheckSolitaireSettings(broken), "") << c.name;
    }
}

} // namespace
