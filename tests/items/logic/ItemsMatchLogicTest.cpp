// The merge decision and its outcome: which twin a drop is drawn to, why the merge rule refuses a pair, what
// a merge leaves on the board, how a refused drop swaps or returns, and the drop that the inventory takes.
#include "items/MatchTestSupport.h"

#include "items/data/ItemSpawnData.h"
#include "items/refs/CellRefs.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "views/IViews.h"

#include "support/FakeViews.h"

#include <set>
#include <string>
#include <vector>

using namespace boardtest;
using Items::Data::MatchResult;
using Tutorial::Data::EnumTutorialStepType;
using Views::Data::EnumView;

namespace {

using testsupport::FakeViews;

// The fixture adds fake views to the merge board, so a test can show or hide the field cover. Most
// tests queue items, run a frame to place them and drop one on a point. Drop leaves its verdict in
// matchResult at once, and the next frame carries it out as a merge, a move, a swap or a return.
// That gap lets a test read or alter the verdict before the board acts on it. Tests that run
// several cases on one board clear it after each case.
class Merging : public MergeTest {
protected:
    Merging() {
        platform::GameObject* root = engine.CreateGameObject("Views");
        views = root->AddComponent<FakeViews>();
        // The views are created before the board's scene is started; without this a scene load
        // could destroy them and leave the pointer below dangling.
        engine.DontDestroyOnLoad(root);
    }

    // Owned by its game object in the engine; the fixture only points to it.
    FakeViews* views = nullptr;
};

// One pair of distances and the twin the magnet is expected to choose.
struct MagnetCase {
    const char* name;
    // Offsets along x from the release point of a Locked twin spawned first and one spawned second.
    float firstOffset;
    float secondOffset;
    bool firstWins;
};

} // namespace

TEST_F(Merging, MagnetPrefersLockedTwinsAndTiesThemInSinglePrecision) {
    // Near the Locked offset of -1e8 the float's step is 8: offsets 3 and 1 land on the same key and the
    // twin first on the board wins; 6 and 1 do not tie and the nearer one wins.
    const MagnetCase cases[] = {
        {"3 and 1 tie: board order", 3.0f, 1.0f, true},
        {"6 and 1 differ: the nearer", 6.0f, 1.0f, false},
    };
    StartMerge();
    // The cases share one board, so each ends with ClearBoard; a twin left behind would take part
    // in the next search.
    for (const MagnetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of these calls is the order on the board, which decides a tie.
        auto first = Queue(EnumItemType::Apple, 2, {5, 7}, EnumItemAccessState::Locked);
        auto second = Queue(EnumItemType::Apple, 2, {6, 7}, EnumItemAccessState::Locked);
        auto opened = Queue(EnumItemType::Apple, 2, {4, 7});
        auto dragged = Queue(EnumItemType::Apple, 2, {0, 0});
        Frame();
        const platform::Vector2 release = CellCentre({2, 4});
        // Only the views are moved; the cells stay (5, 7) and (6, 7), so the choice has to come
        // from where the views stand. In floats, -100000000 plus 3 and plus 1 both round to
        // -100000000, while plus 6 rounds to -99999992 and loses to the nearer twin.
        PutAt(*View(first), release + platform::Vector2{c.firstOffset, 0});
        PutAt(*View(second), release + platform::Vector2{c.secondOffset, 0});
        // Nearer than both, but Opened: a Locked twin in range comes first.
        PutAt(*View(opened), release);
        Drop(*View(dragged), release);
        // Read before the next frame, which would carry the merge out.
        ASSERT_TRUE(Items().matchResult);
        EXPECT_TRUE(Items().matchResult->success);
        EXPECT_EQ(Items().matchResult->item2, c.firstWins ? first : second);
        Frame();
        ClearBoard();
    }
}

// The magnet's find is only a proposal. When the rule refuses it, the drop is judged again with
// the item in the cell under the release point, so the player is answered about the item dropped
// on.
TEST_F(Merging, AMagnetTwinTheRuleRefusesGivesWayToTheItemInTheNearestCell) {
    StartMerge();
    auto foggedTwin = Queue(EnumItemType::Apple, 1, {5, 5}, EnumItemAccessState::Closed);
    auto herb = Queue(EnumItemType::Herb, 1, {2, 2});
    auto dragged = Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    // In range, but a twin in fog is no target for the rule.
    PutAt(*View(foggedTwin), CellCentre({2, 2}) + platform::Vector2{10, 0});
    // The release is 30 above the centre of the herb's cell and about 32 from the moved twin, so
    // both are candidates for this drop.
    Drop(*View(dragged), CellCentre({2, 2}) + platform::Vector2{0, 30});
    ASSERT_TRUE(Items().matchResult);
    EXPECT_EQ(Items().matchResult->item2, herb);
    // The herb is the target but no twin of the apple, so the verdict names it and still refuses.
    EXPECT_FALSE(Items().matchResult->success);
}

namespace {

// One question to the merge rule: how to set up the board, the two items, the player's level, and
// then the five outcomes expected of the answer. The last two members have defaults, so only rows
// about boosts or another board give them.
struct RuleCase {
    const char* name;
    // Called with the settings before the board starts (no test yet), then with the started board.
    std::function<void(MergeTest*, Items::Settings::ItemsSettings&)> arrange;
    EnumItemType type1;
    int32_t level1;
    EnumItemAccessState state1;
    EnumItemType type2;
    int32_t level2;
    EnumItemAccessState state2;
    // Given to StartMerge; it decides both the chain's own level rule and whether a Locked twin
    // goes first.
    int32_t playerLevel;
    bool success;
    // Is 0 unless the player's level is the reason of the refusal; then it is the level to reach.
    int32_t requiredPlayerLevel;
    // Tells that a Locked twin elsewhere on the board has to be merged before two Opened ones.
    bool matchWithLockedItemFirst;
    // Tells that an item's use is the reason: a generator that merges only while full, or a gnome
    // whose boost runs.
    bool itemWasOpened;
    // Comes with success false: the pair is allowed but waits for the player's confirmation.
    bool withBoosterAndCanBeUsed;
    // Sets the two placed items' records (a gnome's boost).
    void (*prepare)(ItemData& item1, ItemData& item2) = nullptr;
    // The board both items lie on.
    EnumField field = EnumField::Main;
};

class MergeRule : public MergeTest, public ::testing::WithParamInterface<RuleCase> {};

const auto Opened = EnumItemAccessState::Opened;
const auto Locked = EnumItemAccessState::Locked;
const auto Closed = EnumItemAccessState::Closed;
// For rows that need only the default settings and the two items.
void Nothing(MergeTest*, Items::Settings::ItemsSettings&) {}

// Hands out a reference into the given settings, so a row's change reaches the board that is
// started with them.
Items::Settings::ItemSettings& SettingsOf(Items::Settings::ItemsSettings& settings, EnumItemType type) {
    for (auto& item : settings.items)
        if (item.type == type)
            return item;
    // A row naming a type the settings lack fails loudly here and does not test an unchanged
    // board.
    throw std::runtime_error("no such type");
}

// Queues an item on any board.
std::shared_ptr<ItemData> QueueOn(MergeTest& test, EnumField field, EnumItemType type, int32_t level,
                                  Common::Vec2Int cell, EnumItemAccessState state) {
    if (field == EnumField::Main)
        return test.Queue(type, level, cell, state);
    // The same pointer goes into the queue and back to the caller, so a test can compare it with
    // the items a verdict names.
    auto data = std::make_shared<ItemData>(ItemTypeAndLevel(type, level), field, cell, state);
    test.Items().AddItemInSpawnOrder(
        std::make_shared<Items::Data::ItemSpawnData>(data, EnumItemSpawnReason::Generator, 0.0f));
    return data;
}

// Makes the second board active; it has to run before the board is started, so the rows call it in
// the pass without a test.
void WithBakery(Items::Settings::ItemsSettings& settings) {
    settings.activeFields = {EnumField::Main, EnumField::Bakery};
    settings.fields[EnumField::Bakery].field = EnumField::Bakery;
}

// Adds the gnome's chain to the settings, since a type without settings cannot be looked up.
void WithGnomes(Items::Settings::ItemsSettings& settings) {
    settings.items.push_back(Chain(EnumItemType::Gnome, "gnome", 3));
}

// Apple 2 with Herb 3 makes a Caldron.
void WithAppleHerbRecipe(Items::Settings::ItemsSettings& settings) {
    // A single pack with a single recipe: the first two entries are the items merged, the third is
    // what they make.
    settings.uniqueMatchRecipesPacks.push_back(
        {{{{EnumItemType::Apple, 2}, {EnumItemType::Herb, 3}, {EnumItemType::Caldron, 1}}}});
}

// Boost minutes left of the first and second gnome, each of a boost of 30.
template <int Left1, int Left2> void GnomeBoosts(ItemData& item1, ItemData& item2) {
    // A boost is whole while the time left equals its maximum. With 10 and 30 the first gnome's
    // boost is running and the second's is untouched; with 30 and 30 neither has begun. The
    // minutes are template arguments, so each pair is a plain function that fits the row's prepare
    // pointer.
    item1.maxCooldownBoostTime = item2.maxCooldownBoostTime = 30.0f;
    item1.cooldownBoostTimeLeft = static_cast<float>(Left1);
    item2.cooldownBoostTimeLeft = static_cast<float>(Left2);
}

// The values follow the order of RuleCase: name, arrangement, first item, second item, player
// level, then success, required level, Locked twin first, already opened, and booster to confirm.
// Several rows come in pairs that differ in one value, which shows where a rule begins to apply.
const RuleCase RuleCases[] = {
    {"two Opened twins merge", Nothing, EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 1, true, 0,
     false, false, false},
    {"different items do not", Nothing, EnumItemType::Apple, 1, Opened, EnumItemType::Herb, 1, Opened, 1, false, 0,
     false, false, false},
    {"twins at the chain's end do not", Nothing, EnumItemType::Apple, 5, Opened, EnumItemType::Apple, 5, Opened, 1,
     false, 0, false, false, false},
    {"a twin in fog is no target", Nothing, EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Closed, 1, false, 0,
     false, false, false},
    {"an Opened item onto a Locked twin merges", Nothing, EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1,
     Locked, 1, true, 0, false, false, false},
    {"a level below the chain's rule waits for it",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // Level 1 of the chain asks for player level 5. At level 4 the answer refuses and names 5
         // as the level required.
         SettingsOf(s, EnumItemType::Apple).match = {{1, 5}};
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 4, false, 5, false, false, false},
    {"the rule reaches the level it names",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // The same rule with the player at level 5: the bound itself is enough, and the required
         // level goes back to 0.
         SettingsOf(s, EnumItemType::Apple).match = {{1, 5}};
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 5, true, 0, false, false, false},
    {"a rule of another level does not apply",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // The rule is for items of level 2, so two of level 1 merge even for a player at level 1.
         SettingsOf(s, EnumItemType::Apple).match = {{2, 5}};
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 1, true, 0, false, false, false},
    {"a Locked twin on the board goes first below the unlock level",
     [](MergeTest* t, Items::Settings::ItemsSettings&) {
         // There is no board to queue on in the first pass. The cell (6, 8) is away from (1, 1)
         // and (3, 3), where the tested pair goes.
         if (t)
             t->Queue(EnumItemType::Apple, 1, {6, 8}, EnumItemAccessState::Locked);
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 2, false, 0, true, false, false},
    {"from the unlock level Opened twins merge past a Locked one",
     [](MergeTest* t, Items::Settings::ItemsSettings&) {
         // Same board as in the row before, but with the player at 3 and not 2, which places the
         // unlock level at 3.
         if (t)
             t->Queue(EnumItemType::Apple, 1, {6, 8}, EnumItemAccessState::Locked);
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 3, true, 0, false, false, false},
    {"a used generator that merges only while full",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // The flag makes use a reason to refuse, and the answer says so through itemWasOpened and
         // not by a bare refusal.
         SettingsOf(s, EnumItemType::Caldron).cannotBeMatchedIfOpened = true;
     },
     EnumItemType::Caldron, 1, Opened, EnumItemType::Caldron, 1, Opened, 1, false, 0, false, true, false},
    {"a booster on an Opened item asks first", Nothing, EnumItemType::Booster, 1, Opened, EnumItemType::Apple, 2,
     Opened, 1, false, 0, false, false, true},
    {"a booster cannot lift a level its target disables",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // The target's level 2 is in the list, so the booster is refused outright and no
         // confirmation is offered, unlike in the row above.
         SettingsOf(s, EnumItemType::Apple).disabledLevelsForBooster = {2, 3};
     },
     EnumItemType::Booster, 1, Opened, EnumItemType::Apple, 2, Opened, 1, false, 0, false, false, false},
    {"two boosters merge as twins", Nothing, EnumItemType::Booster, 1, Opened, EnumItemType::Booster, 1, Opened, 1,
     true, 0, false, false, false},
    {"no merge while the tutorial teaches storing",
     [](MergeTest* t, Items::Settings::ItemsSettings&) {
         // The step is set in the second pass only, since the tutorial can be reached only through
         // a started test.
         if (t)
             t->TutorialSteps().currentStepType = EnumTutorialStepType::DragToStorage;
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 1, false, 0, false, false, false},
    {"a veto of the board refuses",
     [](MergeTest* t, Items::Settings::ItemsSettings&) {
         // A veto gives no reason: success is false and none of the other outcomes is set.
         if (t)
             t->vetoes.Match(t->Items(), [](const auto&, const auto&, bool) { return false; });
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 1, false, 0, false, false, false},
    {"a recipe merges two different items",
     [](MergeTest*, Items::Settings::ItemsSettings& s) { WithAppleHerbRecipe(s); }, EnumItemType::Apple, 2, Opened,
     EnumItemType::Herb, 3, Opened, 1, true, 0, false, false, false},
    {"a recipe merges in the other order too",
     [](MergeTest*, Items::Settings::ItemsSettings& s) { WithAppleHerbRecipe(s); }, EnumItemType::Herb, 3, Opened,
     EnumItemType::Apple, 2, Opened, 1, true, 0, false, false, false},
    {"a recipe names only its own levels",
     [](MergeTest*, Items::Settings::ItemsSettings& s) { WithAppleHerbRecipe(s); }, EnumItemType::Apple, 2, Opened,
     EnumItemType::Herb, 2, Opened, 1, false, 0, false, false, false},
    {"a recipe merges twins at the chain's end",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // Level 5 has no next level, but the recipe supplies the product, so the end of the chain
         // does not stand in the way.
         s.uniqueMatchRecipesPacks.push_back(
             {{{{EnumItemType::Apple, 5}, {EnumItemType::Apple, 5}, {EnumItemType::Herb, 1}}}});
     },
     EnumItemType::Apple, 5, Opened, EnumItemType::Apple, 5, Opened, 1, true, 0, false, false, false},
    {"an item that cannot be merged refuses its twin",
     [](MergeTest*, Items::Settings::ItemsSettings& s) { SettingsOf(s, EnumItemType::Apple).cannotBeMatched = true; },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 1, false, 0, false, false, false},
    {"a target that cannot be merged refuses its recipe",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // The recipe alone would allow this pair, as an earlier row shows, so the refusal has to
         // come from the flag set next.
         WithAppleHerbRecipe(s);
         // Only the target has the flag, which shows that the second item is checked as well as
         // the dragged one.
         SettingsOf(s, EnumItemType::Herb).cannotBeMatched = true;
     },
     EnumItemType::Apple, 2, Opened, EnumItemType::Herb, 3, Opened, 1, false, 0, false, false, false},
    {"a booster still lifts an item that cannot be merged",
     [](MergeTest*, Items::Settings::ItemsSettings& s) { SettingsOf(s, EnumItemType::Apple).cannotBeMatched = true; },
     EnumItemType::Booster, 1, Opened, EnumItemType::Apple, 2, Opened, 1, false, 0, false, false, true},
    {"boosters that cannot be merged still merge as twins",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // The flag stops apples from merging with their twins, but two boosters merge in spite of
         // it.
         SettingsOf(s, EnumItemType::Booster).cannotBeMatched = true;
     },
     EnumItemType::Booster, 1, Opened, EnumItemType::Booster, 1, Opened, 1, true, 0, false, false, false},
    {"a booster cannot lift an item at the chain's end", Nothing, EnumItemType::Booster, 1, Opened,
     EnumItemType::Apple, 5, Opened, 1, false, 0, false, false, false},
    {"a booster cannot lift a Locked item", Nothing, EnumItemType::Booster, 1, Opened, EnumItemType::Apple, 2, Locked,
     1, false, 0, false, false, false},
    {"two Locked twins do not merge", Nothing, EnumItemType::Apple, 1, Locked, EnumItemType::Apple, 1, Locked, 1,
     false, 0, false, false, false},
    {"a gnome whose boost runs refuses as opened",
     [](MergeTest*, Items::Settings::ItemsSettings& s) { WithGnomes(s); }, EnumItemType::Gnome, 1, Opened,
     EnumItemType::Gnome, 1, Opened, 1, false, 0, false, true, false, GnomeBoosts<10, 30>},
    {"a target gnome whose boost runs refuses as opened",
     [](MergeTest*, Items::Settings::ItemsSettings& s) { WithGnomes(s); }, EnumItemType::Gnome, 1, Opened,
     EnumItemType::Gnome, 1, Opened, 1, false, 0, false, true, false, GnomeBoosts<30, 10>},
    {"gnomes with their whole boost merge", [](MergeTest*, Items::Settings::ItemsSettings& s) { WithGnomes(s); },
     EnumItemType::Gnome, 1, Opened, EnumItemType::Gnome, 1, Opened, 1, true, 0, false, false, false,
     GnomeBoosts<30, 30>},
    {"a running boost is the refusal, not the player's level",
     [](MergeTest*, Items::Settings::ItemsSettings& s) {
         // Two reasons to refuse hold at once here: the first gnome's boost runs, and the player
         // at level 1 is below the required 5.
         WithGnomes(s);
         // The expected required level is 0 with itemWasOpened set, so the boost is reported and
         // the level rule is not.
         SettingsOf(s, EnumItemType::Gnome).match = {{1, 5}};
     },
     EnumItemType::Gnome, 1, Opened, EnumItemType::Gnome, 1, Opened, 1, false, 0, false, true, false,
     GnomeBoosts<10, 30>},
    {"a booster cannot lift a gnome whose boost runs",
     [](MergeTest*, Items::Settings::ItemsSettings& s) { WithGnomes(s); }, EnumItemType::Booster, 1, Opened,
     EnumItemType::Gnome, 1, Opened, 1, false, 0, false, false, false,
     [](ItemData&, ItemData& gnome) {
         // Only the target is a gnome here, so the booster's record is left alone. With 10 of 30
         // minutes left the boost is running, and the booster is not even offered for
         // confirmation.
         gnome.maxCooldownBoostTime = 30.0f;
         gnome.cooldownBoostTimeLeft = 10.0f;
     }},
    {"no merge while the tutorial teaches the mortar",
     [](MergeTest* t, Items::Settings::ItemsSettings&) {
         if (t)
             t->TutorialSteps().currentStepType = EnumTutorialStepType::DragItemToMortar;
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 1, false, 0, false, false, false},
    {"the tutorial's refusal still reports a Locked twin first",
     [](MergeTest* t, Items::Settings::ItemsSettings&) {
         // Both changes below need the started board, so the pass over the settings has nothing to
         // do.
         if (!t)
             return;
         // The step refuses the merge by itself; the Locked twin queued next has to be reported
         // all the same, so the two outcomes can occur in one answer.
         t->TutorialSteps().currentStepType = EnumTutorialStepType::DragItemToMortar;
         t->Queue(EnumItemType::Apple, 1, {6, 8}, EnumItemAccessState::Locked);
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 1, false, 0, true, false, false},
    {"off the main board a Locked twin goes first at any player level",
     [](MergeTest* t, Items::Settings::ItemsSettings& s) {
         // The board has to be active before the start, so the first pass changes the settings and
         // leaves.
         if (!t)
             return WithBakery(s);
         // The player is at level 10, well past the level 3 from which the main board lets Opened
         // twins merge. On this board the Locked twin still goes first.
         QueueOn(*t, EnumField::Bakery, EnumItemType::Apple, 1, {6, 8}, EnumItemAccessState::Locked);
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 10, false, 0, true, false, false, nullptr,
     EnumField::Bakery},
    {"off the main board Opened twins merge when no Locked twin lies there",
     [](MergeTest* t, Items::Settings::ItemsSettings& s) {
         if (!t)
             return WithBakery(s);
         // The Locked twin is on the main board while the tested pair is on the other, so it must
         // not count.
         t->Queue(EnumItemType::Apple, 1, {6, 8}, EnumItemAccessState::Locked);
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 10, true, 0, false, false, false, nullptr,
     EnumField::Bakery},
    {"a Locked twin on another board holds no merge back",
     [](MergeTest* t, Items::Settings::ItemsSettings& s) {
         // The pair is on the main board with the player at level 1, where a Locked twin of the
         // same board would hold it back. This one is on the other board and does not.
         if (!t)
             return WithBakery(s);
         QueueOn(*t, EnumField::Bakery, EnumItemType::Apple, 1, {6, 8}, EnumItemAccessState::Locked);
     },
     EnumItemType::Apple, 1, Opened, EnumItemType::Apple, 1, Opened, 1, true, 0, false, false, false},
};

} // namespace

// Every row is asked twice, once through the views and once through the records, because the two
// forms of the question must not drift apart.
TEST_P(MergeRule, AnswersEachPairWithItsOutcome) {
    const RuleCase& c = GetParam();
    Items::Settings::ItemsSettings settings = MergeSettings();
    // First pass, with no test yet: only the settings can be changed, since the board is started
    // with them next.
    c.arrange(nullptr, settings);
    StartMerge(settings, c.playerLevel);
    // Second pass, on the running board but before the pair is queued, so one frame places the
    // row's extra items together with the pair.
    c.arrange(this, settings);
    auto first = QueueOn(*this, c.field, c.type1, c.level1, {1, 1}, c.state1);
    auto second = QueueOn(*this, c.field, c.type2, c.level2, {3, 3}, c.state2);
    Frame();
    // Records are changed after the items are placed and with no frame before the question, so the
    // rule sees exactly these values.
    if (c.prepare)
        c.prepare(*first, *second);
    const auto result = Items().ItemsCanBeMatched(false, View(first), View(second));
    // A refusal is an answer too; null would mean that nothing judged the pair, and the reads
    // below would crash.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->success, c.success);
    EXPECT_EQ(result->requiredPlayerLevel, c.requiredPlayerLevel);
    EXPECT_EQ(result->matchWithLockedItemFirst, c.matchWithLockedItemFirst);
    EXPECT_EQ(result->itemWasOpened, c.itemWasOpened);
    EXPECT_EQ(result->withBoosterAndCanBeUsed, c.withBoosterAndCanBeUsed);

    // The rule asked with the two items' records answers the same.
    const auto onRecords =
        Items().ItemsCanBeMatched(false, Items().GetRecord(first.get()).get(), Items().GetRecord(second.get()).get());
    ASSERT_TRUE(onRecords);
    // Each question gets an answer object of its own, so asking about the records did not
    // overwrite the first answer.
    EXPECT_NE(onRecords, result);
    EXPECT_EQ(onRecords->item1, first);
    EXPECT_EQ(onRecords->item2, second);
    EXPECT_EQ(onRecords->success, c.success);
    EXPECT_EQ(onRecords->requiredPlayerLevel, c.requiredPlayerLevel);
    EXPECT_EQ(onRecords->matchWithLockedItemFirst, c.matchWithLockedItemFirst);
    EXPECT_EQ(onRecords->itemWasOpened, c.itemWasOpened);
    EXPECT_EQ(onRecords->withBoosterAndCanBeUsed, c.withBoosterAndCanBeUsed);
}

// The row's name becomes the name of its test, so a failure tells which rule broke.
INSTANTIATE_TEST_SUITE_P(Pairs, MergeRule, ::testing::ValuesIn(RuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so "two
                             // Opened twins merge" becomes "two_Opened_twins_merge". Two rows must
                             // not differ in punctuation alone, or their names would collide.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

namespace {

// Two items as records only, with no view and on no board's lists.
struct RecordPairCase {
    const char* name;
    ItemTypeAndLevel item1;
    EnumItemAccessState state1;
    ItemTypeAndLevel item2;
    EnumItemAccessState state2;
    // Chooses the question: with boosters allowed or without. The same booster and apple ask for
    // confirmation in the first form and are simply refused in the second.
    bool withBooster;
    bool success;
    // Expected only when a booster could lift the other item; success stays false until the player
    // confirms.
    bool withBoosterAndCanBeUsed;
};

const RecordPairCase RecordPairs[] = {
    {"equal twins", {EnumItemType::Apple, 2}, Opened, {EnumItemType::Apple, 2}, Opened, true, true, false},
    {"a different level", {EnumItemType::Apple, 2}, Opened, {EnumItemType::Apple, 3}, Opened, true, false, false},
    {"a different chain", {EnumItemType::Apple, 2}, Opened, {EnumItemType::Herb, 2}, Opened, true, false, false},
    {"onto a Locked twin", {EnumItemType::Apple, 2}, Opened, {EnumItemType::Apple, 2}, Locked, true, true, false},
    {"both Locked", {EnumItemType::Apple, 2}, Locked, {EnumItemType::Apple, 2}, Locked, true, false, false},
    {"onto a twin in fog", {EnumItemType::Apple, 2}, Opened, {EnumItemType::Apple, 2}, Closed, true, false, false},
    {"at the chain's end", {EnumItemType::Apple, 5}, Opened, {EnumItemType::Apple, 5}, Opened, true, false, false},
    {"a booster asks first", {EnumItemType::Booster, 1}, Opened, {EnumItemType::Apple, 2}, Opened, true, false,
     true},
    {"a booster without boosters", {EnumItemType::Booster, 1}, Opened, {EnumItemType::Apple, 2}, Opened, false,
     false, false},
    {"a booster onto the chain's end", {EnumItemType::Booster, 1}, Opened, {EnumItemType::Apple, 5}, Opened, true,
     false, false},
};

} // namespace

// The rule has to work from records alone, so a caller can ask about items that are not on a
// board. Nothing is queued and no frame runs.
TEST_F(Merging, TheMergeRuleReadsTwoRecordsThatHaveNoViewAndAreOnNoBoard) {
    StartMerge();
    for (const RecordPairCase& c : RecordPairs) {
        SCOPED_TRACE(c.name);
        Items::Data::BoardItem first;
        Items::Data::BoardItem second;
        first.data = std::make_shared<ItemData>(c.item1, EnumField::Main, Common::Vec2Int{1, 1}, c.state1);
        second.data = std::make_shared<ItemData>(c.item2, EnumField::Main, Common::Vec2Int{3, 3}, c.state2);
        // No board fills these records, so their settings are attached by hand; the end of a
        // chain, for one, cannot be told from the item's data.
        first.settings = Items().GetSettings(c.item1.type);
        second.settings = Items().GetSettings(c.item2.type);
        const auto result = c.withBooster ? Items().ItemsCanBeMatched(false, &first, &second)
                                          : Items().ItemsCanBeMatchedWithoutBooster(false, &first, &second);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->item1, first.data);
        EXPECT_EQ(result->item2, second.data);
        EXPECT_EQ(result->success, c.success);
        EXPECT_EQ(result->withBoosterAndCanBeUsed, c.withBoosterAndCanBeUsed);
    }
    // Asking is free of side effects: the items carry main board cells but were not placed there.
    EXPECT_TRUE(Items().GetItems(EnumField::Main).empty()) << "nothing was put on the board";

    // A record that shows no item, or none at all, names neither item.
    Items::Data::BoardItem empty;
    // The counterpart in both bad pairs, so each answer has one real item that it still must not
    // name.
    Items::Data::BoardItem apple;
    apple.data = std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 1), EnumField::Main,
                                            Common::Vec2Int{0, 0}, Opened);
    for (const auto& result : {Items().ItemsCanBeMatched(false, &empty, &apple),
                               Items().ItemsCanBeMatched(false, &apple, nullptr)}) {
        // Even without two items there is an answer to read, a refusal and not null. Both items
        // are left out, the valid one included.
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->success);
        EXPECT_EQ(result->item1, nullptr);
        EXPECT_EQ(result->item2, nullptr);
    }
}

// While a merge step is shown, its list of items comes before everything else: a pair outside it
// is refused before the check event is raised, so listeners do not hear of it.
TEST_F(Merging, ATutorialMergeStepRefusesUnlistedPairsWithoutAskingTheHooks) {
    StartMerge();
    auto first = Queue(EnumItemType::Apple, 1, {1, 1});
    auto second = Queue(EnumItemType::Apple, 1, {3, 3});
    Frame();
    Tutorial::TutorialFeature& tutorial = TutorialSteps();
    tutorial.currentStep = Tutorial::Data::EnumTutorialStep::MatchCaldron1;
    tutorial.currentStepType = EnumTutorialStepType::Match;
    Tutorial::Settings::TutorialStepSettings step;
    step.step = Tutorial::Data::EnumTutorialStep::MatchCaldron1;
    // Only the herb is listed at first, which makes the two apples a pair the step does not allow.
    step.itemsToMatch = {{EnumItemType::Herb, 1}};
    tutorial.settings.steps = {step};
    // Has to follow the assignment of the steps, since the lookup is built from them.
    tutorial.BuildStepLookup();
    int checks = 0;
    auto connection = Items().OnMatchResultCheck.Subscribe([&](const auto&) { ++checks; });
    EXPECT_FALSE(Items().ItemsCanBeMatched(false, View(first), View(second))->success);
    // The event was not raised, so the refusal came before the hooks.
    EXPECT_EQ(checks, 0);
    // The step itself is extended and the list of steps is not, and the next answer sees the
    // change without a second BuildStepLookup.
    tutorial.settings.steps[0].itemsToMatch.push_back({EnumItemType::Apple, 1});
    EXPECT_TRUE(Items().ItemsCanBeMatched(false, View(first), View(second))->success);
    EXPECT_EQ(checks, 1);
}

// The vetoes run in the order they were added and stop at the first refusal, so a later one must
// not count on being asked for every pair.
TEST_F(Merging, MergeVetoesAreAskedInOrderUntilOneRefusesAndLeaveWithTheirConnection) {
    StartMerge();
    auto first = Queue(EnumItemType::Apple, 1, {1, 1});
    auto twin = Queue(EnumItemType::Apple, 1, {3, 3});
    Frame();
    std::vector<std::string> asked;
    // Captured by reference, so the rounds can switch the second veto without adding it again,
    // which would change the order.
    bool secondRefuses = false;
    vetoes.Match(Items(), [&](const auto& item1, const auto& item2, bool isShakeCheck) {
        // The entry also records the shake flag and whether the pair arrived as dragged item then
        // target, so one comparison of texts checks all three.
        asked.push_back(std::string("first") + (isShakeCheck ? " shake" : "") +
                        (item1 == first && item2 == twin ? "" : " wrong pair"));
        return true;
    });
    vetoes.Match(Items(), [&](const auto&, const auto&, bool) {
        asked.push_back("second");
        return !secondRefuses;
    });
    vetoes.Match(Items(), [&](const auto&, const auto&, bool) {
        asked.push_back("third");
        return true;
    });

    // The input of one question and the vetoes expected to hear it, in order.
    struct Round {
        const char* name;
        bool isShakeCheck;
        bool secondRefuses;
        bool success;
        std::vector<std::string> asked;
    };
    const Round rounds[] = {
        {"all agree", false, false, true, {"first", "second", "third"}},
        {"a shake check is told so", true, false, true, {"first shake", "second", "third"}},
        {"the second refuses: the third is not asked", false, true, false, {"first", "second"}},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        // Emptied for each round, so the list holds the calls of this question alone.
        asked.clear();
        secondRefuses = round.secondRefuses;
        EXPECT_EQ(Items().ItemsCanBeMatched(round.isShakeCheck, View(first), View(twin))->success, round.success);
        EXPECT_EQ(asked, round.asked);
    }

    asked.clear();
    // Drops the connections, and with them the vetoes; the merge is then judged by the rule alone.
    vetoes.Clear();
    EXPECT_TRUE(Items().ItemsCanBeMatched(false, View(first), View(twin))->success);
    EXPECT_TRUE(asked.empty()) << "a veto whose connection was dropped is not asked";
}

// Dropping a veto from inside another one changes the list while the board walks it. The dropped
// one must not run, and the walk must neither break off nor refuse.
TEST_F(Merging, AVetoDroppedWhileTheVetoesAreAskedIsNotAskedAndTheMergeGoesOn) {
    StartMerge();
    auto first = Queue(EnumItemType::Apple, 1, {1, 1});
    auto twin = Queue(EnumItemType::Apple, 1, {3, 3});
    Frame();
    std::vector<std::string> asked;
    // Declared before the first veto, which captures it, and filled only after that veto is added.
    // The disconnect runs at the question, when the connection exists.
    framework::Connection later;
    // The first veto drops the refusing one while the board asks them.
    vetoes.Match(Items(), [&](const auto&, const auto&, bool) {
        asked.push_back("first");
        later.Disconnect();
        return true;
    });
    // Implements the interface directly, so the test itself holds the connection and can drop it
    // at the chosen moment.
    struct Refusing : Items::Logic::IMatchVeto {
        std::vector<std::string>* asked;
        bool AllowsMatch(const ItemsFeature::ItemDataPtr&, const ItemsFeature::ItemDataPtr&, bool) override {
            asked->push_back("refusing");
            return false;
        }
    } refusing;
    refusing.asked = &asked;
    // Added second, so the first veto has already disconnected it when its turn would come.
    later = Items().AddMatchResultListener(refusing);
    EXPECT_TRUE(Items().ItemsCanBeMatched(false, View(first), View(twin))->success);
    // Only the first was asked. Had the refusing one run, it would appear here and the merge would
    // have failed.
    EXPECT_EQ(asked, std::vector<std::string>{"first"});
}

// An answer belongs to whoever keeps it. Later questions must neither change a kept one nor start
// with leftovers of a dropped one.
TEST_F(Merging, AnAnswerKeptByItsAskerStaysAsItWasAndEveryAnswerStartsFromNothing) {
    StartMerge();
    auto first = Queue(EnumItemType::Apple, 1, {1, 1});
    auto twin = Queue(EnumItemType::Apple, 1, {3, 3});
    auto other = Queue(EnumItemType::Apple, 2, {5, 5});
    Frame();
    // Asked as a shake check and successful, so both flags differ from what the next question
    // gives.
    const auto kept = Items().ItemsCanBeMatched(true, View(first), View(twin));
    ASSERT_TRUE(kept->success);
    const auto refused = Items().ItemsCanBeMatched(false, View(first), View(other));
    EXPECT_FALSE(refused->success);
    // A refused answer still names its target.
    EXPECT_EQ(refused->item2, other);
    // The later question left the kept answer alone.
    EXPECT_TRUE(kept->success);
    EXPECT_TRUE(kept->isShakeCheck);
    EXPECT_EQ(kept->item2, twin);

    // Answers nobody keeps: each one holds only what its own pair gives, nothing of the one before.
    for (int round = 0; round < 3; ++round) {
        // This answer is dropped at the end of the line. If its storage were used again without a
        // reset, the true values of success and isShakeCheck would show up in the next answer.
        EXPECT_TRUE(Items().ItemsCanBeMatched(true, View(first), View(twin))->success) << round;
        const auto again = Items().ItemsCanBeMatched(false, View(first), View(other));
        EXPECT_FALSE(again->success) << round;
        EXPECT_FALSE(again->isShakeCheck) << round;
        EXPECT_EQ(again->item2, other) << round;
    }
}

// Opening up the board follows the four sides of the merge cell. The diagonal stays in fog, and an
// item that is already Locked is left as it is, not opened further.
TEST_F(Merging, AMergeUnlocksTheTargetsClosedFourNeighboursOnly) {
    StartMerge();
    auto dragged = Queue(EnumItemType::Apple, 1, {0, 0});
    auto target = Queue(EnumItemType::Apple, 1, {3, 3});
    for (Common::Vec2Int cell : {Common::Vec2Int{2, 3}, {3, 4}, {3, 2}, {4, 4}})
        Queue(EnumItemType::Herb, 2, cell, EnumItemAccessState::Closed);
    // The fourth side neighbour of (3, 3), already one state further than the Closed ones.
    auto lockedNeighbour = Queue(EnumItemType::Herb, 2, {4, 3}, EnumItemAccessState::Locked);
    Frame();
    Drop(*View(dragged), CellCentre({3, 3}));
    ASSERT_TRUE(Items().matchResult && Items().matchResult->success);
    Frame();
    // Each entry reads cell, type and level, then state: 1 is Opened, 2 Locked, 3 Closed. The side
    // neighbours went from 3 to 2, the diagonal (4, 4) kept 3, and two apples of level 1 became
    // one of level 2.
    const std::vector<std::string> expected = {"2,3:Herb-2:2", "3,2:Herb-2:2", "3,3:Apple-2:1",
                                               "3,4:Herb-2:2", "4,3:Herb-2:2", "4,4:Herb-2:3"};
    EXPECT_EQ(Board(), expected);
    // The board's text alone could not tell an untouched item from a new one of the same kind and
    // state.
    EXPECT_TRUE(View(lockedNeighbour)) << "a Locked neighbour stays the same item";
    EXPECT_EQ(Items().matchResult->result->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 2));
}

// A booster works in both directions, and the merged item appears in the cell of the item dropped
// on, whichever of the two that is.
TEST_F(Merging, ABoosterLiftsTheItemItIsDroppedOnOrThatIsDroppedOnIt) {
    StartMerge();
    for (bool boosterDragged : {true, false}) {
        SCOPED_TRACE(boosterDragged ? "booster dragged" : "item dragged");
        // The dragged item starts at (0, 0) and the other waits at (3, 3), so the flag only swaps
        // their roles.
        auto booster = Queue(EnumItemType::Booster, 1, boosterDragged ? Common::Vec2Int{0, 0} : Common::Vec2Int{3, 3});
        auto herb = Queue(EnumItemType::Herb, 2, boosterDragged ? Common::Vec2Int{3, 3} : Common::Vec2Int{0, 0});
        Frame();
        // A copy is changed and published, which leaves the answer of the rule as it was given.
        auto confirmed = std::make_shared<MatchResult>(*Items().ItemsCanBeMatched(
            false, View(boosterDragged ? booster : herb), View(boosterDragged ? herb : booster)));
        ASSERT_TRUE(confirmed->withBoosterAndCanBeUsed);
        // As the booster's confirmation does: the refused result again, with success.
        confirmed->success = true;
        // Publishing the verdict is enough: the next frame finds it here and carries it out as if
        // a drop had left it.
        Items().matchResult = confirmed;
        Frame();
        Frame();
        // Herb 2 becomes herb 3 at (3, 3) in both rounds, and the booster is used up.
        EXPECT_EQ(Board(), std::vector<std::string>{"3,3:Herb-3:1"});
        ClearBoard();
    }
}

namespace {

// One reason why the occupant may or may not be pushed away. Where a row expects (0, 0), the
// dragged item went back and the occupant stayed.
struct RefusalCase {
    const char* name;
    EnumItemAccessState occupantState;
    bool occupantMovingDisabled;
    EnumTutorialStepType step;
    // Set on the verdict after the drop, so it tests that the board reads it when it carries the
    // refusal out.
    bool noNeedToSwap;
    // Where the dragged item and the occupant end up.
    std::vector<std::string> board;
    bool coverShown = false;
};

} // namespace

// A swap needs everything to agree: an Opened and movable occupant, no tutorial step, no field
// cover and no request against it. Each row after the first breaks one of these and expects a
// return.
TEST_F(Merging, ARefusedDropSwapsWithAnOpenedMovableItemAndOtherwiseReturns) {
    const RefusalCase cases[] = {
        {"an Opened item is pushed to the free cell nearest the drop",
         EnumItemAccessState::Opened,
         false,
         EnumTutorialStepType::None,
         false,
         {"2,3:Herb-1:1", "3,3:Apple-1:1"}},
        {"a Locked item stays",
         EnumItemAccessState::Locked,
         false,
         EnumTutorialStepType::None,
         false,
         {"0,0:Apple-1:1", "3,3:Herb-1:2"}},
        {"a movement-disabled item stays",
         EnumItemAccessState::Opened,
         true,
         EnumTutorialStepType::None,
         false,
         {"0,0:Apple-1:1", "3,3:Herb-1:1"}},
        {"any tutorial step returns",
         EnumItemAccessState::Opened,
         false,
         EnumTutorialStepType::OpenQuest,
         false,
         {"0,0:Apple-1:1", "3,3:Herb-1:1"}},
        {"a power-up asked for no swap",
         EnumItemAccessState::Opened,
         false,
         EnumTutorialStepType::None,
         true,
         {"0,0:Apple-1:1", "3,3:Herb-1:1"}},
        {"a Closed item stays",
         EnumItemAccessState::Closed,
         false,
         EnumTutorialStepType::None,
         false,
         {"0,0:Apple-1:1", "3,3:Herb-1:3"}},
        {"the field cover is shown",
         EnumItemAccessState::Opened,
         false,
         EnumTutorialStepType::None,
         false,
         {"0,0:Apple-1:1", "3,3:Herb-1:1"},
         true},
    };
    StartMerge();
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell left of the drop is taken, so the nearest free cell is below-left of it.
        Queue(EnumItemType::Caldron, 2, {2, 3});
        auto dragged = Queue(EnumItemType::Apple, 1, {0, 0});
        auto occupant = Queue(EnumItemType::Herb, 1, {3, 3}, c.occupantState);
        Frame();
        // The flag is on the record, which is reached through the view, so the item has to be
        // placed first.
        View(occupant)->record->movingDisabled = c.occupantMovingDisabled;
        // The step and the cover are assigned in every round, so no case inherits them from the
        // one before.
        TutorialSteps().currentStepType = c.step;
        views->SetActive(EnumView::FieldCover, c.coverShown);
        Drop(*View(dragged), CellCentre({3, 3}));
        ASSERT_TRUE(Items().matchResult);
        ASSERT_FALSE(Items().matchResult->success);
        // Falls between the drop and the frame that acts on it; after that frame the flag would
        // come too late.
        Items().matchResult->noNeedToSwap = c.noNeedToSwap;
        Frame();
        std::vector<std::string> board = Board();
        // The caldron only blocks a cell, so it is taken out before the comparison.
        std::erase(board, std::string("2,3:Caldron-2:1"));
        std::vector<std::string> expected = c.board;
        if (expected[0] == "2,3:Herb-1:1")
            // The Caldron holds (2, 3): the free cell nearest (3, 3) in the order of cells is (3, 2).
            expected = {"3,2:Herb-1:1", "3,3:Apple-1:1"};
        EXPECT_EQ(board, expected);
        // The record, the cell and the position index must agree on where the item now is; a move
        // that updated only some of them would fail in one of these two lines.
        EXPECT_EQ(Items().GetCell(*View(dragged)->record), Items().GetCell(EnumField::Main, dragged->position));
        EXPECT_EQ(Items().GetItem(EnumField::Main, dragged->position), View(dragged));
        // Positions on the board change at once while the view still slides, so the end of the
        // slide is checked separately.
        Frames(30);
        EXPECT_FALSE(View(dragged)->record->IsReturning()) << "the slide ends";
        ClearBoard();
    }
}

// A drop with no occupant is a plain move and raises no report, and an item released over its own
// cell must not be taken for its own merge target.
TEST_F(Merging, ADropOnAnEmptyCellMovesTheItemThereAndOneOnItsOwnCellLeavesIt) {
    StartMerge();
    auto dragged = Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    Drop(*View(dragged), CellCentre({4, 6}));
    Frame();
    EXPECT_EQ(dragged->position, Common::Vec2Int(4, 6));
    Frames(30);
    int reports = 0;
    auto report = Items().OnMatchResultChecked.Subscribe([&](const auto&) { ++reports; });
    // Kept to recognise the second verdict: a new object shows that the release was judged and not
    // ignored.
    const auto before = Items().matchResult;
    // A little off the centre but still within the item's own cell.
    Drop(*View(dragged), CellCentre({4, 6}) + platform::Vector2{20, -20});
    ASSERT_NE(Items().matchResult, before) << "the second release was judged";
    EXPECT_EQ(Items().matchResult->item2, nullptr) << "its own cell is no target";
    EXPECT_EQ(reports, 0);
    Frame();
    EXPECT_EQ(dragged->position, Common::Vec2Int(4, 6));
    // The cell left behind is cleared; a stale entry would keep it taken.
    EXPECT_EQ(Items().GetCell(EnumField::Main, {0, 0})->item, nullptr);
}

// A claimer comes before the merge rule. Once one takes the drop, there is no verdict, although a
// twin lies in the drop cell and a merge would be possible.
TEST_F(Merging, ADropAClaimerTookIsNeitherMergedNorMoved) {
    StartMerge();
    auto dragged = Queue(EnumItemType::Apple, 1, {0, 0});
    auto twin = Queue(EnumItemType::Apple, 1, {3, 3});
    Frame();
    std::vector<ItemRefs*> claimed;
    // Declines, which has to pass the drop on to the next claimer.
    vetoes.Claim(Items(), [](ItemRefs*) { return false; });
    vetoes.Claim(Items(), [&](ItemRefs* view) {
        claimed.push_back(view);
        // The claimer may remove the dragged item during the drop, so the board must not go on to
        // move or merge it.
        Items().DestroyItem(view, 0.0f);
        return true;
    });
    Drop(*View(dragged), CellCentre({3, 3}));
    Frames(2);
    // Expects exactly one call. With no call at all the expected list holds one null and the
    // comparison fails, without reading the front of an empty list.
    EXPECT_EQ(claimed, std::vector<ItemRefs*>{claimed.empty() ? nullptr : claimed.front()});
    EXPECT_FALSE(Items().matchResult) << "nothing was judged";
    EXPECT_EQ(Board(), std::vector<std::string>{"3,3:Apple-1:1"});
}

// Each way the board moves an item by itself is played, then the board is cleared and filled
// again. A cell still naming a removed item would turn the new one away or show the wrong view.
TEST_F(Merging, TheBoardsOwnMovesLeaveNoCellNamingAGoneItem) {
    const struct {
        const char* name;
        EnumItemType dropped;
        EnumItemType occupant; // None: the drop cell is empty
        EnumItemAccessState occupantState;
        std::vector<std::string> board; // after the drop
    } cases[] = {
        {"a refused drop swaps", EnumItemType::Apple, EnumItemType::Herb, EnumItemAccessState::Opened,
         {"3,2:Herb-1:1", "3,3:Apple-1:1"}},
        {"a refused drop returns", EnumItemType::Apple, EnumItemType::Herb, EnumItemAccessState::Locked,
         {"0,0:Apple-1:1", "3,3:Herb-1:2"}},
        {"a merge unlocks a neighbour", EnumItemType::Apple, EnumItemType::Apple, EnumItemAccessState::Opened,
         {"3,3:Apple-2:1", "3,4:Herb-2:2"}},
        {"a drop on an empty cell", EnumItemType::Apple, EnumItemType::None, EnumItemAccessState::Opened,
         {"3,3:Apple-1:1"}},
    };
    // The cells in which the cases place, push or merge items, apart from the blocker's own.
    const Common::Vec2Int used[] = {{0, 0}, {3, 3}, {3, 2}, {3, 4}};
    StartMerge();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell left of the drop is taken, so a pushed item goes below it.
        Queue(EnumItemType::Caldron, 2, {2, 3});
        auto dragged = Queue(c.dropped, 1, {0, 0});
        if (c.occupant != EnumItemType::None)
            Queue(c.occupant, 1, {3, 3}, c.occupantState);
        // Only the merging case has equal types. It gets a Closed neighbour above the target, so
        // that the unlocking is played too.
        if (c.occupant == c.dropped)
            Queue(EnumItemType::Herb, 2, {3, 4}, EnumItemAccessState::Closed);
        Frame();
        Drop(*View(dragged), CellCentre({3, 3}));
        // Long enough for slides to end, so the clearing meets a settled board.
        Frames(30);
        std::vector<std::string> board = Board();
        std::erase(board, std::string("2,3:Caldron-2:1"));
        EXPECT_EQ(board, c.board);

        // Cleared and filled again, cell by cell: each new item gets its own cell, none is turned away by an
        // item that is gone.
        ClearBoard();
        // The position index is checked directly, since a leftover entry would not show in the
        // board's text.
        EXPECT_TRUE(Items().index.ItemsByPositions.empty());
        // Forgets what the moves logged, so the check below speaks only of the refill.
        log.Clear();
        for (Common::Vec2Int cell : used)
            Queue(EnumItemType::Herb, 3, cell);
        Frame();
        EXPECT_FALSE(log.Has(platform::LogLevel::Error, "is moved from"));
        for (Common::Vec2Int cell : used) {
            ASSERT_TRUE(ViewAt(cell)) << cell.x << "," << cell.y;
            EXPECT_EQ(ViewAt(cell)->record->data->position, cell);
            // The item is found through the position lookup and through the cell, and both have to
            // name the same view.
            EXPECT_EQ(Items().GetCell(EnumField::Main, cell)->item, ViewAt(cell));
        }
        ClearBoard();
    }
}

// The board repairs itself within a few frames. Which of the two gives way is left open; only
// their cells must differ.
TEST_F(Merging, TwoItemsInOneCellAreSeparated) {
    StartMerge();
    auto first = Queue(EnumItemType::Apple, 1, {2, 2});
    auto second = Queue(EnumItemType::Herb, 1, {5, 5});
    Frame();
    // As a damaged save could leave them.
    second->position = {2, 2};
    Frames(3);
    std::vector<std::string> board = Board();
    ASSERT_EQ(board.size(), 2u);
    EXPECT_NE(first->position, second->position);
}

namespace {

// Part of the main board (and the bakery's) filled, then a damaged save puts one item onto another's cell
// (of another type, so the two are no merge); the check compares each item's cell with those met before it
// in the frame.
struct OneCellCase {
    const char* name;
    int mainItems;        // on the main board's first rows, left to right
    int bakeryItems;      // on the bakery's, at the same cells
    EnumField movedBoard; // the item moved
    // Indices count in the order of placing, seven items to a row, so 39 is the cell (4, 5).
    int moved, onto;      // indices on that board
    // False for the row in which the same cell is used on two boards, which is no conflict.
    bool separated;
};

// The names go unchanged into the test names, so they hold letters only. The rows vary how many
// items lie between the two, which of them comes first and on which board they are.
const OneCellCase OneCellCases[] = {
    {"TwoOfThree", 3, 0, EnumField::Main, 1, 2, true},
    {"TheLastOntoTheFirstOfFortyPastTheTablesFirstSize", 40, 0, EnumField::Main, 39, 0, true},
    {"TheFirstOntoTheLastOfForty", 40, 0, EnumField::Main, 0, 39, true},
    {"TheSameCellOnTheBakerysBoardIsNoPair", 5, 5, EnumField::Bakery, 4, 4, false},
    {"TwoOnTheBakerysBoardAmongTheMainBoards", 20, 20, EnumField::Bakery, 19, 4, true},
};

// Takes the merge fixture and one row of the table above.
class TwoInOneCell : public Merging, public ::testing::WithParamInterface<OneCellCase> {};

} // namespace

TEST_P(TwoInOneCell, AreFoundAmongManyAndOnlyOnTheSameBoard) {
    const OneCellCase& c = GetParam();
    Items::Settings::ItemsSettings settings = MergeSettings();
    WithBakery(settings);
    StartMerge(settings);
    ClearBoard();
    // Fills rows of seven from the left: 0 gives (0, 0), 6 gives (6, 0) and 7 starts the next row
    // at (0, 1).
    const auto cellOf = [](int i) { return Common::Vec2Int(i % 7, i / 7); };
    std::vector<std::shared_ptr<ItemData>> main, bakery;
    // The types alternate, and in each row that moves an item the two indices are one odd and one
    // even, so the pair is of different types.
    for (int i = 0; i < c.mainItems; ++i)
        main.push_back(Queue(i % 2 ? EnumItemType::Herb : EnumItemType::Apple, 1, cellOf(i)));
    for (int i = 0; i < c.bakeryItems; ++i)
        bakery.push_back(
            QueueOn(*this, EnumField::Bakery, i % 2 ? EnumItemType::Apple : EnumItemType::Herb, 1, cellOf(i), Opened));
    Frame();
    auto& board = c.movedBoard == EnumField::Main ? main : bakery;
    // Nothing is moved in this row: index 4 is the same cell on both boards from the start, and
    // the check is that the board leaves it so.
    if (c.movedBoard == EnumField::Bakery && c.moved == c.onto)
        ASSERT_EQ(board[c.moved]->position, main[c.onto]->position) << "already in the main board's item's cell";
    else
        board[c.moved]->position = board[c.onto]->position;
    // A copy taken before the frames, because the item's own position may change in them.
    const Common::Vec2Int shared = board[c.onto]->position;
    Frames(3);
    EXPECT_EQ(board[c.moved]->position != board[c.onto]->position, c.separated);
    // The comparison above reads one and the same item twice in this row, so this line is what
    // shows that it stayed in place.
    if (!c.separated)
        EXPECT_EQ(board[c.moved]->position, shared);
    // Also catches an item that was moved off one cell into another taken one. The boards are
    // walked separately, since equal cells on different boards are allowed.
    for (const auto* list : {&main, &bakery})
        for (size_t i = 0; i < list->size(); ++i)
            for (size_t j = i + 1; j < list->size(); ++j)
                EXPECT_NE((*list)[i]->position, (*list)[j]->position) << i << " and " << j;
}

INSTANTIATE_TEST_SUITE_P(Boards, TwoInOneCell, ::testing::ValuesIn(OneCellCases),
                         [](const ::testing::TestParamInfo<OneCellCase>& info) { return std::string(info.param.name); });

// The cover stops a plain move as well as a swap. The item's cell stays its own throughout, and
// only the view has to travel back.
TEST_F(Merging, WhileTheFieldCoverIsShownADropOnAnEmptyCellReturnsToo) {
    StartMerge();
    auto dragged = Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    views->SetActive(EnumView::FieldCover, true);
    Drop(*View(dragged), CellCentre({4, 6}));
    Frame();
    EXPECT_EQ(dragged->position, Common::Vec2Int(0, 0));
    EXPECT_EQ(Items().GetItem(EnumField::Main, {0, 0}), View(dragged));
    EXPECT_EQ(Items().GetCell(EnumField::Main, {4, 6})->item, nullptr);
    // The way back from (4, 6) is longer than in the other tests, so more frames are given before
    // the slide must be over.
    Frames(120);
    EXPECT_FALSE(View(dragged)->record->IsReturning());
    // The returning flag alone would not show a view that stopped short, so its place on the
    // screen is measured too.
    EXPECT_LT(platform::Vector2::Distance(platform::ui::RectTransform::WorldPosition(View(dragged)->GetGameObject()),
                                          CellCentre({0, 0})),
              0.5f)
        << "slid back to its own cell";

    // The same drop again with only the cover changed, which shows that the cover was the reason
    // for the return.
    views->SetActive(EnumView::FieldCover, false);
    Frame();
    Drop(*View(dragged), CellCentre({4, 6}));
    Frame();
    EXPECT_EQ(dragged->position, Common::Vec2Int(4, 6)) << "once the cover is gone the same drop moves it";
}

namespace {

// The two items of a drop and the single entry expected on the board after it.
struct RecipeCase {
    const char* name;
    ItemTypeAndLevel dragged;
    ItemTypeAndLevel target;
    // What the target's cell holds after the merge.
    std::string board;
};

} // namespace

// A recipe comes before the rule of the next level, and its two items may be dragged either way
// round. The order of the recipes in the settings matters, because the first match decides.
TEST_F(Merging, ARecipeDecidesTheMergedItemWhicheverOfItsItemsIsDragged) {
    Items::Settings::ItemsSettings settings = MergeSettings();
    const ItemTypeAndLevel apple2(EnumItemType::Apple, 2), herb3(EnumItemType::Herb, 3);
    // The first recipe naming a pair wins, in either order and across packs.
    settings.uniqueMatchRecipesPacks = {
        {{{apple2, herb3, {EnumItemType::Caldron, 1}}, {{EnumItemType::Apple, 1}, {EnumItemType::Apple, 1}, herb3}}},
        {{{herb3, apple2, {EnumItemType::Apple, 5}}, {apple2, herb3, {EnumItemType::Herb, 1}}}},
    };
    // The second pack names apple 2 and herb 3 again with other products, so Apple-5 or Herb-1 on
    // the board would mean that a later recipe had won. Two apples of level 1 have a recipe and
    // give herb 3, while two of level 3 have none and go to level 4.
    const RecipeCase cases[] = {
        {"the pair as listed", apple2, herb3, "3,3:Caldron-1:1"},
        {"the pair the other way round", herb3, apple2, "3,3:Caldron-1:1"},
        {"a recipe naming twins replaces the next level",
         {EnumItemType::Apple, 1},
         {EnumItemType::Apple, 1},
         "3,3:Herb-3:1"},
        {"twins without a recipe", {EnumItemType::Apple, 3}, {EnumItemType::Apple, 3}, "3,3:Apple-4:1"},
    };
    StartMerge(settings);
    for (const RecipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto dragged = Queue(c.dragged.type, c.dragged.level, {0, 0});
        auto target = Queue(c.target.type, c.target.level, {3, 3});
        Frame();
        Drop(*View(dragged), CellCentre({3, 3}));
        ASSERT_TRUE(Items().matchResult);
        ASSERT_TRUE(Items().matchResult->success);
        // The verdict keeps the roles of the drop: the first item is the dragged one even where
        // the recipe lists the pair the other way round.
        EXPECT_EQ(Items().matchResult->item1, dragged);
        EXPECT_EQ(Items().matchResult->item2, target);
        Frame();
        EXPECT_EQ(Board(), std::vector<std::string>{c.board});
        // The result is filled in when the frame carries out the merge, so it is read only after
        // that frame.
        ASSERT_TRUE(Items().matchResult->result);
        EXPECT_EQ(View(Items().matchResult->result), ViewAt({3, 3})) << "the published result is the new item";
        EXPECT_EQ(Items().matchResult->result->spawnReason, EnumItemSpawnReason::Match);
        ClearBoard();
    }
}

namespace {

// How often the rule may run and how many reports may follow for one kind of drop cell.
struct ReportCase {
    const char* name;
    // The item in the drop cell, if any.
    EnumItemType target;
    // Evaluations of the merge rule, and reports of the judged drop.
    int checks;
    // Only a drop that met another item is reported, so an empty cell gives none.
    int reports;
};

} // namespace

// Listeners of the report may read the published verdict, so it has to be complete and in place by
// then. A drop judged twice would count its listeners' work twice.
TEST_F(Merging, EveryJudgedDropIsJudgedOnceAndPublishedWholeWithItsReport) {
    const ReportCase cases[] = {
        {"a twin the magnet found is judged once", EnumItemType::Apple, 1, 1},
        {"another item in the drop cell", EnumItemType::Herb, 1, 1},
        {"an empty cell: nothing to judge", EnumItemType::None, 0, 0},
    };
    StartMerge();
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto dragged = Queue(EnumItemType::Apple, 1, {0, 0});
        if (c.target != EnumItemType::None)
            Queue(c.target, 1, {3, 3});
        Frame();
        int checks = 0;
        std::vector<Items::Logic::ItemsFeature::MatchResultPtr> reports;
        bool halfPublished = false;
        auto check = Items().OnMatchResultCheck.Subscribe([&](const auto&) {
            ++checks;
            // While the rule is asked, nothing about this drop is published yet.
            const auto& published = Items().matchResult;
            // The verdict of the case before may still be published, so it counts only if it names
            // this round's item. The flag keeps a hit from any of the calls.
            halfPublished = halfPublished || (published && published->item1 == dragged);
        });
        auto report = Items().OnMatchResultChecked.Subscribe([&](const auto& result) {
            reports.push_back(result);
            // The report and the published verdict are the same object, so a listener that changes
            // one changes what the board goes on to use.
            EXPECT_EQ(result, Items().matchResult) << "reported once in place";
        });
        Drop(*View(dragged), CellCentre({3, 3}));
        // More frames than the drop needs, so a second judgement or a repeated report in a later
        // frame would be counted.
        Frames(3);
        EXPECT_EQ(checks, c.checks);
        EXPECT_FALSE(halfPublished);
        ASSERT_EQ(static_cast<int>(reports.size()), c.reports);
        if (!reports.empty()) {
            EXPECT_EQ(reports[0]->item1, dragged);
            // A report comes with its target filled in, for the herb that refuses as well as for
            // the twin that merges.
            EXPECT_NE(reports[0]->item2, nullptr);
        }
        // Both listeners refer to variables of this round, so they are taken off before the round
        // ends and the next drop is made.
        check.Disconnect();
        report.Disconnect();
        ClearBoard();
    }
}
